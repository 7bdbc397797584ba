// The main window's tool bar from its resource with the zoom box in place of its "Zoom" button,
// the zoom box's hand-over to the program view, and the main window's menus, icons and
// animations as the frame finds them in the program's resources.
#include "app/ui/frame/CVARDOMainToolBar.h"
#include "app/ui/frame/CMainFrame.h"

#include "app/ui/Resource.h"
#include "afx/AfxResource.h"
#include "afxwin/controls/CAnimateCtrl.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/FrameworkStrings.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/resource/ResourceTypes.h"
#include "win/Resource.h"
#include "../framework/UiTestProgram.h"

#include "afxwin/testing/WindowTesting.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

extern "C" const win::ResourceTable* const win_resource_table;

namespace {

class RecordingView : public CVARDOManagerView {
public:
    void OnZoom(int nZoom) override { zooms.push_back(nZoom); }
    std::vector<int> zooms;
};

// A frame with the main tool bar loaded, the zoom box at 19 as the main window places it.
class MainToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame->Create(nullptr, "Hauptfenster", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300)));
        ASSERT_TRUE(toolBar.CreateEx(frame, TBSTYLE_FLAT,
                                     WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                         CBRS_SIZE_DYNAMIC));
        ASSERT_TRUE(toolBar.LoadToolBar(IDR_MAINFRAME));
        ASSERT_TRUE(toolBar.CreateComboBox(toolBar.GetZoomComboBox(), 19, ID_VARDO_ZOOM, 50, 200));
        box().SetCurSel(2);
    }
    void TearDown() override { frame->DestroyWindow(); }

    CVARDOZoomComboBox& box() { return toolBar.GetZoomComboBox(); }
    // The user's choice of `entry`: the selection and its notification to the tool bar, which
    // reflects it to the box.
    void Choose(int entry) {
        box().SetCurSel(entry);
        toolBar.SendMessage(WM_COMMAND, static_cast<WPARAM>(ID_VARDO_ZOOM | (CBN_SELCHANGE << 16)),
                            reinterpret_cast<LPARAM>(box().m_hWnd));
    }

    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    CFrameWnd* frame = new CFrameWnd; // deletes itself with its window
    CVARDOMainToolBar toolBar;
};

TEST_F(MainToolBarTest, CarriesTheButtonsAtTheirIndicesAndTheZoomBoxAtNineteen) {
    const struct {
        int index;
        UINT id;
    } buttons[] = {{0, 32812}, {1, 57601},  {2, 33605}, {3, 32778},  {5, 32824}, {7, 33538},  {9, 32837}, {15, 32789},
                   {16, 0},    {17, 32879}, {18, 0},    {19, 32871}, {20, 0},    {21, 32822}, {22, 32821}};
    ASSERT_EQ(toolBar.GetCount(), 23);
    for (const auto& button : buttons)
        EXPECT_EQ(toolBar.GetItemID(button.index), button.id) << "index " << button.index;
    EXPECT_TRUE(toolBar.GetButtonStyle(19) & TBBS_SEPARATOR);
    EXPECT_EQ(toolBar.GetButtonTip(0), "Neu Arbeitsbereich oder Projekt");
    EXPECT_EQ(toolBar.GetButtonTip(21), "Programme im Ger\xE4t testen");
    EXPECT_EQ(toolBar.GetButtonTip(22), "Programme speichern");

    ASSERT_TRUE(::IsWindow(box().m_hWnd));
    EXPECT_EQ(box().GetDlgCtrlID(), 32871);
    EXPECT_EQ(box().GetParent(), &toolBar);
    CRect boxRect, slot;
    box().GetWindowRect(&boxRect);
    toolBar.GetItemRect(19, &slot);
    toolBar.ClientToScreen(&slot);
    EXPECT_EQ(boxRect.left, slot.left);
    EXPECT_EQ(boxRect.Width(), 50);

    std::vector<std::string> entries;
    for (int index = 0; index < box().GetCount(); ++index) {
        CString text;
        box().GetLBText(index, text);
        entries.emplace_back(text);
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"50%", "75%", "100%", "125%", "150%", "175%", "200%"}));
    CString shown;
    box().GetWindowText(shown);
    EXPECT_EQ(shown, "100%");

    LOGFONT font = {};
    ASSERT_NE(box().GetFont(), nullptr);
    box().GetFont()->GetLogFont(&font);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(font.lfHeight, -10);
    EXPECT_EQ(font.lfWeight, 400);
}

TEST_F(MainToolBarTest, AChosenEntryGivesTheProgramViewItsZoomInPerMille) {
    RecordingView view;
    program.doc.AddView(&view);
    Choose(4);
    Choose(6);
    Choose(0);
    program.doc.RemoveView(&view);
    EXPECT_EQ(view.zooms, (std::vector<int>{1500, 2000, 500}));
}

TEST_F(MainToolBarTest, WithoutAProgramViewAChoiceLogsTheInitialisationFailure) {
    apptest::LogCapture log;
    Choose(4);
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOZoomComboBox::Initialize - Failed to get main view"), std::string::npos) << lines;
    EXPECT_NE(lines.find("CVARDOZoomComboBox::OnChangeZoom - Failed to initialize zoom combo box"), std::string::npos);

    // The view that appears later is found then.
    RecordingView view;
    program.doc.AddView(&view);
    Choose(1);
    program.doc.RemoveView(&view);
    EXPECT_EQ(view.zooms, std::vector<int>{750});
}

// The closed box's field, where its selection stands, holds every zoom, "200%" the widest, in
// the box's own font: the arrow and the border take what they take in Win32.
TEST_F(MainToolBarTest, TheZoomBoxShowsEveryZoomWhole) {
    auto* combo = qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(box().m_hWnd));
    ASSERT_NE(combo, nullptr);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int entry = 0; entry < combo->count(); ++entry)
        EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(entry)), field.width())
            << combo->itemText(entry).toStdString();
    EXPECT_EQ(combo->count(), 7);
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "MainToolBarZoomBox");
}

TEST_F(MainToolBarTest, TheZoomBoxIsEnabledAndDisabledOnlyWhileItsWindowExists) {
    EXPECT_TRUE(toolBar.SetZoomBoxWindowEnableState(FALSE));
    EXPECT_FALSE(box().IsWindowEnabled());
    EXPECT_TRUE(toolBar.SetZoomBoxWindowEnableState(TRUE));
    EXPECT_TRUE(box().IsWindowEnabled());
    CVARDOMainToolBar withoutBox;
    EXPECT_TRUE(withoutBox.SetZoomBoxWindowEnableState(TRUE));
}

// The item at `position` of `menu`: its text, or "-" for a separator.
std::string Item(CMenu* menu, int position) {
    CString text;
    menu->GetMenuString(position, text, MF_BYPOSITION);
    return menu->GetMenuItemID(position) == 0 ? "-" : std::string(text);
}

TEST(MainWindowResources, TheMenuHoldsTheItemsWhereTheFrameInsertsItsOwn) {
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    std::vector<std::string> popups;
    for (UINT position = 0; position < menu.GetMenuItemCount(); ++position)
        popups.push_back(Item(&menu, position));
    EXPECT_EQ(popups, (std::vector<std::string>{"&Datei", "&Bearbeiten", "&Ansicht", "&Programmierung", "&Ger\xe4t",
                                                "E&xtras", "&?"}));

    CMenu* file = menu.GetSubMenu(0);
    ASSERT_EQ(file->GetMenuItemCount(), 16u);
    EXPECT_EQ(Item(file, 13), "Standardarbeitsbereich ...");
    EXPECT_EQ(Item(file, 14), "-");
    EXPECT_EQ(Item(file, 15), "&Beenden");
    CMenu* view = menu.GetSubMenu(CMainFrame::kViewMenu);
    EXPECT_EQ(Item(view, 5), "Status&leiste");
    EXPECT_EQ(view->GetMenuItemID(5), static_cast<UINT>(ID_VIEW_STATUS_BAR));
    CMenu* extras = menu.GetSubMenu(CMainFrame::kExtrasMenu);
    EXPECT_EQ(Item(extras, 16), "Datenblockgr\xf6sse...");
    EXPECT_EQ(Item(extras, 17), "GSM Status ...");
    EXPECT_EQ(Item(menu.GetSubMenu(CMainFrame::kHelpMenu), 0), "&Info ...");

    CMenu languages;
    ASSERT_TRUE(languages.LoadMenu(IDR_VARDO_LANGUAGE_POPUP));
    CMenu* popup = languages.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetMenuItemCount(), 2u);
    EXPECT_EQ(popup->GetMenuItemID(0), 33363u);
    EXPECT_EQ(popup->GetMenuItemID(1), 33364u);
}

// The command items of `menu` and its pop-ups, each with its text.
void CollectItems(CMenu& menu, std::vector<std::pair<UINT, std::string>>& items) {
    for (UINT position = 0; position < menu.GetMenuItemCount(); ++position) {
        if (CMenu* popup = menu.GetSubMenu(static_cast<int>(position)))
            CollectItems(*popup, items);
        else if (const UINT id = menu.GetMenuItemID(static_cast<int>(position)); id != 0)
            items.emplace_back(id, Item(&menu, static_cast<int>(position)));
    }
}

// Every item of every menu resource (the menu bar, the trees' and views' context menus, the
// dialogs' menus) has its status-bar prompt (the text before the line break) where the status bar
// looks for it: the program's strings, else the framework's.
TEST(MainWindowResources, EveryMenuItemHasItsPrompt) {
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    std::vector<std::pair<UINT, std::string>> items;
    std::size_t menus = 0;
    for (std::size_t index = 0; index < win_resource_table->count; ++index) {
        const win::ResourceEntry& entry = win_resource_table->entries[index];
        if (MAKEINTRESOURCE(entry.type) != RT_MENU)
            continue;
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(entry.id)) << entry.id;
        CollectItems(menu, items);
        ++menus;
    }
    EXPECT_GT(menus, 20u);
    EXPECT_GT(items.size(), 150u);
    std::string lacking;
    for (const auto& [id, text] : items) {
        CString prompt;
        afxwin::LoadFrameworkString(prompt, id);
        if (prompt.IsEmpty() || prompt[0] == '\n')
            lacking += std::to_string(id) + " \"" + text + "\": \"" + static_cast<const char*>(prompt) + "\"\n";
    }
    EXPECT_EQ(lacking, "");
}

// The status bar's prompt and the tool tip of every item of the "Bearbeiten" and
// "Programmierung" pop-ups, and of the device file items of "Extras": "prompt\ntooltip".
TEST(MainWindowResources, TheMenuItemsHaveTheirPromptsAndTips) {
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    std::vector<UINT> commands{ID_NYX_DATAFILES, ID_NYX_WEBLOG_DATAPOINTS};
    for (const int popup : {1, 3}) {
        CMenu* items = menu.GetSubMenu(popup);
        ASSERT_NE(items, nullptr);
        for (UINT index = 0; index < items->GetMenuItemCount(); ++index)
            if (const UINT id = items->GetMenuItemID(static_cast<int>(index)); id != 0 && id != static_cast<UINT>(-1))
                commands.push_back(id);
    }
    EXPECT_GT(commands.size(), 15u);
    for (const UINT id : commands) {
        CString text;
        ASSERT_TRUE(text.LoadString(id)) << id;
        const int split = text.Find('\n');
        EXPECT_GT(split, 0) << id << " " << static_cast<const char*>(text);
        EXPECT_LT(split, text.GetLength() - 1) << id << " " << static_cast<const char*>(text);
    }
}

TEST(MainWindowResources, IconsAnimationsAndAcceleratorsAreThere) {
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    for (UINT id : {255u, 256u, 260u, 272u, 281u, 309u, 474u, 475u, 476u, 477u})
        EXPECT_NE(::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(id)), nullptr) << "icon " << id;
    EXPECT_NE(::LoadAccelerators(AfxGetResourceHandle(), IDR_MAINFRAME), nullptr);
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "Hauptfenster"));
    for (UINT id : {154u, 579u, 588u}) {
        CAnimateCtrl animation;
        ASSERT_TRUE(animation.Create(WS_CHILD, CRect(0, 0, 21, 20), frame, 1029));
        EXPECT_TRUE(animation.Open(id)) << "animation " << id;
        animation.DestroyWindow();
    }
    frame->DestroyWindow();
}

} // namespace
