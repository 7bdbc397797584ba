// Reading one meter over the device's M-Bus line (type 10): how the meter is addressed, the
// request's C-field, the line's baud rate and port, whether readings take the time stamp of
// the M-Bus synchronisation, and the values the entry delivers. Everything is held as the
// editors enter it and converted only when the server's MBusInstruction object is filled.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOMBusValueConfig.h"
#include "app/model/instructions/CVARDOValueList.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

class CVARDOMbusInstruction : public CVARDOInstruction {
public:
    // The first firmware versions that take the port and the synchronisation time stamp.
    static constexpr int kPortFirmware = 2023;
    static constexpr int kTimeStampFirmware = 2024;

    CVARDOMbusInstruction();

    // No value configurations; baud "2400", version "FF", medium "0xff", page "5B", primary
    // addressing, value "0", port "DEF_DAFAULT".
    bool Initialize();
    bool UpdateAll();
    // A port read as "0", "1" or "2" becomes its name.
    bool UpdatePort();

    // Replaces the list by `count` new configurations with the positions 1 to count.
    bool CreateValueConfigs(int& count);
    // An M-Bus entry's address names its number of values: adds a configuration for each of the
    // positions 1 to `count` that has none, leaving the ones described.
    void TopUpValueConfigs(long count);
    // Takes the configuration; a missing one or one without id is refused (logged) and stays
    // the caller's.
    bool AddValueConfig(CVARDOMBusValueConfig* config);
    bool RemoveAllValueConfigs();
    bool RemoveValueConfigWithId(CString id);
    CVARDOMBusValueConfig* getValueConfigWithId(CString id) const;
    CVARDOMBusValueConfig* getValueConfigWithIndex(CString index) const;
    int GetCountValueConfigs() const { return m_values.Count(); }

    CVARDOInstruction* Clone() const override;
    // The port from firmware kPortFirmware on, the time-stamp flag from kTimeStampFirmware on.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // Every field and copies (with new ids) of the value configurations.
    void CopyFrom(const CVARDOMbusInstruction& other);

    CString GetName() const;
    void SetName(CString name);
    CString GetCycle() const;
    void SetCycle(CString cycle);
    CString GetVersion() const;
    void SetVersion(CString version);
    CString GetMedium() const;
    void SetMedium(CString medium);
    CString GetPage() const;
    void SetPage(CString page);
    CString GetAddress() const;
    void SetAddress(CString address);
    CString GetManufacturer() const;
    void SetManufacturer(CString manufacturer);
    CString GetBaud() const;
    void SetBaud(CString baud);
    CString GetPort() const;
    void SetPort(CString port);
    CString GetValue() const;
    void SetValue(CString value);
    bool IsSecondary() const { return m_secondary; }
    void SetSecondary(int on) { m_secondary = on == 1; }
    bool IsPrimary() const { return m_primary; }
    void SetPrimary(int on) { m_primary = on == 1; }
    bool IsSynchronise() const { return m_synchronise; }
    void SetSynchronise(int on) { m_synchronise = on == 1; }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    // The fields, then the value configurations at the positions 1 to n, then any others.
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOMbusInstruction> kFields[13];

    zuk::CXmlString m_name;
    zuk::CXmlString m_cycle;
    zuk::CXmlString m_version;
    zuk::CXmlString m_medium;
    zuk::CXmlString m_page;
    zuk::CXmlString m_address;
    zuk::CXmlString m_manufacturer;
    zuk::CXmlString m_baud;
    zuk::CXmlString m_port;
    zuk::CXmlString m_value;
    zuk::CXmlBool m_secondary;
    zuk::CXmlBool m_primary;
    zuk::CXmlBool m_synchronise;
    CVARDOValueList<CVARDOMBusValueConfig> m_values;
};
