#include "app/model/instructions/CVARDOWriteFieldInstruction.h"

#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"

// In write order.
const CVARDOXmlField<CVARDOWriteFieldInstruction> CVARDOWriteFieldInstruction::kFields[6] = {
    {"SIGNALID", kXmlMember<&CVARDOWriteFieldInstruction::m_signalId>},
    {"SIGNALNAME", kXmlMember<&CVARDOWriteFieldInstruction::m_signalName>},
    {"DEVICETYPE", kXmlMember<&CVARDOWriteFieldInstruction::m_deviceType>},
    {"COMMAND", kXmlMember<&CVARDOWriteFieldInstruction::m_command>},
    {"BAUD", kXmlMember<&CVARDOWriteFieldInstruction::m_baud>},
    {"CHECKSUM", kXmlMember<&CVARDOWriteFieldInstruction::m_checksum>},
};

CVARDOWriteFieldInstruction::CVARDOWriteFieldInstruction() {
    Initialize();
}

bool CVARDOWriteFieldInstruction::Initialize() {
    return vardo::Guarded("CVARDOWriteFieldInstruction::Initialize", false, [&] {
        m_signalName = "";
        m_signalId = "0";
        m_baud = "9600";
        return true;
    });
}

bool CVARDOWriteFieldInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    const CString id = GetSignalId();
    if (CVARDONumberReader::ToLong(id) > 0)
        references.SetAt(id, id);
    return true;
}

void CVARDOWriteFieldInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId,
                                                                         CString newId) {
    if (GetSignalId() == oldId)
        SetSignalId(newId);
}

CVARDOInstruction* CVARDOWriteFieldInstruction::Clone() const {
    auto* clone = new CVARDOWriteFieldInstruction;
    clone->CopyFrom(*this);
    return clone;
}

bool CVARDOWriteFieldInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

void CVARDOWriteFieldInstruction::CopyFrom(const CVARDOWriteFieldInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    m_command = other.m_command;
    m_baud = other.m_baud;
    m_checksum = other.m_checksum;
    m_deviceType = other.m_deviceType;
}

zuk::CXmlHandler* CVARDOWriteFieldInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOWriteFieldInstruction::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOWriteFieldInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOWriteFieldInstruction::streamElement", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1); });
}

CString CVARDOWriteFieldInstruction::GetSignalId() const {
    return CVARDOXml::Text(m_signalId);
}
void CVARDOWriteFieldInstruction::SetSignalId(CString id) {
    CVARDOXml::Store(m_signalId, id);
}
CString CVARDOWriteFieldInstruction::GetSignalName() const {
    return CVARDOXml::Text(m_signalName);
}
void CVARDOWriteFieldInstruction::SetSignalName(CString name) {
    CVARDOXml::Store(m_signalName, name);
}
CString CVARDOWriteFieldInstruction::GetDeviceType() const {
    return CVARDOXml::Text(m_deviceType);
}
void CVARDOWriteFieldInstruction::SetDeviceType(CString type) {
    CVARDOXml::Store(m_deviceType, type);
}
CString CVARDOWriteFieldInstruction::GetBaud() const {
    return CVARDOXml::Text(m_baud);
}
void CVARDOWriteFieldInstruction::SetBaud(CString baud) {
    CVARDOXml::Store(m_baud, baud);
}
CString CVARDOWriteFieldInstruction::GetCommand() const {
    return CVARDOXml::Text(m_command);
}
void CVARDOWriteFieldInstruction::SetCommand(CString command) {
    CVARDOXml::Store(m_command, command);
}
