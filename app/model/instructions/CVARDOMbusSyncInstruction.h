// The M-Bus synchronisation (type 101): one telegram of the user's making (A-, C- and
// CI-field and user data) that the device sends on one of its M-Bus ports at a baud rate. The
// M-Bus reading kinds refer to it through their synchronise flag. Every field is held as
// entered and becomes a number only when the server's MBusSpecialInstruction is filled.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlString.h"

class CVARDOMbusSyncInstruction : public CVARDOInstruction {
public:
    // The first firmware version that takes the port.
    static constexpr int kPortFirmware = 2023;

    CVARDOMbusSyncInstruction();

    // Baud "2400", A "0", C and CI "0x00", no user data, port "DEF_DAFAULT".
    bool Initialize();
    bool UpdateAll();
    // A port read as "0", "1" or "2" becomes its name.
    bool UpdatePort();

    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOMbusSyncInstruction& other);

    CString GetA() const { return m_a.string(); }
    void SetA(CString a) { m_a = a.GetString(); }
    CString GetC() const { return m_c.string(); }
    void SetC(CString c) { m_c = c.GetString(); }
    CString GetCI() const { return m_ci.string(); }
    void SetCI(CString ci) { m_ci = ci.GetString(); }
    CString GetPort() const { return m_port.string(); }
    void SetPort(CString port) { m_port = port.GetString(); }
    CString GetBaud() const { return m_baud.string(); }
    void SetBaud(CString baud) { m_baud = baud.GetString(); }
    CString GetUserData() const { return m_userData.string(); }
    void SetUserData(CString userData) { m_userData = userData.GetString(); }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOMbusSyncInstruction> kFields[6];

    zuk::CXmlString m_a;
    zuk::CXmlString m_c;
    zuk::CXmlString m_ci;
    zuk::CXmlString m_port;
    zuk::CXmlString m_baud;
    zuk::CXmlString m_userData;
};
