// The assistant's owner-drawn report list that edits a table in place: each column is a
// check-box, combo, edit, IP address, button or read-only column, and a click on a cell opens
// the matching in-place editor over it. The host fills columns and rows, names a notify window,
// answers the two messages below (the choices of a combo cell, the end of a cell edit) and reads
// the cells back.
#pragma once

#include "app/ui/controls/CVARDOHeaderCtrl.h"
#include "app/ui/controls/CVARDOListColours.h"
#include "afx/CMapStringToString.h"
#include "afx/CStringList.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CListCtrl.h"

#include <list>
#include <vector>

class CVARDOInPlaceButton;
class CVARDOInPlaceCombo;
class CVARDOInPlaceEdit;
class CVARDOInPlaceIPAddressEdit;

// To the parent before a combo cell opens: wParam the column, lParam an empty CStringList* to
// fill with the choices.
constexpr UINT WMU_ASSISTANT_GETCOMBOLIST = 0x83FC; // WM_APP + 1020
// To the parent after an edit ended and the cell text was set: wParam the list's id, lParam the
// LVN_ENDLABELEDIT record.
constexpr UINT WMU_ASSISTANT_ENDEDIT = 0x83FD; // WM_APP + 1021

// WM_NOTIFY codes to the notify window.
constexpr UINT ACN_BUTTONCLICKED = 1;
constexpr UINT ACN_CHECKCHANGED = 2;

// What the two notifications carry: the cell, and a text that stays empty.
struct NMASSISTANTCTRL {
    NMHDR hdr;
    int row;
    int column;
    CString text;
};

class CVARDOAssistantCtrl : public CListCtrl {
public:
    // The names the in-place editors' tests know the button notification by.
    static constexpr UINT kButtonPressed = ACN_BUTTONCLICKED;
    using ItemReadNotification = NMASSISTANTCTRL;

    CVARDOAssistantCtrl();
    ~CVARDOAssistantCtrl() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // Column kinds: add (TRUE) or remove a column from the kind's list.
    void SetCheckColumns(int column, BOOL add);
    void SetComboColumns(int column, BOOL add);
    void SetEditColumns(int column, BOOL add, unsigned short type = 0xFFFF, int decimals = 0, double minimum = 0.0,
                        double maximum = 0.0, int limit = -1);
    void SetIPAddressEditColumns(int column, BOOL add);
    void SetButtonColumns(int column, BOOL add);
    void SetReadOnlyColumns(int column, BOOL add);
    // The window that gets the notifications; a dialog also gets ContinueModal after each click.
    void SetNotifyDialog(CWnd* notifyWindow) { m_notifyWindow = notifyWindow; }
    void SetColumnValidChars(int column, const CString& chars);
    void SetColumnMaxLength(int column, int length);
    void SetComboVerticalScroll(BOOL on);
    void SetComboHorizontalScroll(BOOL on);
    // The image list the hosts fill; images 1 and 2 are the header's unchecked and checked box.
    CImageList& GetImageList() { return m_imageList; }

    int GetColumns() const;
    int AddItem(int index, const CString& text, const CString& tag, const CString& id);
    BOOL SetItemText(int row, int column, LPCSTR text);
    void UpdateSubItem(int row, int column);
    void SetNewItemID(int row, const CString& id);
    CString GetItemID(int row) const;
    CString GetItemTag(int row) const;
    int GetSelectedItem() const;
    CString GetSelectedItemID() const;
    BOOL SelectItem(int row);

    BOOL SetCheckbox(int row, int column, int state);
    int GetCheckbox(int row, int column) const;
    int GetFirstCheckedItem(int column) const;
    int GetCheckedCount(int column) const;
    int GetHeaderCheckedState(int column) const;
    void SetHeaderCheckedState(int column, int state);
    void UpdateHeaderControl(int column);
    void SetEnabled(int row, BOOL enabled);
    BOOL IsEnabled(int row) const;
    void SetItemColor(int row, int column, COLORREF text, COLORREF back);
    BOOL DeleteItemData(int row);
    BOOL DeleteAllItems();

    BOOL HitTestEx(CPoint point, int* row, int* column);
    void CalculateCellRect(int column, int row, CRect& rect);
    void ScrollToView(int column, CRect& rect);
    CVARDOInPlaceCombo* ShowInPlaceList(int row, int column, const CStringList& choices, const CString& text,
                                        int selection);
    CVARDOInPlaceEdit* ShowInPlaceEdit(int row, int column, const CString& text);
    CVARDOInPlaceIPAddressEdit* ShowInPlaceIPAddressEdit(int row, int column, const CString& text);
    CVARDOInPlaceButton* ShowInPlaceButton(int row, int column, const CString& caption);
    // A release on the in-place button at `point` (client coordinates of the list).
    void OnItemRead(CPoint point);
    BOOL DeleteAllInstances();
    BOOL DeleteAllButtonInstances();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    void OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnDeleteButton(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // One per column that existed when the row was added; the first holds the row's own fields.
    struct CellRecord {
        int check = -1;
        CString tag;
        CString id;
        DWORD reserved = 0;
        DWORD enabled = 1;
        COLORREF text = 0;
        COLORREF back = 0;
    };
    struct RowData {
        std::vector<CellRecord> cells;
    };
    using ColumnList = std::list<int>;

    static void SetKind(ColumnList& kind, int column, BOOL add);
    static bool Has(const ColumnList& kind, int column);
    RowData* Row(int row) const;
    CellRecord* Cell(int row, int column) const;
    bool ValidColumn(int column) const;
    void SubclassHeaderControl();
    BOOL InitialiseColors();
    void SetHeaderImage(int column, int image);
    void SendCellNotification(UINT code, int row, int column);
    void ContinueNotifyDialog();
    void DrawCheckbox(CDC* pDC, int row, int column, const CRect& cell, const CString& text);
    void OpenEditorAt(int row, int column);
    bool OpenCombo(int row, int column, const CString& text);
    bool OpenEdit(int row, int column, const CString& text);
    void ToggleCheck(int row, int column);

    CVARDOHeaderCtrl m_header;
    CImageList m_imageList;
    BOOL m_headerSubclassed = FALSE;
    ColumnList m_checkColumns;
    ColumnList m_comboColumns;
    ColumnList m_readOnlyColumns;
    ColumnList m_editColumns;
    ColumnList m_buttonColumns;
    ColumnList m_ipAddressColumns;
    CVARDOListColours m_colours;
    CMapStringToString m_editSettings;
    CMapStringToString m_validChars;
    CMapStringToString m_maxLengths;
    DWORD m_editStyle;
    DWORD m_buttonStyle;
    DWORD m_ipEditStyle;
    DWORD m_comboStyle;
    CWnd* m_notifyWindow = nullptr;

    static constexpr UINT kDeleteButtonMessage = 0x8000 + 1022; // WM_APP + 1022, the list's own
};
