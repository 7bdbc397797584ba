// The animated GIF window on GIF streams written for the tests (gif/make_gifs.py, and streams
// broken on purpose here): the frames, delays and places it reads, what it refuses, the timing of
// the frames on the fast clock, what it shows, Escape, and its host's Start, Stop, Kill and the
// Escape forwarding to the dialog or view that owns it. The same streams come as "GIF" resources
// of the tests' resource module, as the program carries its animations.
#include "WrapperTestResource.h"

#include "app/ui/controls/CVARDOGifAnimation.h"
#include "app/ui/controls/CVARDOGifThread.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/dialogs/connection/CVARDOSearchTroviBoxDlg.h"

#include "AppTestSupport.h"
#include "afxwin/testing/WindowTesting.h"
#include "win/Clock.h"
#include "win/ResourceBytes.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An id of no picture of this program (428 and the others are the splash pictures).
constexpr WORD kNoPicture = 4281;

using Bytes = std::vector<unsigned char>;

Bytes Fixture(const std::string& name) {
    std::ifstream in(std::string(ZUK_GIF_FIXTURES) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads `bytes` through a movable memory block, as the resource path does.
BOOL LoadBytes(CVARDOGifAnimation& animation, const Bytes& bytes) {
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
    void* at = ::GlobalLock(block);
    std::copy(bytes.begin(), bytes.end(), static_cast<unsigned char*>(at));
    ::GlobalUnlock(block);
    const BOOL loaded = animation.Load(block, static_cast<DWORD>(bytes.size()));
    ::GlobalFree(block);
    return loaded;
}

// The tests' resource module as the current resource module while the object lives.
class ResourceModule {
public:
    ResourceModule() : m_module(LoadLibrary("VARDOUiWrapperTemplates")), m_previous(AfxGetResourceHandle()) {
        EXPECT_NE(m_module, nullptr);
        AfxSetResourceHandle(m_module);
    }
    ~ResourceModule() {
        AfxSetResourceHandle(m_previous);
        FreeLibrary(m_module);
    }
    HINSTANCE Handle() const { return m_module; }

private:
    HINSTANCE m_module;
    HINSTANCE m_previous;
};

// The animation shows at the picture's size, centred over its owner.
void ExpectShownCentred(CWnd& animation, CWnd& owner, CSize size) {
    EXPECT_TRUE(::IsWindowVisible(animation.m_hWnd));
    CRect shown, over;
    animation.GetWindowRect(&shown);
    owner.GetWindowRect(&over);
    EXPECT_EQ(shown.Size(), size);
    EXPECT_EQ(shown.CenterPoint(), over.CenterPoint());
}

// Pumps until `done` or `ms` of real time have passed.
bool PumpUntil(const std::function<bool()>& done, int ms = 3000) {
    return QTest::qWaitFor(done, ms);
}

class GifAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_owner.CreateEx(0, "STATIC", "Besitzer", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr);
        m_animation = new CVARDOGifAnimation; // frees itself with its window
        ASSERT_TRUE(m_animation->Create(&m_owner));
    }
    void TearDown() override {
        if (m_animation != nullptr)
            m_animation->DestroyWindow();
        m_owner.DestroyWindow();
        win::Clock::SetScale(1.0);
    }
    QImage Shown() { return afxwin::testing::WidgetOf(m_animation->m_hWnd)->grab().toImage(); }

    CWnd m_owner;
    CVARDOGifAnimation* m_animation = nullptr;
};

TEST_F(GifAnimationTest, AOneFrameGif87aShowsCentredOverItsOwnerAndStaysUntilStopped) {
    ASSERT_TRUE(LoadBytes(*m_animation, Fixture("one_frame_87a.gif")));
    ASSERT_EQ(m_animation->GetFrameCount(), 1);
    const auto* frame = m_animation->GetFrame(0);
    EXPECT_EQ(frame->delay, CVARDOGifAnimation::kNoDelay);
    EXPECT_EQ(frame->size.cx, 8);
    EXPECT_EQ(frame->size.cy, 6);
    EXPECT_FALSE(::IsWindowVisible(m_animation->m_hWnd));
    ASSERT_TRUE(m_animation->Draw());
    ExpectShownCentred(*m_animation, m_owner, CSize(8, 6));
    // No frame follows: it stays a second of real time, on a clock ten times as fast.
    win::Clock::SetScale(10.0);
    QTest::qWait(1000);
    EXPECT_TRUE(m_animation->IsDrawing());
    EXPECT_EQ(m_animation->GetCurrentFrame(), 0);
    EXPECT_EQ(QColor(Shown().pixel(3, 3)), QColor(0, 0, 255));
    m_animation->Stop();
    EXPECT_FALSE(::IsWindowVisible(m_animation->m_hWnd));
    CRect stopped;
    m_animation->GetWindowRect(&stopped);
    EXPECT_EQ(stopped.Size(), CSize(0, 0));
    EXPECT_TRUE(m_animation->IsLoaded());
}

TEST_F(GifAnimationTest, AGif89aWithLoopingAndCommentsGivesEveryFrameInItsPlace) {
    ASSERT_TRUE(LoadBytes(*m_animation, Fixture("animated_89a.gif")));
    EXPECT_EQ(m_animation->GetWidth(), 16);
    EXPECT_EQ(m_animation->GetHeight(), 12);
    ASSERT_EQ(m_animation->GetFrameCount(), 3); // the comments and the application block are none
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_animation->GetFrame(i)->delay, 10u) << i;
    const auto* third = m_animation->GetFrame(2);
    EXPECT_EQ(third->position.x, 5);
    EXPECT_EQ(third->position.y, 3);
    EXPECT_EQ(third->size.cx, 6);
    EXPECT_EQ(third->size.cy, 4);
}

TEST_F(GifAnimationTest, ADelayOfTenAdvancesAfterAHundredMillisecondsAndTheFramesLieOverEachOther) {
    win::Clock::SetScale(2.0);
    ASSERT_TRUE(LoadBytes(*m_animation, Fixture("animated_89a.gif")));
    ASSERT_TRUE(m_animation->Draw());
    const DWORD start = win::Clock::TickCount();
    ASSERT_TRUE(PumpUntil([&] { return m_animation->GetCurrentFrame() == 1; }));
    const DWORD advanced = win::Clock::TickCount() - start;
    EXPECT_GE(advanced, 100u);
    EXPECT_LT(advanced, 1000u); // a delay read ten times too long would be 1000
    EXPECT_EQ(QColor(Shown().pixel(1, 1)), QColor(0, 160, 0));
    ASSERT_TRUE(PumpUntil([&] { return m_animation->GetCurrentFrame() == 2; }));
    // The frame counter moves before the canvas is painted: wait for the picture itself.
    PumpUntil([&] { return QColor(Shown().pixel(7, 5)) == QColor(255, 255, 0); });
    const QImage third = Shown();
    EXPECT_EQ(QColor(third.pixel(7, 5)), QColor(255, 255, 0)); // the third frame's rectangle
    EXPECT_EQ(QColor(third.pixel(1, 1)), QColor(0, 160, 0));   // the second frame around it
    afxwin::testing::SaveScreenshot(m_animation->m_hWnd, "CVARDOGifAnimation_third_frame");
    // The animation loops.
    ASSERT_TRUE(PumpUntil([&] { return m_animation->GetCurrentFrame() == 0; }));
}

TEST_F(GifAnimationTest, StreamsThatAreNoGifOrCutShortAreRefusedOrKeepTheirWholeFrames) {
    const Bytes animated = Fixture("animated_89a.gif");
    Bytes otherVersion = animated;
    otherVersion[4] = '8'; // "GIF88a"
    // Cut inside the third frame's image data: its chain would reach past the end.
    const Bytes cut(animated.begin(), animated.end() - 6);
    // The first frame's chain cut: nothing whole is left.
    const Bytes header(animated.begin(), animated.begin() + 40);
    struct Case {
        const char* name;
        Bytes bytes;
        BOOL loaded;
        int frames;
    };
    const Case cases[] = {
        {"another version", otherVersion, FALSE, 0},
        {"cut in the third frame", cut, TRUE, 2},
        {"cut in the first frame", header, FALSE, 0},
        {"the signature alone", Bytes{'G', 'I', 'F', '8', '9', 'a'}, FALSE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadBytes(*m_animation, c.bytes), c.loaded) << c.name;
        EXPECT_EQ(m_animation->IsLoaded(), c.loaded) << c.name;
        EXPECT_EQ(m_animation->GetFrameCount(), c.frames) << c.name;
    }
}

TEST_F(GifAnimationTest, DrawWithoutALoadAndAMissingResourceAreLoggedAndRefused) {
    apptest::LogCapture log;
    EXPECT_FALSE(m_animation->Draw());
    EXPECT_FALSE(m_animation->Load(MAKEINTRESOURCE(kNoPicture), "GIF"));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOGifAnimation::Draw  - Failed to load"), std::string::npos) << lines;
    EXPECT_NE(lines.find("CVARDOGifAnimation::Load - Error loading resource"), std::string::npos) << lines;
    EXPECT_FALSE(::IsWindowVisible(m_animation->m_hWnd));
}

TEST(GifResource, TheModuleCarriesEachFileUnderItsTypeNameInAnyLetterCase) {
    ResourceModule resources;
    HINSTANCE module = resources.Handle();
    struct Case {
        UINT id;
        const char* type;
        const char* file;
    };
    const Case cases[] = {
        {IDR_TEST_GIF_ANIMATED, "GIF", "animated_89a.gif"},
        {IDR_TEST_GIF_ANIMATED, "gif", "animated_89a.gif"},
        {IDR_TEST_GIF_ONE_FRAME, "Gif", "one_frame_87a.gif"}, // written "gif" in the script
    };
    for (const Case& c : cases) {
        HRSRC found = FindResource(module, MAKEINTRESOURCE(c.id), c.type);
        ASSERT_NE(found, nullptr) << c.file << " as " << c.type;
        const Bytes expected = Fixture(c.file);
        ASSERT_EQ(SizeofResource(module, found), expected.size()) << c.file;
        const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
        ASSERT_NE(bytes, nullptr) << c.file;
        EXPECT_EQ(Bytes(bytes, bytes + expected.size()), expected) << c.file;
    }
    // Another id of the type, another type of the id, a numbered type and no type at all.
    struct Missing {
        UINT id;
        LPCSTR type;
        DWORD error;
    };
    const Missing missing[] = {
        {kNoPicture, "GIF", ERROR_RESOURCE_NAME_NOT_FOUND},
        {IDR_TEST_GIF_ANIMATED, "GIFS", ERROR_RESOURCE_TYPE_NOT_FOUND},
        {IDR_TEST_GIF_ANIMATED, RT_BITMAP, ERROR_RESOURCE_NAME_NOT_FOUND},
        {IDR_TEST_GIF_ANIMATED, nullptr, ERROR_RESOURCE_TYPE_NOT_FOUND},
    };
    for (const Missing& m : missing) {
        SetLastError(0);
        EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(m.id), m.type), nullptr) << m.id;
        EXPECT_EQ(GetLastError(), m.error) << m.id;
    }
    // A compiled template beside them has its record and no byte form.
    HRSRC dialog = FindResource(module, MAKEINTRESOURCE(IDD_TEST_GRID_HOST), RT_DIALOG);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(LockResource(LoadResource(module, dialog)), win::ResourceData(dialog));
    EXPECT_EQ(SizeofResource(module, dialog), 0u);
    EXPECT_EQ(LoadResource(module, nullptr), nullptr);
}

TEST_F(GifAnimationTest, AGifResourceOfTheCurrentResourceModulePlaysItsFrames) {
    ResourceModule resources;
    win::Clock::SetScale(2.0);
    ASSERT_TRUE(m_animation->Load(MAKEINTRESOURCE(IDR_TEST_GIF_ANIMATED), "GIF"));
    ASSERT_EQ(m_animation->GetFrameCount(), 3);
    EXPECT_EQ(m_animation->GetWidth(), 16);
    ASSERT_TRUE(m_animation->Draw());
    EXPECT_TRUE(::IsWindowVisible(m_animation->m_hWnd));
    ASSERT_TRUE(PumpUntil([&] { return m_animation->GetCurrentFrame() == 2; }));
    ASSERT_TRUE(PumpUntil([&] { return QColor(Shown().pixel(7, 5)) == QColor(255, 255, 0); }));
    EXPECT_EQ(QColor(Shown().pixel(1, 1)), QColor(0, 160, 0));
    afxwin::testing::SaveScreenshot(m_animation->m_hWnd, "CVARDOGifAnimation_from_resource");
    // A second load of the other resource replaces the frames.
    ASSERT_TRUE(m_animation->Load(MAKEINTRESOURCE(IDR_TEST_GIF_ONE_FRAME), "GIF"));
    EXPECT_EQ(m_animation->GetFrameCount(), 1);
    EXPECT_EQ(m_animation->GetWidth(), 8);
}

TEST_F(GifAnimationTest, EscapeUnloadsAndHidesIt) {
    ASSERT_TRUE(LoadBytes(*m_animation, Fixture("animated_89a.gif")));
    ASSERT_TRUE(m_animation->Draw());
    MSG escape{m_animation->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    m_animation->PreTranslateMessage(&escape);
    EXPECT_FALSE(m_animation->IsLoaded());
    EXPECT_FALSE(m_animation->IsDrawing());
    EXPECT_EQ(m_animation->GetFrameCount(), 0);
    EXPECT_FALSE(::IsWindowVisible(m_animation->m_hWnd));
    EXPECT_FALSE(m_animation->PreTranslateMessage(nullptr));
}

// The owners the host tells about Escape, with windows of their own.
class SearchDialog : public CVARDOSearchTroviBoxDlg {
public:
    SearchDialog() { CreateEx(0, "STATIC", "Suche", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr); }
    ~SearchDialog() override { DestroyWindow(); }
};

class TableView : public CVARDOTableFormView {
public:
    TableView() { CreateEx(0, "STATIC", "Tabelle", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr); }
    ~TableView() override { DestroyWindow(); }

protected:
    void PostNcDestroy() override {} // on the test's stack, where a view would delete itself
};

TEST(GifThread, EscapeStopsTheSearchOrTheReadOfTheOwnerItsNameNames) {
    SearchDialog search;
    TableView table;
    MSG escape{nullptr, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    struct Case {
        const char* name;
        bool searchStops;
        bool readStops;
    };
    const Case cases[] = {
        {"search_animation", true, false}, // the name in any letter case
        {"READ_ANIMATION", false, true},
        {"OTHER_ANIMATION", false, false},
    };
    for (const Case& c : cases) {
        SearchDialog searchOwner;
        TableView tableOwner;
        CVARDOGifThread onSearch(kNoPicture, &searchOwner, c.name);
        CVARDOGifThread onTable(kNoPicture, &tableOwner, c.name);
        EXPECT_FALSE(onSearch.PreTranslateMessage(&escape));
        onTable.PreTranslateMessage(&escape);
        EXPECT_EQ(searchOwner.IsSearchStopped() != FALSE, c.searchStops) << c.name;
        EXPECT_EQ(tableOwner.IsReadStopped() != FALSE, c.readStops) << c.name;
    }
    apptest::LogCapture log;
    CVARDOGifThread host(kNoPicture, &search, "SEARCH_ANIMATION");
    MSG noKey{nullptr, WM_KEYDOWN, 0, 0, 0, {}};
    EXPECT_FALSE(host.PreTranslateMessage(&noKey));
    EXPECT_FALSE(host.PreTranslateMessage(nullptr));
    EXPECT_FALSE(search.IsSearchStopped());
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOGifThread::PreTranslateMessage - Invalid param"), std::string::npos) << lines;
    EXPECT_NE(lines.find("CVARDOGifThread::PreTranslateMessage - Invalid message"), std::string::npos) << lines;
}

TEST(GifThread, ItsResourcePlaysOverTheOwnerFromStartToStopAndKillClosesIt) {
    ResourceModule resources;
    CWnd owner;
    owner.CreateEx(0, "STATIC", "Besitzer", WS_POPUP | WS_VISIBLE, 50, 60, 300, 200, nullptr, nullptr);
    CVARDOGifThread host(IDR_TEST_GIF_ANIMATED, &owner, "READ_ANIMATION");
    CVARDOGifAnimation* animation = host.GetAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(host.GetMainWnd(), animation);
    EXPECT_TRUE(animation->IsLoaded());
    EXPECT_FALSE(::IsWindowVisible(animation->m_hWnd)); // made and loaded, not shown yet
    ASSERT_TRUE(host.Start());
    ExpectShownCentred(*animation, owner, CSize(16, 12));
    ASSERT_TRUE(PumpUntil([&] { return animation->GetCurrentFrame() == 1; }));
    EXPECT_TRUE(host.Stop());
    EXPECT_FALSE(::IsWindowVisible(animation->m_hWnd));
    EXPECT_TRUE(animation->IsLoaded());
    const HWND window = animation->m_hWnd;
    EXPECT_TRUE(host.Kill());
    EXPECT_EQ(host.GetAnimation(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(window); })); // the posted close ends the window
    owner.DestroyWindow();
}

TEST(GifThread, WithoutALoadableResourceItMakesNoWindowAndStartsNothing) {
    CWnd owner;
    owner.CreateEx(0, "STATIC", "Besitzer", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr);
    apptest::LogCapture log;
    CVARDOGifThread host(kNoPicture, &owner, "SEARCH_ANIMATION");
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOGifThread::OnCreateWnd - Failed to load resource GIF"), std::string::npos) << lines;
    EXPECT_NE(lines.find("CVARDOGifThread::InitInstance - Failed to create animation"), std::string::npos) << lines;
    EXPECT_EQ(host.GetAnimation(), nullptr);
    EXPECT_EQ(host.GetMainWnd(), nullptr);
    EXPECT_FALSE(host.Start());
    EXPECT_TRUE(host.Stop());
    EXPECT_TRUE(host.Kill());
    owner.DestroyWindow();
}

} // namespace
