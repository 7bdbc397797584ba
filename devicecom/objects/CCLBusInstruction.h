// The CL-Bus meter instruction (entry kind 14): an electricity meter read over the current-loop
// bus with EN 62056-21. The object also holds the read-out that comes back (register values and
// load profiles) as a list of OBIS values.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/link/ObisKZ.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <optional>
#include <string>
#include <vector>

class CCLBusInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                          public CComCoClass<CCLBusInstruction, &CLSID_CLBusInstruction>,
                          public IDispatchImpl<ICLBusInstruction>,
                          public CInstruction {
public:
    BEGIN_COM_MAP(CCLBusInstruction)
    COM_INTERFACE_ENTRY(ICLBusInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    // Decodes a meter answer (EN 62056-21 data sets, each with its block check) into the log
    // list. False for a wrong start byte or block check, a bad load profile, or an answer that
    // ends inside a data set; the entries decoded before stay.
    bool SetData(const BYTE* data, LONG length);

    STDMETHOD(get_m_csCLAdr)(VARIANT* pVal) override;
    STDMETHOD(put_m_csCLAdr)(VARIANT newVal) override;
    STDMETHOD(get_m_csCLPw)(VARIANT* pVal) override;
    STDMETHOD(put_m_csCLPw)(VARIANT newVal) override;
    STDMETHOD(get_m_csCLReg)(VARIANT* pVal) override;
    STDMETHOD(put_m_csCLReg)(VARIANT newVal) override;
    STDMETHOD(get_m_ucCLLastgang)(VARIANT* pVal) override;
    STDMETHOD(put_m_ucCLLastgang)(VARIANT newVal) override;
    STDMETHOD(get_m_csCLLastDate)(VARIANT* pVal) override;
    STDMETHOD(put_m_csCLLastDate)(VARIANT newVal) override;
    STDMETHOD(get_m_usU1)(VARIANT* pVal) override;
    STDMETHOD(put_m_usU1)(VARIANT newVal) override;
    STDMETHOD(get_m_usU2)(VARIANT* pVal) override;
    STDMETHOD(put_m_usU2)(VARIANT newVal) override;
    STDMETHOD(get_m_usI1)(VARIANT* pVal) override;
    STDMETHOD(put_m_usI1)(VARIANT newVal) override;
    STDMETHOD(get_m_usI2)(VARIANT* pVal) override;
    STDMETHOD(put_m_usI2)(VARIANT newVal) override;
    STDMETHOD(get_m_ucErrCnt)(VARIANT* pVal) override;
    STDMETHOD(put_m_ucErrCnt)(VARIANT newVal) override;
    STDMETHOD(get_m_uiObisFlags)(VARIANT* pVal) override;
    STDMETHOD(put_m_uiObisFlags)(VARIANT newVal) override;
    STDMETHOD(get_m_ucFlags)(VARIANT* pVal) override;
    STDMETHOD(put_m_ucFlags)(VARIANT newVal) override;
    STDMETHOD(get_m_ucPort)(VARIANT* pVal) override;
    STDMETHOD(put_m_ucPort)(VARIANT newVal) override;
    STDMETHOD(GetObisKz)(VARIANT* pObisKzList, VARIANT* pObisKzLog) override;
    STDMETHOD(get_LogDataCnt)(VARIANT* pVal) override;
    STDMETHOD(GetLogData)(VARIANT vIndex, VARIANT* pReg, VARIANT* pVal, VARIANT* pUnit, VARIANT* pTime) override;
    STDMETHOD(get_m_ulBaudRate)(VARIANT* pVal) override;
    STDMETHOD(put_m_ulBaudRate)(VARIANT newVal) override;
    STDMETHOD(get_m_ucParity)(VARIANT* pVal) override;
    STDMETHOD(put_m_ucParity)(VARIANT newVal) override;
    STDMETHOD(get_m_ucDataBits)(VARIANT* pVal) override;
    STDMETHOD(put_m_ucDataBits)(VARIANT newVal) override;
    STDMETHOD(get_m_lFirmware)(VARIANT* pVal) override;
    STDMETHOD(put_m_lFirmware)(VARIANT newVal) override;
    STDMETHOD(GetLogDataEx)
    (VARIANT vIndex, VARIANT* pObisString, VARIANT* pRawVal, VARIANT* pReg, VARIANT* pVal, VARIANT* pUnit,
     VARIANT* pTime) override;

    // A load-profile time stamp (YYMMDDhhmm with optional season digit first and seconds last)
    // as a local DATE; none (logged) for another length or season digit.
    static std::optional<DATE> ParseLoadProfileDate(const CString& text);

private:
    using Groups = std::vector<CString>;

    void Reset();
    bool DecodeDataSet(const std::string& text);
    void ReadRegisters(const std::vector<CString>& lines);
    bool ReadLastgang(std::vector<CString> lines);
    static std::vector<CString> SplitLines(const std::string& text);
    // The texts between "(" and ")"; none when a bracket is nested or unmatched.
    static std::optional<Groups> SplitGroups(const CString& line);

    static HRESULT GetText(const CString& text, VARIANT* out);
    static HRESULT PutText(CString& text, const VARIANT& value);
    // The ratio words are never 0: a put of 0 stores 1.
    static HRESULT PutRatio(std::uint16_t& ratio, const VARIANT& value);
    // The log entry of the index argument; E_INVALIDARG (or the conversion's failure) otherwise.
    HRESULT Entry(const VARIANT& index, const QXL_VARDO::ObisKZ*& entry) const;

    CString m_address;
    CString m_password;
    CString m_register;
    std::uint32_t m_obisFlags = 0xFFFFFFFF;
    BYTE m_lastgang = 0;
    BYTE m_flags = 6;
    BYTE m_port = 0;
    CString m_lastDate;
    std::uint16_t m_u1 = 1;
    std::uint16_t m_u2 = 1;
    std::uint16_t m_i1 = 1;
    std::uint16_t m_i2 = 1;
    BYTE m_errorCount = 0;
    std::uint32_t m_baudRate = 300;
    BYTE m_parity = 1;
    BYTE m_dataBits = 1;
    std::vector<QXL_VARDO::ObisKZ> m_log;
};
