// The ZAV gateway's table of radio devices: 16-byte records kept exactly as the device stores
// them, so that a table read from the device can be edited and written back byte for byte.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/DString.h"

#include <array>
#include <optional>
#include <vector>

class CWTXDeviceCol : public CComObjectRootEx<CComSingleThreadModel>,
                      public CComCoClass<CWTXDeviceCol, &CLSID_ZAVDeviceCol>,
                      public IDispatchImpl<IWTXDeviceCol> {
public:
    static constexpr std::size_t kRecordSize = 16;
    static constexpr int kMaximumDevices = 1024;
    using Record = std::array<BYTE, kRecordSize>;

    BEGIN_COM_MAP(CWTXDeviceCol)
    COM_INTERFACE_ENTRY(IWTXDeviceCol)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Replaces the table by the whole records in data; false (logged, table empty) for more than
    // 1024 records or a length that is not a multiple of 16.
    bool SetDeviceData(const zuk::DString& data);
    // The counted records sorted by device ID (the table itself is sorted); always true.
    bool GetDeviceData(zuk::DString& data);

    STDMETHOD(get_DeviceCount)(VARIANT* pVal) override;
    STDMETHOD(put_DeviceCount)(VARIANT newVal) override;
    STDMETHOD(AddDevice)
    (VARIANT Baud, VARIANT SecPrim, VARIANT Port, VARIANT Page, BSTR aVendor, VARIANT aVersion, VARIANT aMedium,
     BSTR aID, VARIANT* vID, VARIANT* bResult) override;
    STDMETHOD(SetDeviceAt)
    (VARIANT pos, VARIANT* vID, VARIANT Baud, VARIANT SecPrim, VARIANT Port, VARIANT Page, BSTR aVendor,
     VARIANT aVersion, VARIANT aMedium, BSTR aID, VARIANT* bResult) override;
    STDMETHOD(RemoveDeviceAt)(VARIANT pos, VARIANT vID, VARIANT* bResult) override;
    STDMETHOD(GetDeviceAt)
    (VARIANT* pos, VARIANT* vID, VARIANT* Baud, VARIANT* SecPrim, VARIANT* Port, VARIANT* Page, BSTR* aVendor,
     VARIANT* aVersion, VARIANT* aMedium, BSTR* aID, VARIANT* bResult) override;
    STDMETHOD(packIDs)() override;

private:
    static WORD IdOf(const Record& record);
    static void SetId(Record& record, WORD id);
    // Index of the record at pos, or of the record with ID id when pos is -1; none outside the count.
    std::optional<std::size_t> Find(std::int32_t pos, std::int32_t id) const;
    std::optional<WORD> NextFreeId() const;
    // Steps 4 to 6 of filling a record: line settings and address.
    HRESULT FillRecord(Record& record, VARIANT& Baud, VARIANT& SecPrim, VARIANT& Port, VARIANT& Page, BSTR aVendor,
                       VARIANT& aVersion, VARIANT& aMedium, BSTR aID);
    void ReadRecord(const Record& record, VARIANT* Baud, VARIANT* SecPrim, VARIANT* Port, VARIANT* Page, BSTR* aVendor,
                    VARIANT* aVersion, VARIANT* aMedium, BSTR* aID) const;

    std::vector<Record> m_records;
    int m_count = 0;
};
