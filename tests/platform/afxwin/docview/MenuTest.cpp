// Menus by handle and by CMenu: items inserted, deleted and changed by position and by command
// id (also inside sub-menus), menus from resources, and pop-up menus that return their command.
#include "DocGalleryResource.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/CWnd.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<UINT> Ids(const CMenu& menu) {
    std::vector<UINT> ids;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
        ids.push_back(menu.GetMenuItemID(static_cast<int>(i)));
    return ids;
}

TEST(Menu, ItemsAreInsertedDeletedAndChangedByPositionAndById) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 10, "Zehn");
    menu.AppendMenu(MF_STRING, 30, "Dreissig");
    EXPECT_TRUE(menu.InsertMenu(1, MF_BYPOSITION | MF_STRING, 20, "Zwanzig"));
    EXPECT_TRUE(menu.InsertMenu(10, MF_BYCOMMAND | MF_STRING, 5, "Fuenf")); // before the item of id 10
    EXPECT_TRUE(menu.InsertMenu(99, MF_BYPOSITION | MF_SEPARATOR));         // past the end: appended
    EXPECT_EQ(Ids(menu), (std::vector<UINT>{5, 10, 20, 30, 0}));
    EXPECT_FALSE(menu.InsertMenu(77, MF_BYCOMMAND | MF_STRING, 8, "Nirgends")); // no such id

    EXPECT_TRUE(menu.ModifyMenu(20, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 21, "Einundzwanzig"));
    CString text;
    menu.GetMenuString(2, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString("Einundzwanzig"));
    EXPECT_EQ(menu.GetMenuItemID(2), 21u);
    EXPECT_TRUE(menu.GetMenuState(21, MF_BYCOMMAND) & MF_GRAYED);

    EXPECT_TRUE(menu.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_TRUE(menu.DeleteMenu(30, MF_BYCOMMAND));
    EXPECT_FALSE(menu.DeleteMenu(30, MF_BYCOMMAND));
    EXPECT_FALSE(menu.DeleteMenu(9, MF_BYPOSITION));
    EXPECT_EQ(Ids(menu), (std::vector<UINT>{10, 21, 0}));
}

TEST(Menu, SubMenusAreFoundByIdAndRemovedOrDestroyedWithTheirItem) {
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(IDR_MAINFRAME));
    ASSERT_EQ(bar.GetMenuItemCount(), 3u);
    CMenu* file = bar.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemID(0), static_cast<UINT>(ID_FILE_NEW));
    // By command the bar reaches the item inside its "Test" pop-up.
    EXPECT_TRUE(bar.ModifyMenu(ID_TEST_APP, MF_BYCOMMAND | MF_STRING, ID_TEST_APP, "Programm!"));
    CString text;
    bar.GetSubMenu(2)->GetMenuString(ID_TEST_APP, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("Programm!"));

    // A pop-up inserted into the File menu, removed again: the pop-up lives on.
    CMenu recent;
    ASSERT_TRUE(recent.CreatePopupMenu());
    recent.AppendMenu(MF_STRING, 33583, "/tmp/a.prg");
    const UINT position = file->GetMenuItemCount() - 2;
    EXPECT_TRUE(
        file->InsertMenu(position, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(recent.m_hMenu), "Zuletzt"));
    EXPECT_EQ(file->GetSubMenu(static_cast<int>(position))->m_hMenu, recent.m_hMenu);
    EXPECT_TRUE(file->RemoveMenu(position, MF_BYPOSITION));
    EXPECT_EQ(recent.GetMenuItemCount(), 1u);
    // Deleting a pop-up's item destroys the pop-up.
    HMENU test = ::GetSubMenu(bar.m_hMenu, 2);
    EXPECT_TRUE(bar.DeleteMenu(2, MF_BYPOSITION));
    EXPECT_EQ(::GetMenuItemCount(test), -1);
    EXPECT_EQ(bar.GetMenuItemCount(), 2u);
}

// A window that keeps the commands it receives.
class CommandOwner : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

TEST(Menu, TrackPopupMenuReturnsTheChosenCommandOrPostsIt) {
    CommandOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Besitzer", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_RECENT_POPUP));
    afxwin::testing::ModalResponder responder;
    responder.Expect(afxwin::ModalKind::PopupMenu, ID_FILE_OPEN);
    responder.Expect(afxwin::ModalKind::PopupMenu, 0);
    responder.Expect(afxwin::ModalKind::PopupMenu, ID_FILE_NEW);
    EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 10, 10, &owner),
              static_cast<BOOL>(ID_FILE_OPEN));
    EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &owner), FALSE); // dismissed
    EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &owner));      // posted, answers TRUE
    EXPECT_TRUE(owner.commands.empty()) << "posted, not sent";
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return !owner.commands.empty(); }, 2000));
    EXPECT_EQ(owner.commands, std::vector<UINT>{ID_FILE_NEW}) << "only the posted one arrives";
    ASSERT_EQ(responder.Requests().size(), 3u);
    EXPECT_EQ(responder.Requests()[0].style & TPM_RIGHTBUTTON, static_cast<UINT>(TPM_RIGHTBUTTON));
}

} // namespace
