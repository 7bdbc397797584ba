// One radio device the device knows: its 92-byte record exactly as it travels to and from the
// device (ID, flash ID, protocol, type, times, cycles, address, name, key, status, scaling).
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

#include <array>

class NYXWirelessKnownDeviceEntry : public CComObjectRootEx<CComSingleThreadModel>,
                                    public CComCoClass<NYXWirelessKnownDeviceEntry, &CLSID_NYXWirelessKnownDeviceEntry>,
                                    public IDispatchImpl<INYXWirelessKnownDeviceEntry> {
public:
    static constexpr std::size_t kRecordSize = 92;
    using Record = std::array<BYTE, kRecordSize>;

    BEGIN_COM_MAP(NYXWirelessKnownDeviceEntry)
    COM_INTERFACE_ENTRY(INYXWirelessKnownDeviceEntry)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    Record& GetRecord() { return m_record; }
    const Record& GetRecord() const { return m_record; }
    std::uint16_t DeviceId() const;
    std::uint16_t FlashId() const;
    void SetFlashId(std::uint16_t flashId);
    // Takes the user's settings of other (status, key, cycles, event, name, scaling) and clears
    // the times of the last measurement and saving; identity and radio fields stay.
    void UpdateFrom(const NYXWirelessKnownDeviceEntry& other);

    STDMETHOD(get_ID)(VARIANT* pVal) override;
    STDMETHOD(put_ID)(VARIANT newVal) override;
    STDMETHOD(get_protocol)(VARIANT* pVal) override;
    STDMETHOD(put_protocol)(VARIANT newVal) override;
    STDMETHOD(get_DeviceType)(VARIANT* pVal) override;
    STDMETHOD(put_DeviceType)(VARIANT newVal) override;
    STDMETHOD(get_Address)(BSTR* pVal) override;
    STDMETHOD(put_Address)(BSTR newVal) override;
    STDMETHOD(get_EncryptionKey)(BSTR* pVal) override;
    STDMETHOD(put_EncryptionKey)(BSTR newVal) override;
    STDMETHOD(get_SaveCycle)(VARIANT* pVal) override;
    STDMETHOD(put_SaveCycle)(VARIANT newVal) override;
    STDMETHOD(get_LastSavedTime)(VARIANT* pVal) override;
    STDMETHOD(put_LastSavedTime)(VARIANT newVal) override;
    STDMETHOD(get_Status)(VARIANT* pVal) override;
    STDMETHOD(put_Status)(VARIANT newVal) override;
    STDMETHOD(get_LastReceivedTime)(VARIANT* pVal) override;
    STDMETHOD(put_LastReceivedTime)(VARIANT newVal) override;
    STDMETHOD(get_SendCycle)(VARIANT* pVal) override;
    STDMETHOD(put_SendCycle)(VARIANT newVal) override;
    STDMETHOD(get_FlashID)(VARIANT* pVal) override;
    STDMETHOD(put_FlashID)(VARIANT newVal) override;
    STDMETHOD(get_EntryName)(BSTR* pVal) override;
    STDMETHOD(put_EntryName)(BSTR newVal) override;
    STDMETHOD(get_MeasureCycle)(VARIANT* pVal) override;
    STDMETHOD(put_MeasureCycle)(VARIANT newVal) override;
    STDMETHOD(get_LastMeasureTime)(VARIANT* pVal) override;
    STDMETHOD(put_LastMeasureTime)(VARIANT newVal) override;
    STDMETHOD(get_EventID)(VARIANT* pVal) override;
    STDMETHOD(put_EventID)(VARIANT newVal) override;
    STDMETHOD(GetFactorAt)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(GetOffsetAt)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(PutFactorAt)(VARIANT pos, VARIANT newVal) override;
    STDMETHOD(PutOffsetAt)(VARIANT pos, VARIANT newVal) override;

private:
    template <class Get, class Field> HRESULT GetField(std::size_t offset, VARIANT* out) const;
    template <class Field> HRESULT PutField(std::size_t offset, const VARIANT& value);
    HRESULT GetScaling(std::size_t base, const VARIANT& pos, VARIANT* out) const;
    HRESULT PutScaling(std::size_t base, const VARIANT& pos, const VARIANT& value);

    Record m_record{};
};
