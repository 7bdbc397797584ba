#include "app/ui/framework/CTroviListX.h"

#include "afxwin/ole/OleCodes.h"
#include "controls/grid/TroviListX_i.h"

IMPLEMENT_DYNCREATE(CTroviListX, CWnd)

CLSID const& CTroviListX::GetClsid() {
    return CLSID_TroviListX;
}

BOOL CTroviListX::Create(LPCSTR, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                         LPVOID) {
    return CreateControl(GetClsid(), lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CTroviListX::GetBoolProperty(DISPID dispid) {
    BOOL result = FALSE;
    GetProperty(dispid, VT_BOOL, &result);
    return result;
}

void CTroviListX::SetBoolProperty(DISPID dispid, BOOL value) {
    SetProperty(dispid, VT_BOOL, value);
}

long CTroviListX::GetLongProperty(DISPID dispid) {
    LONG result = 0;
    GetProperty(dispid, VT_I4, &result);
    return result;
}

void CTroviListX::SetLongProperty(DISPID dispid, long value) {
    SetProperty(dispid, VT_I4, static_cast<LONG>(value));
}

template <class Result> Result CTroviListX::ResultOfLong(DISPID dispid, VARTYPE resultType, long value) {
    Result result{};
    static const BYTE parms[] = VTS_I4;
    InvokeHelper(dispid, DISPATCH_METHOD, resultType, &result, parms, static_cast<LONG>(value));
    return result;
}

void CTroviListX::CallWithLong(DISPID dispid, long value) {
    static const BYTE parms[] = VTS_I4;
    InvokeHelper(dispid, DISPATCH_METHOD, VT_EMPTY, nullptr, parms, static_cast<LONG>(value));
}

void CTroviListX::CallWithText(DISPID dispid, LPCSTR text) {
    static const BYTE parms[] = VTS_BSTR;
    InvokeHelper(dispid, DISPATCH_METHOD, VT_EMPTY, nullptr, parms, text);
}

// Properties

long CTroviListX::GetGSType() {
    return GetLongProperty(DISPID_TROVILISTX_GSTYPE);
}
void CTroviListX::SetGSType(long propVal) {
    SetLongProperty(DISPID_TROVILISTX_GSTYPE, propVal);
}
BOOL CTroviListX::GetEditRow() {
    return GetBoolProperty(DISPID_TROVILISTX_EDITROW);
}
void CTroviListX::SetEditRow(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_EDITROW, propVal);
}
BOOL CTroviListX::GetHGrid() {
    return GetBoolProperty(DISPID_TROVILISTX_HGRID);
}
void CTroviListX::SetHGrid(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_HGRID, propVal);
}
BOOL CTroviListX::GetVGrid() {
    return GetBoolProperty(DISPID_TROVILISTX_VGRID);
}
void CTroviListX::SetVGrid(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_VGRID, propVal);
}
BOOL CTroviListX::GetButtonBar() {
    return GetBoolProperty(DISPID_TROVILISTX_BUTTONBAR);
}
void CTroviListX::SetButtonBar(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_BUTTONBAR, propVal);
}
BOOL CTroviListX::GetShowSelAlways() {
    return GetBoolProperty(DISPID_TROVILISTX_SHOWSELALWAYS);
}
void CTroviListX::SetShowSelAlways(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_SHOWSELALWAYS, propVal);
}
BOOL CTroviListX::GetReadOnly() {
    return GetBoolProperty(DISPID_TROVILISTX_READONLY);
}
void CTroviListX::SetReadOnly(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_READONLY, propVal);
}
BOOL CTroviListX::GetSingleSelect() {
    return GetBoolProperty(DISPID_TROVILISTX_SINGLESELECT);
}
void CTroviListX::SetSingleSelect(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_SINGLESELECT, propVal);
}
BOOL CTroviListX::GetNoHeader() {
    return GetBoolProperty(DISPID_TROVILISTX_NOHEADER);
}
void CTroviListX::SetNoHeader(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_NOHEADER, propVal);
}
BOOL CTroviListX::GetAllowColumnRemoval() {
    return GetBoolProperty(DISPID_TROVILISTX_ALLOWCOLUMNREMOVAL);
}
void CTroviListX::SetAllowColumnRemoval(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_ALLOWCOLUMNREMOVAL, propVal);
}
long CTroviListX::GetColumnCount() {
    return GetLongProperty(DISPID_TROVILISTX_COLUMNCOUNT);
}
void CTroviListX::SetColumnCount(long propVal) {
    SetLongProperty(DISPID_TROVILISTX_COLUMNCOUNT, propVal);
}
long CTroviListX::GetRowCount() {
    return GetLongProperty(DISPID_TROVILISTX_ROWCOUNT);
}
void CTroviListX::SetRowCount(long propVal) {
    SetLongProperty(DISPID_TROVILISTX_ROWCOUNT, propVal);
}
VARIANT CTroviListX::GetSelectedRows() {
    VARIANT result;
    VariantInit(&result);
    GetProperty(DISPID_TROVILISTX_SELECTEDROWS, VT_VARIANT, &result);
    return result;
}
void CTroviListX::SetSelectedRows(const VARIANT& propVal) {
    SetProperty(DISPID_TROVILISTX_SELECTEDROWS, VT_VARIANT, &propVal);
}
long CTroviListX::GetSelectedRowCount() {
    return GetLongProperty(DISPID_TROVILISTX_SELECTEDROWCOUNT);
}
void CTroviListX::SetSelectedRowCount(long propVal) {
    SetLongProperty(DISPID_TROVILISTX_SELECTEDROWCOUNT, propVal);
}
BOOL CTroviListX::GetButtonCopy() {
    return GetBoolProperty(DISPID_TROVILISTX_BUTTONCOPY);
}
void CTroviListX::SetButtonCopy(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_BUTTONCOPY, propVal);
}
BOOL CTroviListX::GetButtonUp() {
    return GetBoolProperty(DISPID_TROVILISTX_BUTTONUP);
}
void CTroviListX::SetButtonUp(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_BUTTONUP, propVal);
}
BOOL CTroviListX::GetButtonNew() {
    return GetBoolProperty(DISPID_TROVILISTX_BUTTONNEW);
}
void CTroviListX::SetButtonNew(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_BUTTONNEW, propVal);
}
BOOL CTroviListX::GetButtonDown() {
    return GetBoolProperty(DISPID_TROVILISTX_BUTTONDOWN);
}
void CTroviListX::SetButtonDown(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_BUTTONDOWN, propVal);
}
BOOL CTroviListX::GetButtonDelete() {
    return GetBoolProperty(DISPID_TROVILISTX_BUTTONDELETE);
}
void CTroviListX::SetButtonDelete(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_BUTTONDELETE, propVal);
}
BOOL CTroviListX::GetVScrollBar() {
    return GetBoolProperty(DISPID_TROVILISTX_VSCROLLBAR);
}
void CTroviListX::SetVScrollBar(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_VSCROLLBAR, propVal);
}
BOOL CTroviListX::GetHScrollBar() {
    return GetBoolProperty(DISPID_TROVILISTX_HSCROLLBAR);
}
void CTroviListX::SetHScrollBar(BOOL propVal) {
    SetBoolProperty(DISPID_TROVILISTX_HSCROLLBAR, propVal);
}

// Methods

LPDISPATCH CTroviListX::AddColumn(LPCSTR strName, long nWidth, long nDataType, long nColumnType) {
    LPDISPATCH result = nullptr;
    static const BYTE parms[] = VTS_BSTR VTS_I4 VTS_I4 VTS_I4;
    InvokeHelper(DISPID_TROVILISTX_ADDCOLUMN, DISPATCH_METHOD, VT_DISPATCH, &result, parms, strName,
                 static_cast<LONG>(nWidth), static_cast<LONG>(nDataType), static_cast<LONG>(nColumnType));
    return result;
}

LPDISPATCH CTroviListX::InsertColumn(LPCSTR strName, long nPos, long nWidth, long nDataType, long nColumnType) {
    LPDISPATCH result = nullptr;
    static const BYTE parms[] = VTS_BSTR VTS_I4 VTS_I4 VTS_I4 VTS_I4;
    InvokeHelper(DISPID_TROVILISTX_INSERTCOLUMN, DISPATCH_METHOD, VT_DISPATCH, &result, parms, strName,
                 static_cast<LONG>(nPos), static_cast<LONG>(nWidth), static_cast<LONG>(nDataType),
                 static_cast<LONG>(nColumnType));
    return result;
}

LPDISPATCH CTroviListX::AddRow(const VARIANT& vValues, const VARIANT& vFlash) {
    LPDISPATCH result = nullptr;
    static const BYTE parms[] = VTS_VARIANT VTS_VARIANT;
    InvokeHelper(DISPID_TROVILISTX_ADDROW, DISPATCH_METHOD, VT_DISPATCH, &result, parms, &vValues, &vFlash);
    return result;
}

LPDISPATCH CTroviListX::InsertRow(long nPos, const VARIANT& vValues) {
    LPDISPATCH result = nullptr;
    static const BYTE parms[] = VTS_I4 VTS_VARIANT;
    InvokeHelper(DISPID_TROVILISTX_INSERTROW, DISPATCH_METHOD, VT_DISPATCH, &result, parms, static_cast<LONG>(nPos),
                 &vValues);
    return result;
}

LPDISPATCH CTroviListX::GetColumn(long nColumn) {
    return ResultOfLong<LPDISPATCH>(DISPID_TROVILISTX_GETCOLUMN, VT_DISPATCH, nColumn);
}

void CTroviListX::DeleteRow(long nPos) {
    CallWithLong(DISPID_TROVILISTX_DELETEROW, nPos);
}

void CTroviListX::DeleteColumn(long nPos) {
    CallWithLong(DISPID_TROVILISTX_DELETECOLUMN, nPos);
}

LPDISPATCH CTroviListX::GetRow(long nPos) {
    return ResultOfLong<LPDISPATCH>(DISPID_TROVILISTX_GETROW, VT_DISPATCH, nPos);
}

void CTroviListX::DeleteAll() {
    InvokeHelper(DISPID_TROVILISTX_DELETEALL, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}

void CTroviListX::SortColumn(long nColumn, BOOL bAscending) {
    static const BYTE parms[] = VTS_I4 VTS_BOOL;
    InvokeHelper(DISPID_TROVILISTX_SORTCOLUMN, DISPATCH_METHOD, VT_EMPTY, nullptr, parms, static_cast<LONG>(nColumn),
                 bAscending);
}

BOOL CTroviListX::SetSelectedRow(long nRow) {
    return ResultOfLong<BOOL>(DISPID_TROVILISTX_SETSELECTEDROW, VT_BOOL, nRow);
}

LPDISPATCH CTroviListX::GetFocusedColumn() {
    LPDISPATCH result = nullptr;
    InvokeHelper(DISPID_TROVILISTX_GETFOCUSEDCOLUMN, DISPATCH_METHOD, VT_DISPATCH, &result, nullptr);
    return result;
}

BOOL CTroviListX::SetFocusedColumn(long nColumn) {
    return ResultOfLong<BOOL>(DISPID_TROVILISTX_SETFOCUSEDCOLUMN, VT_BOOL, nColumn);
}

void CTroviListX::SetVScroll(long nPos) {
    CallWithLong(DISPID_TROVILISTX_SETVSCROLL, nPos);
}

void CTroviListX::SetHScroll(long nPos) {
    CallWithLong(DISPID_TROVILISTX_SETHSCROLL, nPos);
}

LPDISPATCH CTroviListX::GetRowWithId(LPCSTR strRowID) {
    LPDISPATCH result = nullptr;
    static const BYTE parms[] = VTS_BSTR;
    InvokeHelper(DISPID_TROVILISTX_GETROWWITHID, DISPATCH_METHOD, VT_DISPATCH, &result, parms, strRowID);
    return result;
}

BOOL CTroviListX::ExportExcel(BOOL bNewMap, BOOL bOnlySelected, LPCSTR strSheetTitle, LPCSTR strComments) {
    BOOL result = FALSE;
    static const BYTE parms[] = VTS_BOOL VTS_BOOL VTS_BSTR VTS_BSTR;
    InvokeHelper(DISPID_TROVILISTX_EXPORTEXCEL, DISPATCH_METHOD, VT_BOOL, &result, parms, bNewMap, bOnlySelected,
                 strSheetTitle, strComments);
    return result;
}

BOOL CTroviListX::CopyToClipboard(BOOL bOnlySelected) {
    BOOL result = FALSE;
    static const BYTE parms[] = VTS_BOOL;
    InvokeHelper(DISPID_TROVILISTX_COPYTOCLIPBOARD, DISPATCH_METHOD, VT_BOOL, &result, parms, bOnlySelected);
    return result;
}

void CTroviListX::StoreProfile(LPCSTR strSection) {
    CallWithText(DISPID_TROVILISTX_STOREPROFILE, strSection);
}

void CTroviListX::RestoreProfile(LPCSTR strSection) {
    CallWithText(DISPID_TROVILISTX_RESTOREPROFILE, strSection);
}

void CTroviListX::Refresh() {
    InvokeHelper(DISPID_TROVILISTX_REFRESH, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}

BOOL CTroviListX::LoadPalette(long nPalette) {
    return ResultOfLong<BOOL>(DISPID_TROVILISTX_LOADPALETTE, VT_BOOL, nPalette);
}

BOOL CTroviListX::ChangeColor(long nPos, long nRed, long nGreen, long nBlue) {
    BOOL result = FALSE;
    static const BYTE parms[] = VTS_I4 VTS_I4 VTS_I4 VTS_I4;
    InvokeHelper(DISPID_TROVILISTX_CHANGECOLOR, DISPATCH_METHOD, VT_BOOL, &result, parms, static_cast<LONG>(nPos),
                 static_cast<LONG>(nRed), static_cast<LONG>(nGreen), static_cast<LONG>(nBlue));
    return result;
}

long CTroviListX::GetPaletteAt(long nIndex) {
    return ResultOfLong<LONG>(DISPID_TROVILISTX_GETPALETTEAT, VT_I4, nIndex);
}

void CTroviListX::SetLocaleID(long lcid) {
    CallWithLong(DISPID_TROVILISTX_SETLOCALEID, lcid);
}

void CTroviListX::AboutBox() {
    InvokeHelper(DISPID_TROVILISTX_ABOUTBOX, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}
