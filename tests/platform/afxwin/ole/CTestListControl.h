// The test control: a list of text rows hosted by the container tests. It answers its members
// from a dispatch table, loads its persisted properties, reads the ambient locale, fires its
// deletion events with a veto flag and draws its rows.
#pragma once

#include "TestControlIds.h"

#include "afx/CStringArray.h"
#include "afxwin/ole/COleControl.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"

class CTestListControl : public COleControl,
                         public CComObjectRootEx<CComSingleThreadModel>,
                         public CComCoClass<CTestListControl, &CLSID_TestListControl> {
public:
    CTestListControl();

    BEGIN_COM_MAP(CTestListControl)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(IControlWindow)
    COM_INTERFACE_ENTRY(IConnectionPointContainer)
    END_COM_MAP()

protected:
    std::span<const com::DispatchEntry> GetDispatchTable() const override;
    void DoPropExchange(CPropExchange* pPX) override;
    void OnSetClientSite() override;
    void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;

private:
    HRESULT GetRowCount(VARIANT*, VARIANT* result);
    HRESULT PutReadOnly(VARIANT*);
    HRESULT GetTitle(VARIANT*, VARIANT* result);
    HRESULT PutTitle(VARIANT* args);
    HRESULT GetLocale(VARIANT*, VARIANT* result);
    HRESULT AddRow(VARIANT* args, VARIANT* result);
    HRESULT GetRow(VARIANT* args, VARIANT* result);
    HRESULT DeleteRow(VARIANT* args, VARIANT* result);
    HRESULT Fail(VARIANT*, VARIANT*);
    void OnEditRowChanged();

    BOOL m_bEditRow = TRUE;
    LONG m_lGridStyle = 0;
    CString m_strTitle;
    LCID m_locale = 0;
    CStringArray m_rows;
};
