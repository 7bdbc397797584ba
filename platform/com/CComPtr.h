// Counted interface pointers for callers: CComPtr holds one reference, CComQIPtr asks the object
// for its interface when it is assigned another one.
#pragma once

#include "com/ComApi.h"

#include <memory>
#include <utility>

template <class T> class CComPtr {
public:
    CComPtr() = default;
    CComPtr(T* pointer) : p(pointer) { AddRefHeld(); }
    CComPtr(const CComPtr& other) : p(other.p) { AddRefHeld(); }
    CComPtr(CComPtr&& other) noexcept : p(std::exchange(other.p, nullptr)) {}
    ~CComPtr() { Release(); }

    CComPtr& operator=(T* pointer) {
        if (pointer != p) {
            if (pointer != nullptr)
                pointer->AddRef();
            Release();
            p = pointer;
        }
        return *this;
    }
    CComPtr& operator=(const CComPtr& other) { return *this = other.p; }
    CComPtr& operator=(CComPtr&& other) noexcept {
        if (this != std::addressof(other)) { // operator& is the out-parameter form
            Release();
            p = std::exchange(other.p, nullptr);
        }
        return *this;
    }

    operator T*() const { return p; }
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
    // For out parameters: the pointer must be empty, or its reference is lost.
    T** operator&() { return &p; }
    bool operator!() const { return p == nullptr; }

    void Release() {
        if (T* held = std::exchange(p, nullptr))
            held->Release();
    }
    // Takes over a reference the caller owns.
    void Attach(T* pointer) {
        Release();
        p = pointer;
    }
    // Hands the reference over to the caller.
    T* Detach() { return std::exchange(p, nullptr); }
    HRESULT CopyTo(T** target) const {
        if (target == nullptr)
            return E_POINTER;
        *target = p;
        if (p != nullptr)
            p->AddRef();
        return S_OK;
    }
    template <class Q> HRESULT QueryInterface(Q** target) const {
        if (p == nullptr)
            return E_POINTER;
        return p->QueryInterface(uuidof<Q>(), reinterpret_cast<void**>(target));
    }
    HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL) {
        Release();
        return ::CoCreateInstance(clsid, outer, context, uuidof<T>(), reinterpret_cast<void**>(&p));
    }
    HRESULT CoCreateInstance(LPCOLESTR progId, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL) {
        CLSID clsid;
        const HRESULT hr = CLSIDFromProgID(progId, &clsid);
        return FAILED(hr) ? hr : CoCreateInstance(clsid, outer, context);
    }

    T* p = nullptr;

private:
    void AddRefHeld() {
        if (p != nullptr)
            p->AddRef();
    }
};

namespace com::detail {

// What CComQIPtr does for every interface: taking another interface of the object by query.
template <class T, const IID* piid> class QueryingPtr : public CComPtr<T> {
public:
    QueryingPtr() = default;
    // Asks `unknown` for the interface; empty when the object does not answer it.
    QueryingPtr(IUnknown* unknown) { Query(unknown); }
    QueryingPtr(const QueryingPtr& other) : CComPtr<T>(other.p) {}

    QueryingPtr& operator=(const QueryingPtr& other) {
        CComPtr<T>::operator=(other.p);
        return *this;
    }
    QueryingPtr& operator=(IUnknown* unknown) {
        T* previous = this->Detach();
        Query(unknown);
        if (previous != nullptr)
            previous->Release();
        return *this;
    }

private:
    void Query(IUnknown* unknown) {
        if (unknown != nullptr)
            unknown->QueryInterface(*piid, reinterpret_cast<void**>(&this->p));
    }
};

} // namespace com::detail

template <class T, const IID* piid = &uuidof<T>()> class CComQIPtr : public com::detail::QueryingPtr<T, piid> {
public:
    using com::detail::QueryingPtr<T, piid>::QueryingPtr;
    using com::detail::QueryingPtr<T, piid>::operator=;
    CComQIPtr() = default;
    // The same interface needs no query.
    CComQIPtr(T* pointer) { CComPtr<T>::operator=(pointer); }
    CComQIPtr& operator=(T* pointer) {
        CComPtr<T>::operator=(pointer);
        return *this;
    }
};

// For IUnknown every assignment queries, which gives the object's identity.
template <const IID* piid> class CComQIPtr<IUnknown, piid> : public com::detail::QueryingPtr<IUnknown, piid> {
public:
    using com::detail::QueryingPtr<IUnknown, piid>::QueryingPtr;
    using com::detail::QueryingPtr<IUnknown, piid>::operator=;
    CComQIPtr() = default;
};
