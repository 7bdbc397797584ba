#include "afxwin/ole/COleControl.h"

#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/ole/COlePropertyPageObject.h"
#include "afxwin/ole/DispatchArguments.h"
#include "com/CComPtr.h"
#include "com/ComApi.h"

#include <cstdarg>
#include <utility>

IMPLEMENT_DYNAMIC(COleControl, CWnd)

BEGIN_MESSAGE_MAP(COleControl, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr OLE_COLOR kSystemColor = 0x80000000;

} // namespace

COleControl::COleControl(REFIID eventInterface)
    : m_eventPoint(*this, eventInterface), m_clrBackColor(kSystemColor | COLOR_WINDOW) {
    AddConnectionPoint(m_eventPoint);
}

COleControl::~COleControl() {
    // The container is not told of a window that goes with its object: it let go already.
    if (IControlSite* site = std::exchange(m_site, nullptr); site != nullptr)
        site->Release();
    if (m_hWnd != nullptr)
        ::DestroyWindow(m_hWnd);
}

STDMETHODIMP COleControl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    const HRESULT hr = com::IdsOfNamesFromTable(GetDispatchTable(), names, count, ids);
    return SUCCEEDED(hr) ? hr : com::IdsOfNamesFromTable(StockTable(), names, count, ids);
}

STDMETHODIMP COleControl::Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                 EXCEPINFO* excepInfo, UINT* argErr) {
    const HRESULT hr = com::InvokeFromTable(static_cast<COleControl*>(this), GetDispatchTable(), dispid, flags, params,
                                            result, excepInfo, argErr);
    if (hr != DISP_E_MEMBERNOTFOUND)
        return hr;
    return com::InvokeFromTable(static_cast<COleControl*>(this), StockTable(), dispid, flags, params, result, excepInfo,
                                argErr);
}

STDMETHODIMP COleControl::SetSite(IControlSite* site) {
    if (site != nullptr)
        site->AddRef();
    if (IControlSite* previous = std::exchange(m_site, site); previous != nullptr)
        previous->Release();
    if (m_site != nullptr)
        OnSetClientSite();
    return S_OK;
}

STDMETHODIMP COleControl::Load(const BYTE* data, DWORD size) {
    CPropExchange exchange(data, size);
    DoPropExchange(&exchange);
    SetModifiedFlag(FALSE);
    return S_OK;
}

STDMETHODIMP COleControl::CreateControlWindow(HWND parent, const RECT* rect, UINT id, DWORD style, LPCSTR windowName,
                                              HWND* window) {
    if (window == nullptr || rect == nullptr)
        return E_POINTER;
    *window = nullptr;
    if (m_hWnd != nullptr || !::IsWindow(parent))
        return E_UNEXPECTED;
    if (!CreateEx(0, nullptr, windowName != nullptr ? windowName : "", (style | WS_CHILD) & ~WS_POPUP, *rect,
                  CWnd::FromHandle(parent), id))
        return E_FAIL;
    if (!m_bEnabled)
        EnableWindow(FALSE);
    *window = m_hWnd;
    return S_OK;
}

STDMETHODIMP COleControl::GetEventInterface(IID* iid) {
    if (iid == nullptr)
        return E_POINTER;
    *iid = m_eventPoint.EventInterface();
    return S_OK;
}

STDMETHODIMP COleControl::DoVerb(LONG verb, HWND parent) {
    if (verb != OLEIVERB_PROPERTIES)
        return E_NOTIMPL;
    return OnProperties(CWnd::FromHandle(parent)) ? S_OK : E_FAIL;
}

BOOL COleControl::OnProperties(CWnd* parent) {
    const std::span<const CLSID> ids = GetPropertyPageIds();
    if (ids.empty())
        return FALSE;
    std::vector<CComPtr<IPropertyPageObject>> pages;
    for (const CLSID& id : ids) {
        CComPtr<IPropertyPageObject> page;
        if (FAILED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPageObject,
                                    reinterpret_cast<void**>(&page))) ||
            page == nullptr)
            return FALSE;
        pages.push_back(page);
    }
    CPropertySheet sheet("Eigenschaften", parent);
    IDispatch* self = this;
    for (const CComPtr<IPropertyPageObject>& page : pages) {
        page->GetPage()->SetObjects(1, &self);
        sheet.AddPage(page->GetPage());
    }
    sheet.DoModal();
    // The pages let go of the control before their objects go.
    for (const CComPtr<IPropertyPageObject>& page : pages)
        page->GetPage()->SetObjects(0, nullptr);
    return TRUE;
}

std::span<const CLSID> COleControl::GetPropertyPageIds() const {
    return {};
}

void COleControl::SetBorderStyle(short style) {
    m_sBorderStyle = style;
    if (m_hWnd != nullptr)
        ModifyStyle(style != 0 ? 0 : WS_BORDER, style != 0 ? WS_BORDER : 0, SWP_FRAMECHANGED);
    SetModifiedFlag();
}

void COleControl::GetControlSize(int* cx, int* cy) const {
    if (cx != nullptr)
        *cx = m_cxExtent;
    if (cy != nullptr)
        *cy = m_cyExtent;
}

BOOL COleControl::SetControlSize(int cx, int cy) {
    m_cxExtent = cx;
    m_cyExtent = cy;
    return TRUE;
}

void COleControl::FireEvent(DISPID dispid, const BYTE* pbParams, ...) {
    va_list args;
    va_start(args, pbParams);
    afxwin::DispatchArguments arguments(pbParams, args);
    va_end(args);
    if (FAILED(arguments.Status()))
        return;
    m_eventPoint.Fire<IDispatch>([&](IDispatch* sink) {
        sink->Invoke(dispid, GUID_NULL, 0, DISPATCH_METHOD, arguments.Params(false), nullptr, nullptr, nullptr);
    });
    arguments.WriteBack();
}

BOOL COleControl::GetAmbientProperty(DISPID dispid, VARTYPE vtProp, void* pvProp) {
    if (m_site == nullptr)
        return FALSE;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = m_site->Invoke(dispid, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
    if (SUCCEEDED(hr))
        hr = afxwin::DispatchArguments::StoreResult(result, vtProp, pvProp);
    VariantClear(&result);
    return SUCCEEDED(hr);
}

LCID COleControl::AmbientLocaleID() {
    LONG locale = 0;
    return GetAmbientProperty(DISPID_AMBIENT_LOCALEID, VT_I4, &locale) ? static_cast<LCID>(locale) : 0;
}

BOOL COleControl::AmbientUserMode() {
    BOOL userMode = TRUE;
    return GetAmbientProperty(DISPID_AMBIENT_USERMODE, VT_BOOL, &userMode) ? userMode : TRUE;
}

COLORREF COleControl::TranslateColor(OLE_COLOR color) {
    return (color & kSystemColor) ? GetSysColor(static_cast<int>(color & 0xFF)) : static_cast<COLORREF>(color);
}

void COleControl::SetBackColor(OLE_COLOR color) {
    m_clrBackColor = color;
    SetModifiedFlag();
    InvalidateControl();
}

void COleControl::SetEnabled(BOOL enabled) {
    m_bEnabled = enabled ? TRUE : FALSE;
    if (m_hWnd != nullptr)
        EnableWindow(m_bEnabled);
    SetModifiedFlag();
}

void COleControl::InvalidateControl() {
    if (m_hWnd != nullptr)
        Invalidate();
}

std::span<const com::DispatchEntry> COleControl::GetDispatchTable() const {
    return {};
}

void COleControl::DoPropExchange(CPropExchange*) {}

void COleControl::OnDraw(CDC* pDC, const CRect& rcBounds, const CRect&) {
    pDC->FillSolidRect(&rcBounds, TranslateColor(m_clrBackColor));
}

void COleControl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    OnDraw(&dc, client, client);
}

void COleControl::PostNcDestroy() {
    // The site's release of the control may end this object: nothing of it is touched after.
    if (IControlSite* site = std::exchange(m_site, nullptr); site != nullptr) {
        site->OnControlWindowDestroyed();
        site->Release();
    }
}

HRESULT COleControl::GetStockBackColor(VARIANT*, VARIANT* result) {
    result->vt = VT_I4;
    result->lVal = static_cast<LONG>(m_clrBackColor);
    return S_OK;
}

HRESULT COleControl::PutStockBackColor(VARIANT* args) {
    SetBackColor(static_cast<OLE_COLOR>(args[0].lVal));
    return S_OK;
}

HRESULT COleControl::GetStockEnabled(VARIANT*, VARIANT* result) {
    result->vt = VT_BOOL;
    result->boolVal = m_bEnabled ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT COleControl::PutStockEnabled(VARIANT* args) {
    SetEnabled(args[0].boolVal != VARIANT_FALSE);
    return S_OK;
}

HRESULT COleControl::GetStockHwnd(VARIANT*, VARIANT* result) {
    // The layer's handles are small numbers, so they fit the stock property's 32 bits.
    result->vt = VT_I4;
    result->lVal = static_cast<LONG>(reinterpret_cast<UINT_PTR>(m_hWnd));
    return S_OK;
}

std::span<const com::DispatchEntry> COleControl::StockTable() {
    static constexpr com::DispatchEntry entries[] = {
        com::DispatchProperty<COleControl, &COleControl::GetStockBackColor, &COleControl::PutStockBackColor>(
            DISPID_BACKCOLOR, VT_I4, {}, "BackColor"),
        com::DispatchProperty<COleControl, &COleControl::GetStockEnabled, &COleControl::PutStockEnabled>(
            DISPID_ENABLED, VT_BOOL, {}, "Enabled"),
        com::DispatchProperty<COleControl, &COleControl::GetStockHwnd, nullptr>(DISPID_HWND, VT_I4, {}, "hWnd"),
    };
    return entries;
}
