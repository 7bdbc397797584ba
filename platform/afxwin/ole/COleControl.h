// The base of a control that lives in an in-process server and is hosted by a container of
// this layer: its window is created as a child of the container's window; its members are
// called through IDispatch from its dispatch table (GetDispatchTable) and the stock properties;
// its persisted properties come from the container through DoPropExchange; it reads the
// container's ambient properties and fires its events to the container's sinks.
//
// The server's class adds the COM object root and its interface map:
//
//     class CGridCtrl : public COleControl, public CComObjectRootEx<CComSingleThreadModel>,
//                       public CComCoClass<CGridCtrl, &CLSID_Grid> {
//     public:
//         BEGIN_COM_MAP(CGridCtrl)
//         COM_INTERFACE_ENTRY(IDispatch)
//         COM_INTERFACE_ENTRY(IControlWindow)
//         COM_INTERFACE_ENTRY(IConnectionPointContainer)
//         END_COM_MAP()
//     };
//
// Its table's entries name COleControl as the root: com::DispatchMethod<&CGridCtrl::AddRow,
// COleControl>(24, VT_DISPATCH, {VT_VARIANT, VT_VARIANT}, 2).
#pragma once

#include "afxwin/ole/CPropExchange.h"
#include "afxwin/ole/IControlWindow.h"
#include "afxwin/ole/OleCodes.h"
#include "afxwin/window/CWnd.h"
#include "com/ConnectionPointContainer.h"

#include <span>

// The class library's error for a property that cannot be set.
#define CTL_E_SETNOTSUPPORTED (static_cast<HRESULT>(0x800A017FL))

class COleControl : public CWnd,
                    public IDispatchImpl<IDispatch>,
                    public IControlWindow,
                    public com::ConnectionPointContainer {
    DECLARE_DYNAMIC(COleControl)
public:
    // `eventInterface`: the control's event (default source) interface.
    explicit COleControl(REFIID eventInterface);
    ~COleControl() override;

    // The control's table first, then the stock properties.
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHOD(Invoke)
    (DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo,
     UINT* argErr) override;

    STDMETHOD(SetSite)(IControlSite* site) override;
    STDMETHOD(Load)(const BYTE* data, DWORD size) override;
    STDMETHOD(CreateControlWindow)
    (HWND parent, const RECT* rect, UINT id, DWORD style, LPCSTR windowName, HWND* window) override;
    STDMETHOD(GetEventInterface)(IID* iid) override;
    STDMETHOD(DoVerb)(LONG verb, HWND parent) override;

    // Fires event `dispid` to every sink the container advised, with the VTS_* parameter types
    // and the values that follow (as InvokeHelper takes them); what sinks write through BOOL
    // references is back in the caller's BOOLs when it returns.
    void FireEvent(DISPID dispid, const BYTE* pbParams, ...);

    // Ambient properties of the container; FALSE when it has no site or does not answer.
    BOOL GetAmbientProperty(DISPID dispid, VARTYPE vtProp, void* pvProp);
    // 0 without an answer.
    LCID AmbientLocaleID();
    // TRUE without an answer: a control runs unless a designer says otherwise.
    BOOL AmbientUserMode();

    // Stock properties.
    OLE_COLOR GetBackColor() const { return m_clrBackColor; }
    void SetBackColor(OLE_COLOR color);
    BOOL GetEnabled() const { return m_bEnabled; }
    void SetEnabled(BOOL enabled);

    // An OLE_COLOR as a colour to draw with: a system colour index (high byte 0x80) is looked up.
    static COLORREF TranslateColor(OLE_COLOR color);

    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    BOOL IsModified() const { return m_bModified; }
    void InvalidateControl();
    // 0 none, 1 a single-line border (WS_BORDER).
    void SetBorderStyle(short style);
    short GetBorderStyle() const { return m_sBorderStyle; }
    // The extent the container gave the control, in pixels (0 before it gave one).
    void GetControlSize(int* cx, int* cy) const;
    // Records the control's extent.
    BOOL SetControlSize(int cx, int cy);
    // The Properties verb: the control's property pages (GetPropertyPageIds) in one sheet,
    // modal over `parent`, editing this control. FALSE when the control has no pages or one
    // cannot be made.
    BOOL OnProperties(CWnd* parent);
    // The answer of a put member for a property that cannot be set.
    static HRESULT SetNotSupported() { return CTL_E_SETNOTSUPPORTED; }

protected:
    // The control's members; empty in the base.
    virtual std::span<const com::DispatchEntry> GetDispatchTable() const;
    // The classes of the control's property pages, in the order the sheet shows them.
    virtual std::span<const CLSID> GetPropertyPageIds() const;
    // The persisted properties, in order; the base has none.
    virtual void DoPropExchange(CPropExchange* pPX);
    // The site is set: ambient properties can be read.
    virtual void OnSetClientSite() {}
    // Draws the control into its window's client area.
    virtual void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid);

    void OnPaint();
    // The window is gone: the container lets go of the control, which may end it.
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    HRESULT GetStockBackColor(VARIANT*, VARIANT* result);
    HRESULT PutStockBackColor(VARIANT* args);
    HRESULT GetStockEnabled(VARIANT*, VARIANT* result);
    HRESULT PutStockEnabled(VARIANT* args);
    HRESULT GetStockHwnd(VARIANT*, VARIANT* result);
    static std::span<const com::DispatchEntry> StockTable();

    com::ConnectionPoint m_eventPoint;
    IControlSite* m_site = nullptr;
    OLE_COLOR m_clrBackColor;
    BOOL m_bEnabled = TRUE;
    BOOL m_bModified = FALSE;
    short m_sBorderStyle = 0;
    int m_cxExtent = 0;
    int m_cyExtent = 0;
};
