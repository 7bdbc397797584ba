// A document that is an OLE server with automation: its IDispatch answers IUnknown, IDispatch
// and every interface identifier of its class's interface map (and of its bases' maps); the
// dispatch map lists what it exposes by name. Nothing embeds on this platform, so the items
// and the document-object server that a derived class gives may be null.
#pragma once

#include "afxwin/docview/CDocument.h"
#include "com/Dispatch.h"

#include <atomic>
#include <vector>

class COleClientItem;
class COleServerItem;
class CDocObjectServer;
struct IOleDocumentSite;
using LPOLEDOCUMENTSITE = IOleDocumentSite*;

// One interface that an object answers with its dispatch interface.
struct AFX_INTERFACEMAP_ENTRY {
    const IID* piid;
};

struct AFX_INTERFACEMAP {
    const AFX_INTERFACEMAP* (*pfnGetBaseMap)();
    const AFX_INTERFACEMAP_ENTRY* pEntry; // ends with a null piid
};

// One property or method exposed by name.
struct AFX_DISPMAP_ENTRY {
    const char* lpszName; // null ends the map
    DISPID dispid;
};

struct AFX_DISPMAP {
    const AFX_DISPMAP* (*pfnGetBaseMap)();
    const AFX_DISPMAP_ENTRY* lpEntries;
};

#define DECLARE_INTERFACE_MAP()                                                                                        \
protected:                                                                                                             \
    static const AFX_INTERFACEMAP* GetThisInterfaceMap();                                                              \
    const AFX_INTERFACEMAP* GetInterfaceMap() const override;

// The map's entries follow as INTERFACE_PART lines; each names an interface identifier that the
// object's IDispatch answers (the only local class there is: Dispatch).
#define BEGIN_INTERFACE_MAP(theClass, baseClass)                                                                       \
    const AFX_INTERFACEMAP* theClass::GetInterfaceMap() const {                                                        \
        return GetThisInterfaceMap();                                                                                  \
    }                                                                                                                  \
    const AFX_INTERFACEMAP* theClass::GetThisInterfaceMap() {                                                          \
        using InterfaceMapBase = baseClass;                                                                            \
        static const AFX_INTERFACEMAP_ENTRY entries[] = {
#define INTERFACE_PART(theClass, iid, localClass) {&(iid)},
#define END_INTERFACE_MAP()                                                                                            \
    { nullptr }                                                                                                        \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_INTERFACEMAP map = {&InterfaceMapBase::GetThisInterfaceMap, entries};                             \
    return &map;                                                                                                       \
    }

#define DECLARE_DISPATCH_MAP()                                                                                         \
protected:                                                                                                             \
    static const AFX_DISPMAP* GetThisDispatchMap();                                                                    \
    const AFX_DISPMAP* GetDispatchMap() const override;

#define BEGIN_DISPATCH_MAP(theClass, baseClass)                                                                        \
    const AFX_DISPMAP* theClass::GetDispatchMap() const {                                                              \
        return GetThisDispatchMap();                                                                                   \
    }                                                                                                                  \
    const AFX_DISPMAP* theClass::GetThisDispatchMap() {                                                                \
        using DispatchMapBase = baseClass;                                                                             \
        static const AFX_DISPMAP_ENTRY entries[] = {
#define END_DISPATCH_MAP()                                                                                             \
    { nullptr, DISPID_UNKNOWN }                                                                                        \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_DISPMAP map = {&DispatchMapBase::GetThisDispatchMap, entries};                                    \
    return &map;                                                                                                       \
    }

class COleServerDoc : public CDocument {
    DECLARE_DYNAMIC(COleServerDoc)
public:
    COleServerDoc();
    ~COleServerDoc() override;

    // Compound (structured storage) files for the document's own saving.
    void EnableCompoundFile(BOOL bEnable = TRUE) { m_bCompoundFile = bEnable; }
    // Without it the document answers no interface at all.
    void EnableAutomation() { m_bAutomation = TRUE; }

    // The document's IDispatch; null before EnableAutomation. With bAddRef the caller holds a
    // reference.
    LPDISPATCH GetIDispatch(BOOL bAddRef);
    // IUnknown, IDispatch and the identifiers of the interface maps give the IDispatch;
    // anything else E_NOINTERFACE.
    HRESULT InternalQueryInterface(const IID* iid, LPVOID* ppvObj);
    // References that outside callers hold on the document's interfaces.
    ULONG GetExternalReferenceCount() const { return m_references; }

    // The item of an embedding; the document-object server of an in-place site.
    virtual COleServerItem* OnGetEmbeddedItem() = 0;

    // The items of the document as a container, in the order they joined; they join and leave
    // by themselves.
    void AddItem(COleClientItem* pItem);
    void RemoveItem(COleClientItem* pItem);
    COleClientItem* GetFirstClientItem() const { return m_clientItems.empty() ? nullptr : m_clientItems.front(); }
    virtual CDocObjectServer* GetDocObjectServer(LPOLEDOCUMENTSITE pDocSite);

protected:
    static const AFX_INTERFACEMAP* GetThisInterfaceMap();
    virtual const AFX_INTERFACEMAP* GetInterfaceMap() const;
    static const AFX_DISPMAP* GetThisDispatchMap();
    virtual const AFX_DISPMAP* GetDispatchMap() const;

    BOOL m_bCompoundFile = FALSE;
    BOOL m_bAutomation = FALSE;

private:
    bool InInterfaceMap(REFIID iid) const;

    // The dispatch interface: its references count on the document, which owns it.
    class XDispatch : public IDispatchImpl<IDispatch> {
    public:
        explicit XDispatch(COleServerDoc& owner) : m_owner(owner) {}
        STDMETHOD(QueryInterface)(REFIID iid, void** object) override;
        STDMETHOD_(ULONG, AddRef)() override;
        STDMETHOD_(ULONG, Release)() override;

    private:
        COleServerDoc& m_owner;
    };

    XDispatch m_xDispatch{*this};
    std::vector<COleClientItem*> m_clientItems;
    std::atomic<ULONG> m_references{0};
};

// The application's lock: while it is held the program stays for its automation clients.
void AfxOleLockApp();
void AfxOleUnlockApp();
// TRUE when no lock is held.
BOOL AfxOleCanExitApp();
