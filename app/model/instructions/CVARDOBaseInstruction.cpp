#include "app/model/instructions/CVARDOBaseInstruction.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOXml.h"

namespace {

struct ProtocolLine {
    const char* protocol;
    EN_LINE_TYPE type;
};

constexpr ProtocolLine kLineTypes[] = {
    {"DEF_NOLINE", NO_LINE},   {"DEF_EMAIL", EMAIL_LINE}, {"DEF_TCPIP", TCPIP_LINE},
    {"DEF_PHONE", PHONE_LINE}, {"DEF_SMS", SMS_LINE},
};

} // namespace

int CVARDOBaseInstruction::GetLineTypeFromProtocol(CString protocol) {
    for (const ProtocolLine& line : kLineTypes) {
        if (protocol.CompareNoCase(line.protocol) == 0)
            return line.type;
    }
    return NO_LINE;
}

CString CVARDOBaseInstruction::GetProtocolOfLineType(int lineType) {
    for (const ProtocolLine& line : kLineTypes) {
        if (line.type == lineType)
            return line.protocol;
    }
    return CString();
}

void CVARDOBaseInstruction::NormalizeValues() {
    SetProtocol(vardo::KeyOfText(vardo::MessageLines(), GetProtocol(), GetProtocol()));
}

bool CVARDOBaseInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

void CVARDOBaseInstruction::CopyFrom(const CVARDOBaseInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    m_protocol = other.m_protocol;
}

CString CVARDOBaseInstruction::GetProtocol() const {
    return CVARDOXml::Text(m_protocol);
}

void CVARDOBaseInstruction::SetProtocol(CString protocol) {
    CVARDOXml::Store(m_protocol, protocol);
}

zuk::CXmlHandler* CVARDOBaseInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded(m_className, "startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        return getString(event) == "PROTOCOL" ? &m_protocol : zuk::gSwallowTagSet;
    });
}

bool CVARDOBaseInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded(m_className, "streamElement", false,
                          [&] { return m_protocol.streamElement(stream, "PROTOCOL", depth + 1); });
}
