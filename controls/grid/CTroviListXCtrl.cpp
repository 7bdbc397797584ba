#include "controls/grid/CTroviListXCtrl.h"

#include "afx/AfxResource.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CToolBar.h"
#include "afxwin/docview/CView.h"
#include "afxwin/docview/DocViewCodes.h"
#include "controls/grid/CActiveXDocTemplate.h"
#include "controls/grid/CTroviColumn.h"
#include "controls/grid/ITroviListView.h"
#include "controls/grid/LanguageModule.h"
#include "controls/grid/Resource.h"
#include "controls/grid/view/CTroviListDoc.h"
#include "controls/grid/view/CTroviListFrame.h"
#include "controls/grid/view/CTroviListView.h"
#include "zukcommon/Log.h"

IMPLEMENT_DYNAMIC(CTroviListXCtrl, CActiveXDocControl)

BEGIN_MESSAGE_MAP(CTroviListXCtrl, CActiveXDocControl)
ON_WM_CREATE()
ON_WM_SIZE()
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

// The persisted form's version.
constexpr DWORD kPersistVersion = 0x10001;

// The bar buttons' commands, in the order the bar property applies them.
constexpr UINT kCommandCopy = 32772;
constexpr UINT kCommandUp = 32770;
constexpr UINT kCommandNew = 32768;
constexpr UINT kCommandDown = 32771;
constexpr UINT kCommandDelete = 32769;

constexpr CLSID kPropertyPages[] = {CLSID_TroviListXPropPage, CLSID_TroviListXPropPage2};

} // namespace

CTroviListXCtrl::CTroviListXCtrl() : CActiveXDocControl(IID__DTroviListXEvents) {
    SetHostedTemplate(new CActiveXDocTemplate(RUNTIME_CLASS(CTroviListDoc), RUNTIME_CLASS(CTroviListFrame),
                                              RUNTIME_CLASS(CTroviListView)));
}

CTroviListXCtrl::~CTroviListXCtrl() = default;

STDMETHODIMP CTroviListXCtrl::Invoke(DISPID dispid, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CActiveXDocControl::Invoke(dispid, iid, lcid, flags, params, result, excepInfo, argErr);
}

STDMETHODIMP CTroviListXCtrl::Load(const BYTE* data, DWORD size) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CActiveXDocControl::Load(data, size);
}

STDMETHODIMP CTroviListXCtrl::CreateControlWindow(HWND parent, const RECT* rect, UINT id, DWORD style,
                                                  LPCSTR windowName, HWND* window) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CActiveXDocControl::CreateControlWindow(parent, rect, id, style, windowName, window);
}

STDMETHODIMP CTroviListXCtrl::DoVerb(LONG verb, HWND parent) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CActiveXDocControl::DoVerb(verb, parent);
}

ITroviListView* CTroviListXCtrl::GetListView() const {
    return dynamic_cast<ITroviListView*>(GetHostedView());
}

std::span<const CLSID> CTroviListXCtrl::GetPropertyPageIds() const {
    return kPropertyPages;
}

void CTroviListXCtrl::DoPropExchange(CPropExchange* pPX) {
    try {
        DWORD version = kPersistVersion;
        pPX->ExchangeVersion(version, kPersistVersion);
        CActiveXDocControl::DoPropExchange(pPX);
        PX_Bool(pPX, "EditRow", m_bEditRow, TRUE);
        PX_Bool(pPX, "HGrid", m_bHGrid, TRUE);
        PX_Bool(pPX, "VGrid", m_bVGrid, TRUE);
        PX_Long(pPX, "GSType", m_lGSType, 0);
        PX_Bool(pPX, "ShowSelAlways", m_bShowSelAlways, TRUE);
        PX_Bool(pPX, "ReadOnly", m_bReadOnly, FALSE);
        PX_Bool(pPX, "SingleSelect", m_bSingleSelect, FALSE);
        PX_Bool(pPX, "NoHeader", m_bNoHeader, FALSE);
        PX_Bool(pPX, "AllowColumnRemoval", m_bAllowColumnRemoval, FALSE);
        PX_Bool(pPX, "ButtonBar", m_bButtonBar, TRUE);
        PX_Bool(pPX, "ButtonNew", m_bButtonNew, TRUE);
        PX_Bool(pPX, "ButtonDelete", m_bButtonDelete, TRUE);
        PX_Bool(pPX, "ButtonCopy", m_bButtonCopy, FALSE);
        PX_Bool(pPX, "ButtonUp", m_bButtonUp, TRUE);
        PX_Bool(pPX, "ButtonDown", m_bButtonDown, TRUE);
        PX_Bool(pPX, "VScrollBar", m_bVScrollBar, TRUE);
        PX_Bool(pPX, "HScrollBar", m_bHScrollBar, TRUE);
    } catch (...) {
        // The values exchanged so far stay.
    }
}

void CTroviListXCtrl::OnSetClientSite() {
    if (const LCID locale = AmbientLocaleID(); locale != 0)
        SetLocaleID(static_cast<long>(locale));
}

void CTroviListXCtrl::OnDraw(CDC*, const CRect&, const CRect&) {
    if (CView* view = GetHostedView(); view != nullptr && view->m_hWnd != nullptr)
        view->Invalidate(TRUE);
}

int CTroviListXCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CActiveXDocControl::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (ITroviListView* view = GetListView(); view != nullptr) {
        view->SetControl(this);
        view->LoadPalette(m_nPalette);
    }
    OnEditRowChanged();
    OnHGridChanged();
    OnVGridChanged();
    OnGSTypeChanged();
    OnButtonBarChanged();
    OnShowSelAlwaysChanged();
    OnReadOnlyChanged();
    OnSingleSelectChanged();
    OnNoHeaderChanged();
    OnAllowColumnRemovalChanged();
    OnButtonNewChanged();
    OnButtonCopyChanged();
    OnButtonDeleteChanged();
    OnButtonUpChanged();
    OnButtonDownChanged();
    OnVScrollBarChanged();
    OnHScrollBarChanged();
    return 0;
}

void CTroviListXCtrl::OnSize(UINT nType, int cx, int cy) {
    int width = 0;
    int height = 0;
    GetControlSize(&width, &height);
    if (width == cx && height == cy)
        return;
    // The extent holds the one-pixel border on each side.
    SetControlSize(cx + 2, cy + 2);
    CActiveXDocControl::OnSize(nType, cx, cy);
}

void CTroviListXCtrl::OnHelp() {
    WinHelp(0, HELP_FINDER);
}

void CTroviListXCtrl::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    FireEvent(DISPID_TROVILISTXEV_HTMLHELP, reinterpret_cast<const BYTE*>(VTS_I4 VTS_I4), static_cast<LONG>(dwData),
              static_cast<LONG>(nCmd));
}

BOOL CTroviListXCtrl::PreTranslateMessage(MSG* pMsg) {
    ITroviListView* view = GetListView();
    if (view == nullptr)
        return CActiveXDocControl::PreTranslateMessage(pMsg);
    if (view->PreTranslateViewMessage(pMsg))
        return TRUE;
    // Return and Escape belong to an open option list, not to the dialog's default buttons.
    if (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN) {
        CTroviColumn* focused = view->GetFocusedColumn();
        if (focused != nullptr && focused->GetDataType() == DataType_Option)
            return TRUE;
    }
    return CActiveXDocControl::PreTranslateMessage(pMsg);
}

void CTroviListXCtrl::SetLocaleID(long lcid) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HINSTANCE language = grid::LoadLanguageModule(lcid);
    AfxSetResourceHandle(language != nullptr ? language : AfxGetInstanceHandle());
    ITroviListView* view = GetListView();
    if (view == nullptr)
        return;
    CString text;
    text.LoadString(IDS_EMPTY_LIST);
    view->SetEmptyText(text);
    text.LoadString(IDS_SORT_TIP);
    view->SetSortTipFormat(text);
}

void CTroviListXCtrl::AboutBox() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CDialog about(IDD_ABOUTBOX_TROVILISTX, this);
    about.DoModal();
}

void CTroviListXCtrl::Changed() {
    InvalidateControl();
    SetModifiedFlag();
}

void CTroviListXCtrl::ApplyStyle(DWORD style, BOOL on) {
    if (ITroviListView* view = GetListView(); view != nullptr)
        view->ModifyEngineStyle(on ? 0 : style, on ? style : 0);
    Changed();
}

void CTroviListXCtrl::ApplyButton(UINT command, BOOL shown) {
    if (ITroviListView* view = GetListView(); view != nullptr) {
        if (CToolBar* bar = view->GetToolBar(); bar != nullptr && bar->m_hWnd != nullptr)
            bar->HideButton(command, shown ? FALSE : TRUE);
    }
}

void CTroviListXCtrl::ApplyAllButtons() {
    ApplyButton(kCommandCopy, m_bButtonCopy);
    ApplyButton(kCommandUp, m_bButtonUp);
    ApplyButton(kCommandNew, m_bButtonNew);
    ApplyButton(kCommandDown, m_bButtonDown);
    ApplyButton(kCommandDelete, m_bButtonDelete);
}

void CTroviListXCtrl::OnGSTypeChanged() {
    // Solid, dotted, dashed; other values are kept but not applied.
    static constexpr int kEngineStyle[] = {2, 0, 1};
    if (ITroviListView* view = GetListView(); view != nullptr && m_lGSType >= 0 && m_lGSType <= 2)
        view->SetGridStyle(kEngineStyle[m_lGSType]);
    Changed();
}

void CTroviListXCtrl::OnEditRowChanged() {
    ApplyStyle(ITroviListView::Style_TemplateRow, m_bEditRow);
}

void CTroviListXCtrl::OnHGridChanged() {
    ApplyStyle(ITroviListView::Style_HGrid, m_bHGrid);
}

void CTroviListXCtrl::OnVGridChanged() {
    ApplyStyle(ITroviListView::Style_VGrid, m_bVGrid);
}

void CTroviListXCtrl::OnButtonBarChanged() {
    if (ITroviListView* view = GetListView(); view != nullptr) {
        view->ShowToolBar(m_bButtonBar);
        ApplyAllButtons();
    }
    Changed();
}

void CTroviListXCtrl::OnShowSelAlwaysChanged() {
    ApplyStyle(ITroviListView::Style_ShowSelAlways, m_bShowSelAlways);
}

void CTroviListXCtrl::OnReadOnlyChanged() {
    // A read-only grid has no bar; it comes back only when the bar is asked for again. Before the
    // window exists the value is only stored: the window's making applies it.
    if (ITroviListView* view = GetListView(); view != nullptr) {
        view->SetReadOnly(m_bReadOnly);
        if (m_bReadOnly) {
            view->ShowToolBar(FALSE);
            m_bButtonBar = FALSE;
        }
    }
    Changed();
}

void CTroviListXCtrl::OnSingleSelectChanged() {
    ApplyStyle(ITroviListView::Style_SingleSel, m_bSingleSelect);
}

void CTroviListXCtrl::OnNoHeaderChanged() {
    ApplyStyle(ITroviListView::Style_NoHeader, m_bNoHeader);
}

void CTroviListXCtrl::OnAllowColumnRemovalChanged() {
    ApplyStyle(ITroviListView::Style_DragHide, m_bAllowColumnRemoval);
}

void CTroviListXCtrl::OnButtonCopyChanged() {
    ApplyButton(kCommandCopy, m_bButtonCopy);
    Changed();
}

void CTroviListXCtrl::OnButtonUpChanged() {
    ApplyButton(kCommandUp, m_bButtonUp);
    Changed();
}

void CTroviListXCtrl::OnButtonNewChanged() {
    ApplyButton(kCommandNew, m_bButtonNew);
    Changed();
}

void CTroviListXCtrl::OnButtonDownChanged() {
    ApplyButton(kCommandDown, m_bButtonDown);
    Changed();
}

void CTroviListXCtrl::OnButtonDeleteChanged() {
    ApplyButton(kCommandDelete, m_bButtonDelete);
    Changed();
}

void CTroviListXCtrl::OnVScrollBarChanged() {
    if (ITroviListView* view = GetListView(); view != nullptr)
        view->ShowScrollBarEx(ITroviListView::Bar_Vertical, m_bVScrollBar);
    Changed();
}

void CTroviListXCtrl::OnHScrollBarChanged() {
    if (ITroviListView* view = GetListView(); view != nullptr)
        view->ShowScrollBarEx(ITroviListView::Bar_Horizontal, m_bHScrollBar);
    Changed();
}

std::span<const com::DispatchEntry> CTroviListXCtrl::GetDispatchTable() const {
    return DispatchTable();
}

std::span<const com::DispatchEntry> CTroviListXCtrl::DispatchTable() {
    using X = CTroviListXCtrl;
    using R = COleControl;
    static constexpr com::DispatchEntry entries[] = {
        com::DispatchField<X, &X::m_lGSType, &X::OnGSTypeChanged, R>(DISPID_TROVILISTX_GSTYPE, VT_I4, "GSType"),
        com::DispatchField<X, &X::m_bEditRow, &X::OnEditRowChanged, R>(DISPID_TROVILISTX_EDITROW, VT_BOOL, "EditRow"),
        com::DispatchField<X, &X::m_bHGrid, &X::OnHGridChanged, R>(DISPID_TROVILISTX_HGRID, VT_BOOL, "HGrid"),
        com::DispatchField<X, &X::m_bVGrid, &X::OnVGridChanged, R>(DISPID_TROVILISTX_VGRID, VT_BOOL, "VGrid"),
        com::DispatchField<X, &X::m_bButtonBar, &X::OnButtonBarChanged, R>(DISPID_TROVILISTX_BUTTONBAR, VT_BOOL,
                                                                           "ButtonBar"),
        com::DispatchField<X, &X::m_bShowSelAlways, &X::OnShowSelAlwaysChanged, R>(DISPID_TROVILISTX_SHOWSELALWAYS,
                                                                                   VT_BOOL, "ShowSelAlways"),
        com::DispatchField<X, &X::m_bReadOnly, &X::OnReadOnlyChanged, R>(DISPID_TROVILISTX_READONLY, VT_BOOL,
                                                                         "ReadOnly"),
        com::DispatchField<X, &X::m_bSingleSelect, &X::OnSingleSelectChanged, R>(DISPID_TROVILISTX_SINGLESELECT,
                                                                                 VT_BOOL, "SingleSelect"),
        com::DispatchField<X, &X::m_bNoHeader, &X::OnNoHeaderChanged, R>(DISPID_TROVILISTX_NOHEADER, VT_BOOL,
                                                                         "NoHeader"),
        com::DispatchField<X, &X::m_bAllowColumnRemoval, &X::OnAllowColumnRemovalChanged, R>(
            DISPID_TROVILISTX_ALLOWCOLUMNREMOVAL, VT_BOOL, "AllowColumnRemoval"),
        com::DispatchField<X, &X::m_bButtonCopy, &X::OnButtonCopyChanged, R>(DISPID_TROVILISTX_BUTTONCOPY, VT_BOOL,
                                                                             "ButtonCopy"),
        com::DispatchField<X, &X::m_bButtonUp, &X::OnButtonUpChanged, R>(DISPID_TROVILISTX_BUTTONUP, VT_BOOL,
                                                                         "ButtonUp"),
        com::DispatchField<X, &X::m_bButtonNew, &X::OnButtonNewChanged, R>(DISPID_TROVILISTX_BUTTONNEW, VT_BOOL,
                                                                           "ButtonNew"),
        com::DispatchField<X, &X::m_bButtonDown, &X::OnButtonDownChanged, R>(DISPID_TROVILISTX_BUTTONDOWN, VT_BOOL,
                                                                             "ButtonDown"),
        com::DispatchField<X, &X::m_bButtonDelete, &X::OnButtonDeleteChanged, R>(DISPID_TROVILISTX_BUTTONDELETE,
                                                                                 VT_BOOL, "ButtonDelete"),
        com::DispatchField<X, &X::m_bVScrollBar, &X::OnVScrollBarChanged, R>(DISPID_TROVILISTX_VSCROLLBAR, VT_BOOL,
                                                                             "VScrollBar"),
        com::DispatchField<X, &X::m_bHScrollBar, &X::OnHScrollBarChanged, R>(DISPID_TROVILISTX_HSCROLLBAR, VT_BOOL,
                                                                             "HScrollBar"),
        com::DispatchProperty<X, &X::GetColumnCountProperty, &X::PutReadOnlyRefused, R>(DISPID_TROVILISTX_COLUMNCOUNT,
                                                                                        VT_I4, {}, "ColumnCount"),
        com::DispatchProperty<X, &X::GetRowCountProperty, &X::PutReadOnlyRefused, R>(DISPID_TROVILISTX_ROWCOUNT, VT_I4,
                                                                                     {}, "RowCount"),
        com::DispatchProperty<X, &X::GetSelectedRows, &X::PutSelectedRows, R>(DISPID_TROVILISTX_SELECTEDROWS,
                                                                              VT_VARIANT, {}, "SelectedRows"),
        com::DispatchProperty<X, &X::GetSelectedRowCount, &X::PutReadOnlyRefused, R>(DISPID_TROVILISTX_SELECTEDROWCOUNT,
                                                                                     VT_I4, {}, "SelectedRowCount"),
        com::DispatchMethod<&X::InvokeAddColumn, R>(DISPID_TROVILISTX_ADDCOLUMN, VT_DISPATCH,
                                                    {VT_BSTR, VT_I4, VT_I4, VT_I4}, 0, "AddColumn"),
        com::DispatchMethod<&X::InvokeInsertColumn, R>(DISPID_TROVILISTX_INSERTCOLUMN, VT_DISPATCH,
                                                       {VT_BSTR, VT_I4, VT_I4, VT_I4, VT_I4}, 0, "InsertColumn"),
        com::DispatchMethod<&X::InvokeAddRow, R>(DISPID_TROVILISTX_ADDROW, VT_DISPATCH, {VT_VARIANT, VT_VARIANT}, 2,
                                                 "AddRow"),
        com::DispatchMethod<&X::InvokeInsertRow, R>(DISPID_TROVILISTX_INSERTROW, VT_DISPATCH, {VT_I4, VT_VARIANT}, 0,
                                                    "InsertRow"),
        com::DispatchMethod<&X::InvokeGetColumn, R>(DISPID_TROVILISTX_GETCOLUMN, VT_DISPATCH, {VT_I4}, 0, "GetColumn"),
        com::DispatchMethod<&X::InvokeDeleteRow, R>(DISPID_TROVILISTX_DELETEROW, VT_EMPTY, {VT_I4}, 0, "DeleteRow"),
        com::DispatchMethod<&X::InvokeDeleteColumn, R>(DISPID_TROVILISTX_DELETECOLUMN, VT_EMPTY, {VT_I4}, 0,
                                                       "DeleteColumn"),
        com::DispatchMethod<&X::InvokeGetRow, R>(DISPID_TROVILISTX_GETROW, VT_DISPATCH, {VT_I4}, 0, "GetRow"),
        com::DispatchMethod<&X::InvokeDeleteAll, R>(DISPID_TROVILISTX_DELETEALL, VT_EMPTY, {}, 0, "DeleteAll"),
        com::DispatchMethod<&X::InvokeSortColumn, R>(DISPID_TROVILISTX_SORTCOLUMN, VT_EMPTY, {VT_I4, VT_BOOL}, 0,
                                                     "SortColumn"),
        com::DispatchMethod<&X::InvokeSetSelectedRow, R>(DISPID_TROVILISTX_SETSELECTEDROW, VT_BOOL, {VT_I4}, 0,
                                                         "SetSelectedRow"),
        com::DispatchMethod<&X::InvokeGetFocusedColumn, R>(DISPID_TROVILISTX_GETFOCUSEDCOLUMN, VT_DISPATCH, {}, 0,
                                                           "GetFocusedColumn"),
        com::DispatchMethod<&X::InvokeSetFocusedColumn, R>(DISPID_TROVILISTX_SETFOCUSEDCOLUMN, VT_BOOL, {VT_I4}, 0,
                                                           "SetFocusedColumn"),
        com::DispatchMethod<&X::InvokeSetVScroll, R>(DISPID_TROVILISTX_SETVSCROLL, VT_EMPTY, {VT_I4}, 0, "SetVScroll"),
        com::DispatchMethod<&X::InvokeSetHScroll, R>(DISPID_TROVILISTX_SETHSCROLL, VT_EMPTY, {VT_I4}, 0, "SetHScroll"),
        com::DispatchMethod<&X::InvokeGetRowWithId, R>(DISPID_TROVILISTX_GETROWWITHID, VT_DISPATCH, {VT_BSTR}, 0,
                                                       "GetRowWithId"),
        com::DispatchMethod<&X::InvokeExportExcel, R>(DISPID_TROVILISTX_EXPORTEXCEL, VT_BOOL,
                                                      {VT_BOOL, VT_BOOL, VT_BSTR, VT_BSTR}, 0, "ExportExcel"),
        com::DispatchMethod<&X::InvokeCopyToClipboard, R>(DISPID_TROVILISTX_COPYTOCLIPBOARD, VT_BOOL, {VT_BOOL}, 0,
                                                          "CopyToClipboard"),
        com::DispatchMethod<&X::InvokeStoreProfile, R>(DISPID_TROVILISTX_STOREPROFILE, VT_EMPTY, {VT_BSTR}, 0,
                                                       "StoreProfile"),
        com::DispatchMethod<&X::InvokeRestoreProfile, R>(DISPID_TROVILISTX_RESTOREPROFILE, VT_EMPTY, {VT_BSTR}, 0,
                                                         "RestoreProfile"),
        com::DispatchMethod<&X::InvokeRefresh, R>(DISPID_TROVILISTX_REFRESH, VT_EMPTY, {}, 0, "Refresh"),
        com::DispatchMethod<&X::InvokeLoadPalette, R>(DISPID_TROVILISTX_LOADPALETTE, VT_BOOL, {VT_I4}, 0,
                                                      "LoadPalette"),
        com::DispatchMethod<&X::InvokeChangeColor, R>(DISPID_TROVILISTX_CHANGECOLOR, VT_BOOL,
                                                      {VT_I4, VT_I4, VT_I4, VT_I4}, 0, "ChangeColor"),
        com::DispatchMethod<&X::InvokeGetPaletteAt, R>(DISPID_TROVILISTX_GETPALETTEAT, VT_I4, {VT_I4}, 0,
                                                       "GetPaletteAt"),
        com::DispatchMethod<&X::InvokeSetLocaleID, R>(DISPID_TROVILISTX_SETLOCALEID, VT_EMPTY, {VT_I4}, 0,
                                                      "SetLocaleID"),
        com::DispatchMethod<&X::InvokeAboutBox, R>(DISPID_TROVILISTX_ABOUTBOX, VT_EMPTY, {}, 0, "AboutBox"),
    };
    return entries;
}
