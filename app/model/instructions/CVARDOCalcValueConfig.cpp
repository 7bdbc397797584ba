#include "app/model/instructions/CVARDOCalcValueConfig.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOCalcVocabulary.h"
#include "zukcommon/CUniqueId.h"

const CVARDOXmlField<CVARDOCalcValueConfig> CVARDOCalcValueConfig::kFields[5] = {
    {"INDEX", kXmlMember<&CVARDOCalcValueConfig::m_index>},
    {"FUNCTION", kXmlMember<&CVARDOCalcValueConfig::m_function>},
    {"OPERATOR", kXmlMember<&CVARDOCalcValueConfig::m_operator>},
    {"TYPE", kXmlMember<&CVARDOCalcValueConfig::m_type>},
    {"VALUE", kXmlMember<&CVARDOCalcValueConfig::m_value>},
};

namespace {

// The name of a non-empty text that `convert` recognises; other texts stay.
template <class Convert> bool Update(zuk::CXmlString& field, Convert&& convert) {
    const CString text = CVARDOXml::Text(field);
    if (!text.IsEmpty())
        CVARDOXml::Store(field, convert(text));
    return true;
}

} // namespace

CVARDOCalcValueConfig::CVARDOCalcValueConfig() {
    Initialize();
}

bool CVARDOCalcValueConfig::Initialize() {
    return vardo::Guarded("CVARDOCalcValueConfig::Initialize", false, [&] {
        m_id = zuk::CUniqueId(0.4).CreateId().c_str();
        m_index = "";
        m_function = "DEF_EMPTY";
        m_operator = "DEF_EMPTY";
        m_value = "";
        m_type = "DEF_VALUE";
        return true;
    });
}

bool CVARDOCalcValueConfig::UpdateAll() {
    const struct {
        bool (CVARDOCalcValueConfig::*update)();
        const char* failure;
    } steps[] = {
        {&CVARDOCalcValueConfig::UpdateType, "CVARDOCalcValueConfig::UpdateAll - Failed to update type"},
        {&CVARDOCalcValueConfig::UpdateOperator, "CVARDOCalcValueConfig::UpdateAll - Failed to update operator"},
        {&CVARDOCalcValueConfig::UpdateFunction, "CVARDOCalcValueConfig::UpdateAll - Failed to update function"},
    };
    for (const auto& step : steps) {
        if (!(this->*step.update)()) {
            vardo::LogFailure(step.failure);
            return false;
        }
    }
    return true;
}

bool CVARDOCalcValueConfig::UpdateType() {
    return vardo::Guarded("CVARDOCalcValueConfig::UpdateType", false,
                          [&] { return Update(m_type, CVARDOCalcVocabulary::TypeName); });
}

bool CVARDOCalcValueConfig::UpdateOperator() {
    return vardo::Guarded("CVARDOCalcValueConfig::UpdateOperator", false,
                          [&] { return Update(m_operator, CVARDOCalcVocabulary::OperatorName); });
}

bool CVARDOCalcValueConfig::UpdateFunction() {
    return vardo::Guarded("CVARDOCalcValueConfig::UpdateFunction", false,
                          [&] { return Update(m_function, CVARDOCalcVocabulary::FunctionName); });
}

zuk::CXmlHandler* CVARDOCalcValueConfig::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOCalcValueConfig::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string name = getString(event);
        if (name == "VALUE" && !UpdateAll()) {
            vardo::LogFailure("CVARDOCalcValueConfig::startElement - Failed to update all properties");
            return zuk::gSwallowTagSet;
        }
        return CVARDOXml::Child(kFields, event, *this);
    });
}

bool CVARDOCalcValueConfig::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOCalcValueConfig::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this, {{"ID", m_id.GetString()}});
    });
}

CString CVARDOCalcValueConfig::GetIndex() const {
    return CVARDOXml::Text(m_index);
}
void CVARDOCalcValueConfig::SetIndex(CString index) {
    CVARDOXml::Store(m_index, index);
}
CString CVARDOCalcValueConfig::GetFunction() const {
    return CVARDOXml::Text(m_function);
}
void CVARDOCalcValueConfig::SetFunction(CString function) {
    CVARDOXml::Store(m_function, function);
}
CString CVARDOCalcValueConfig::GetOperator() const {
    return CVARDOXml::Text(m_operator);
}
void CVARDOCalcValueConfig::SetOperator(CString name) {
    CVARDOXml::Store(m_operator, name);
}
CString CVARDOCalcValueConfig::GetType() const {
    return CVARDOXml::Text(m_type);
}
void CVARDOCalcValueConfig::SetType(CString type) {
    CVARDOXml::Store(m_type, type);
}
CString CVARDOCalcValueConfig::GetValue() const {
    return CVARDOXml::Text(m_value);
}
void CVARDOCalcValueConfig::SetValue(CString value) {
    CVARDOXml::Store(m_value, value);
}
