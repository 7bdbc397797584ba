// The grid control TroviListX: the list/report grid that the program's dialogs place by class
// identifier. It keeps the persisted properties, hosts the list document, frame and view in its
// window, turns every property into a setting of the view, its engine or its button bar, and
// answers the dispatch interface _DTroviListX; the view fires _DTroviListXEvents through it.
// While no list view is hosted every member gives its no-view answer.
#pragma once

#include "afxwin/docview/CWinApp.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "controls/grid/CActiveXDocControl.h"
#include "controls/grid/TroviListX_i.h"

#include <vector>

class CTroviColumn;
class CTroviRow;
class ITroviListView;

class CTroviListXCtrl : public CActiveXDocControl,
                        public CComObjectRootEx<CComSingleThreadModel>,
                        public CComCoClass<CTroviListXCtrl, &CLSID_TroviListX> {
    DECLARE_DYNAMIC(CTroviListXCtrl)
public:
    CTroviListXCtrl();
    ~CTroviListXCtrl() override;

    BEGIN_COM_MAP(CTroviListXCtrl)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY_IID(IID__DTroviListX, IDispatch)
    COM_INTERFACE_ENTRY(IControlWindow)
    COM_INTERFACE_ENTRY(IConnectionPointContainer)
    END_COM_MAP()

    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}

    // The entry points select the module's state, so its resources and profile are its own.
    STDMETHOD(Invoke)
    (DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo,
     UINT* argErr) override;
    STDMETHOD(Load)(const BYTE* data, DWORD size) override;
    STDMETHOD(CreateControlWindow)
    (HWND parent, const RECT* rect, UINT id, DWORD style, LPCSTR windowName, HWND* window) override;
    STDMETHOD(DoVerb)(LONG verb, HWND parent) override;

    // The hosted list view, or null.
    ITroviListView* GetListView() const;
    // Fires HtmlHelp with the two values; the control opens no help itself.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The members of _DTroviListX, for the view and the other parts of the control.
    void SetLocaleID(long lcid);
    void AboutBox();
    BOOL LoadPalette(long palette);
    BOOL ChangeColor(long position, long red, long green, long blue);
    long GetPaletteAt(long index);
    BOOL ExportExcel(BOOL bNewMap, BOOL bOnlySelected, const CString& sheetTitle, const CString& comments);
    BOOL CopyToClipboard(BOOL bOnlySelected);
    void StoreProfile(const CString& section);
    void RestoreProfile(const CString& section);
    void Refresh();
    long GetColumnCount() const;
    long GetRowCount() const;
    // The ButtonBar property; a read-only list clears it without running its change handler.
    BOOL GetButtonBarFlag() const { return m_bButtonBar; }
    void ClearButtonBarFlag() { m_bButtonBar = FALSE; }

protected:
    std::span<const com::DispatchEntry> GetDispatchTable() const override;
    std::span<const CLSID> GetPropertyPageIds() const override;
    void DoPropExchange(CPropExchange* pPX) override;
    void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
    void OnSetClientSite() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    static std::span<const com::DispatchEntry> DispatchTable();

    // Change handlers of the persisted properties.
    void OnGSTypeChanged();
    void OnEditRowChanged();
    void OnHGridChanged();
    void OnVGridChanged();
    void OnButtonBarChanged();
    void OnShowSelAlwaysChanged();
    void OnReadOnlyChanged();
    void OnSingleSelectChanged();
    void OnNoHeaderChanged();
    void OnAllowColumnRemovalChanged();
    void OnButtonCopyChanged();
    void OnButtonUpChanged();
    void OnButtonNewChanged();
    void OnButtonDownChanged();
    void OnButtonDeleteChanged();
    void OnVScrollBarChanged();
    void OnHScrollBarChanged();
    // Adds or removes one engine style, then the control is repainted and modified.
    void ApplyStyle(DWORD style, BOOL on);
    void ApplyButton(UINT command, BOOL shown);
    void ApplyAllButtons();
    void Changed();
    // The rows to export or copy: the selected ones' display rows or all.
    std::vector<int> RowsToCopy(BOOL bOnlySelected) const;
    // The visible columns in position order.
    std::vector<CTroviColumn*> VisibleColumns() const;
    CString ClipboardText(BOOL bOnlySelected) const;
    void SelectRow(int item);
    IDispatch* InsertRowWithValues(long position, const VARIANT& values);

    HRESULT GetColumnCountProperty(VARIANT*, VARIANT* result);
    HRESULT GetRowCountProperty(VARIANT*, VARIANT* result);
    HRESULT GetSelectedRows(VARIANT*, VARIANT* result);
    HRESULT PutSelectedRows(VARIANT* args);
    HRESULT GetSelectedRowCount(VARIANT*, VARIANT* result);
    HRESULT InvokeAddColumn(VARIANT* args, VARIANT* result);
    HRESULT InvokeInsertColumn(VARIANT* args, VARIANT* result);
    HRESULT InvokeAddRow(VARIANT* args, VARIANT* result);
    HRESULT InvokeInsertRow(VARIANT* args, VARIANT* result);
    HRESULT InvokeGetColumn(VARIANT* args, VARIANT* result);
    HRESULT InvokeDeleteRow(VARIANT* args, VARIANT*);
    HRESULT InvokeDeleteColumn(VARIANT* args, VARIANT*);
    HRESULT InvokeGetRow(VARIANT* args, VARIANT* result);
    HRESULT InvokeDeleteAll(VARIANT*, VARIANT*);
    HRESULT InvokeSortColumn(VARIANT* args, VARIANT*);
    HRESULT InvokeSetSelectedRow(VARIANT* args, VARIANT* result);
    HRESULT InvokeGetFocusedColumn(VARIANT*, VARIANT* result);
    HRESULT InvokeSetFocusedColumn(VARIANT* args, VARIANT* result);
    HRESULT InvokeSetVScroll(VARIANT* args, VARIANT*);
    HRESULT InvokeSetHScroll(VARIANT* args, VARIANT*);
    HRESULT InvokeGetRowWithId(VARIANT* args, VARIANT* result);
    HRESULT InvokeExportExcel(VARIANT* args, VARIANT* result);
    HRESULT InvokeCopyToClipboard(VARIANT* args, VARIANT* result);
    HRESULT InvokeStoreProfile(VARIANT* args, VARIANT*);
    HRESULT InvokeRestoreProfile(VARIANT* args, VARIANT*);
    HRESULT InvokeRefresh(VARIANT*, VARIANT*);
    HRESULT InvokeLoadPalette(VARIANT* args, VARIANT* result);
    HRESULT InvokeChangeColor(VARIANT* args, VARIANT* result);
    HRESULT InvokeGetPaletteAt(VARIANT* args, VARIANT* result);
    HRESULT InvokeSetLocaleID(VARIANT* args, VARIANT*);
    HRESULT InvokeAboutBox(VARIANT*, VARIANT*);
    // The answer to a put of a read-only property.
    HRESULT PutReadOnlyRefused(VARIANT*);

    BOOL m_bSelectNewRow = TRUE;
    long m_nPalette = Palette_STANDARD;
    LONG m_lGSType = 0;
    BOOL m_bEditRow = TRUE;
    BOOL m_bHGrid = TRUE;
    BOOL m_bVGrid = TRUE;
    BOOL m_bButtonBar = TRUE;
    BOOL m_bShowSelAlways = TRUE;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bSingleSelect = FALSE;
    BOOL m_bNoHeader = FALSE;
    BOOL m_bAllowColumnRemoval = FALSE;
    BOOL m_bButtonCopy = FALSE;
    BOOL m_bButtonUp = TRUE;
    BOOL m_bButtonNew = TRUE;
    BOOL m_bButtonDown = TRUE;
    BOOL m_bButtonDelete = TRUE;
    BOOL m_bVScrollBar = TRUE;
    BOOL m_bHScrollBar = TRUE;
};
