#include "app/model/instructions/CVARDOThresholdSwitchInstruction.h"

#include "app/records/CVARDOXml.h"

// In read and write order.
const CVARDOXmlField<CVARDOThresholdSwitchInstruction> CVARDOThresholdSwitchInstruction::kFields[14] = {
    {"HYSTERESIS", kXmlMember<&CVARDOThresholdSwitchInstruction::m_hysteresis>},
    {"LEADINGADDRESS", kXmlMember<&CVARDOThresholdSwitchInstruction::m_leadingAddress>},
    {"LEADINGNAME", kXmlMember<&CVARDOThresholdSwitchInstruction::m_leadingName>},
    {"UPPERID", kXmlMember<&CVARDOThresholdSwitchInstruction::m_upperId>},
    {"LOWERID", kXmlMember<&CVARDOThresholdSwitchInstruction::m_lowerId>},
    {"UPPERNAME", kXmlMember<&CVARDOThresholdSwitchInstruction::m_upperName>},
    {"LOWERNAME", kXmlMember<&CVARDOThresholdSwitchInstruction::m_lowerName>},
    {"UPPERLIMIT", kXmlMember<&CVARDOThresholdSwitchInstruction::m_upperLimit>},
    {"UPPERVALUE", kXmlMember<&CVARDOThresholdSwitchInstruction::m_upperValue>},
    {"UPPERADDRESS", kXmlMember<&CVARDOThresholdSwitchInstruction::m_upperAddress>},
    {"LOWERLIMIT", kXmlMember<&CVARDOThresholdSwitchInstruction::m_lowerLimit>},
    {"LOWERVALUE", kXmlMember<&CVARDOThresholdSwitchInstruction::m_lowerValue>},
    {"LOWERADDRESS", kXmlMember<&CVARDOThresholdSwitchInstruction::m_lowerAddress>},
    {"OUTPUTREVERSE", kXmlMember<&CVARDOThresholdSwitchInstruction::m_outputReverse>},
};

namespace {

void ThresholdReport(CMapStringToString& references, const CString& id) {
    if (CVARDONumberReader::ToLong(id) > 0)
        references.SetAt(id, id);
}

void Replace(zuk::CXmlString& field, const CString& oldId, const CString& newId) {
    if (CVARDOXml::Text(field) == oldId)
        CVARDOXml::Store(field, newId);
}

} // namespace

void CVARDOThresholdSwitchInstruction::SetDefaults(bool lowerLimit) {
    m_upperLimit = false;
    m_lowerLimit = lowerLimit;
    m_upperValue = true;
    m_lowerValue = true;
    m_upperAddress = false;
    m_lowerAddress = false;
    m_outputReverse = false;
    m_hysteresis = "0.1";
}

void CVARDOThresholdSwitchInstruction::CopyFields(const CVARDOThresholdSwitchInstruction& other) {
    CopyBase(other);
    m_upperId = other.m_upperId;
    m_lowerId = other.m_lowerId;
    m_upperName = other.m_upperName;
    m_lowerName = other.m_lowerName;
    m_hysteresis = other.m_hysteresis;
    m_leadingAddress = other.m_leadingAddress;
    m_leadingName = other.m_leadingName;
    m_upperLimit = other.m_upperLimit;
    m_upperValue = other.m_upperValue;
    m_upperAddress = other.m_upperAddress;
    m_lowerLimit = other.m_lowerLimit;
    m_lowerValue = other.m_lowerValue;
    m_lowerAddress = other.m_lowerAddress;
    m_outputReverse = other.m_outputReverse;
}

void CVARDOThresholdSwitchInstruction::ReportReferences(CMapStringToString& references) const {
    ThresholdReport(references, GetLeadingAddress());
    if (IsUpperAddress())
        ThresholdReport(references, GetUpperId());
    if (IsLowerAddress())
        ThresholdReport(references, GetLowerId());
}

void CVARDOThresholdSwitchInstruction::ReplaceReferences(const CString& oldId, const CString& newId) {
    Replace(m_leadingAddress, oldId, newId);
    if (IsUpperAddress())
        Replace(m_upperId, oldId, newId);
    if (IsLowerAddress())
        Replace(m_lowerId, oldId, newId);
}

zuk::CXmlHandler* CVARDOThresholdSwitchInstruction::startElementImpl(const StartElementEvent& event) {
    return CVARDOXml::Child(kFields, event, *this);
}

bool CVARDOThresholdSwitchInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1);
}

CComVariant CVARDOThresholdSwitchInstruction::Border(const CString& text, bool isId) {
    const double value =
        isId ? static_cast<double>(CVARDONumberReader::ToLong(text)) : CVARDONumberReader::ToDouble(text);
    return CComVariant(static_cast<float>(value));
}

CString CVARDOThresholdSwitchInstruction::GetHysteresis() const {
    return CVARDOXml::Text(m_hysteresis);
}
void CVARDOThresholdSwitchInstruction::SetHysteresis(CString hysteresis) {
    CVARDOXml::Store(m_hysteresis, hysteresis);
}
CString CVARDOThresholdSwitchInstruction::GetLeadingAddress() const {
    return CVARDOXml::Text(m_leadingAddress);
}
void CVARDOThresholdSwitchInstruction::SetLeadingAddress(CString address) {
    CVARDOXml::Store(m_leadingAddress, address);
}
CString CVARDOThresholdSwitchInstruction::GetLeadingName() const {
    return CVARDOXml::Text(m_leadingName);
}
void CVARDOThresholdSwitchInstruction::SetLeadingName(CString name) {
    CVARDOXml::Store(m_leadingName, name);
}
CString CVARDOThresholdSwitchInstruction::GetUpperId() const {
    return CVARDOXml::Text(m_upperId);
}
void CVARDOThresholdSwitchInstruction::SetUpperId(CString id) {
    CVARDOXml::Store(m_upperId, id);
}
CString CVARDOThresholdSwitchInstruction::GetLowerId() const {
    return CVARDOXml::Text(m_lowerId);
}
void CVARDOThresholdSwitchInstruction::SetLowerId(CString id) {
    CVARDOXml::Store(m_lowerId, id);
}
CString CVARDOThresholdSwitchInstruction::GetUpperName() const {
    return CVARDOXml::Text(m_upperName);
}
void CVARDOThresholdSwitchInstruction::SetUpperName(CString name) {
    CVARDOXml::Store(m_upperName, name);
}
CString CVARDOThresholdSwitchInstruction::GetLowerName() const {
    return CVARDOXml::Text(m_lowerName);
}
void CVARDOThresholdSwitchInstruction::SetLowerName(CString name) {
    CVARDOXml::Store(m_lowerName, name);
}
