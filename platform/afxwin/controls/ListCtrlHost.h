// Hosts "SysListView32" windows in report view: columns, items with sub-item texts, data,
// states and images, check boxes, custom draw, label editing, hit tests, sorting. Every state
// change, from the user or from code, asks LVN_ITEMCHANGING (which may refuse it) and reports
// LVN_ITEMCHANGED, as Win32's list does.
#pragma once

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/window/WindowHost.h"

#include <QStyleOptionViewItem>

namespace afxwin {

class HeaderHost;
class ReportModel;
class ReportView;

class ListCtrlHost : public WindowHost {
public:
    ListCtrlHost(WindowRecord& record, ReportView* view);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyStyle() override;
    bool DrawsItself() const override { return false; }
    // Inside the frame and beside the scroll bars shown, the header included, as Win32's list
    // has it: columns sized to it fit without a horizontal bar.
    QSize ClientSize() const override;

    // From the view and its delegate.
    void UserSelects(int row, Qt::KeyboardModifiers modifiers);
    void BeginPaint(QPainter& painter);
    void EndPaint(QPainter& painter);
    // Runs the item and sub-item stages for one cell; false: the parent drew it (skip default).
    bool DrawCell(QPainter* painter, QStyleOptionViewItem& option, int row, int column);
    bool BeginLabelEdit(int row);
    // NM_DBLCLK without an item, for a double click below the rows.
    void DoubleClickBesideRows();
    void EndLabelEdit(int row, const QString* text); // null: cancelled
    bool OwnerDrawn() const;
    void DrawOwnerRow(QPainter& painter, const QRect& rect, int row);
    // The row height the parent measures (WM_MEASUREITEM) from `standard`: asked when first
    // needed and again after WM_WINDOWPOSCHANGED, as Win32's list asks.
    int OwnerRowHeight(int standard);
    bool FullRowSelect() const { return (m_extended & LVS_EX_FULLROWSELECT) != 0; }
    bool GridLines() const { return (m_extended & LVS_EX_GRIDLINES) != 0; }

private:
    // The default of a left press: the row under it chosen before the handler goes on.
    void SelectOnPress(WPARAM keys, LPARAM point);
    // A vertical-scroll request of the list's own: to either end, by a line or by a page.
    bool ScrollRows(UINT code);
    struct Stage {
        int row = -1;
        UINT answer = CDRF_DODEFAULT;
        COLORREF text = CLR_DEFAULT;
        COLORREF background = CLR_DEFAULT;
    };

    // Messages.
    LRESULT InsertItem(const LVITEM& item);
    bool SetItem(const LVITEM& item);
    bool GetItem(LVITEM& item) const;
    bool DeleteItem(int row);
    void DeleteAllItems();
    // An owner-data list's text, from its parent.
    QString AskText(int row, int column);
    LRESULT NextItem(int start, UINT flags) const;
    LRESULT SelectedCount() const;
    LRESULT InsertColumn(int column, const LVCOLUMN& heading);
    bool SetColumn(int column, const LVCOLUMN& heading);
    bool GetColumn(int column, LVCOLUMN& heading) const;
    bool DeleteColumn(int column);
    LRESULT HitTest(LVHITTESTINFO& info, bool subItems) const;
    bool ItemRect(int row, int column, int code, RECT& rect) const;
    void Sort(PFNLVCOMPARE compare, LPARAM sortData);
    LRESULT SetExtendedStyle(DWORD mask, DWORD style);
    void CreateHeader(const WindowRecord& record);
    bool HeaderNotify(const NMHDR& header);
    void EditLabel(int row);

    // Changes `mask` bits of a row's state to `state`, with the notifications; false if refused.
    bool ChangeState(int row, UINT state, UINT mask);
    bool ChangeAll(UINT state, UINT mask, int except);
    LRESULT NotifyItem(UINT code, int row, UINT oldState, UINT newState, UINT changed);
    void ShowState(int row);
    // The parent draws through the record's DC; what it drew shows when painting on `painter`.
    UINT SendDrawStage(DWORD stage, int row, int column, const QRect& rect, Stage& colours, QPainter* painter);
    QRect ToClient(const QRect& viewportRect) const;

    ReportView* m_view;
    ReportModel* m_model;
    int m_ownerRowHeight = -1; // -1: to be measured
    HeaderHost* m_header = nullptr;
    DWORD m_extended = 0;
    bool m_ownerData = false;
    UINT m_paintAnswer = CDRF_DODEFAULT;
    Stage m_item;
    bool m_painting = false;
};

} // namespace afxwin
