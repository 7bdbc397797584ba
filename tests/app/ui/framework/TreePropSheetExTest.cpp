// The tree property sheet with splitter and resizing: the splitter's weights, drag limits and
// zero-size guard; the sheet's sizing frame, its tree keeping its width while the frame and the
// page follow the sheet, its least tracking size and its saved page; the tree sheet's images,
// page and caption icons, its Left and Right keys and its grey disabled items.
#include "ExSheet.h"
#include "FrameworkTestResource.h"
#include "UiTestProgram.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/RegisterWndClass.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/CVARDOTreePropSheetResizableLibHook.h"
#include "app/ui/framework/CVARDOTreePropSheetSplitter.h"
#include "app/ui/framework/IVARDOTreeSheetOwner.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using afxwin::testing::WidgetOf;
using uitest::ExSheet;
using uitest::RecordingOwner;

// Both sheets in the save and restore test name this profile section, so the second one finds what
// the first one stored.
constexpr const char* kExSheetSection = "TreePropSheetExTest";

// Two panes beside each other over a plain window, as the sheet lays out its tree and frame.
struct SplitHost {
    // Minimums are 50 for the left pane and 200 for the right, with a bar of 5. The array is a
    // temporary that dies once the constructor call ends, so its pointer means nothing to the
    // splitter after that.
    SplitHost() : splitter(2, CVARDOTreePropSheetSplitter::kSideBySide, std::array{50, 200}.data(), 5) {
        EXPECT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "Splitter", WS_POPUP | WS_VISIBLE, CRect(0, 0, 625, 120),
                                  nullptr, 0));
        left.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 20, 110), &host, 1);
        right.Create("", WS_CHILD | WS_VISIBLE, CRect(30, 10, 40, 110), &host, 2);
        // The width of 605 is chosen to hold 150 + 5 + 450, so the sizes set below fit exactly and
        // no rounding enters the widths the tests expect.
        EXPECT_TRUE(splitter.Create(&host, CRect(10, 10, 615, 110), CVARDOTreePropSheetSplitter::kFirstPaneId));
        // The panes are children of the host and so siblings of the splitter, which places them
        // without being their parent. A pane made by CreatePane differs: it becomes the splitter's
        // child.
        splitter.SetPane(0, &left);
        splitter.SetPane(1, &right);
        const int sizes[] = {150, 450};
        splitter.SetPaneSizes(sizes);
    }
    // Destroying the host takes the panes and the splitter with it while the C++ objects are still
    // alive, since members are destroyed only after this body has run.
    ~SplitHost() { host.DestroyWindow(); }
    int Width(CWnd& pane) const {
        CRect rect;
        pane.GetWindowRect(&rect);
        return rect.Width();
    }
    // A drag of the bar by the mouse from its middle to x (the host's client coordinates).
    void Drag(int toX) {
        QWidget* widget = WidgetOf(splitter.m_hWnd);
        // The bar's rectangle is in the host's client coordinates but the mouse events need the
        // splitter's own, hence the 10 taken off here and from toX. With panes of 150 and 450 the
        // bar spans 160 to 165 in the host.
        const CRect bar = splitter.GetBarRect(0);
        const QPoint from(bar.CenterPoint().x - 10, 50); // the splitter starts at x = 10
        // Press, move and release all go to the same widget, even when the target lies outside it,
        // as with Drag(0), which sends x = -10. The height of 50 is the middle of the 100 pixel
        // high splitter.
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(widget, QPoint(toX - 10, 50));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(toX - 10, 50));
    }

    CWnd host;
    CStatic left;
    CStatic right;
    CVARDOTreePropSheetSplitter splitter;
};

TEST(TreePropSheetSplitter, PaneSizesBecomeWeightsAndTheBarStopsAtEachPanesMinimum) {
    uitest::TestProgram program;
    SplitHost split;
    // Weights are shares of 32768: 150 of 600 gives 8192 and 450 of 600 gives 24576. The bar's 5
    // pixels do not count towards the 600.
    EXPECT_EQ(split.splitter.GetPaneWeight(0), 8192);
    EXPECT_EQ(split.splitter.GetPaneWeight(1), 24576);
    EXPECT_EQ(split.Width(split.left), 150);
    EXPECT_EQ(split.Width(split.right), 450);

    // The target lies left of the splitter, so only the minimum stops the bar. The panes then
    // share 600 as 50 and 550.
    split.Drag(0);
    EXPECT_EQ(split.Width(split.left), 50) << "the tree keeps its minimum";
    // The other end: with 600 to share, the right pane stops at 200 and leaves 400 for the left
    // one.
    split.Drag(620);
    EXPECT_EQ(split.Width(split.right), 200) << "the frame keeps its minimum";
    EXPECT_EQ(split.Width(split.left), 400);

    // A bar that cannot be dragged shows the arrow and stays.
    split.splitter.SetDraggable(false);
    split.Drag(300);
    EXPECT_EQ(split.Width(split.left), 400);
    // The cursor is tested by sending the message directly. The low word of the last argument says
    // the pointer is over the client area, and the high word names the mouse message that caused
    // the request.
    split.splitter.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(split.splitter.m_hWnd),
                               MAKELONG(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
    // Turning dragging on again proves that the arrow came from the setting and not from the
    // window's usual cursor.
    split.splitter.SetDraggable(true);
    split.splitter.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(split.splitter.m_hWnd),
                               MAKELONG(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_SIZEWE));
}

// A window taken as a pane goes to the pane's place at once, before any new sizes.
TEST(TreePropSheetSplitter, AWindowTakenAsAPaneMovesToThePanesPlace) {
    uitest::TestProgram program;
    SplitHost split;
    CStatic other;
    // The 5 by 5 rectangle at the origin is far from the pane's place, so the check below can only
    // pass if SetPane itself moves the window.
    other.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &split.host, 3);
    split.splitter.SetPane(1, &other);
    CRect rect;
    other.GetWindowRect(&rect);
    // GetPaneRect answers in the client coordinates of the splitter's parent, so the screen
    // rectangle has to be converted by the host, not by the splitter.
    split.host.ScreenToClient(&rect);
    EXPECT_EQ(rect, split.splitter.GetPaneRect(1));
    EXPECT_EQ(rect.Width(), 450);
}

TEST(TreePropSheetSplitter, NoSpaceOrNoSizesLeaveTheWeightsAsTheyAre) {
    uitest::TestProgram program;
    SplitHost split;
    // The first pane is frozen, so the squeeze is also tried in the state where one pane is meant
    // to hold its size while the other gives way.
    const bool frozen[] = {true, false};
    split.splitter.SetFrozenPanes(frozen);
    // A splitter squeezed to nothing, or narrower than its bar, as a minimised sheet makes it.
    for (const int width : {0, 3}) {
        // Width 0 leaves nothing at all and width 3 is less than the bar's 5, so the space for
        // panes would be 0 - 5 or 3 - 5. Pane widths must come out as 0, not negative, and the
        // weights must survive so that the proportions return when the sheet is restored.
        SCOPED_TRACE(width);
        split.splitter.MoveWindow(10, 10, width, 100);
        EXPECT_EQ(split.splitter.GetPaneWeight(0), 8192);
        EXPECT_EQ(split.splitter.GetPaneWeight(1), 24576);
        EXPECT_EQ(split.splitter.GetPaneRect(0).Width(), 0);
        EXPECT_EQ(split.splitter.GetPaneRect(1).Width(), 0);
    }
    // Back to full width first, so that the next check is about the sizes alone and not about
    // missing space.
    split.splitter.MoveWindow(10, 10, 605, 100);
    const int none[] = {0, 0};
    // Sizes that add up to 0 give no proportions, and a share of them would mean dividing by zero.
    // The old weights have to stay.
    split.splitter.SetPaneSizes(none);
    EXPECT_EQ(split.splitter.GetPaneWeight(0), 8192);
    EXPECT_EQ(split.splitter.GetPaneWeight(1), 24576);

    // Too narrow for both proportions, the frame keeps its minimum first; too narrow for both
    // minimums, each gets its minimum in pane order while space is left.
    split.splitter.ClearFrozenPanes();
    // Width 265 leaves 260 beside the bar. The weights ask for 65 and 195, the frame is raised to
    // its 200 and the tree gets the remaining 60. Width 105 leaves 100, less than 50 + 200, so the
    // tree takes its 50 first and the frame gets the other 50.
    for (const auto& [width, tree, frame] : {std::tuple{265, 60, 200}, std::tuple{105, 50, 50}}) {
        SCOPED_TRACE(width);
        split.splitter.MoveWindow(10, 10, width, 100);
        EXPECT_EQ(split.splitter.GetPaneRect(0).Width(), tree);
        EXPECT_EQ(split.splitter.GetPaneRect(1).Width(), frame);
    }

    struct Case {
        int a, b, c, scaled;
    };
    // Each case is a * b / c, rounded. The expected values fit adding half of c and then cutting
    // towards zero: (1 + 1) / 2 is 1, while (-4915200 + 300) / 600 is -8191.5 and becomes -8191. A
    // negative exact quotient of -8192 thus comes out one higher.
    const Case cases[] = {{150, 32768, 600, 8192}, {1, 1, 2, 1}, {-150, 32768, 600, -8191}, {450, 600, 600, 450}};
    for (const Case& c : cases)
        EXPECT_EQ(CVARDOTreePropSheetSplitter::ScaleRounded(c.a, c.b, c.c), c.scaled) << c.a << " " << c.c;
}

TEST(TreePropSheetSplitter, StackedPanesShareTheHeightAndAPaneMadeByTheSplitterIsItsChild) {
    uitest::TestProgram program;
    CWnd host;
    ASSERT_TRUE(
        host.CreateEx(0, AfxRegisterWndClass(0), "Splitter", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 320), nullptr, 0));
    // Three panes without the side by side style are stacked. Here a single minimum of 20 is given
    // instead of an array, and the bars are 4 high.
    CVARDOTreePropSheetSplitter splitter(3, 0, 20, 4);
    // With no sizes set, the panes share 32768 equally. A third is 10922.67, so two panes round up
    // to 10923 and the last gets 32768 - 21846 = 10922, which keeps the sum exact.
    EXPECT_EQ(splitter.GetPaneWeight(0), 10923);
    EXPECT_EQ(splitter.GetPaneWeight(1), 10923);
    EXPECT_EQ(splitter.GetPaneWeight(2), 10922) << "the last pane takes the rest";
    // The height of 308 is three panes of 100 and two bars of 4.
    ASSERT_TRUE(splitter.Create(&host, CRect(0, 0, 200, 308), 7));
    std::array<CStatic, 3> panes;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(splitter.CreatePane(i, &panes[static_cast<std::size_t>(i)], 0, 0, "Static"));
    EXPECT_EQ(panes[1].GetParent(), &splitter);
    // Control ids count up from kFirstPaneId in pane order, so a pane can be found by its index.
    EXPECT_EQ(panes[1].GetDlgCtrlID(), static_cast<int>(CVARDOTreePropSheetSplitter::kFirstPaneId) + 1);
    for (int i = 0; i < 3; ++i) {
        CRect rect;
        panes[static_cast<std::size_t>(i)].GetWindowRect(&rect);
        host.ScreenToClient(&rect);
        // Each pane starts one pane and one bar below the last, at 0, 104 and 208, and the third
        // ends at 308, the splitter's full height.
        EXPECT_EQ(rect, CRect(0, i * 104, 200, i * 104 + 100)) << i;
    }
    host.DestroyWindow();
}

TEST(TreePropSheetEx, AWiderSheetWidensTheFrameAndThePageWhileTheTreeKeepsItsWidth) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    ExSheet shown;
    EXPECT_TRUE(shown.sheet.GetStyle() & WS_THICKFRAME) << "a sizing frame";
    EXPECT_FALSE(shown.sheet.GetStyle() & DS_MODALFRAME);
    // The sizing frame is part of the window style chosen at creation, so a change of mind after
    // that must be refused, not half applied.
    EXPECT_FALSE(shown.sheet.SetResizable(false)) << "refused once the window exists";
    CVARDOTreePropSheetSplitter* splitter = shown.sheet.GetSplitter();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->GetDlgCtrlID(), static_cast<int>(CVARDOTreePropSheetSplitter::kFirstPaneId));
    EXPECT_EQ(splitter->GetPane(0), shown.sheet.GetPageTree());
    EXPECT_EQ(splitter->GetPane(1), shown.sheet.GetPageFrame()->GetFrameWindow());
    CWnd* tree = shown.sheet.GetPageTree();
    CWnd* frame = shown.sheet.GetPageFrame()->GetFrameWindow();
    CWnd* ok = shown.sheet.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    // Everything is measured before the resize, because the checks that follow compare differences
    // and not fixed positions, which depend on the font and the template.
    const CRect treeBefore = shown.RectOf(tree);
    const CRect frameBefore = shown.RectOf(frame);
    const CRect pageBefore = shown.RectOf(shown.sheet.GetActivePage());
    const CRect okBefore = shown.RectOf(ok);
    EXPECT_EQ(treeBefore.Width(), 145) << "the tree's width less the spacing";
    uitest::Shot(shown.sheet.m_hWnd, "CVARDOTreePropSheetEx");

    shown.Widen(100);
    // The tree's whole rectangle is compared, not just its width, so a tree that moved would fail
    // too. All of the 100 extra pixels must go to the frame and its page.
    EXPECT_EQ(shown.RectOf(tree), treeBefore);
    EXPECT_EQ(shown.RectOf(frame).Width(), frameBefore.Width() + 100);
    EXPECT_EQ(shown.RectOf(shown.sheet.GetActivePage()).Width(), pageBefore.Width() + 100);
    // Only the width grows, so a button tied to the bottom-right corner moves by 100 across and by
    // nothing down.
    CRect okMoved = okBefore;
    okMoved.OffsetRect(100, 0);
    EXPECT_EQ(shown.RectOf(ok), okMoved) << "the buttons keep to the bottom-right corner";
    uitest::Shot(shown.sheet.m_hWnd, "CVARDOTreePropSheetEx-wider");
    EXPECT_FALSE(shown.sheet.SetPageTreeWidth(-1));
    EXPECT_TRUE(shown.sheet.SetPageTreeWidth(200)) << "a resizable sheet takes a new width at any time";
    EXPECT_EQ(shown.RectOf(tree).Width(), 200);
    // A new tree width only moves the bar: what the tree gains the frame loses. The total stays
    // the widened one, the two old widths plus 100.
    EXPECT_EQ(shown.RectOf(tree).Width() + shown.RectOf(frame).Width(), treeBefore.Width() + frameBefore.Width() + 100);

    // The least size leaves both panes their minimum beside the bar.
    shown.sheet.SetMinimumSize(CSize(100, 100));
    // The structure starts at zero and the message is sent by hand, so a limit found in it
    // afterwards was written by the sheet's handling of the message.
    MINMAXINFO limits{};
    shown.sheet.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_GE(limits.ptMinTrackSize.x, 255);
    EXPECT_EQ(limits.ptMinTrackSize.y, 100);

    CVARDOTreePropSheetResizableLibHook* hook = shown.sheet.GetResizableHook();
    ASSERT_NE(hook, nullptr);
    CRect client;
    shown.sheet.GetClientRect(&client);
    // WM_SIZE carries the height in the high word and the width in the low word. The present size
    // is sent both times, so the grip can react only to the maximised or restored state.
    const auto size = static_cast<LPARAM>((client.Height() << 16) | client.Width());
    shown.sheet.SendMessage(WM_SIZE, SIZE_MAXIMIZED, size);
    EXPECT_FALSE(hook->IsGripVisible()) << "a maximised sheet shows no grip";
    shown.sheet.SendMessage(WM_SIZE, SIZE_RESTORED, size);
    EXPECT_TRUE(hook->IsGripVisible());
}

TEST(TreePropSheetEx, WithoutAMinimumTheOpeningSizeIsTheLeastAndTheSavedPageComesBack) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    {
        // The inner block ends the first sheet's life before the profile is read, while the test
        // program, and with it the application object, lives on for the second sheet.
        ExSheet shown;
        CRect opened;
        shown.sheet.GetWindowRect(&opened);
        MINMAXINFO limits{};
        shown.sheet.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        EXPECT_EQ(limits.ptMinTrackSize.x, opened.Width());
        shown.sheet.GetResizableHook()->EnableSaveRestore(kExSheetSection, FALSE, TRUE);
        // The page is enabled before it is made active. The assertion then ends the test here if
        // the page did not change, since the saved value would prove nothing.
        shown.sheet.EnablePage(shown.pages[2].get(), true);
        ASSERT_TRUE(shown.sheet.SetActivePage(2));
    }
    // The default of -1 cannot be mistaken for a page, so a missing entry fails clearly. The
    // result is unsigned, hence 2u.
    EXPECT_EQ(AfxGetApp()->GetProfileInt(kExSheetSection, CVARDOResizableSheetHook::kActivePageEntry, -1), 2u);
    ExSheet reopened;
    // The sheet's window already exists at this point, so the call itself has to restore the page;
    // the index is checked straight after it.
    reopened.sheet.GetResizableHook()->EnableSaveRestore(kExSheetSection, FALSE, TRUE);
    EXPECT_EQ(reopened.sheet.GetActiveIndex(), 2);
}

TEST(TreePropSheetEx, AsAChildItHasNoSizingFrameAndAnImmovableBarWhenAsked) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_BTNFACE)), "Assistent",
                              WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(0, 0, 760, 460), nullptr, 0));
    {
        // The block makes sure the child sheet is gone before its host window is destroyed below.
        ExSheet child(&host);
        EXPECT_FALSE(child.sheet.GetStyle() & WS_THICKFRAME);
        child.sheet.SetSplitterDraggable(false);
        ASSERT_NE(child.sheet.GetSplitter(), nullptr);
        EXPECT_FALSE(child.sheet.GetSplitter()->IsDraggable());
        EXPECT_EQ(child.sheet.GetPageTreeItemText(1), "x");
        uitest::Shot(host.m_hWnd, "CVARDOTreePropSheetEx-child");
    }
    host.DestroyWindow();
}

// A window that counts the context-menu requests its children pass up.
class MenuHost : public CWnd {
public:
    // Reset before each case, as the same host serves all of them.
    int menus = 0;

protected:
    // A child window's default handling of WM_CONTEXTMENU sends it on to the parent, so a count
    // here means the sheet let the message through. Returning 0 ends its way up.
    LRESULT OnContextMenu(WPARAM, LPARAM) {
        ++menus;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuHost, CWnd)
ON_MESSAGE(WM_CONTEXTMENU, OnContextMenu)
END_MESSAGE_MAP()

// A page that counts the help requests it gets.
class HelpPage : public CPropertyPage {
public:
    HelpPage() : CPropertyPage(IDD_TEST_PAGE) {}
    int helps = 0;

protected:
    LRESULT OnHelp(WPARAM, LPARAM) {
        ++helps;
        // The sheet is expected to hand this value back as its own result of WM_HELP, which the
        // test checks beside the count.
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpPage, CPropertyPage)
ON_MESSAGE(WM_HELP, OnHelp)
END_MESSAGE_MAP()

TEST(TreePropSheetEx, ContextMenusPassOnByModeAndHelpGoesToTheActivePage) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    MenuHost host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "Assistent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 760, 460),
                              nullptr, 0));
    // Declared before the sheet, the page outlives it, as the sheet works with a pointer to it.
    HelpPage page;
    CVARDOTreePropSheetEx sheet("Assistent");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.SetTreeMode(true, true, false));
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(sheet.GetContextMenuMode(), CVARDOTreePropSheetEx::kContextMenuNotOverTreeOrFrame);
    CRect tree, whole;
    sheet.GetPageTree()->GetWindowRect(&tree);
    sheet.GetWindowRect(&whole);
    // The message takes screen coordinates, x in the low word and y in the high word, which is why
    // the rectangles above are not converted.
    const auto at = [](CPoint point) { return static_cast<LPARAM>(MAKELONG(point.x, point.y)); };
    struct Case {
        int mode;
        CPoint point;
        int passed;
    };
    // The same point over the tree is tried in two modes and the same corner in two others, so the
    // mode alone decides. The corner, 2 pixels in from the bottom right, belongs to neither the
    // tree nor the frame.
    const Case cases[] = {
        {CVARDOTreePropSheetEx::kContextMenuDefault, tree.CenterPoint(), 1},
        {CVARDOTreePropSheetEx::kContextMenuNotOverTreeOrFrame, tree.CenterPoint(), 0},
        {CVARDOTreePropSheetEx::kContextMenuNotOverTreeOrFrame, CPoint(whole.right - 2, whole.bottom - 2), 1},
        {CVARDOTreePropSheetEx::kContextMenuNone, CPoint(whole.right - 2, whole.bottom - 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        host.menus = 0;
        sheet.SetContextMenuMode(c.mode);
        sheet.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(sheet.m_hWnd), at(c.point));
        EXPECT_EQ(host.menus, c.passed);
    }
    EXPECT_EQ(sheet.SendMessage(WM_HELP, 0, 0), TRUE);
    EXPECT_EQ(page.helps, 1);
    sheet.DestroyWindow();
    host.DestroyWindow();
}

// A strip of 16 × 16 images of the given colours.
void FillImages(CImageList& images, std::initializer_list<COLORREF> colours) {
    // The assertions below leave only this function when they fail, not the test that called it;
    // the caller would go on with an empty list.
    const int count = static_cast<int>(colours.size());
    std::vector<DWORD> bits(static_cast<std::size_t>(16 * 16 * count));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16 * count; ++x) {
            // One row runs through all the images, so x / 16 picks the image: x = 20 lies in the
            // second.
            const COLORREF colour = *(colours.begin() + x / 16);
            // A COLORREF keeps red in its lowest byte, while a 32 bit bitmap pixel has blue there,
            // so red and blue change places. RGB(200, 0, 0) becomes 0xFFC80000, with full alpha on
            // top.
            bits[static_cast<std::size_t>(y * 16 * count + x)] =
                0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        }
    CBitmap strip;
    ASSERT_TRUE(strip.CreateBitmap(16 * count, 16, 1, 32, bits.data()));
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 0, 1));
    // The strip is added as one bitmap, and the list cuts it into images of its own width of 16.
    images.Add(&strip, CLR_NONE);
}

TEST(TreePropSheetEx, PagesShowTheirIconsFoldersAndOtherPagesTheDefaultImagesAndTheCaptionTheItemsIcon) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    CImageList defaults;
    FillImages(defaults, {RGB(200, 0, 0), RGB(0, 0, 200)});
    CImageList one;
    FillImages(one, {RGB(0, 160, 0)});
    CImageList icons;
    FillImages(icons, {RGB(0, 160, 0)});

    RecordingOwner owner;
    std::array<std::unique_ptr<CPropertyPage>, 5> pages;
    CVARDOTreePropSheetEx sheet("Assistent");
    // The titles build the tree: "::" separates levels. B is a page with a child x, while C has no
    // page of its own and exists only as the folder above y.
    const char* titles[] = {"A", "B", "B::x", "C::y", "D"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = std::make_unique<CPropertyPage>(IDD_TEST_PAGE);
        // Without this flag the title pointer is ignored and the page takes its title from the
        // dialog template.
        pages[i]->m_psp.dwFlags |= PSP_USETITLE;
        pages[i]->m_psp.pszTitle = titles[i];
        sheet.AddPage(pages[i].get());
    }
    EXPECT_FALSE(sheet.SetDefaultTreeImages(one)) << "exactly two images";
    EXPECT_FALSE(sheet.SetDefaultTreeImages(9999, 16, CLR_NONE)) << "no such bitmap";
    ASSERT_TRUE(sheet.SetDefaultTreeImages(defaults));
    // Icons and default images are set before Create, so that the tree already has them when it is
    // filled.
    ASSERT_TRUE(CVARDOTreePropSheetBase::SetPageIcon(pages[0].get(), icons, 0));
    EXPECT_TRUE(pages[0]->m_psp.dwFlags & PSP_USEHICON);
    EXPECT_FALSE(CVARDOTreePropSheetBase::SetPageIcon(pages[1].get(), icons, 5)) << "no such image";
    ASSERT_TRUE(sheet.SetTreeMode(true, true, true));
    sheet.SetSkipItemsWithoutPage(true);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));

    CTreeCtrl* tree = sheet.GetPageTree();
    CImageList* images = tree->GetImageList(TVSIL_NORMAL);
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->GetImageCount(), 3) << "the page's icon, the folder, the default page image";
    const auto imageOf = [&](HTREEITEM item) {
        int image = -1, selected = -1;
        tree->GetItemImage(item, image, selected);
        return image;
    };
    // The top level runs A, B, C, D; x hangs below B and y below C.
    const HTREEITEM a = tree->GetRootItem();
    const HTREEITEM b = tree->GetNextSiblingItem(a);
    const HTREEITEM x = tree->GetChildItem(b);
    const HTREEITEM c = tree->GetNextSiblingItem(b);
    const HTREEITEM y = tree->GetChildItem(c);
    EXPECT_EQ(imageOf(a), 0) << "the page's own icon";
    EXPECT_EQ(imageOf(c), 1) << "the folder image";
    for (const HTREEITEM page : {b, x, y, tree->GetNextSiblingItem(c)})
        EXPECT_EQ(imageOf(page), 2) << "the default page image";
    const auto centre = [&](int image) {
        // ExtractIcon makes a new icon that the caller owns, so it is destroyed once the picture
        // has been taken from it.
        HICON icon = images->ExtractIcon(image);
        const QImage picture = afxwin::IconOf(icon).pixmap(16, 16).toImage();
        ::DestroyIcon(icon);
        // The middle pixel avoids the edges, and the mask drops the alpha byte so that plain
        // colours can be compared.
        return picture.pixelColor(8, 8).rgb() & 0xFFFFFFu;
    };
    EXPECT_EQ(centre(0), 0x00A000u);
    EXPECT_EQ(centre(1), 0xC80000u);
    EXPECT_EQ(centre(2), 0x0000C8u);

    HICON caption = nullptr;
    EXPECT_EQ(sheet.GetPageFrame()->GetCaptionText(&caption), "A");
    EXPECT_NE(caption, nullptr) << "the selected item's icon in the caption";

    // Left and Right: Right opens a closed item, then goes down to its first page; Left goes up
    // to the nearest item with a page, then closes it.
    for (auto& page : pages)
        sheet.EnablePage(page.get(), true);
    // B has to be closed first, or the first Right would go straight down to x instead of opening
    // the item.
    tree->Expand(b, TVE_COLLAPSE);
    tree->SelectItem(b);
    tree->SetFocus();
    uitest::Press(Qt::Key_Right, tree->m_hWnd);
    EXPECT_TRUE(tree->GetItemState(b, TVIS_EXPANDED));
    EXPECT_EQ(tree->GetSelectedItem(), b);
    uitest::Press(Qt::Key_Right, tree->m_hWnd);
    EXPECT_EQ(tree->GetSelectedItem(), x);
    // Indices follow the order in which the pages were added, so x is 2 and B is 1, whatever their
    // depth in the tree.
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    uitest::Press(Qt::Key_Left, tree->m_hWnd);
    EXPECT_EQ(tree->GetSelectedItem(), b);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    CRect pageRect, treeRect;
    sheet.GetActivePage()->GetWindowRect(&pageRect);
    tree->GetWindowRect(&treeRect);
    EXPECT_GE(pageRect.left, treeRect.right) << "a page first shown late goes beside the tree too";
    uitest::Press(Qt::Key_Left, tree->m_hWnd);
    EXPECT_FALSE(tree->GetItemState(b, TVIS_EXPANDED));
    EXPECT_EQ(tree->GetSelectedItem(), b);
    uitest::Shot(sheet.m_hWnd, "CVARDOTreePropSheetEx-images");

    // The sheet goes first, so that the page's icon is not destroyed while the sheet still shows
    // it.
    sheet.DestroyWindow();
    EXPECT_TRUE(CVARDOTreePropSheetBase::DestroyPageIcon(pages[0].get()));
    EXPECT_FALSE(pages[0]->m_psp.dwFlags & PSP_USEHICON);
    EXPECT_FALSE(CVARDOTreePropSheetBase::DestroyPageIcon(pages[0].get())) << "nothing left to destroy";
}

TEST(TreePropSheetEx, WithoutCaptionsTheTreeAndTheFrameStartAtTheTopAndTheSheetLosesTheBand) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    // Builds the same one-page sheet with or without captions and hands back the screen
    // rectangles, since the windows are gone when it returns.
    const auto open = [](bool captions, CRect& tree, CRect& frame, CRect& sheetRect) {
        CPropertyPage page(IDD_TEST_PAGE);
        CVARDOTreePropSheetBase sheet("Assistent");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.SetTreeMode(true, captions, false));
        ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
        sheet.GetPageTree()->GetWindowRect(&tree);
        sheet.GetPageFrame()->GetFrameWindow()->GetWindowRect(&frame);
        sheet.GetWindowRect(&sheetRect);
        if (!captions)
            uitest::Shot(sheet.m_hWnd, "CVARDOTreePropSheetBase-nocaption");
        sheet.DestroyWindow();
    };
    CRect tree, frame, sheet, treeWith, frameWith, sheetWith;
    open(false, tree, frame, sheet);
    open(true, treeWith, frameWith, sheetWith);
    EXPECT_EQ(tree.top, frame.top);
    EXPECT_EQ(tree.bottom, frame.bottom);
    // The frame must shrink by exactly what the sheet loses. If the band were 20 high, a sheet
    // going from 400 to 380 would go with a frame going from 300 to 280.
    EXPECT_EQ(frame.Height(), frameWith.Height() - (sheetWith.Height() - sheet.Height())) << "the band's height";
    EXPECT_LT(sheet.Height(), sheetWith.Height());
}

// The darkest pixel of an item's text, as the tree shows it.
int DarkestIn(CTreeCtrl* tree, HTREEITEM item) {
    CRect rect;
    // TRUE asks for the text's rectangle alone, so that neither the item's image nor the lines
    // beside it can supply the darkest pixel.
    tree->GetItemRect(item, &rect, TRUE);
    const QImage shown = WidgetOf(tree->m_hWnd)->grab().toImage();
    // Smoothed letters have many shades, so the minimum stands for the text colour. It starts at
    // white, and an empty rectangle gives 255.
    int darkest = 255;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    return darkest;
}

TEST(TreePropSheetEx, DisabledPagesShowGreyInTheTree) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    ExSheet shown;
    CTreeCtrl* tree = shown.sheet.GetPageTree();
    const HTREEITEM a = tree->GetRootItem();
    const HTREEITEM c = tree->GetNextSiblingItem(tree->GetNextSiblingItem(a));
    tree->SelectItem(tree->GetNextSiblingItem(a)); // the folder: no item with a page is highlighted
    // The system's grey is reduced to one brightness by the same function that DarkestIn uses, so
    // the two can be compared.
    const int grey = qGray(GetRValue(::GetSysColor(COLOR_GRAYTEXT)), GetGValue(::GetSysColor(COLOR_GRAYTEXT)),
                           GetBValue(::GetSysColor(COLOR_GRAYTEXT)));
    // The margins leave room for smoothing. With a grey of 109, enabled text must be darker than
    // 69 and disabled text no darker than 101.
    EXPECT_LT(DarkestIn(tree, a), grey - 40) << "an enabled page in the window text";
    EXPECT_GE(DarkestIn(tree, c), grey - 8) << "a disabled page in grey";
    // The page at index 3 is the one behind item c. The tree is grabbed again after this, so the
    // new colour must show without any change of selection.
    shown.sheet.EnablePage(shown.pages[3].get(), true);
    EXPECT_LT(DarkestIn(tree, c), grey - 40) << "enabled, it is drawn as the others";
}

} // namespace
