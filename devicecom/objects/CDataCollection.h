// Common base of the data collections: the COM object that decodes one bus or controller answer
// or one logged record of its kind and serves the decoded values through its dual interface.
//
// A collection is created empty, filled once by its kind's fill member (a plain member function
// returning bool that replaces any earlier state) and handed out with one reference; nothing is
// written back to the device. CreateFilled is that life in one call:
//
//     IMBusDataCollection* collection = nullptr;
//     const HRESULT hr = CMBusDataCollection::CreateFilled(
//         &collection, [&](CMBusDataCollection& c) { return c.SetMBusFrame(bytes, count, false); });
//
// A collection owns its buffers and decoder objects; it is never copied, so two objects can never
// share (and twice free) what one of them owns.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComPtr.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/TypeLibrary.h"

#include <utility>

// Creates an object of class T in process, lets fill(T&) fill it and hands out its Interface.
// S_OK: *out holds the filled object with one reference for the caller.
// S_FALSE: the fill refused the bytes; the object is released and *out is null.
// A failure: the object could not be created (E_POINTER for a null out pointer).
// An exception out of fill passes to the caller; the new object is released first.
// Serves every object that is filled once from an answer or a record, collection or not.
template <class T, class Interface, class Fill> HRESULT CreateFilledObject(Interface** out, Fill&& fill) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    CComObject<T>* created = nullptr;
    const HRESULT hr = CComObject<T>::CreateInstance(&created);
    if (FAILED(hr))
        return hr;
    const CComPtr<CComObject<T>> creatorsReference(created);
    if (!fill(static_cast<T&>(*created)))
        return S_FALSE;
    return created->QueryInterface(uuidof<Interface>(), reinterpret_cast<void**>(out));
}

template <class T, const CLSID* pclsid, class Interface>
class CDataCollection : public CComObjectRootEx<CComMultiThreadModel>,
                        public CComCoClass<T, pclsid>,
                        public IDispatchImpl<Interface> {
public:
    CDataCollection() = default;
    CDataCollection(const CDataCollection&) = delete;
    CDataCollection& operator=(const CDataCollection&) = delete;

    BEGIN_COM_MAP(CDataCollection)
    COM_INTERFACE_ENTRY(Interface)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // A new collection filled by fill(T&), handed out as CreateFilledObject says.
    template <class Fill> static HRESULT CreateFilled(Interface** out, Fill&& fill) {
        return CreateFilledObject<T>(out, std::forward<Fill>(fill));
    }
};
