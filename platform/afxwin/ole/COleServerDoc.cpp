/*
 * Answers interface queries on a document through one embedded dispatch object, and counts outside
 * references and application locks. A query passes from XDispatch to InternalQueryInterface, which
 * accepts IUnknown, IDispatch or an identifier found in the interface maps, and gives the same
 * IDispatch pointer for each. The reference count and the application lock are separate: neither
 * changes the other.
 */
#include "afxwin/ole/COleServerDoc.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(COleServerDoc, CDocument)

namespace {

std::atomic<long> gAppLocks{0};

// Ends the chain of maps: the walk calls pfnGetBaseMap without testing it, so the root map needs a
// function that returns null.
const AFX_INTERFACEMAP* NoBaseInterfaceMap() {
    return nullptr;
}

const AFX_DISPMAP* NoBaseDispatchMap() {
    return nullptr;
}

} // namespace

COleServerDoc::COleServerDoc() = default;

COleServerDoc::~COleServerDoc() = default;

const AFX_INTERFACEMAP* COleServerDoc::GetThisInterfaceMap() {
    static const AFX_INTERFACEMAP_ENTRY entries[] = {{nullptr}};
    static const AFX_INTERFACEMAP map = {&NoBaseInterfaceMap, entries};
    return &map;
}

const AFX_INTERFACEMAP* COleServerDoc::GetInterfaceMap() const {
    return GetThisInterfaceMap();
}

const AFX_DISPMAP* COleServerDoc::GetThisDispatchMap() {
    static const AFX_DISPMAP_ENTRY entries[] = {{nullptr, DISPID_UNKNOWN}};
    static const AFX_DISPMAP map = {&NoBaseDispatchMap, entries};
    return &map;
}

const AFX_DISPMAP* COleServerDoc::GetDispatchMap() const {
    return GetThisDispatchMap();
}

CDocObjectServer* COleServerDoc::GetDocObjectServer(LPOLEDOCUMENTSITE) {
    return nullptr;
}

LPDISPATCH COleServerDoc::GetIDispatch(BOOL bAddRef) {
    if (!m_bAutomation)
        return nullptr;
    if (bAddRef)
        m_xDispatch.AddRef();
    return &m_xDispatch;
}

bool COleServerDoc::InInterfaceMap(REFIID iid) const {
    // The virtual call starts at the map of the most derived class; each step then moves to its
    // base until null.
    for (const AFX_INTERFACEMAP* map = GetInterfaceMap(); map != nullptr; map = map->pfnGetBaseMap()) {
        for (const AFX_INTERFACEMAP_ENTRY* entry = map->pEntry; entry->piid != nullptr; ++entry) {
            if (*entry->piid == iid)
                return true;
        }
    }
    return false;
}

HRESULT COleServerDoc::InternalQueryInterface(const IID* iid, LPVOID* ppvObj) {
    if (ppvObj == nullptr)
        return E_POINTER;
    *ppvObj = nullptr;
    if (iid == nullptr || !m_bAutomation)
        return E_NOINTERFACE;
    if (*iid != IID_IUnknown && *iid != IID_IDispatch && !InInterfaceMap(*iid))
        return E_NOINTERFACE;
    *ppvObj = GetIDispatch(TRUE);
    return S_OK;
}

HRESULT COleServerDoc::XDispatch::QueryInterface(REFIID iid, void** object) {
    return m_owner.InternalQueryInterface(&iid, object);
}

ULONG COleServerDoc::XDispatch::AddRef() {
    return ++m_owner.m_references;
}

ULONG COleServerDoc::XDispatch::Release() {
    // The document lives as long as its template keeps it; references do not delete it.
    return m_owner.m_references > 0 ? --m_owner.m_references : 0;
}

void AfxOleLockApp() {
    ++gAppLocks;
}

void AfxOleUnlockApp() {
    // An unlock with no lock held leaves the count at zero, so a later lock still counts as one.
    if (gAppLocks > 0)
        --gAppLocks;
}

BOOL AfxOleCanExitApp() {
    return gAppLocks == 0;
}

void COleServerDoc::AddItem(COleClientItem* pItem) {
    if (pItem != nullptr)
        m_clientItems.push_back(pItem);
}

void COleServerDoc::RemoveItem(COleClientItem* pItem) {
    // Takes out every entry equal to pItem, so an item added twice is gone after one call; an
    // unknown pointer changes nothing.
    m_clientItems.erase(std::remove(m_clientItems.begin(), m_clientItems.end(), pItem), m_clientItems.end());
}
