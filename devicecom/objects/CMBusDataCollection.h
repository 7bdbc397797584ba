// One decoded M-Bus telegram (EN 13757-3): the answer of an M-Bus read instruction or a telegram
// found in logged data. The bytes are checked and decoded by Meterwire's link frame and
// user-data parser; the collection keeps the decoded telegram and serves its header fields,
// values with units and kinds, manufacturer data and hex dumps.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "mbus/CMBusFrameData.h"
#include "devicecom/typelib/DataInterfaces.h"

#include <memory>
#include <vector>

class CMBusFrame;

class CMBusDataCollection
    : public CDataCollection<CMBusDataCollection, &CLSID_MBusDataCollection, IMBusDataCollection> {
public:
    // Decodes a telegram that came in a link frame; with keepRaw the input is also kept for
    // HexFrame, even when decoding then fails. A failure keeps the previous telegram.
    bool SetMBusFrame(const unsigned char* data, int length, bool keepRaw);
    // Decodes application data without link frame, taken as the user data of a CI 72h telegram.
    bool SetNoFrame(const unsigned char* data, int length);

    STDMETHOD(GetVendor)(BSTR* shortName, BSTR* longName) override;
    STDMETHOD(get_PrimaryAddress)(VARIANT* pVal) override;
    STDMETHOD(get_SecondaryAddress)(VARIANT* pVal) override;
    STDMETHOD(get_Version)(BSTR* pVal) override;
    STDMETHOD(get_Medium)(BSTR* pVal) override;
    STDMETHOD(get_DataCount)(VARIANT* pVal) override;
    STDMETHOD(GetMBusDataAt)(VARIANT pos, VARIANT* value, BSTR* unit, BSTR* type, VARIANT* result) override;
    STDMETHOD(get_FrameSize)(VARIANT* pVal) override;
    STDMETHOD(PrintMBusFrame)() override;
    STDMETHOD(get_ApplicationStatus)(BSTR* pVal) override;
    STDMETHOD(get_Access)(VARIANT* pVal) override;
    STDMETHOD(GetVendorData)(SAFEARRAY** data) override;
    STDMETHOD(get_VendorSpecificData)(BSTR* pVal) override;
    STDMETHOD(get_ErrorCode)(VARIANT* pVal) override;
    STDMETHOD(get_HexFrame)(BSTR* pVal) override;

    // The result code of the device's read, set by the connection that created the object.
    SHORT m_sErrorCode = 0;

private:
    bool Decode(CMBusFrame& frame);
    // Logs `noFrameText` at level 4 and gives false when no telegram is held.
    bool HasTelegram(const char* noFrameText) const;
    // The manufacturer-specific data, or false after the member's log lines.
    bool HasVendorData(const char* noFrameText, const char* noDataText) const;
    HRESULT GetValueAt(VARIANT pos, VARIANT* value, BSTR* unit, BSTR* type, VARIANT* result);

    std::unique_ptr<CMBusFrameData> m_telegram;
    std::vector<unsigned char> m_rawFrame;
};
