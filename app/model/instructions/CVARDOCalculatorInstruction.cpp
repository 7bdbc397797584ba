#include "app/model/instructions/CVARDOCalculatorInstruction.h"

#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOCalcVocabulary.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComVariant.h"

namespace {

bool IsReference(const CVARDOCalcValueConfig& line) {
    return line.GetType().CompareNoCase("DEF_REFERENCE") == 0;
}

void LogMissingPosition(const char* where, int position) {
    vardo::LogFailure(CString(where) + " - Failed to get value config with index " + vardo::DecimalText(position));
}

} // namespace

CVARDOCalculatorInstruction::CVARDOCalculatorInstruction() {
    Initialize();
}

bool CVARDOCalculatorInstruction::Initialize() {
    return vardo::Guarded("CVARDOCalculatorInstruction::Initialize", false, [&] { return RemoveAllValueConfigs(); });
}

bool CVARDOCalculatorInstruction::RemoveAllValueConfigs() {
    return vardo::Guarded("CVARDOCalculatorInstruction::RemoveAllValueConfigs", false, [&] {
        m_lines.RemoveAll();
        return true;
    });
}

bool CVARDOCalculatorInstruction::AddValueConfig(CVARDOCalcValueConfig* line) {
    return vardo::Guarded("CVARDOCalculatorInstruction::AddValueConfig", false, [&] {
        if (line == nullptr) {
            vardo::LogFailure("CVARDOCalculatorInstruction::AddValueConfig - Invalid value config");
            return false;
        }
        if (line->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOCalculatorInstruction::AddValueConfig - Invalid value config id");
            return false;
        }
        m_lines.Add(line);
        return true;
    });
}

bool CVARDOCalculatorInstruction::RemoveValueConfigWithId(CString id) {
    return vardo::Guarded("CVARDOCalculatorInstruction::RemoveValueConfigWithId", false,
                          [&] { return m_lines.RemoveWithId(id); });
}

CVARDOCalcValueConfig* CVARDOCalculatorInstruction::getValueConfigWithId(CString id) const {
    return m_lines.WithId(id);
}

CVARDOCalcValueConfig* CVARDOCalculatorInstruction::getValueConfigWithIndex(CString index) const {
    return m_lines.WithIndex(index);
}

CString CVARDOCalculatorInstruction::GetFunctionWithIndex(CString index) const {
    const CVARDOCalcValueConfig* line = m_lines.WithIndex(index);
    return line != nullptr ? line->GetFunction() : CString();
}

CString CVARDOCalculatorInstruction::GetOperatorWithIndex(CString index) const {
    const CVARDOCalcValueConfig* line = m_lines.WithIndex(index);
    return line != nullptr ? line->GetOperator() : CString();
}

CString CVARDOCalculatorInstruction::GetTypeWithIndex(CString index) const {
    const CVARDOCalcValueConfig* line = m_lines.WithIndex(index);
    return line != nullptr ? line->GetType() : CString();
}

CString CVARDOCalculatorInstruction::GetValueWithIndex(CString index) const {
    const CVARDOCalcValueConfig* line = m_lines.WithIndex(index);
    return line != nullptr ? line->GetValue() : CString();
}

bool CVARDOCalculatorInstruction::UpdateAllValueConfigProperties() {
    bool ok = true;
    m_lines.ForEachToWrite([&](const CVARDOCalcValueConfig& line) {
        ok = const_cast<CVARDOCalcValueConfig&>(line).UpdateAll();
        return ok;
    });
    if (!ok)
        vardo::LogFailure("CVARDOCalculatorInstruction::UpdateAllValueConfigProperties - Failed to update all "
                          "instruction properties");
    return ok;
}

CString CVARDOCalculatorInstruction::GetOperatorDisplayText(CString name) {
    return CVARDOCalcVocabulary::OperatorText(name);
}

CString CVARDOCalculatorInstruction::GetFunctionDisplayText(CString name) {
    return CVARDOCalcVocabulary::FunctionText(name);
}

int CVARDOCalculatorInstruction::GetCalcFunctionCode(CString displayText) {
    return CVARDOCalcVocabulary::FunctionCode(displayText);
}

template <class Visit> void CVARDOCalculatorInstruction::ForEachPosition(Visit&& visit) const {
    for (int position = 1; position <= m_lines.Count(); ++position) {
        CVARDOCalcValueConfig* line = m_lines.AtPosition(position);
        if (line != nullptr && !visit(*line, position))
            return;
    }
}

bool CVARDOCalculatorInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    return vardo::Guarded("CVARDOCalculatorInstruction::GetAllReferences", false, [&] {
        ForEachPosition([&](const CVARDOCalcValueConfig& line, int position) {
            if (IsReference(line) && CVARDONumberReader::ToLong(line.GetValue()) > 0)
                references.SetAt(line.GetValue(), vardo::DecimalText(position));
            return true;
        });
        return true;
    });
}

void CVARDOCalculatorInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId,
                                                                         CString newId) {
    vardo::Guarded("CVARDOCalculatorInstruction::UpdateInstructionReferencesWithTableId", false, [&] {
        ForEachPosition([&](CVARDOCalcValueConfig& line, int) {
            if (IsReference(line) && line.GetValue() == oldId)
                line.SetValue(newId);
            return true;
        });
        return true;
    });
}

CVARDOInstruction* CVARDOCalculatorInstruction::Clone() const {
    return vardo::Guarded("CVARDOCalculatorInstruction::Clone", static_cast<CVARDOInstruction*>(nullptr), [&] {
        auto* clone = new CVARDOCalculatorInstruction;
        clone->CopyFrom(*this);
        return static_cast<CVARDOInstruction*>(clone);
    });
}

void CVARDOCalculatorInstruction::CopyFrom(const CVARDOCalculatorInstruction& other) {
    if (&other == this)
        return;
    vardo::Guarded("CVARDOCalculatorInstruction::CopyFrom", false, [&] {
        CopyBase(other);
        for (int position = 1; position <= other.m_lines.Count(); ++position) {
            const CVARDOCalcValueConfig* source = other.m_lines.AtPosition(position);
            if (source == nullptr) {
                LogMissingPosition("CVARDOCalculatorInstruction::CopyFrom", position);
                return false;
            }
            auto* line = new CVARDOCalcValueConfig;
            line->SetIndex(vardo::DecimalText(position));
            line->SetFunction(source->GetFunction());
            line->SetType(source->GetType());
            line->SetValue(source->GetValue());
            line->SetOperator(source->GetOperator());
            AddValueConfig(line);
        }
        return true;
    });
}

bool CVARDOCalculatorInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    const int count = m_lines.Count();
    if (count > kMaxOperands) {
        vardo::LogFailure("CVARDOCalculatorInstruction::WriteToWorkTable - Too many operands: " +
                          vardo::DecimalText(count));
        return false;
    }
    const bool filled = FillServerObject<ICalculatorInstruction>(
        entry, "CVARDOCalculatorInstruction::WriteToWorkTable - Failed to get calculator interface",
        [&](ICalculatorInstruction* calculator) {
            const int missing = FillCalculator(*calculator);
            if (missing != 0)
                LogMissingPosition("CVARDOCalculatorInstruction::WriteToWorkTable", missing);
            return missing == 0;
        });
    return filled && CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

int CVARDOCalculatorInstruction::FillCalculator(ICalculatorInstruction& calculator) const {
    const int count = m_lines.Count();
    com::ThrowIfFailed(calculator.put_OperantsCount(CComVariant(static_cast<INT>(count))));
    for (int position = 1; position <= count; ++position) {
        const CVARDOCalcValueConfig* line = m_lines.AtPosition(position);
        if (line == nullptr)
            return position;
        SendOperand(calculator, *line, position, position == count);
    }
    return 0;
}

void CVARDOCalculatorInstruction::SendOperand(ICalculatorInstruction& calculator, const CVARDOCalcValueConfig& operand,
                                              int position, bool last) {
    if (!last) {
        const CString operatorText = GetOperatorDisplayText(operand.GetOperator());
        const char character = operatorText.IsEmpty() ? ' ' : operatorText.GetAt(0);
        // The operator after this operand; the server checks it and its answer is not needed.
        calculator.put_Operator(CComVariant(static_cast<INT>(position - 1)),
                                CComVariant(static_cast<BYTE>(character)));
    }
    CComVariant value;
    bool isId = false;
    if (IsReference(operand)) {
        // 32 bits, so that every 16-bit table id (the system ids up to 65535 among them)
        // reaches the server, which refuses what does not fit.
        value = CComVariant(static_cast<INT>(CVARDONumberReader::ToLong(operand.GetValue())));
        isId = true;
    } else if (operand.GetType().CompareNoCase("DEF_VALUE") == 0) {
        value = CComVariant(static_cast<float>(CVARDONumberReader::ToDouble(operand.GetValue())));
    }
    const auto function = static_cast<EN_CALC_FUNC>(GetCalcFunctionCode(GetFunctionDisplayText(operand.GetFunction())));
    com::ThrowIfFailed(
        calculator.SetValue(CComVariant(static_cast<INT>(position)), value, CComVariant(isId), function));
}

zuk::CXmlHandler* CVARDOCalculatorInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOCalculatorInstruction::startElementImpl", zuk::gSwallowTagSet,
                          [&]() -> zuk::CXmlHandler* {
                              if (getString(event) != "VALUECONFIG")
                                  return zuk::gSwallowTagSet;
                              auto* line = new CVARDOCalcValueConfig;
                              line->SetId(getAttribute("ID", event).c_str());
                              if (AddValueConfig(line))
                                  return line;
                              delete line;
                              return zuk::gSwallowTagSet;
                          });
}

bool CVARDOCalculatorInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOCalculatorInstruction::streamElementImpl", false, [&] {
        return m_lines.ForEachToWrite(
            [&](const CVARDOCalcValueConfig& line) { return line.streamElement(stream, "VALUECONFIG", depth + 1); });
    });
}
