// The assistant list in a recording dialog: a click on each kind of cell, the host's choices of
// a combo cell, the end of an edit written back and reported, Escape, the check cells with the
// header box, Ctrl-clicks and clicks beside the rows, the IP and button cells, the empty list.
#include "ControlHost.h"
#include "ListCellBounds.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/controls/CVARDOInPlaceButton.h"
#include "app/ui/controls/CVARDOInPlaceCombo.h"
#include "app/ui/controls/CVARDOInPlaceEdit.h"
#include "app/ui/controls/CVARDOInPlaceIPAddressEdit.h"
#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/controls/FocusAndSelectCodes.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/WindowTesting.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace controltest;

constexpr UINT kList = 2057;
enum Column { kNumber, kActive, kKind, kName, kAddress, kTest };

// The host: a dialog window that answers the choices of a combo cell and records what reaches it.
class AssistantHost : public CDialog {
public:
    AssistantHost() {
        CreateEx(0, nullptr, "Assistent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 620, 260, nullptr, nullptr);
        ShowActive(*this);
    }
    ~AssistantHost() override {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    BOOL ContinueModal() override {
        ++continued;
        return TRUE;
    }
    std::vector<std::string> choices{"M-Bus", "Modbus", "S0"};
    std::vector<WPARAM> comboRequests;
    std::vector<std::string> ended; // the texts of WMU_ASSISTANT_ENDEDIT
    std::vector<NMASSISTANTCTRL> notified;
    int continued = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WMU_ASSISTANT_GETCOMBOLIST) {
            comboRequests.push_back(wParam);
            for (const std::string& choice : choices)
                reinterpret_cast<CStringList*>(lParam)->AddTail(choice.c_str());
            return 0;
        }
        if (message == WMU_ASSISTANT_ENDEDIT) {
            ended.emplace_back(reinterpret_cast<NMLVDISPINFO*>(lParam)->item.pszText);
            return 0;
        }
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->idFrom == kList &&
            reinterpret_cast<NMHDR*>(lParam)->code <= ACN_CHECKCHANGED) {
            const auto* record = reinterpret_cast<NMASSISTANTCTRL*>(lParam);
            notified.push_back({record->hdr, record->row, record->column, CString()});
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

struct Table {
    AssistantHost host;
    CFont font;
    CVARDOAssistantCtrl list;

    Table() {
        font.CreatePointFont(80, "MS Shell Dlg");
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 600, 200), &host, kList);
        list.SetFont(&font); // before the first row is measured
        const char* headings[] = {"Nr", "Aktiv", "Art", "Name", "Adresse", "Test"};
        const int widths[] = {40, 60, 110, 140, 130, 80};
        for (int column = 0; column < 6; ++column)
            list.InsertColumn(column, headings[column], LVCFMT_LEFT, widths[column]);
        list.SetReadOnlyColumns(kNumber, TRUE);
        list.SetCheckColumns(kActive, TRUE);
        list.SetComboColumns(kKind, TRUE);
        list.SetEditColumns(kName, TRUE, 0xFFFF, 0, 0.0, 0.0, 8);
        list.SetIPAddressEditColumns(kAddress, TRUE);
        list.SetButtonColumns(kTest, TRUE);
        list.SetHeaderCheckedState(kActive, 1);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(list.AddItem(row, std::to_string(row + 1).c_str(), "ITEM", ("in" + std::to_string(row)).c_str()),
                      row);
            list.SetCheckbox(row, kActive, row < 2 ? 1 : 0);
            list.SetItemText(row, kKind, "M-Bus");
            list.SetItemText(row, kName, ("Kanal " + std::to_string(row + 1)).c_str());
            list.SetItemText(row, kAddress, row == 2 ? "" : "10.0.0.1");
            list.SetItemText(row, kTest, "Test");
        }
        list.SetNotifyDialog(&host);
        Settle();
    }
    ~Table() {
        list.DeleteAllInstances();
        Settle();
    }
    CRect Cell(int row, int column) { return CellBounds(list, row, column); }
    void ClickCell(int row, int column, Qt::KeyboardModifiers keys = {}) {
        const CPoint point = Cell(row, column).CenterPoint();
        if (keys == Qt::KeyboardModifiers{}) {
            Click(list, point);
        } else {
            auto* area = qobject_cast<QAbstractScrollArea*>(Widget(list));
            QTest::mouseClick(area->viewport(), Qt::LeftButton, keys,
                              area->viewport()->mapFrom(area, QPoint(point.x, point.y)));
        }
        Settle();
    }
};

QWidget* Focused() {
    return QApplication::focusWidget();
}

TEST(AssistantCtrl, AComboCellShowsTheHostsChoicesAndTheChosenOneIsWrittenBack) {
    Table t;
    t.ClickCell(0, kKind);
    ASSERT_EQ(t.host.comboRequests, std::vector<WPARAM>{kKind});
    CVARDOInPlaceCombo* combo = CVARDOInPlaceCombo::GetInstance();
    ASSERT_TRUE(::IsWindow(combo->m_hWnd));
    EXPECT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->GetCurSel(), 0); // the entry that begins with the cell text
    // Three choices drop 13 cell heights below the cell.
    CRect dropped;
    combo->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.Height(), t.Cell(0, kKind).Height() * 14);
    // Closed, the box stays inside its row.
    CRect closed;
    combo->GetWindowRect(&closed);
    t.list.ScreenToClient(&closed);
    EXPECT_GE(closed.top, t.Cell(0, kKind).top);
    EXPECT_LE(closed.bottom, t.Cell(0, kKind).bottom);
    Shot(t.host, "CVARDOAssistantCtrl_combo");
    combo->SetCurSel(2);
    QTest::keyClick(Focused(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(t.host.ended, std::vector<std::string>{"S0"});
    EXPECT_EQ(t.list.GetItemText(0, kKind), "S0");
}

TEST(AssistantCtrl, TypingAndEnterWriteTheEditCellAndEscapeRestoresIt) {
    Table t;
    t.ClickCell(1, kName);
    CVARDOInPlaceEdit* edit = CVARDOInPlaceEdit::GetInstance();
    ASSERT_TRUE(::IsWindow(edit->m_hWnd));
    EXPECT_EQ(edit->GetLimitText(), 8u);
    QTest::keyClicks(Widget(*edit), "Gas");
    QTest::keyClick(Widget(*edit), Qt::Key_Return);
    Settle();
    EXPECT_EQ(t.host.ended, std::vector<std::string>{"Gas"});
    EXPECT_EQ(t.list.GetItemText(1, kName), "Gas");

    t.ClickCell(1, kName);
    ASSERT_TRUE(::IsWindow(edit->m_hWnd));
    QTest::keyClicks(Widget(*edit), "Wasser");
    QTest::keyClick(Widget(*edit), Qt::Key_Escape);
    Settle();
    EXPECT_EQ(t.host.ended, (std::vector<std::string>{"Gas", "Gas"}));
    EXPECT_EQ(t.list.GetItemText(1, kName), "Gas");
}

TEST(AssistantCtrl, CheckCellsToggleTheHeaderBoxFollowsAndAHeaderClickSetsTheColumn) {
    Table t;
    EXPECT_EQ(t.list.GetHeaderCheckedState(kActive), 1);
    t.ClickCell(2, kActive);
    EXPECT_EQ(t.list.GetCheckbox(2, kActive), 1);
    EXPECT_EQ(t.list.GetHeaderCheckedState(kActive), 2);
    ASSERT_EQ(t.host.notified.size(), 1u);
    EXPECT_EQ(t.host.notified[0].hdr.code, ACN_CHECKCHANGED);
    EXPECT_EQ(t.host.notified[0].row, 2);
    EXPECT_EQ(t.host.notified[0].column, kActive);
    Shot(t.host, "CVARDOAssistantCtrl_checks");

    const int continued = t.host.continued;
    CRect item;
    t.list.GetHeaderCtrl()->GetItemRect(kActive, item);
    Click(*t.list.GetHeaderCtrl(), item.CenterPoint());
    Settle();
    EXPECT_EQ(t.list.GetCheckedCount(kActive), 0);
    EXPECT_EQ(t.list.GetHeaderCheckedState(kActive), 1);
    EXPECT_GT(t.host.continued, continued);

    // A disabled row's check cell does not change.
    t.list.SetEnabled(0, FALSE);
    t.ClickCell(0, kActive);
    EXPECT_EQ(t.list.GetCheckbox(0, kActive), 0);
    EXPECT_EQ(t.host.notified.size(), 1u);
}

TEST(AssistantCtrl, ACtrlClickOpensNoEditorAndAClickBelowTheRowsChangesNothing) {
    Table t;
    t.ClickCell(0, kNumber);
    EXPECT_EQ(t.list.GetSelectedItem(), 0);
    t.ClickCell(2, kName, Qt::ControlModifier);
    EXPECT_FALSE(::IsWindow(CVARDOInPlaceEdit::GetInstance()->m_hWnd));
    const int selected = t.list.GetSelectedItem();
    CRect last = t.Cell(2, kName);
    Click(t.list, CPoint(last.CenterPoint().x, last.bottom + 20));
    Settle();
    EXPECT_EQ(t.list.GetSelectedItem(), selected);
    EXPECT_FALSE(::IsWindow(CVARDOInPlaceEdit::GetInstance()->m_hWnd));
}

TEST(AssistantCtrl, AnEmptyAddressOpensAsZerosAndAButtonCellReachesTheHost) {
    Table t;
    t.ClickCell(2, kAddress);
    CVARDOInPlaceIPAddressEdit* address = CVARDOInPlaceIPAddressEdit::GetInstance();
    ASSERT_TRUE(::IsWindow(address->m_hWnd));
    CString shown;
    address->GetAddress(shown);
    EXPECT_EQ(shown, "0.0.0.0");
    t.list.DeleteAllInstances();
    Settle();

    const CPoint over = t.Cell(1, kTest).CenterPoint();
    t.list.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(over.x, over.y));
    Settle();
    CVARDOInPlaceButton* button = CVARDOInPlaceButton::GetInstance();
    ASSERT_TRUE(::IsWindow(button->m_hWnd));
    Click(*button, CPoint(4, 4));
    Settle();
    ASSERT_FALSE(t.host.notified.empty());
    EXPECT_EQ(t.host.notified.back().hdr.code, ACN_BUTTONCLICKED);
    EXPECT_EQ(t.host.notified.back().row, 1);
    EXPECT_EQ(t.host.notified.back().column, kTest);
}

TEST(AssistantCtrl, RowsKeepTheirDataAndTheEmptyListSaysSo) {
    Table t;
    EXPECT_EQ(t.list.AddItem(-1, "x", "", ""), -1);
    EXPECT_EQ(t.list.GetItemCount(), 3);
    EXPECT_EQ(t.list.GetItemID(1), "in1");
    EXPECT_EQ(t.list.GetItemTag(1), "ITEM");
    // A column inserted after the rows has no cell records in them.
    t.list.InsertColumn(6, "Neu", LVCFMT_LEFT, 40);
    EXPECT_EQ(t.list.GetCheckbox(0, 6), -1);
    EXPECT_FALSE(t.list.SetCheckbox(0, 6, 1));
    t.list.DeleteAllItems();
    t.list.UpdateHeaderControl(kActive);
    EXPECT_EQ(t.list.GetHeaderCheckedState(kActive), 1);
    t.list.Invalidate();
    Settle();
    Shot(t.host, "CVARDOAssistantCtrl_empty");
    const QImage empty = Widget(t.list)->grab().toImage();
    CRect header;
    t.list.GetHeaderCtrl()->GetItemRect(0, header);
    int dark = 0;
    for (int y = header.bottom + 4; y < header.bottom + 30; ++y)
        for (int x = 0; x < empty.width(); ++x)
            dark += empty.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 20);
}

// A disabled row greys only its tick; its texts keep the colours the other rows are drawn in.
TEST(AssistantCtrl, ADisabledRowDrawsItsTextsInTheRowsOwnColours) {
    Table t;
    t.list.SetEnabled(1, FALSE);
    EXPECT_FALSE(t.list.IsEnabled(1));
    Settle();
    const QImage shown = Widget(t.list)->grab().toImage();
    const auto darkest = [&](int row) {
        const CRect cell = t.Cell(row, kName);
        int lightest = 255;
        QColor found;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                if (const QColor pixel = shown.pixelColor(x, y); pixel.lightness() < lightest) {
                    lightest = pixel.lightness();
                    found = pixel;
                }
        return found;
    };
    EXPECT_LT(darkest(0).lightness(), 60);
    EXPECT_EQ(darkest(1), darkest(0));
}

// A row is the font's height with its external leading and 4 pixels.
TEST(AssistantCtrl, RowsAreAsHighAsTheFontWithItsLeading) {
    AssistantHost host;
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(360, "Liberation Sans"));
    CVARDOAssistantCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 600, 200), &host, kList);
    list.SetFont(&font);
    list.InsertColumn(0, "Nr", LVCFMT_LEFT, 80);
    ASSERT_EQ(list.AddItem(0, "1", "", ""), 0);
    Settle();
    CClientDC dc(&list);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    dc.SelectObject(old);
    ASSERT_GT(metrics.tmExternalLeading, 0);
    CRect row;
    ASSERT_TRUE(list.GetItemRect(0, row, LVIR_BOUNDS));
    EXPECT_EQ(row.Height(), metrics.tmHeight + metrics.tmExternalLeading + 4);
}

} // namespace
