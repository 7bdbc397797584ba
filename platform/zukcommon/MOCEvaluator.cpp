/*
 * Compiles a formula once with muParser and evaluates it repeatedly. SetNewExpression binds each
 * name to a slot in operands; evaluate overwrites those slots and runs the parser again. A formula
 * must therefore be set successfully before evaluate can give a result.
 */
#include "zukcommon/MOCEvaluator.h"

#include "zukcommon/Log.h"

#include <muParser.h>

#include <cmath>
#include <deque>

namespace zuk {

struct MOCEvaluator::Parser {
    mu::Parser parser;
    // muParser keeps the address of every operand; a deque never moves its elements.
    std::deque<double> operands;
    // Set only after a trial evaluation succeeds; until then evaluate returns 0.
    bool ready = false;
};

namespace {

void LogEvaluatorFailure(const char* method, const std::string& message) {
    const std::string text = std::string("MOCEvaluator::") + method + " - " + message;
    LogLine(CMonitor::Error, text.c_str());
}

} // namespace

MOCEvaluator::MOCEvaluator() : m_parser(std::make_unique<Parser>()) {}

MOCEvaluator::~MOCEvaluator() = default;

bool MOCEvaluator::SetNewExpression(const char* expression, const std::vector<std::string>& variableNames) {
    // A fresh parser drops the former names and slots, so after a failure the previous formula is
    // gone too.
    m_parser = std::make_unique<Parser>();
    try {
        for (const std::string& name : variableNames) {
            m_parser->operands.push_back(0.0);
            m_parser->parser.DefineVar(name, &m_parser->operands.back());
        }
        m_parser->parser.SetExpr(expression != nullptr ? expression : "");
        // Parses now, so that a formula with a syntax error or an unknown name fails here.
        m_parser->parser.Eval();
        m_parser->ready = true;
    } catch (const mu::Parser::exception_type& error) {
        LogEvaluatorFailure("SetNewExpression", error.GetMsg());
    }
    return m_parser->ready;
}

int MOCEvaluator::evaluate(double& result, const std::vector<double>& values, bool logFailure) {
    if (!m_parser->ready || values.size() != m_parser->operands.size()) {
        if (logFailure)
            LogEvaluatorFailure("evaluate", "no formula or wrong number of values");
        return 0;
    }
    // Position decides which operand gets a value: for names {"a", "b"}, values {2, 3} set a to 2
    // and b to 3.
    std::copy(values.begin(), values.end(), m_parser->operands.begin());
    try {
        const double value = m_parser->parser.Eval();
        // A division by zero can yield infinity without an exception.
        if (!std::isfinite(value)) {
            if (logFailure)
                LogEvaluatorFailure("evaluate", "result is not a finite number");
            return 0;
        }
        result = value;
        return 1;
    } catch (const mu::Parser::exception_type& error) {
        if (logFailure)
            LogEvaluatorFailure("evaluate", error.GetMsg());
        return 0;
    }
}

} // namespace zuk
