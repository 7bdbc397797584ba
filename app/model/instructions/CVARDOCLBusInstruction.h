// Reading an electricity meter over the device's current-loop bus (type 14): the meter's
// address and password, the serial settings, the read mode, the OBIS selection, the load
// profile and the transformer ratios, and a value list. A new instruction takes its defaults
// from a new server CLBusInstruction object; the settings move to and from such objects in
// both directions through UpdateInterface. The meter's password is held enciphered.
#pragma once

#include "app/records/CVARDOPasswordText.h"
#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOCLBusValue.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOValueList.h"

#include "zukcommon/CXmlString.h"

class CVARDOCLBusInstruction : public CVARDOInstruction {
public:
    // The read-mode bits: the standard data set, the permanent sending, and the filter by the
    // OBIS selection that the device needs with both.
    static constexpr unsigned kStandardDataSet = 0x02;
    static constexpr unsigned kFilter = 0x04;
    static constexpr unsigned kPermanent = 0x80;

    // The defaults of a new server object. Without a registered server the same defaults are
    // taken from the model's own table, and the failure is logged.
    CVARDOCLBusInstruction();
    ~CVARDOCLBusInstruction() override;
    // The sixteen settings and the values at the positions 1 to n.
    CVARDOCLBusInstruction& operator=(const CVARDOCLBusInstruction& other);

    // `toServer` copies the settings into the server object (the password in clear), otherwise
    // from it, emptying the value list; false, logged, when a server call fails or a position
    // of the list has no value.
    bool UpdateInterface(ICLBusInstruction* clbus, BOOL toServer);
    // Stores a copy under the value's id, replacing one stored there; the copy, null on failure.
    CVARDOCLBusValue* ValueAdd(CVARDOCLBusValue value);
    // The value with the id of `position` + 1.
    CVARDOCLBusValue* getValueConfigWithIndex(int position) const;
    CVARDOCLBusValue* getValueConfigWithIndex(CString id) const;
    int GetCountValues() const { return m_values.Count(); }

    CVARDOInstruction* Clone() const override;
    // Sets the filter bit on the server object when the read mode is the standard data set or
    // the permanent sending; the model's FLAGS stay as entered.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOCLBusInstruction& other);

    CString GetClAdr() const { return m_address.string(); }
    void SetClAdr(CString address) { m_address = address.GetString(); }
    // The clear password.
    CString GetClPw() const { return m_password.GetClear(); }
    void SetClPw(CString password) { m_password.SetClear(password); }
    CString GetClReg() const { return m_register.string(); }
    void SetClReg(CString reg) { m_register = reg.GetString(); }
    CString GetObisFlags() const { return m_obisFlags.string(); }
    void SetObisFlags(CString flags) { m_obisFlags = flags.GetString(); }
    CString GetClLastGang() const { return m_lastGang.string(); }
    void SetClLastGang(CString lastGang) { m_lastGang = lastGang.GetString(); }
    CString GetFlags() const { return m_flags.string(); }
    void SetFlags(CString flags) { m_flags = flags.GetString(); }
    CString GetPort() const { return m_port.string(); }
    void SetPort(CString port) { m_port = port.GetString(); }
    CString GetClLastDate() const { return m_lastDate.string(); }
    void SetClLastDate(CString date) { m_lastDate = date.GetString(); }
    CString GetU1() const { return m_u1.string(); }
    void SetU1(CString u1) { m_u1 = u1.GetString(); }
    CString GetU2() const { return m_u2.string(); }
    void SetU2(CString u2) { m_u2 = u2.GetString(); }
    CString GetI1() const { return m_i1.string(); }
    void SetI1(CString i1) { m_i1 = i1.GetString(); }
    CString GetI2() const { return m_i2.string(); }
    void SetI2(CString i2) { m_i2 = i2.GetString(); }
    CString GetErrCnt() const { return m_errorCount.string(); }
    void SetErrCnt(CString count) { m_errorCount = count.GetString(); }
    CString GetBaudRate() const { return m_baudRate.string(); }
    void SetBaudRate(CString baud) { m_baudRate = baud.GetString(); }
    CString GetParity() const { return m_parity.string(); }
    void SetParity(CString parity) { m_parity = parity.GetString(); }
    CString GetDataBits() const { return m_dataBits.string(); }
    void SetDataBits(CString bits) { m_dataBits = bits.GetString(); }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOCLBusInstruction> kFields[16];

    void TakeDefaults();
    void ToServer(ICLBusInstruction& clbus) const;
    void FromServer(ICLBusInstruction& clbus);

    CVARDOValueList<CVARDOCLBusValue> m_values;
    zuk::CXmlString m_address;
    CVARDOPasswordText m_password;
    zuk::CXmlString m_register;
    zuk::CXmlString m_obisFlags;
    zuk::CXmlString m_lastGang;
    zuk::CXmlString m_flags;
    zuk::CXmlString m_port;
    zuk::CXmlString m_lastDate;
    zuk::CXmlString m_u1;
    zuk::CXmlString m_u2;
    zuk::CXmlString m_i1;
    zuk::CXmlString m_i2;
    zuk::CXmlString m_errorCount;
    zuk::CXmlString m_baudRate;
    zuk::CXmlString m_parity;
    zuk::CXmlString m_dataBits;
};
