#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"

#include "app/core/Vocabulary.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"

const CVARDOXmlField<CVARDOMessageOnCondInstruction> CVARDOMessageOnCondInstruction::kFields[7] = {
    {"ID", kXmlMember<&CVARDOMessageOnCondInstruction::m_valueId>},
    {"NAME", kXmlMember<&CVARDOMessageOnCondInstruction::m_valueName>},
    {"TYPE", kXmlMember<&CVARDOMessageOnCondInstruction::m_severity>},
    {"TRESHOLD", kXmlMember<&CVARDOMessageOnCondInstruction::m_threshold>},
    {"OPERATOR", kXmlMember<&CVARDOMessageOnCondInstruction::m_operator>},
    {"TEXT", kXmlMember<&CVARDOMessageOnCondInstruction::m_text>},
    {"WORKINGORDER", kXmlMember<&CVARDOMessageOnCondInstruction::m_workingOrder>},
};

namespace {

// Severity n is string kFirstSeverity + n.
constexpr UINT kFirstSeverity = 33212; // Kein
constexpr int kSeverityCount = 8;
constexpr UINT kDefaultMessageText = 33360;

// The compare operator of an empty text, which has no first character: the default.
constexpr char kDefaultCompare = '>';

} // namespace

CVARDOMessageOnCondInstruction::CVARDOMessageOnCondInstruction()
    : CVARDOBaseInstruction("CVARDOMessageOnCondInstruction") {
    Initialize();
}

bool CVARDOMessageOnCondInstruction::Initialize() {
    return vardo::Guarded("CVARDOMessageOnCondInstruction::Initialize", false, [&] {
        m_operator = ">";
        m_protocol = "DEF_NOLINE";
        SetText(vardo::LoadText(kDefaultMessageText));
        return true;
    });
}

int CVARDOMessageOnCondInstruction::GetSeverityFromText(CString text) {
    for (int severity = 0; severity < kSeverityCount; ++severity) {
        if (text.CompareNoCase(vardo::LoadText(kFirstSeverity + severity)) == 0)
            return severity;
    }
    return NO_SEV;
}

CString CVARDOMessageOnCondInstruction::GetSeverityText(int severity) {
    if (severity < 0 || severity >= kSeverityCount)
        return CString();
    return vardo::LoadText(kFirstSeverity + static_cast<UINT>(severity));
}

bool CVARDOMessageOnCondInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    return vardo::Guarded("CVARDOMessageOnCondInstruction::GetAllReferences", false, [&] {
        if (CVARDONumberReader::ToLong(GetId()) > 0)
            references.SetAt(GetId(), GetId());
        return true;
    });
}

void CVARDOMessageOnCondInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId,
                                                                            CString newId) {
    if (GetId() == oldId)
        SetId(newId);
}

CVARDOInstruction* CVARDOMessageOnCondInstruction::Clone() const {
    auto* clone = new CVARDOMessageOnCondInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOMessageOnCondInstruction::CopyFrom(const CVARDOMessageOnCondInstruction& other) {
    if (&other == this)
        return;
    CVARDOBaseInstruction::CopyFrom(other);
    SetId(other.GetId());
    SetThreshold(other.GetThreshold());
    SetOperator(other.GetOperator());
    SetText(other.GetText());
    SetProtocol(other.GetProtocol());
    SetType(other.GetType());
    SetWorkingOrder(other.GetWorkingOrder());
}

bool CVARDOMessageOnCondInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IMsgOnCondInstruction>(
               entry, "CVARDOMessageOnCondInstruction::WriteToWorkTable - Failed to get message limit instruction",
               [&](IMsgOnCondInstruction* message) {
                   FillMessage(*message);
                   return true;
               }) &&
           CVARDOBaseInstruction::WriteToWorkTable(entry, firmwareVersion);
}

void CVARDOMessageOnCondInstruction::FillMessage(IMsgOnCondInstruction& message) const {
    const CString compare = GetOperator();
    const char compareCharacter = compare.IsEmpty() ? kDefaultCompare : compare.GetAt(0);
    com::ThrowIfFailed(message.put_ValueID(CComVariant(static_cast<INT>(CVARDONumberReader::ToInt(GetId())))));
    com::ThrowIfFailed(
        message.put_Treshhold(CComVariant(static_cast<float>(CVARDONumberReader::ToDouble(GetThreshold())))));
    com::ThrowIfFailed(message.put_CompareOperator(CComVariant(static_cast<BYTE>(compareCharacter))));
    com::ThrowIfFailed(message.put_MessageTxt(CComBSTR(GetText().GetString())));
    com::ThrowIfFailed(message.put_Severity(static_cast<EN_SEVERITY_LEVEL>(GetSeverityFromText(GetType()))));
    com::ThrowIfFailed(message.put_LineType(LineType()));
    com::ThrowIfFailed(message.put_WorkingOrder(CComVariant(GetWorkingOrder().CompareNoCase("W") == 0)));
}

zuk::CXmlHandler* CVARDOMessageOnCondInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOMessageOnCondInstruction::startElement", zuk::gSwallowTagSet, [&] {
        zuk::CXmlHandler* handler = CVARDOXml::Find(kFields, getString(event), *this);
        return handler != nullptr ? handler : CVARDOBaseInstruction::startElementImpl(event);
    });
}

bool CVARDOMessageOnCondInstruction::streamElementImpl(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOMessageOnCondInstruction::streamElement", false, [&] {
        return CVARDOBaseInstruction::streamElementImpl(stream, tag, depth) &&
               CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1);
    });
}

CString CVARDOMessageOnCondInstruction::GetId() const {
    return CVARDOXml::Text(m_valueId);
}
void CVARDOMessageOnCondInstruction::SetId(CString id) {
    CVARDOXml::Store(m_valueId, id);
}
CString CVARDOMessageOnCondInstruction::GetName() const {
    return CVARDOXml::Text(m_valueName);
}
void CVARDOMessageOnCondInstruction::SetName(CString name) {
    CVARDOXml::Store(m_valueName, name);
}
CString CVARDOMessageOnCondInstruction::GetType() const {
    return CVARDOXml::Text(m_severity);
}
void CVARDOMessageOnCondInstruction::SetType(CString severity) {
    CVARDOXml::Store(m_severity, severity);
}
CString CVARDOMessageOnCondInstruction::GetThreshold() const {
    return CVARDOXml::Text(m_threshold);
}
void CVARDOMessageOnCondInstruction::SetThreshold(CString threshold) {
    CVARDOXml::Store(m_threshold, threshold);
}
CString CVARDOMessageOnCondInstruction::GetOperator() const {
    return CVARDOXml::Text(m_operator);
}
void CVARDOMessageOnCondInstruction::SetOperator(CString compare) {
    CVARDOXml::Store(m_operator, compare);
}
CString CVARDOMessageOnCondInstruction::GetText() const {
    return CVARDOXml::Text(m_text);
}
void CVARDOMessageOnCondInstruction::SetText(CString text) {
    CVARDOXml::Store(m_text, text);
}
CString CVARDOMessageOnCondInstruction::GetWorkingOrder() const {
    return CVARDOXml::Text(m_workingOrder);
}
void CVARDOMessageOnCondInstruction::SetWorkingOrder(CString workingOrder) {
    CVARDOXml::Store(m_workingOrder, workingOrder);
}
