// The gallery built from its resource script: the dialog's controls, their notifications
// through the map, the menu's update handlers, accelerators, the language module, the modal
// responder, and a screenshot of the dialog.
#include "GalleryResource.h"
#include "GalleryWindow.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/Menu.h"
#include "win/Module.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::WidgetOf;

// Builds a gallery window with its dialog for each test and drives the controls in two ways: by
// mouse and key events on the widgets, as a user would, or by window messages, as code would. What
// reached the handlers is read back from dialog.events and window.commands. Both logs only grow
// during a test, so an exact comparison covers everything logged since the window was created.
// Item turns a control id into a handle, and Click and Check build on it.
class GalleryTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test goes on with a window that
    // was not created.
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        window.ShowWindow(SW_SHOW);
        window.dialog.ShowWindow(SW_SHOW);
    }
    HWND Item(int id) const { return ::GetDlgItem(window.dialog.m_hWnd, id); }
    // The point is relative to the widget, near its top left corner, so the click lands on the
    // same spot whatever the control's size or text.
    void Click(int id) { QTest::mouseClick(WidgetOf(Item(id)), Qt::LeftButton, {}, QPoint(4, 4)); }
    // Asks the control itself, so the result is the BST_ state it holds now and not what a
    // notification reported.
    int Check(int id) const { return static_cast<int>(SendMessage(Item(id), BM_GETCHECK, 0, 0)); }

    GalleryWindow window;
};

TEST_F(GalleryTest, TheDialogHasEachControlOfItsTemplateInTemplateOrder) {
    struct Expected {
        int id;
        const char* windowClass;
        const char* text;
    };
    // The push button's literal is broken after \xFC because a hex escape takes in every hex digit
    // that follows: unbroken, the f and e of "fen" would become part of the number.
    const Expected controls[] = {
        {IDC_LABEL, "Static", "&Name:"},
        {IDC_EDIT, "Edit", ""},
        {IDC_CHECK, "Button", "&Aktiv"},
        {IDC_RADIO_A, "Button", "&TCP/IP"},
        {IDC_COMBO, "ComboBox", "M-Bus"},
        {IDC_LIST, "ListBox", ""},
        {IDC_PUSH, "Button",
         "&Pr\xFC"
         "fen"},
        {IDOK, "Button", "OK"},
        {IDCANCEL, "Button", "Abbrechen"},
    };
    for (const Expected& control : controls) {
        CWnd* item = window.dialog.GetDlgItem(control.id);
        // Ends the test at the first missing control, since the lines below use the pointer.
        ASSERT_NE(item, nullptr) << control.id;
        EXPECT_EQ(item->GetClassName(), CString(control.windowClass)) << control.id;
        CString text;
        item->GetWindowText(text);
        if (control.id != IDC_COMBO) { // a drop-down list's text is its selection
            EXPECT_EQ(text, CString(control.text)) << control.id;
        }
    }
    CString caption;
    window.dialog.GetWindowText(caption);
    EXPECT_EQ(caption, CString("Galerie"));
    // The loop finds controls by id and so says nothing about order; GW_CHILD gives the first
    // child in z-order, which has to be the first row of the table.
    EXPECT_EQ(window.dialog.GetWindow(GW_CHILD)->GetDlgCtrlID(), IDC_LABEL);
}

TEST_F(GalleryTest, ControlsArePlacedInDialogUnitsOfTheTemplateFont) {
    const afxwin::DialogResource* dialog = afxwin::DialogBuilder::Find(IDD_GALLERY);
    ASSERT_NE(dialog, nullptr);
    // Left, top, right and bottom in dialog units, so 50 wide and 14 high; the next call turns
    // them into pixels in place.
    CRect expected(125, 139, 175, 153); // the OK button
    afxwin::MapDialogRectForFont(afxwin::DialogBuilder::TemplateFont(*dialog), &expected);
    CRect place;
    window.dialog.GetDlgItem(IDOK)->GetWindowRect(&place);
    // GetWindowRect answers in screen coordinates, while the template places controls relative to
    // the dialog's client area.
    window.dialog.ScreenToClient(&place);
    EXPECT_EQ(place, expected);
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height, so 4 by 8 units map to exactly one base unit each way.
    CRect mapped(0, 0, 4, 8);
    window.dialog.MapDialogRect(&mapped);
    SIZE units = afxwin::DialogBaseUnits(afxwin::DialogBuilder::TemplateFont(*dialog));
    EXPECT_EQ(mapped, CRect(0, 0, units.cx, units.cy));
}

TEST_F(GalleryTest, TheComboGetsItsItemsFromTheDialogInitData) {
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(Item(IDC_COMBO)));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QString("M-Bus"));
    EXPECT_EQ(combo->itemText(1), QString("Modbus")); // packed words
    EXPECT_EQ(combo->itemText(2), QString("LON"));
    EXPECT_EQ(SendMessage(Item(IDC_COMBO), CB_GETCURSEL, 0, 0), CB_ERR); // adding selects nothing
}

// The radio of the other group is checked before A and B are clicked, so its state at the end
// shows whether those clicks reached beyond their own group. A is checked by its click and cleared
// again by the click on B.
TEST_F(GalleryTest, ClicksNotifyThroughTheMapAndAutoRadiosClearOnlyTheirGroup) {
    Click(IDC_PUSH);
    Click(IDC_CHECK);
    SendMessage(Item(IDC_OTHER_RADIO), BM_SETCHECK, BST_CHECKED, 0); // programmatic: no notification
    Click(IDC_RADIO_A);
    Click(IDC_RADIO_B);
    EXPECT_EQ(window.dialog.events, (std::vector<std::string>{"push", "check 1", "radio " + std::to_string(IDC_RADIO_A),
                                                              "radio " + std::to_string(IDC_RADIO_B)}));
    EXPECT_EQ(Check(IDC_RADIO_A), BST_UNCHECKED);
    EXPECT_EQ(Check(IDC_RADIO_B), BST_CHECKED);
    EXPECT_EQ(Check(IDC_OTHER_RADIO), BST_CHECKED); // a WS_GROUP radio starts another group
}

// Unlike the check state and the combo selection, which code can set silently, an edit's text is
// reported whether code or the user changes it.
TEST_F(GalleryTest, EditChangesNotifyAtOnceAlsoWhenSetByCode) {
    window.dialog.SetDlgItemText(IDC_EDIT, "abc");
    ASSERT_EQ(window.dialog.events, (std::vector<std::string>{"edit abc"})); // before SetWindowText returns
    // The caret stands before a text set by code; the user goes to its end to add to it.
    QTest::keyClick(WidgetOf(Item(IDC_EDIT)), Qt::Key_End);
    QTest::keyClicks(WidgetOf(Item(IDC_EDIT)), "d");
    EXPECT_EQ(window.dialog.events.back(), "edit abcd");
}

TEST_F(GalleryTest, OnlyTheUsersSelectionNotifiesTheCombo) {
    // Also sets the starting point for the key below: Down moves from item 1 to item 2, the last
    // of the three.
    SendMessage(Item(IDC_COMBO), CB_SETCURSEL, 1, 0);
    EXPECT_TRUE(window.dialog.events.empty());
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(Item(IDC_COMBO)));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(window.dialog.events, (std::vector<std::string>{"combo 2"}));
}

TEST_F(GalleryTest, UpdateHandlersEnableAndCheckMenuItemsBeforeThePopupShows) {
    HMENU menu = GetMenu(window.m_hWnd);
    HMENU file = GetSubMenu(menu, 0);
    HMENU format = GetSubMenu(menu, 1);
    ASSERT_NE(file, nullptr);
    window.bold = false;
    // Sent by hand in place of opening the menu: wParam is the pop-up, lParam its position in the
    // bar, 0 for file and 1 for format.
    window.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    window.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(format), 1);
    // GetMenuState returns all flags together, hence the mask. MF_BYCOMMAND also searches the
    // submenus, so the handle of the bar is enough.
    EXPECT_EQ(GetMenuState(menu, ID_GALLERY_NEW, MF_BYCOMMAND) & MF_GRAYED, 0u); // a handler, no update handler
    EXPECT_EQ(GetMenuState(menu, ID_GALLERY_OPEN, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, ID_GALLERY_UNHANDLED, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED); // no handler at all
    EXPECT_EQ(GetMenuState(menu, ID_GALLERY_BOLD, MF_BYCOMMAND) & MF_CHECKED, 0u); // the resource said CHECKED
    // Changing these members does not touch the menu; the items follow only when the pop-ups are
    // initialised again.
    window.canOpen = true;
    window.bold = true;
    window.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    window.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(format), 1);
    EXPECT_EQ(GetMenuState(menu, ID_GALLERY_OPEN, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(GetMenuState(menu, ID_GALLERY_BOLD, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    char text[64];
    GetMenuString(menu, ID_GALLERY_OPEN, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "\xD6&ffnen...\tStrg+O");
}

TEST_F(GalleryTest, AcceleratorsSendCommandsAndDisabledCommandsDoNotRun) {
    QWidget* widget = WidgetOf(window.m_hWnd);
    QTest::keyClick(widget, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_O, Qt::ControlModifier); // its update handler disables it
    QTest::keyClick(widget, Qt::Key_F5);                     // always disabled
    // A zero high word in wParam marks a menu command; an accelerator's carries 1.
    window.SendMessage(WM_COMMAND, ID_GALLERY_NEW, 0);       // a menu command
    // Ctrl+N and Ctrl+B give the first two entries, Ctrl+O and F5 none, and the menu command the
    // last.
    EXPECT_EQ(window.commands, (std::vector<std::string>{"new", "bold", "new"}));
    EXPECT_FALSE(window.bold);
}

TEST_F(GalleryTest, SwitchingTheLanguageModuleSwitchesTheStrings) {
    HMODULE english = LoadLibrary("GalleryEnglish");
    ASSERT_NE(english, nullptr);
    // Kept to be put back before FreeLibrary, so that the resource handle does not go on naming a
    // released module.
    HINSTANCE program = AfxGetResourceHandle();
    CString text;
    ASSERT_TRUE(text.LoadString(IDS_GALLERY_UMLAUTS));
    // Broken after \xDF and \xFC because the e and b that follow are hex digits too.
    EXPECT_EQ(text, CString("Gr\xF6\xDF"
                            "e \xFC"
                            "bernehmen"));
    AfxSetResourceHandle(english);
    ASSERT_TRUE(text.LoadString(IDS_GALLERY_UMLAUTS));
    EXPECT_EQ(text, CString("Apply size"));
    // The language module has strings only: templates still come from the program.
    EXPECT_NE(afxwin::DialogBuilder::Find(IDD_GALLERY), nullptr);
    AfxSetResourceHandle(program);
    ASSERT_TRUE(text.LoadString(IDS_GALLERY_READY));
    EXPECT_EQ(text, CString("Bereit"));
    FreeLibrary(english);
}

TEST_F(GalleryTest, AModuleStateKeepsItsOwnResourceModule) {
    HINSTANCE program = AfxGetResourceHandle();
    // Both handles start as the program's, so the English text below can only come from the
    // AfxSetResourceHandle call.
    win::ModuleState library{GetModuleHandle(nullptr), GetModuleHandle(nullptr)};
    HMODULE english = LoadLibrary("GalleryEnglish");
    {
        // Makes library the current state until the end of this block; the handle set next is
        // stored there, and leaving the block brings the program's state back.
        AFX_MANAGE_STATE(&library);
        AfxSetResourceHandle(english); // the library's language, not the program's
        CString text;
        text.LoadString(IDS_GALLERY_READY);
        EXPECT_EQ(text, CString("Ready"));
    }
    EXPECT_EQ(AfxGetResourceHandle(), program);
    FreeLibrary(english);
}

TEST_F(GalleryTest, TheModalResponderAnswersExpectedBoxesAndFailsUnexpectedOnes) {
    {
        // Lives only to the end of this block, so the boxes further down meet no expectation.
        afxwin::testing::ModalResponder responder;
        // Part of the text is enough to match: the box asks "Wirklich speichern?".
        responder.ExpectMessageBox(IDYES, "speichern");
        EXPECT_EQ(AfxMessageBox("Wirklich speichern?", MB_YESNO | MB_ICONQUESTION), IDYES);
        ASSERT_EQ(responder.Requests().size(), 1u);
        EXPECT_EQ(responder.Requests()[0].style, MB_YESNO | MB_ICONQUESTION);
    }
    // 0 is no button's id, so the IDCANCEL checked below must come from the call.
    int answer = 0;
    // Passes only if the statement produces exactly one non-fatal failure whose message contains
    // the given text; the unexpected box is reported and still returns an answer.
    EXPECT_NONFATAL_FAILURE(answer = MessageBox(window.m_hWnd, "Verbindung verloren", "TBQ", MB_OKCANCEL),
                            "unexpected message box \"TBQ\": Verbindung verloren");
    EXPECT_EQ(answer, IDCANCEL);
    HMENU popup = GetSubMenu(GetMenu(window.m_hWnd), 0);
    EXPECT_NONFATAL_FAILURE(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, window.m_hWnd, nullptr),
                            "unexpected pop-up menu");
}

TEST_F(GalleryTest, AScreenshotOfTheDialogIsWrittenAsAnArtefact) {
    window.dialog.SetDlgItemText(IDC_EDIT, "Z\xE4hler 1");
    SendMessage(Item(IDC_COMBO), CB_SETCURSEL, 0, 0);
    SendMessage(Item(IDC_CHECK), BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(Item(IDC_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Zweiter"));
    SendMessage(Item(IDC_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Erster"));
    std::string path = afxwin::testing::SaveScreenshot(window.dialog.m_hWnd, "gallery-dialog");
    ASSERT_FALSE(path.empty());
    QImage image(QString::fromStdString(path));
    CRect client;
    window.dialog.GetClientRect(&client);
    // The picture covers the client area only, without caption or frame. An image that failed to
    // load would have width 0.
    EXPECT_EQ(image.width(), client.Width());
    EXPECT_EQ(image.height(), client.Height());
    auto* list = qobject_cast<QListWidget*>(WidgetOf(Item(IDC_LIST)));
    EXPECT_EQ(list->item(0)->text(), QString("Zweiter")); // no LBS_SORT: in the order added
}

TEST(ResourceTables, VersionAndToolbarResourcesAreCompiledIntoTheModule) {
    HRSRC version = FindResource(nullptr, MAKEINTRESOURCE(1), RT_VERSION);
    ASSERT_NE(version, nullptr);
    const auto* info = static_cast<const afxwin::VersionResource*>(win::ResourceData(version));
    EXPECT_EQ(info->fileVersion[3], 4);
    // Guards the access to strings[1] below.
    ASSERT_EQ(info->count, 2u);
    EXPECT_STREQ(info->strings[1].value, "1.2.3.4");
    const auto* toolbar = static_cast<const afxwin::ToolbarResource*>(
        win::ResourceData(FindResource(nullptr, MAKEINTRESOURCE(IDR_GALLERY_TOOLBAR), RT_TOOLBAR)));
    ASSERT_NE(toolbar, nullptr);
    // The 0 between the ids is a separator, which takes a place in the array like a button.
    EXPECT_EQ(std::vector<UINT>(toolbar->buttons, toolbar->buttons + toolbar->count),
              (std::vector<UINT>{ID_GALLERY_NEW, ID_GALLERY_OPEN, 0, ID_GALLERY_BOLD}));
    // Type and name must both match: the id exists as a dialog, yet not as a menu. The error code
    // is read straight afterwards, before another call can replace it.
    EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(IDD_GALLERY), RT_MENU), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

} // namespace
