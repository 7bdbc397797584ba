// The program's window class for one hosted grid control: every member of the grid's dispatch
// interface as a call by dispatch identifier. It keeps no state of its own; everything lives in
// the control. A failed call raises COleDispatchException (the control reported an error) or
// COleException, which the calling dialog catches and logs.
#pragma once

#include "afxwin/window/CWnd.h"
#include "com/Dispatch.h"
#include "com/Variant.h"

class CTroviListX : public CWnd {
    DECLARE_DYNCREATE(CTroviListX)
public:
    CTroviListX() = default;
    ~CTroviListX() override = default;

    static CLSID const& GetClsid();

    // Creates the control window from the class identifier with no persisted state; the class
    // name and the creation parameter are not used. The program's dialogs create the control
    // from their templates instead.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam = nullptr) override;

    // Properties, in the interface's order (the counts and the selection, 18 to 21, sit between
    // 10 and 11 there).
    long GetGSType();
    void SetGSType(long propVal);
    BOOL GetEditRow();
    void SetEditRow(BOOL propVal);
    BOOL GetHGrid();
    void SetHGrid(BOOL propVal);
    BOOL GetVGrid();
    void SetVGrid(BOOL propVal);
    BOOL GetButtonBar();
    void SetButtonBar(BOOL propVal);
    BOOL GetShowSelAlways();
    void SetShowSelAlways(BOOL propVal);
    BOOL GetReadOnly();
    void SetReadOnly(BOOL propVal);
    BOOL GetSingleSelect();
    void SetSingleSelect(BOOL propVal);
    BOOL GetNoHeader();
    void SetNoHeader(BOOL propVal);
    BOOL GetAllowColumnRemoval();
    void SetAllowColumnRemoval(BOOL propVal);
    long GetColumnCount();
    void SetColumnCount(long propVal);
    long GetRowCount();
    void SetRowCount(long propVal);
    VARIANT GetSelectedRows();
    void SetSelectedRows(const VARIANT& propVal);
    long GetSelectedRowCount();
    void SetSelectedRowCount(long propVal);
    BOOL GetButtonCopy();
    void SetButtonCopy(BOOL propVal);
    BOOL GetButtonUp();
    void SetButtonUp(BOOL propVal);
    BOOL GetButtonNew();
    void SetButtonNew(BOOL propVal);
    BOOL GetButtonDown();
    void SetButtonDown(BOOL propVal);
    BOOL GetButtonDelete();
    void SetButtonDelete(BOOL propVal);
    BOOL GetVScrollBar();
    void SetVScrollBar(BOOL propVal);
    BOOL GetHScrollBar();
    void SetHScrollBar(BOOL propVal);

    // Methods. An IDispatch result (a column or a row) is the caller's to release; null is
    // passed on as null.
    LPDISPATCH AddColumn(LPCSTR strName, long nWidth, long nDataType, long nColumnType);
    LPDISPATCH InsertColumn(LPCSTR strName, long nPos, long nWidth, long nDataType, long nColumnType);
    LPDISPATCH AddRow(const VARIANT& vValues, const VARIANT& vFlash);
    LPDISPATCH InsertRow(long nPos, const VARIANT& vValues);
    LPDISPATCH GetColumn(long nColumn);
    void DeleteRow(long nPos);
    void DeleteColumn(long nPos);
    LPDISPATCH GetRow(long nPos);
    void DeleteAll();
    void SortColumn(long nColumn, BOOL bAscending);
    BOOL SetSelectedRow(long nRow);
    LPDISPATCH GetFocusedColumn();
    BOOL SetFocusedColumn(long nColumn);
    void SetVScroll(long nPos);
    void SetHScroll(long nPos);
    LPDISPATCH GetRowWithId(LPCSTR strRowID);
    BOOL ExportExcel(BOOL bNewMap, BOOL bOnlySelected, LPCSTR strSheetTitle, LPCSTR strComments);
    BOOL CopyToClipboard(BOOL bOnlySelected);
    void StoreProfile(LPCSTR strSection);
    void RestoreProfile(LPCSTR strSection);
    void Refresh();
    BOOL LoadPalette(long nPalette);
    BOOL ChangeColor(long nPos, long nRed, long nGreen, long nBlue);
    long GetPaletteAt(long nIndex);
    void SetLocaleID(long lcid);
    void AboutBox();

private:
    BOOL GetBoolProperty(DISPID dispid);
    void SetBoolProperty(DISPID dispid, BOOL value);
    long GetLongProperty(DISPID dispid);
    void SetLongProperty(DISPID dispid, long value);
    // A method taking one long (or one text) and giving a result of resultType (or none).
    template <class Result> Result ResultOfLong(DISPID dispid, VARTYPE resultType, long value);
    void CallWithLong(DISPID dispid, long value);
    void CallWithText(DISPID dispid, LPCSTR text);
};
