// One entry of the device program: the 56-byte header the device stores, followed by the
// instruction record of its kind, which the entry holds as bytes and exchanges with the typed
// instruction object of that kind.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/typelib/ProgramInterfaces.h"
#include "zukcommon/DString.h"

#include <array>

class CWorkingTableEntry : public CComObjectRootEx<CComMultiThreadModel>,
                           public CComCoClass<CWorkingTableEntry, &CLSID_WorkingTableEntry>,
                           public IDispatchImpl<IWorkingTableEntry> {
public:
    static constexpr LONG kHeaderBytes = 56;
    // The device takes entry records of at most 310 bytes: the header and 254 record bytes.
    static constexpr LONG kMaxEntryBytes = 310;
    static constexpr LONG kMaxRecordBytes = kMaxEntryBytes - kHeaderBytes;

    BEGIN_COM_MAP(CWorkingTableEntry)
    COM_INTERFACE_ENTRY(IWorkingTableEntry)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    CWorkingTableEntry();

    // The entry record; false (nothing written) when the instruction record is too large.
    bool Stream(zuk::DString& out);
    // Reads an entry record: the header, then the instruction record.
    bool Build(const zuk::DString& in);
    double ExtimatedMemoryUsagePerDay();
    bool Validate();

    std::uint16_t ID() { return Header().ReadAt<std::uint16_t>(kIdOffset); }
    BYTE Type() { return Header().ReadAt<BYTE>(kTypeOffset); }
    // The name field up to its first zero byte.
    CString Name() const;
    BYTE PageZ() { return static_cast<BYTE>(Header().ReadAt<BYTE>(kZLcdOffset) >> 4); }
    LONG RecordLength() const { return m_record.laenge(); }
    void SetFirmwareVersion(LONG version) { m_firmware = version; }
    // Header and firmware version of another entry, its ID included.
    void CopyHeaderFrom(const CWorkingTableEntry& source);

    STDMETHOD(get_ID)(VARIANT* pVal) override;
    STDMETHOD(put_ID)(VARIANT newVal) override;
    STDMETHOD(get_Type)(WorkingTableType* pVal) override;
    STDMETHOD(get_Property)(VARIANT* pVal) override;
    STDMETHOD(put_Property)(VARIANT newVal) override;
    STDMETHOD(get_Name)(BSTR* pVal) override;
    STDMETHOD(put_Name)(BSTR newVal) override;
    STDMETHOD(get_Unit)(BSTR* pVal) override;
    STDMETHOD(get_Address)(VARIANT* pVal) override;
    STDMETHOD(put_Address)(VARIANT newVal) override;
    STDMETHOD(get_StartTime)(VARIANT* pVal) override;
    STDMETHOD(put_StartTime)(VARIANT newVal) override;
    STDMETHOD(get_Cycle)(VARIANT* pVal) override;
    STDMETHOD(put_Cycle)(VARIANT newVal) override;
    STDMETHOD(get_MicroCycle)(VARIANT* pVal) override;
    STDMETHOD(put_MicroCycle)(VARIANT newVal) override;
    STDMETHOD(get_Value)(VARIANT* pVal) override;
    STDMETHOD(SetGraphicsPos)(VARIANT X, VARIANT Y, VARIANT Z, VARIANT LCD) override;
    STDMETHOD(GetGraphicsPos)(VARIANT* X, VARIANT* Y, VARIANT* Z, VARIANT* LCD) override;
    STDMETHOD(get_Instruction)(IUnknown** pVal) override;
    STDMETHOD(put_Instruction)(IUnknown* newVal) override;
    STDMETHOD(SetUnit)(VARIANT UnitCode, VARIANT* bResult) override;
    STDMETHOD(GetUnit)(VARIANT* UnitCode, BSTR* Unit) override;
    STDMETHOD(get_CycleType)(VARIANT* pVal) override;
    STDMETHOD(put_CycleType)(VARIANT newVal) override;
    STDMETHOD(get_AverageViaMicroCycles)(LONG* pVal) override;
    STDMETHOD(put_AverageViaMicroCycles)(LONG newVal) override;
    STDMETHOD(get_PerformanceCounterReading)(LONG* pVal) override;
    STDMETHOD(put_PerformanceCounterReading)(LONG newVal) override;
    STDMETHOD(get_Display)(LONG* pVal) override;
    STDMETHOD(put_Display)(LONG newVal) override;
    STDMETHOD(get_Flash)(LONG* pVal) override;
    STDMETHOD(put_Flash)(LONG newVal) override;
    STDMETHOD(get_Active)(LONG* pVal) override;
    STDMETHOD(put_Active)(LONG newVal) override;
    STDMETHOD(SetType)(WorkingTableType newType, VARIANT* bResult) override;
    STDMETHOD(GetAllPossibleMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override;
    STDMETHOD(GetAllPossibleVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override;
    STDMETHOD(get_MicroCycleCount)(VARIANT* pVal) override;
    STDMETHOD(get_MicroCycleMilliSeconds)(LONG* pVal) override;
    STDMETHOD(put_MicroCycleMilliSeconds)(LONG newVal) override;
    STDMETHOD(get_ValueChange)(VARIANT* pVal) override;
    STDMETHOD(put_ValueChange)(VARIANT newVal) override;
    STDMETHOD(put_FirmwareVersion)(VARIANT newVal) override;
    STDMETHOD(get_HasGroupID)(VARIANT* pVal) override;
    STDMETHOD(put_HasGroupID)(VARIANT newVal) override;
    STDMETHOD(get_GroupID)(VARIANT* pVal) override;
    STDMETHOD(put_GroupID)(VARIANT newVal) override;
    STDMETHOD(get_Sram)(LONG* pVal) override;
    STDMETHOD(put_Sram)(LONG newVal) override;

private:
    // Header offsets.
    static constexpr ULONG kLengthOffset = 0;
    static constexpr ULONG kIdOffset = 2;
    static constexpr ULONG kTypeOffset = 4;
    static constexpr ULONG kFlagsOffset = 5;
    static constexpr ULONG kNameOffset = 6;
    static constexpr ULONG kNameBytes = 18;
    static constexpr ULONG kGroupOffset = 23; // the last name byte
    static constexpr ULONG kUnitOffset = 24;
    static constexpr ULONG kXOffset = 25;
    static constexpr ULONG kYOffset = 26;
    static constexpr ULONG kZLcdOffset = 27;
    static constexpr ULONG kAddressOffset = 28;
    static constexpr ULONG kStartTimeOffset = 30;
    static constexpr ULONG kCycleOffset = 34;
    static constexpr ULONG kMicroCycleOffset = 36;
    static constexpr ULONG kMicroCycleCountOffset = 38;
    static constexpr ULONG kIntegerPartOffset = 48;
    static constexpr ULONG kValueOffset = 52;

    CRecordCursor Header() { return CRecordCursor(m_header.data(), kHeaderBytes); }
    BYTE Flags() { return Header().ReadAt<BYTE>(kFlagsOffset); }
    BYTE CycleType() { return Flags() & 0x03; }
    HRESULT GetFlag(BYTE mask, LONG* out);
    void SetFlag(BYTE mask, bool set);
    template <class T> HRESULT PutHeaderField(ULONG offset, const VARIANT& value);
    HRESULT UnitTables(VARIANT* saUnits, SAFEARRAY** saUnitCodes, bool mbus);

    std::array<BYTE, kHeaderBytes> m_header{};
    zuk::DString m_record;
    LONG m_firmware = 0;
    bool m_valid = false;
};
