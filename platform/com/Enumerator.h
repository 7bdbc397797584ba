// An enumerator object over a snapshot of items (IEnumConnections, IEnumConnectionPoints):
// every item handed out carries its own reference.
#pragma once

#include "com/CComObject.h"
#include "com/ConnectionInterfaces.h"

#include <vector>

namespace com {

inline IUnknown* ReferenceOf(const CONNECTDATA& item) {
    return item.pUnk;
}
inline IUnknown* ReferenceOf(IConnectionPoint* item) {
    return item;
}

template <class IEnum, class Item> class Enumerator : public CComObjectRootEx<CComMultiThreadModel>, public IEnum {
public:
    BEGIN_COM_MAP(Enumerator)
    COM_INTERFACE_ENTRY(IEnum)
    END_COM_MAP()

    ~Enumerator() {
        for (const Item& item : m_items)
            ReferenceOf(item)->Release();
    }

    // A new enumerator over `items` (each gains a reference), asked for IEnum.
    static HRESULT Create(const std::vector<Item>& items, std::size_t position, IEnum** enumerator) {
        if (enumerator == nullptr)
            return E_POINTER;
        *enumerator = nullptr;
        CComObject<Enumerator>* created = nullptr;
        if (const HRESULT hr = CComObject<Enumerator>::CreateInstance(&created); FAILED(hr))
            return hr;
        for (const Item& item : items)
            ReferenceOf(item)->AddRef();
        created->m_items = items;
        created->m_position = position;
        return HandOutNew(created, uuidof<IEnum>(), reinterpret_cast<void**>(enumerator));
    }

    STDMETHOD(Next)(ULONG count, Item* items, ULONG* fetched) override {
        if (items == nullptr || (count > 1 && fetched == nullptr))
            return E_POINTER;
        ULONG handed = 0;
        for (; handed < count && m_position < m_items.size(); ++handed, ++m_position) {
            items[handed] = m_items[m_position];
            ReferenceOf(items[handed])->AddRef();
        }
        if (fetched != nullptr)
            *fetched = handed;
        return handed == count ? S_OK : S_FALSE;
    }
    STDMETHOD(Skip)(ULONG count) override {
        const std::size_t left = m_items.size() - m_position;
        m_position += count < left ? count : left;
        return count <= left ? S_OK : S_FALSE;
    }
    STDMETHOD(Reset)() override {
        m_position = 0;
        return S_OK;
    }
    STDMETHOD(Clone)(IEnum** copy) override { return Create(m_items, m_position, copy); }

private:
    std::vector<Item> m_items;
    std::size_t m_position = 0;
};

} // namespace com
