// One window with every control the layer hosts, written as a screenshot for a person to look at.
#include "ControlsResource.h"
#include "NotifiedParent.h"
#include "afxwin/controls/CAnimateCtrl.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CIPAddressCtrl.h"
#include "afxwin/controls/CListBox.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/controls/CMonthCalCtrl.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/controls/CScrollBar.h"
#include "afxwin/controls/CSpinButtonCtrl.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/testing/WindowTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::SaveScreenshot;
using afxwin::testing::WidgetOf;

// Builds the controls on one parent, gives them content and state, then checks only that a picture
// was saved, that it has the parent's size and that the widgets are visible. How the controls look
// is left to whoever opens the picture. A failed Create ends the test at once, since the later
// calls need the window.
TEST(ControlsGallery, EveryControlShowsInOneWindow) {
    controls_test::NotifiedParent parent;
    parent.MoveWindow(0, 0, 640, 360);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    CButton push, check, radio, group;
    CEdit edit;
    CStatic label;
    CComboBox combo;
    CListBox listBox;
    CListCtrl report;
    CTreeCtrl tree;
    CHeaderCtrl header;
    CImageList images;
    // Images are 16 pixels wide and green is the mask colour, so green pixels come out
    // transparent. The report, the header and the tree share this list and use indexes 0 to 3.
    ASSERT_TRUE(images.Create(IDB_STRIP, 16, 4, RGB(0, 255, 0)));
    ASSERT_TRUE(group.Create("Gruppe", child | BS_GROUPBOX, CRect(5, 5, 200, 110), &parent, 1));
    ASSERT_TRUE(push.Create("Schalter", child | BS_DEFPUSHBUTTON, CRect(15, 25, 110, 47), &parent, 2));
    ASSERT_TRUE(check.Create("Aktiv", child | BS_AUTOCHECKBOX, CRect(15, 52, 110, 70), &parent, 3));
    // WS_GROUP starts a new group here, so the automatic radio button does not belong with the
    // buttons created before it.
    ASSERT_TRUE(radio.Create("Auswahl", child | BS_AUTORADIOBUTTON | WS_GROUP, CRect(15, 75, 110, 93), &parent, 4));
    ASSERT_TRUE(label.Create("Bezeichnung:", child, CRect(210, 10, 300, 28), &parent, 5));
    ASSERT_TRUE(edit.Create(child | WS_BORDER, CRect(300, 8, 410, 30), &parent, 6));
    // The height of a drop-down combo box includes its opened list, so a rectangle down to 140 may
    // overlap the list box that starts at 75.
    ASSERT_TRUE(combo.Create(child | CBS_DROPDOWNLIST, CRect(210, 40, 410, 140), &parent, 7));
    ASSERT_TRUE(listBox.Create(child | WS_BORDER, CRect(210, 75, 410, 150), &parent, 8));
    ASSERT_TRUE(report.Create(child | LVS_REPORT, CRect(5, 160, 410, 310), &parent, 9));
    check.SetCheck(BST_CHECKED);
    radio.SetCheck(BST_CHECKED);
    edit.SetWindowText("M-Bus 1");
    combo.AddString("9600 Baud");
    combo.SetCurSel(0);
    listBox.AddString("Gas");
    listBox.AddString("Wasser");
    // The check box style has to come before SetCheck below, because it is what gives the rows a
    // box to tick.
    report.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    report.InsertColumn(0, "Adresse", LVCFMT_LEFT, 120);
    report.InsertColumn(1, "Wert", LVCFMT_RIGHT, 100);
    for (int row = 0; row < 3; ++row) {
        // InsertItem makes the row and fills column 0; only then can SetItemText fill column 1.
        // Row 2 reads "3" and "200".
        report.InsertItem(row, std::to_string(row + 1).c_str());
        report.SetItemText(row, 1, std::to_string(100 * row).c_str());
    }
    report.SetCheck(1);
    report.SetImageList(&images, LVSIL_SMALL);
    // The mask names the image alone, so row 0 gets image 3 and keeps its text.
    LVITEM icon{LVIF_IMAGE, 0, 0, 0, 0, nullptr, 0, 3, 0, 0};
    report.SetItem(&icon);
    // The format is replaced as a whole, so HDF_STRING must be repeated beside the sort arrow or
    // the heading would lose its text. Width and text are not in the mask and stay.
    HDITEM sorted{HDI_FORMAT, 0, nullptr, nullptr, 0, HDF_STRING | HDF_SORTUP, 0, 0, 0};
    report.GetHeaderCtrl()->SetItem(1, &sorted);

    ASSERT_TRUE(header.Create(child | HDS_BUTTONS, CRect(420, 5, 635, 30), &parent, 10));
    header.SetImageList(&images);
    const char* headings[] = {"Kanal", "Ein"};
    for (int at = 0; at < 2; ++at) {
        // The headings take images 1 and 2 and are 100 wide each, which fits the 215 pixels of the
        // control. The const_cast is there because the text member of HDITEM is not const.
        HDITEM item{HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_IMAGE,
                    100,
                    const_cast<char*>(headings[at]),
                    nullptr,
                    0,
                    HDF_STRING | HDF_IMAGE,
                    0,
                    at + 1,
                    0};
        header.InsertItem(at, &item);
    }
    ASSERT_TRUE(tree.Create(child | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                            CRect(420, 35, 635, 310), &parent, 11));
    tree.SetImageList(&images, TVSIL_NORMAL);
    HTREEITEM workspace = tree.InsertItem("Arbeitsbereich", 0, 0);
    // The escape is a single-byte a-umlaut. It ends where it should because the next letter, u, is
    // no hex digit; a letter from a to f there would be read as part of the number.
    HTREEITEM building = tree.InsertItem("Geb\xE4ude", 3, 3, workspace);
    // The two numbers are the image shown normally and the image shown while the item is selected,
    // so the two meters differ in the picture.
    tree.InsertItem("Z\xE4hler 1", 1, 2, building);
    HTREEITEM selected = tree.InsertItem("Z\xE4hler 2", 1, 2, building);
    // Selecting an item below collapsed parents opens them, which brings both levels into the
    // picture without a call to Expand.
    tree.SelectItem(selected);
    tree.SelectDropTarget(workspace);
    CStatic badge, strip;
    CAnimateCtrl clip;
    // With SS_ICON and SS_BITMAP the text names a resource, and "#402" means the one with id 402.
    // These strings repeat IDI_BADGE and IDB_STRIP, so a changed id has to be changed here too.
    ASSERT_TRUE(badge.Create("#402", child | SS_ICON, CRect(5, 318, 40, 350), &parent, 12));
    ASSERT_TRUE(strip.Create("#400", child | SS_BITMAP, CRect(40, 325, 140, 345), &parent, 13));
    ASSERT_TRUE(clip.Create(child, CRect(150, 318, 190, 350), &parent, 14));
    ASSERT_TRUE(clip.Open(IDB_SPINNER));

    const std::string path = SaveScreenshot(parent.m_hWnd, "controls_gallery");
    ASSERT_FALSE(path.empty());
    // A file that cannot be read gives a null image of size 0 x 0, so the size check also catches
    // a broken picture.
    const QImage shot(QString::fromStdString(path));
    EXPECT_EQ(shot.size(), WidgetOf(parent.m_hWnd)->size());
    for (CWnd* control : std::initializer_list<CWnd*>{&push, &check, &radio, &group, &edit, &label, &combo, &listBox,
                                                      &report, &tree, &header, &badge, &strip, &clip})
        EXPECT_TRUE(WidgetOf(control->m_hWnd)->isVisible());
}

TEST(ControlsGallery, InputControlsShowInOneWindow) {
    controls_test::NotifiedParent parent;
    parent.MoveWindow(0, 0, 560, 420);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    CDateTimeCtrl date, time;
    CMonthCalCtrl calendar;
    CIPAddressCtrl address;
    CEdit lines, buddy;
    CSpinButtonCtrl spin;
    CRichEditCtrl log;
    CProgressCtrl progress;
    CScrollBar bar, grip;
    ASSERT_TRUE(date.Create(child | DTS_SHOWNONE, CRect(5, 5, 180, 27), &parent, 1));
    ASSERT_TRUE(time.Create(child | DTS_TIMEFORMAT, CRect(190, 5, 300, 27), &parent, 2));
    ASSERT_TRUE(address.Create(child, CRect(310, 5, 470, 27), &parent, 3));
    ASSERT_TRUE(buddy.Create(child | WS_BORDER | ES_NUMBER, CRect(480, 5, 550, 27), &parent, 4));
    // UDS_AUTOBUDDY takes the window created just before as the buddy, so nothing may be created
    // between the number field and this line. UDS_ALIGNRIGHT places the spin button at the buddy's
    // edge, so the rectangle matters for its size only.
    ASSERT_TRUE(spin.Create(child | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, CRect(0, 0, 16, 22), &parent, 5));
    ASSERT_TRUE(calendar.Create(child, CRect(5, 35, 265, 215), &parent, 6));
    ASSERT_TRUE(lines.Create(child | WS_BORDER | WS_VSCROLL | ES_MULTILINE, CRect(275, 35, 550, 115), &parent, 7));
    ASSERT_TRUE(log.Create(child | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, CRect(275, 125, 550, 215),
                           &parent, 8));
    ASSERT_TRUE(progress.Create(child, CRect(5, 225, 530, 245), &parent, 9));
    ASSERT_TRUE(bar.Create(child | SBS_HORZ, CRect(5, 255, 530, 271), &parent, 10));
    ASSERT_TRUE(grip.Create(child | SBS_SIZEGRIP, CRect(536, 396, 556, 416), &parent, 11));
    date.SetTime(COleDateTime(2024, 3, 5, 8, 15, 0));
    time.SetTime(COleDateTime(2024, 3, 5, 8, 15, 0));
    calendar.SetCurSel(COleDateTime(2024, 3, 5, 0, 0, 0));
    address.SetAddress(192, 168, 1, 10);
    spin.SetRange(0, 1000);
    // UDS_SETBUDDYINT makes the spin button write its position into the buddy, which is how the
    // number field gets its 42.
    spin.SetPos(42);
    // Without ES_AUTOHSCROLL the long second line wraps at the field's edge.
    lines.SetWindowText("Erste Zeile\r\nZweite Zeile, die l\xE4nger ist als das Feld breit ist\r\nDritte");
    CHARFORMAT blue{};
    blue.dwMask = CFM_COLOR;
    blue.crTextColor = RGB(0, 0, 128);
    // Set before the first ReplaceSel, so that line comes out blue.
    log.SetDefaultCharFormat(blue);
    log.ReplaceSel("17.12. 06:00:01  Verbindung aufgebaut\r\n");
    CHARFORMAT red{};
    red.dwMask = CFM_COLOR | CFM_BOLD;
    red.dwEffects = CFE_BOLD;
    red.crTextColor = RGB(200, 0, 0);
    // Nothing is selected, so the format applies to the text inserted next at the caret: the
    // second line turns red and bold and the first stays blue.
    log.SetSelectionCharFormat(red);
    log.ReplaceSel("17.12. 06:00:02  FEHLER: keine Antwort\r\n");
    progress.SetPos(60);
    // The range 0 to 99 has 100 steps and a page of 20, so the highest position is 99 - 20 + 1 =
    // 80 and the 30 set here lies within it.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 99, 20, 30, 0};
    bar.SetScrollInfo(&info);

    const std::string path = SaveScreenshot(parent.m_hWnd, "controls_gallery_input");
    ASSERT_FALSE(path.empty());
    const QImage shot(QString::fromStdString(path));
    EXPECT_EQ(shot.size(), WidgetOf(parent.m_hWnd)->size());
    for (CWnd* control : std::initializer_list<CWnd*>{&date, &time, &address, &buddy, &spin, &calendar, &lines, &log,
                                                      &progress, &bar, &grip})
        EXPECT_TRUE(WidgetOf(control->m_hWnd)->isVisible());
}

} // namespace
