// The table of the radio devices the device knows, as the wireless receiver reads and sends it:
// an ordered list of entries and the pool of flash IDs (2000 to 3999) under which the device
// stores them.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"
#include "com/Dispatch.h"
#include "devicecom/api/NYXWirelessKnownDeviceEntry.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/DString.h"

#include <bitset>
#include <vector>

class NYXWirelessKnownDeviceSet : public CComObjectRootEx<CComSingleThreadModel>,
                                  public CComCoClass<NYXWirelessKnownDeviceSet, &CLSID_NYXWirelessKnownDeviceSet>,
                                  public IDispatchImpl<INYXWirelessKnownDeviceSet> {
public:
    static constexpr std::uint16_t kFirstFlashId = 2000;
    static constexpr std::size_t kFlashIds = 2000;

    BEGIN_COM_MAP(NYXWirelessKnownDeviceSet)
    COM_INTERFACE_ENTRY(INYXWirelessKnownDeviceSet)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Appends one entry per whole 92-byte record and marks its flash ID used; false (logged) when
    // an entry cannot be made or bytes of a partial record are left over.
    bool BuildFromStream(const BYTE* bytes, std::size_t count);
    // The records of the entries whose device ID modulo 128 is block, in list order; an entry
    // without a flash ID of the device's range first draws one from the pool.
    zuk::DString StreamBlock(std::size_t block);
    // The first free flash ID, then used; 0 when all are used.
    std::uint16_t DrawFlashId();
    std::size_t Count() const { return m_entries.size(); }

    STDMETHOD(GetEntry)(VARIANT pos, INYXWirelessKnownDeviceEntry** pEntry) override;
    STDMETHOD(CheckForValue)(VARIANT value, VARIANT* bResult) override;
    STDMETHOD(AddEntry)(INYXWirelessKnownDeviceEntry* pEntry) override;
    STDMETHOD(UpdateEntry)(INYXWirelessKnownDeviceEntry* pEntry) override;
    STDMETHOD(DeleteEntry)(VARIANT varID) override;
    STDMETHOD(GetEntryByFlashID)(VARIANT flashID, INYXWirelessKnownDeviceEntry** pEntry) override;

private:
    struct Held {
        CComPtr<INYXWirelessKnownDeviceEntry> reference;
        NYXWirelessKnownDeviceEntry* entry;
    };
    void MarkFlashIdUsed(std::uint16_t flashId);
    static HRESULT HandOut(const Held* held, INYXWirelessKnownDeviceEntry** out);

    std::vector<Held> m_entries;
    std::bitset<kFlashIds> m_usedFlashIds;
};
