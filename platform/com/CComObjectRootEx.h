// Base of every server object: the reference count, the outer unknown of an aggregated object
// and the interface map that QueryInterface walks. The final IUnknown comes from CComObject
// (a standalone object) or CComAggObject (a part of an outer object).
//
//     class CThing : public CComObjectRootEx<CComMultiThreadModel>, public IThing {
//     public:
//         BEGIN_COM_MAP(CThing)
//             COM_INTERFACE_ENTRY(IThing)
//             COM_INTERFACE_ENTRY(IDispatch)
//         END_COM_MAP()
//     };
#pragma once

#include "com/Unknown.h"

#include <atomic>

// Threading tags of the object root. The count is atomic in both: objects of this system may be
// released from any thread.
struct CComMultiThreadModel {};
struct CComSingleThreadModel {};

namespace com {

// One entry of an interface map. `query` answers the entry's identifier for the object at `self`
// (with a reference added), or E_NOINTERFACE to let the walk go on.
struct InterfaceMapEntry {
    const IID* iid;
    HRESULT (*query)(void* self, REFIID iid, void** object);
};

// Walks a map ended by a null entry. IUnknown is the first entry's interface, the identity of the
// object.
HRESULT QueryInterfaceFromMap(void* self, const InterfaceMapEntry* entries, REFIID iid, void** object);

// Hands out interface `iid` of an object just created with no reference held; an object that
// does not answer it is destroyed again.
template <class Object> HRESULT HandOutNew(Object* created, REFIID iid, void** object) {
    created->AddRef();
    const HRESULT hr = created->QueryInterface(iid, object);
    created->Release();
    return hr;
}

} // namespace com

template <class ThreadModel> class CComObjectRootEx {
public:
    CComObjectRootEx() = default;
    CComObjectRootEx(const CComObjectRootEx&) = delete;
    CComObjectRootEx& operator=(const CComObjectRootEx&) = delete;

    // Run once after construction, with a reference held so that the object cannot die inside;
    // a failure destroys the new object.
    HRESULT FinalConstruct() { return S_OK; }
    // Run once before destruction.
    void FinalRelease() {}

    ULONG InternalAddRef() { return ++m_dwRef; }
    ULONG InternalRelease() { return --m_dwRef; }

    ULONG OuterAddRef() { return m_pOuterUnknown->AddRef(); }
    ULONG OuterRelease() { return m_pOuterUnknown->Release(); }
    HRESULT OuterQueryInterface(REFIID iid, void** object) { return m_pOuterUnknown->QueryInterface(iid, object); }

    // The outer object of an aggregate's part; null for a standalone object.
    IUnknown* m_pOuterUnknown = nullptr;

protected:
    ~CComObjectRootEx() = default;

private:
    std::atomic<ULONG> m_dwRef{0};
};

// The interface map of a class, read by its final object's QueryInterface.
#define BEGIN_COM_MAP(Class)                                                                                           \
    using ComMapClass = Class;                                                                                         \
    HRESULT InternalQueryInterface(REFIID iid, void** object) {                                                        \
        return ::com::QueryInterfaceFromMap(this, GetInterfaceMap(), iid, object);                                     \
    }                                                                                                                  \
    static const ::com::InterfaceMapEntry* GetInterfaceMap() {                                                         \
        static const ::com::InterfaceMapEntry entries[] = {

// The class's own interface I (also one of I's bases, such as IDispatch, when only one path
// leads to it).
#define COM_INTERFACE_ENTRY(I) COM_INTERFACE_ENTRY2(I, I)

// Interface I reached through the class's base Via, where several bases lead to I.
#define COM_INTERFACE_ENTRY2(I, Via)                                                                                   \
    {&uuidof<I>(), [](void* self, REFIID, void** object) -> HRESULT {                                                  \
         I* itf = static_cast<Via*>(static_cast<ComMapClass*>(self));                                                  \
         itf->AddRef();                                                                                                \
         *object = itf;                                                                                                \
         return S_OK;                                                                                                  \
     }},

// Interface `iid` answered with the class's base Via: a dispatch interface's own identifier
// answered with the class's IDispatch.
#define COM_INTERFACE_ENTRY_IID(iid, Via)                                                                              \
    {&(iid), [](void* self, REFIID, void** object) -> HRESULT {                                                        \
         Via* itf = static_cast<Via*>(static_cast<ComMapClass*>(self));                                                \
         itf->AddRef();                                                                                                \
         *object = itf;                                                                                                \
         return S_OK;                                                                                                  \
     }},

// Interface `iid` answered by the inner object whose IUnknown is held in the member `inner`.
#define COM_INTERFACE_ENTRY_AGGREGATE(iid, inner)                                                                      \
    {&(iid), [](void* self, REFIID asked, void** object) -> HRESULT {                                                  \
         IUnknown* unknown = static_cast<ComMapClass*>(self)->inner;                                                   \
         return unknown == nullptr ? E_NOINTERFACE : unknown->QueryInterface(asked, object);                           \
     }},

#define END_COM_MAP()                                                                                                  \
    { nullptr, nullptr }                                                                                               \
    }                                                                                                                  \
    ;                                                                                                                  \
    return entries;                                                                                                    \
    }
