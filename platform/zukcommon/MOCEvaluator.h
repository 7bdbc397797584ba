// Evaluates a formula with named operands (muParser syntax: + - * / ^, parentheses, the usual
// functions; '.' as decimal separator).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zuk {

class MOCEvaluator {
public:
    MOCEvaluator();
    ~MOCEvaluator();
    MOCEvaluator(const MOCEvaluator&) = delete;
    MOCEvaluator& operator=(const MOCEvaluator&) = delete;

    // Sets the formula and the names of its operands; false (logged) when the formula does not
    // parse with these names.
    bool SetNewExpression(const char* expression, const std::vector<std::string>& variableNames);
    // Evaluates with one value per operand name, in the order of the names. Nonzero on success;
    // a wrong count of values, a formula that does not evaluate or a result that is not a finite
    // number gives 0 and leaves result as it was. logFailure controls whether a failed evaluation
    // is logged.
    int evaluate(double& result, const std::vector<double>& values, bool logFailure);

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
};

} // namespace zuk
