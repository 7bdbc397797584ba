// The device program: the working-table entries in order, streamed to the device or a file
// sorted by ID, rebuilt from such a stream, and the estimate of how long the flash lasts.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComPtr.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CWorkingTableEntry.h"
#include "devicecom/typelib/ProgramInterfaces.h"
#include "zukcommon/DString.h"

#include <list>
#include <optional>
#include <utility>

class CWorkingTableSet : public CComObjectRootEx<CComMultiThreadModel>,
                         public CComCoClass<CWorkingTableSet, &CLSID_WorkingTableSet>,
                         public IDispatchImpl<IWorkingTableSet> {
public:
    // The longest entry record a stream may hold.
    static constexpr LONG kMaxReadRecordBytes = 455;
    // Working-table files carry no firmware version: their records are read as this one's.
    static constexpr LONG kFileFirmwareVersion = 2515;

    BEGIN_COM_MAP(CWorkingTableSet)
    COM_INTERFACE_ENTRY(IWorkingTableSet)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    ~CWorkingTableSet();

    STDMETHOD(get_Count)(VARIANT* pVal) override;
    STDMETHOD(GetAt)(VARIANT pos, IWorkingTableEntry** pVal) override;
    STDMETHOD(Add)(WorkingTableType WTT, IWorkingTableEntry** pVal) override;
    STDMETHOD(Delete)(VARIANT ID, VARIANT* bResult) override;
    STDMETHOD(RemoveAt)(VARIANT pos, VARIANT* bResult) override;
    STDMETHOD(GetWithID)(VARIANT ID, IWorkingTableEntry** pVal) override;
    STDMETHOD(SaveToFile)(BSTR FileName, VARIANT* pResult) override;
    STDMETHOD(BuildFromFile)(BSTR FileName, VARIANT* pResult) override;
    STDMETHOD(GetStartWithZ)(VARIANT pageZ, IWorkingTableEntry** pVal) override;
    STDMETHOD(GetNextWithZ)(VARIANT pageZ, IWorkingTableEntry** pVal) override;
    STDMETHOD(get_FileSize)(VARIANT* pVal) override;
    STDMETHOD(EstimatedFlashReach)(VARIANT MemoryInKBytes, VARIANT* ReachInDays) override;
    STDMETHOD(AddEntry)(IWorkingTableEntry* pNewObject, VARIANT* bResult) override;
    STDMETHOD(get_FirmwareVersion)(VARIANT* pVal) override;
    STDMETHOD(put_FirmwareVersion)(VARIANT newVal) override;

    // The byte stream of the device program: the entry records sorted by ID.
    virtual bool Stream(zuk::DString& out);
    // Replaces the entries with those of a byte stream.
    virtual bool BuildFromStream(const zuk::DString& in);
    void SetFirmwareVersion(LONG version) { m_firmware = version; }
    // Orders the entries by ID; false (order unchanged) when two share one.
    bool sort();

private:
    struct Entry {
        CComPtr<IWorkingTableEntry> object;
        CWorkingTableEntry* impl;
    };

    static CWorkingTableEntry* ImplOf(IWorkingTableEntry* entry) { return dynamic_cast<CWorkingTableEntry*>(entry); }
    static HRESULT CreateEntry(CComPtr<IWorkingTableEntry>& entry);
    // Index of the last entry with the ID, or -1.
    long FindLast(std::int32_t id) const;
    std::list<Entry>::const_iterator At(long index) const { return std::next(m_entries.begin(), index); }
    // At(index), from the place the last page walk stopped where that is the index and the list
    // is unchanged since.
    std::list<Entry>::const_iterator ZCursorAt(long index);
    void KeepZCursorPlace(long index, std::list<Entry>::const_iterator place) { m_zCursorPlace = {index, place}; }
    void ForgetZCursorPlace() { m_zCursorPlace.reset(); }
    HRESULT HandOut(long index, IWorkingTableEntry** pVal) const;
    bool RemoveIndex(long index);
    // The entry that sort() names when two entries share an ID, or null.
    CWorkingTableEntry* FirstDuplicate() const;
    bool HoldsSecret() const;
    bool WriteFile(const CString& fileName);
    bool ReadFile(const CString& fileName);

    // A list: its elements are never moved, so the references they hold are never reassigned.
    std::list<Entry> m_entries;
    std::int32_t m_highestId = 0;
    long m_zCursor = 0;
    // Where the last page walk stopped, as index and element, so that paging through a table does
    // not walk the list from its start for each entry; forgotten whenever the list changes.
    std::optional<std::pair<long, std::list<Entry>::const_iterator>> m_zCursorPlace;
    std::int32_t m_fileSize = 0;
    LONG m_firmware = 0;
};
