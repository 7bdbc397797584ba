// The program's pictures and tool bar texts as its resources hold them: every bitmap, icon and
// cursor is there at the size its tool bar or its user takes and shows a picture, not one flat
// colour; every tool bar button has a prompt and a tooltip, and a bar in a pane's frame shows the
// tooltip on hover and the prompt on the main window's message line.
#include "app/ui/Resource.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CStatusBar.h"
#include "afxwin/docview/CToolBar.h"
#include "afxwin/resource/ImageResources.h"
#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "../framework/UiTestProgram.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The program's resource table, which the windowed library carries.
extern "C" const win::ResourceTable* const win_resource_table;

namespace {

// The place of the program tool bar's folder tabs: a button slot the tab control covers, no command.
constexpr UINT kFolderTabPlace = ID_VARDO_FOLDER_TAB_PLACE;

std::vector<win::ResourceEntry> EntriesOf(LPCSTR type) {
    std::vector<win::ResourceEntry> entries;
    const auto kind = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(type));
    for (std::size_t i = 0; i < win_resource_table->count; ++i)
        if (win_resource_table->entries[i].type == kind)
            entries.push_back(win_resource_table->entries[i]);
    return entries;
}

QImage Decoded(const win::ResourceEntry& entry) {
    const auto* image = static_cast<const afxwin::ImageResource*>(entry.data);
    QImage decoded;
    decoded.loadFromData(image->data, static_cast<int>(image->size), image->format);
    return decoded;
}

bool OneFlatColour(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) != pixels.pixel(0, 0))
                return false;
    return true;
}

// The strip of a tool bar: one image of the bar's size a button.
std::map<UINT, QSize> ToolBarStripSizes() {
    std::map<UINT, QSize> sizes;
    for (const win::ResourceEntry& entry : EntriesOf(RT_TOOLBAR)) {
        const auto* bar = static_cast<const afxwin::ToolbarResource*>(entry.data);
        int buttons = 0;
        for (std::size_t i = 0; i < bar->count; ++i)
            buttons += bar->buttons[i] != 0 ? 1 : 0;
        sizes[entry.id] = QSize(buttons * bar->width, bar->height);
    }
    return sizes;
}

// The sizes the windows take the other bitmaps in: image lists of so many images of a width,
// pictures of dialogs, animation strips.
const std::map<UINT, QSize> kBitmapSizes = {
    {IDB_VARDO_ENTRY_DRAG_IMAGES, {40 * 19, 19}},
    {IDB_VARDO_VE24_ENTRY_DRAG_IMAGES, {4 * 19, 19}},
    {IDB_VARDO_TREE, {27 * 16, 16}},
    {IDB_VARDO_TREE_TBQ, {27 * 16, 16}},
    {IDB_VARDO_OPC_TREE, {21 * 16, 16}},
    {IDB_VARDO_HEADER_CHECKS, {4 * 16, 16}},
    {IDR_VARDO_OPC_ANIMATION, {5 * 30, 30}},
    {IDB_VARDO_ASSISTANT_NEW_WORKSPACE, {24, 24}},
    {IDB_VARDO_ASSISTANT_OPEN_WORKSPACE, {24, 24}},
    {IDB_DEF_READ_TEMP, {20, 18}},
    {IDB_DEF_MODBUSTCP, {20, 18}},
    {IDB_DEF_CALCULATOR_EXT, {20, 18}},
};

// Icons are 16 x 16 but for the editions' pictures of the about box.
const std::map<UINT, QSize> kLargeIcons = {
    {IDI_VARDO_EDITION_TBQ, {32, 32}}, {IDI_VARDO_EDITION_LBQ, {32, 32}}, {IDI_VARDO_EDITION_VTM, {32, 32}}};

struct PictureKind {
    LPCSTR type;
    const char* name;
};
const PictureKind kPictureKinds[] = {{RT_BITMAP, "bitmap"}, {RT_ICON, "icon"}, {RT_CURSOR, "cursor"}};

QSize ExpectedSize(LPCSTR type, UINT id, const std::map<UINT, QSize>& strips) {
    if (type == RT_CURSOR)
        return {32, 32};
    if (type == RT_ICON)
        return kLargeIcons.count(id) != 0 ? kLargeIcons.at(id) : QSize(16, 16);
    if (strips.count(id) != 0)
        return strips.at(id);
    return kBitmapSizes.count(id) != 0 ? kBitmapSizes.at(id) : QSize();
}

TEST(PictureResourcesTest, EveryBitmapIconAndCursorIsThereAtItsSizeAndShowsAPicture) {
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    const std::map<UINT, QSize> strips = ToolBarStripSizes();
    for (const PictureKind& kind : kPictureKinds) {
        const std::vector<win::ResourceEntry> entries = EntriesOf(kind.type);
        EXPECT_FALSE(entries.empty()) << kind.name;
        for (const win::ResourceEntry& entry : entries) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(entry.id));
            const QImage picture = Decoded(entry);
            ASSERT_FALSE(picture.isNull());
            EXPECT_FALSE(OneFlatColour(picture));
            const QSize expected = ExpectedSize(kind.type, entry.id, strips);
            if (expected.isValid())
                EXPECT_EQ(picture.size(), expected);
        }
    }
    // Every tool bar has its strip.
    for (const auto& [id, size] : strips)
        EXPECT_NE(afxwin::LoadResourceImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), RT_BITMAP).size(), QSize())
            << "tool bar " << id;
}

TEST(PictureResourcesTest, TheNewTabIconsAndTheCrossHairExistTheCrossHairWithItsHotSpotInTheMiddle) {
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    for (UINT icon : {IDI_VARDO_CONFIGURATION_TAB, IDI_VARDO_CONFIGURATION_TAB_TROVIBOX, IDI_VARDO_CALIBRATION_TAB}) {
        HICON loaded = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(icon));
        EXPECT_NE(loaded, nullptr) << icon;
        ::DestroyIcon(loaded);
    }
    HCURSOR crossHair = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_VARDO_CROSS_HAIR));
    ASSERT_NE(crossHair, nullptr);
    const QCursor cursor = afxwin::CursorOf(crossHair);
    EXPECT_EQ(cursor.hotSpot(), QPoint(15, 15));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    ::DestroyCursor(crossHair);
}

TEST(PictureResourcesTest, EveryToolBarButtonHasItsPromptAndTooltip) {
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    const std::vector<win::ResourceEntry> bars = EntriesOf(RT_TOOLBAR);
    EXPECT_GE(bars.size(), 8u);
    for (const win::ResourceEntry& entry : bars) {
        const auto* bar = static_cast<const afxwin::ToolbarResource*>(entry.data);
        for (std::size_t i = 0; i < bar->count; ++i) {
            const UINT id = bar->buttons[i];
            if (id == 0 || id == kFolderTabPlace)
                continue;
            CString text;
            EXPECT_TRUE(text.LoadString(id)) << "tool bar " << entry.id << " button " << id;
            const int lineBreak = text.Find('\n');
            EXPECT_GT(lineBreak, 0) << "tool bar " << entry.id << " button " << id << ": no prompt";
            EXPECT_LT(lineBreak, text.GetLength() - 1) << "tool bar " << entry.id << " button " << id << ": no tooltip";
        }
    }
}

// The main window's place for a pane: a frame with the message line, and inside it a pane's frame
// with its tool bar, as the left pane holds the network tree's.
class PaneToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(outer->Create(nullptr, "Hauptfenster", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 300)));
        ASSERT_TRUE(statusBar.Create(outer));
        const UINT indicators[] = {ID_SEPARATOR};
        ASSERT_TRUE(statusBar.SetIndicators(indicators, 1));
        ASSERT_TRUE(inner->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), outer));
        ASSERT_TRUE(
            toolBar.CreateEx(inner, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
        ASSERT_TRUE(toolBar.LoadToolBar(IDR_VARDO_NETWORK_TOOLBAR));
        outer->ShowWindow(SW_SHOW);
        outer->RecalcLayout();
        inner->RecalcLayout();
    }
    void TearDown() override { outer->DestroyWindow(); }

    QToolButton* Button(int index) {
        CRect item;
        toolBar.GetItemRect(index, &item);
        QWidget* bar = afxwin::testing::ClientWidgetOf(toolBar.m_hWnd);
        return qobject_cast<QToolButton*>(bar->childAt(item.CenterPoint().x, item.CenterPoint().y));
    }

    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    CFrameWnd* outer = new CFrameWnd; // both delete themselves with their windows
    CFrameWnd* inner = new CFrameWnd;
    CStatusBar statusBar;
    CToolBar toolBar;
};

TEST_F(PaneToolBarTest, HoverShowsTheTooltipAndThePromptOnTheMainWindowsMessageLine) {
    const int index = toolBar.CommandToIndex(ID_VARDO_NEW_BUILDING);
    ASSERT_GE(index, 0);
    QToolButton* button = Button(index);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QString::fromUtf8("Neues Gebäude"));

    QTest::mouseMove(button, button->rect().center());
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return statusBar.GetPaneText(0) == "Neues Geb\xE4ude"; }, 2000))
        << static_cast<const char*>(statusBar.GetPaneText(0));
    QHelpEvent help(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QCoreApplication::sendEvent(button, &help);
    EXPECT_TRUE(afxwin::testing::RunUntil([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Neues Gebäude"));
}

// How much a button as it is painted stands out from a plain light ground: its pixels' colour
// and darkness, summed. A greyed glyph has less of both.
long long Ink(QWidget* button) {
    const QImage picture = button->grab().toImage();
    long long sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour(picture.pixel(x, y));
            sum += colour.hsvSaturation() + 255 - colour.value();
        }
    return sum;
}

// Every tool bar of the program in one window, its first command's button disabled, kept as a picture for a
// look: a disabled button shows its glyph greyed, the others in their colours.
TEST(PictureResourcesTest, EveryToolBarShowsItsGlyphsAndADisabledButtonGreyed) {
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "Symbolleisten", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 420)));
    std::vector<std::unique_ptr<CToolBar>> bars;
    for (const win::ResourceEntry& entry : EntriesOf(RT_TOOLBAR)) {
        bars.push_back(std::make_unique<CToolBar>());
        ASSERT_TRUE(bars.back()->CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS,
                                          CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR + static_cast<UINT>(bars.size())));
        ASSERT_TRUE(bars.back()->LoadToolBar(entry.id));
    }
    frame->ShowWindow(SW_SHOW);
    frame->RecalcLayout();
    for (const std::unique_ptr<CToolBar>& bar : bars) {
        int first = 0;
        while ((bar->GetButtonStyle(first) & TBBS_SEPARATOR) || bar->GetItemID(first) == kFolderTabPlace)
            ++first;
        const UINT id = bar->GetItemID(first);
        CRect item;
        bar->GetItemRect(first, &item);
        QWidget* button =
            afxwin::testing::ClientWidgetOf(bar->m_hWnd)->childAt(item.CenterPoint().x, item.CenterPoint().y);
        ASSERT_NE(button, nullptr) << id;
        const long long enabled = Ink(button);
        bar->SetButtonStyle(first, bar->GetButtonStyle(first) | TBBS_DISABLED);
        QCoreApplication::processEvents();
        EXPECT_LT(Ink(button), enabled) << "button " << id << " does not look disabled";
    }
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "tool-bars").empty());
    frame->DestroyWindow();
}

} // namespace
