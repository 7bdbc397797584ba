// The program frame around the view: the entry tool bars in one row at the top, the view, the
// program tool bar with the folder tabs at the bottom, the frame's sizing of the tabs and the
// view's commands that show and dock the entry tool bars.
#include "ProgramViewFixture.h"
#include "../framework/UiTestProgram.h"

#include "app/ui/Resource.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/CCmdUI.h"

namespace {

using programviewtest::ProgramViewFixture;

// What an update handler said of a command.
class CommandState : public CCmdUI {
public:
    // Records what the view's update handler passes, so a test can read the check state without a
    // menu or bar button behind the command.
    void SetCheck(int nCheck) override { check = nCheck; }
    // Stays -1 until a handler sets a check, which keeps "never called" apart from the real values
    // 0 and 1.
    int check = -1;
};

class ProgramFrameTest : public ProgramViewFixture {
protected:
    // Gives places relative to the program frame, so the bars, the view and the frame's client
    // rectangle can be compared directly.
    CRect Placed(CWnd& window) { return uitest::RectIn(programFrame, &window); }
    CString TextOf(CWnd& window) {
        CString text;
        window.GetWindowText(text);
        return text;
    }
};

TEST_F(ProgramFrameTest, EntryBarsShareTheTopRowTheProgramBarSitsAtTheBottomAndTheViewBetween) {
    Open(CSize(900, 500));
    CVARDOEntryToolBar& entries = programFrame->GetEntryToolBar();
    CVARDOEntryVE24ToolBar& ve24 = programFrame->GetVE24EntryToolBar();
    ASSERT_TRUE(::IsWindow(entries.m_hWnd));
    ASSERT_TRUE(::IsWindow(ve24.m_hWnd));
    EXPECT_EQ(TextOf(entries), "Anweisungsymbolleiste");
    EXPECT_EQ(TextOf(ve24), "VE24 Anweisungensymbolleiste");
    EXPECT_EQ(TextOf(ProgramToolBar()), "Programmsymbolleiste");
    // The three bars share one control ID, so a lookup by ID could not tell them apart; the test
    // reaches them through their accessors.
    for (CWnd* bar : std::initializer_list<CWnd*>{&entries, &ve24, &ProgramToolBar()})
        EXPECT_EQ(bar->GetDlgCtrlID(), AFX_IDW_TOOLBAR);
    EXPECT_EQ(entries.GetButtonTip(entries.CommandToIndex(ID_VARDO_ENTRY_RELAY)), "Relais");

    // Created, each entry bar has a row of its own; the view's docking puts them in one.
    EXPECT_GT(Placed(ve24).top, Placed(entries).top);
    // The places measured below hold only after this call: before it, the VE24 bar sits in a row
    // beneath the entry bar.
    ASSERT_TRUE(view->DockEntryControlBarsToTop());
    CRect client;
    programFrame->GetClientRect(&client);
    const CRect row = Placed(entries);
    EXPECT_EQ(row.top, client.top);
    EXPECT_EQ(row.left, client.left);
    EXPECT_EQ(Placed(ve24).top, row.top);
    EXPECT_EQ(Placed(ve24).left, row.right);
    const CRect bottom = Placed(ProgramToolBar());
    EXPECT_EQ(bottom.bottom, client.bottom);
    const CRect sheet = Placed(*view);
    // The two bars may differ in height, so the view has to start below the taller one.
    EXPECT_EQ(sheet.top, std::max(row.bottom, Placed(ve24).bottom));
    EXPECT_EQ(sheet.bottom, bottom.top);
    EXPECT_EQ(sheet.Width(), client.Width());

    // The frame hands the view to the document and makes it its active view.
    EXPECT_EQ(doc.GetView(), view);
    EXPECT_EQ(view->GetDocument(), &doc);
    EXPECT_EQ(programFrame->GetActiveView(), view);
    EXPECT_EQ(view->GetFolderTabCtrl(), &tabs());

    // The programs only fill the saved picture; no expectation depends on them.
    ShowPrograms(3);
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "program-frame");
}

TEST_F(ProgramFrameTest, SizingTheFrameSizesTheFolderTabsAndMinimisingLeavesThem) {
    Open(CSize(900, 500));
    programFrame->MoveWindow(0, 0, 500, 400);
    CRect client;
    programFrame->GetClientRect(&client);
    // The strip widths below are worked out for a client width of exactly 500, so a frame whose
    // borders took some of it must stop the test here.
    ASSERT_EQ(client.Width(), 500);
    CRect strip = uitest::RectIn(&ProgramToolBar(), &tabs());
    EXPECT_EQ(strip.Width(), 440);
    EXPECT_EQ(strip.Height(), 20);
    CRect place;
    // The strip lies over item 0 of the bar. Both must have the same width, or the buttons behind
    // that item would end up under the strip or away from it.
    ProgramToolBar().GetItemRect(0, &place);
    EXPECT_EQ(place.Width(), 440);

    // A minimised frame reports a size that is not its working size. The 100 by 100 sent here must
    // therefore leave the strip at its 440.
    programFrame->SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELONG(100, 100));
    EXPECT_EQ(uitest::RectIn(&ProgramToolBar(), &tabs()).Width(), 440);
    // A width of 0 is ignored too, even when the size type is an ordinary one.
    programFrame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELONG(0, 400));
    EXPECT_EQ(uitest::RectIn(&ProgramToolBar(), &tabs()).Width(), 440);
}

TEST_F(ProgramFrameTest, TheToolBarCommandsToggleTheEntryBarsAndTheirChecks) {
    Open(CSize(900, 500));
    ASSERT_TRUE(view->DockEntryControlBarsToTop());
    CVARDOEntryToolBar& entries = programFrame->GetEntryToolBar();
    CVARDOEntryVE24ToolBar& ve24 = programFrame->GetVE24EntryToolBar();
    // Taken while both bars show. The view must keep this top as long as one bar is left in the
    // row, and move to 0 when the second is hidden as well.
    const int sheetTop = Placed(*view).top;

    // The command goes to the host frame and reaches the view by command routing, as it would from
    // the menu; the view's flag and the bar's visibility must change together.
    frame->SendMessage(WM_COMMAND, ID_VARDO_VIEW_ENTRY_TOOLBAR);
    EXPECT_FALSE(view->m_bShowEntryToolBar);
    EXPECT_FALSE(entries.IsVisible());
    // The VE24 bar keeps the row for itself.
    EXPECT_EQ(Placed(ve24).left, 0);
    EXPECT_EQ(Placed(*view).top, sheetTop);
    frame->SendMessage(WM_COMMAND, ID_VARDO_VIEW_VE24_ENTRY_TOOLBAR);
    EXPECT_FALSE(ve24.IsVisible());
    EXPECT_EQ(Placed(*view).top, 0);

    CommandState state;
    // DoUpdate finds the handler by this ID, so it has to be set before the call.
    state.m_nID = ID_VARDO_VIEW_ENTRY_TOOLBAR;
    ASSERT_TRUE(state.DoUpdate(view, FALSE));
    EXPECT_TRUE(state.m_bEnabled);
    EXPECT_EQ(state.check, 0);

    frame->SendMessage(WM_COMMAND, ID_VARDO_VIEW_ENTRY_TOOLBAR);
    frame->SendMessage(WM_COMMAND, ID_VARDO_VIEW_VE24_ENTRY_TOOLBAR);
    EXPECT_TRUE(entries.IsVisible());
    EXPECT_TRUE(ve24.IsVisible());
    EXPECT_EQ(Placed(ve24).left, Placed(entries).right);
    // The same object is asked again: its check is still 0 from the first update, so a 1 can only
    // come from this one.
    ASSERT_TRUE(state.DoUpdate(view, FALSE));
    EXPECT_EQ(state.check, 1);
}

TEST_F(ProgramFrameTest, WithoutAProgramsFrameTheViewsBarCommandsFailWithTheirLines) {
    Open(CSize(600, 400));
    // The view looks for its programs frame through the host frame, so clearing this pointer is
    // enough to make the three commands fail.
    frame->programsFrame = nullptr;
    // Has to exist before the calls, as it collects the lines logged from here on.
    apptest::LogCapture log;
    EXPECT_FALSE(view->ViewEntryToolBar());
    EXPECT_FALSE(view->ViewEntryVE24ToolBar());
    EXPECT_FALSE(view->DockEntryControlBarsToTop());
    const std::string lines = log.Lines();
    for (const char* line : {"CVARDOManagerView::ViewEntryToolBar - Failed to get programs frame",
                             "CVARDOManagerView::ViewEntryVE24ToolBar - Failed to get programs frame",
                             "CVARDOManagerView::DockEntryControlBarsToTop - Failed to get programs frame"})
        EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << lines;
}

} // namespace

namespace {

// The keys of the entry clipboard, the removal and the property commands in the program's
// accelerator table: each key with its modifiers sends its command.
TEST(ProgramViewKeys, TheAcceleratorTableSendsTheEditingCommands) {
    const HACCEL table = LoadAccelerators(AfxGetResourceHandle(), IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    // In this window layer the handle points at the loaded table resource itself, which lets the
    // test read the entries instead of sending keys.
    const auto* keys = reinterpret_cast<const afxwin::AcceleratorTableResource*>(table);
    struct Key {
        WORD key;
        BYTE modifiers;
        UINT command;
    };
    // Several commands have two keys, and each pair is looked up on its own. The Delete key
    // appears three times and is told apart by its modifiers alone: none clears, Shift cuts, Ctrl
    // clears all.
    const Key expected[] = {
        {'C', FCONTROL, ID_EDIT_COPY},          {VK_INSERT, FCONTROL, ID_EDIT_COPY},
        {'V', FCONTROL, ID_EDIT_PASTE},         {VK_INSERT, FSHIFT, ID_EDIT_PASTE},
        {'X', FCONTROL, ID_EDIT_CUT},           {VK_DELETE, FSHIFT, ID_EDIT_CUT},
        {VK_DELETE, 0, ID_VARDO_CLEAR},         {VK_DELETE, FCONTROL, ID_VARDO_CLEAR_ALL},
        {'A', FCONTROL, ID_VARDO_SELECT_ALL},   {VK_RETURN, FCONTROL, ID_VARDO_ELEMENT_PROPERTIES},
        {'K', FCONTROL, ID_VARDO_NEW_INSTRUCTION}, {'T', FCONTROL, ID_VARDO_EXPORT_TEMPLATE},
    };
    for (const Key& k : expected) {
        bool found = false;
        for (std::size_t index = 0; index < keys->count && !found; ++index) {
            const afxwin::AcceleratorResource& entry = keys->entries[index];
            // Without FVIRTKEY an entry's key is a character code and not a virtual key, so such
            // an entry does not count. The mask drops the other flag bits and leaves the
            // modifiers, which must match exactly: plain Delete is not satisfied by the
            // Shift+Delete entry.
            found = (entry.fVirt & FVIRTKEY) && entry.key == k.key &&
                    (entry.fVirt & (FSHIFT | FCONTROL | FALT)) == k.modifiers && entry.cmd == k.command;
        }
        EXPECT_TRUE(found) << "key " << k.key << " with " << int(k.modifiers) << " for " << k.command;
    }
}

} // namespace
