// A control's property page as a class of its server: the sheet of the Properties verb makes
// each page by class identifier, as containers do, and takes the page window object it holds.
// Both sides run in the one window layer of the process, so the page crosses as a pointer.
//
//     using CGridPageObject = COlePropertyPageObject<CGridPropPage, &CLSID_GridPropPage>;
//     com::ClassEntryOf<CGridPageObject>("Grid Eigenschaften", "Grid.PropPage.1", nullptr, …)
#pragma once

#include "afxwin/ole/COlePropertyPage.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"

struct IPropertyPageObject : IUnknown {
    // The page window object; it lives as long as this object.
    STDMETHOD_(COlePropertyPage*, GetPage)() PURE;

protected:
    ~IPropertyPageObject() = default;
};
DECLARE_INTERFACE_IID(IPropertyPageObject, "5B7E1C32-4A2D-4C8E-9F61-0D3A9C2B7E10");

template <class Page, const CLSID* pclsid>
class COlePropertyPageObject : public IPropertyPageObject,
                               public CComObjectRootEx<CComSingleThreadModel>,
                               public CComCoClass<COlePropertyPageObject<Page, pclsid>, pclsid> {
public:
    BEGIN_COM_MAP(COlePropertyPageObject)
    COM_INTERFACE_ENTRY(IPropertyPageObject)
    END_COM_MAP()

    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}

    STDMETHOD_(COlePropertyPage*, GetPage)() override { return &m_page; }

private:
    Page m_page;
};
