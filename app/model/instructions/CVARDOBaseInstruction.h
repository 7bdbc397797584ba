// Base of the message instructions: the line on which the device sends the message (PROTOCOL,
// a name "DEF_NOLINE", "DEF_EMAIL", "DEF_TCPIP", "DEF_PHONE" or "DEF_SMS"). Never created by
// itself; its operations log under the name of the kind that runs them.
#pragma once

#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlString.h"

class CVARDOBaseInstruction : public CVARDOInstruction {
public:
    // The server's line type of a protocol name (case ignored); NO_LINE for any other text.
    static int GetLineTypeFromProtocol(CString protocol);
    // The protocol name of a line type code; empty for a code of no line.
    static CString GetProtocolOfLineType(int lineType);

    // A protocol held as its display text becomes its name.
    void NormalizeValues() override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOBaseInstruction& other);

    CString GetProtocol() const;
    void SetProtocol(CString protocol);

protected:
    explicit CVARDOBaseInstruction(const char* className) : m_className(className) {}

    // PROTOCOL; anything else is skipped.
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;
    // The kinds without fields of their own: the line type of the protocol into the server
    // object's interface.
    template <class Interface> bool SendLineType(IWorkingTableEntry*& entry, int firmwareVersion, const char* missing) {
        return FillServerObject<Interface>(entry, missing,
                                           [&](Interface* message) {
                                               com::ThrowIfFailed(message->put_LineType(LineType()));
                                               return true;
                                           }) &&
               CVARDOBaseInstruction::WriteToWorkTable(entry, firmwareVersion);
    }
    EN_LINE_TYPE LineType() const { return static_cast<EN_LINE_TYPE>(GetLineTypeFromProtocol(GetProtocol())); }

    zuk::CXmlString m_protocol;

private:
    const char* m_className;
};
