// Statics that show an icon or a bitmap (from the resource their text names, or set by code),
// and the animation control playing a clip of frames on the layer's clock.
#include "ControlsResource.h"
#include "NotifiedParent.h"
#include "afxwin/controls/CAnimateCtrl.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "win/Clock.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPaintEvent>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::SaveScreenshot;
using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

QImage ImagePicture(const CWnd& control) {
    return WidgetOf(control.m_hWnd)->grab().toImage();
}

CSize SizeOf(const CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    return rect.Size();
}

struct NameCase {
    const char* text; // what a dialog template gives as the static's text
    DWORD kind;
    CSize size;
    QPoint probe;
    QColor colour;
};

class ImageStatic : public ::testing::TestWithParam<NameCase> {};

// The icon is blue with a white cross; the strip's images are on green.
TEST_P(ImageStatic, TextNamesTheResourceAndTheStaticTakesItsSize) {
    NotifiedParent parent;
    CStatic image;
    ASSERT_TRUE(
        image.Create(GetParam().text, WS_CHILD | WS_VISIBLE | GetParam().kind, CRect(10, 10, 200, 100), &parent));
    EXPECT_EQ(SizeOf(image), GetParam().size);
    EXPECT_EQ(ImagePicture(image).pixelColor(GetParam().probe), GetParam().colour);
    if (GetParam().kind == SS_ICON)
        EXPECT_NE(image.GetIcon(), nullptr);
    else
        EXPECT_NE(image.GetBitmap(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ImageStatic,
    ::testing::Values(NameCase{"#402", SS_ICON, CSize(24, 24), QPoint(4, 4), QColor(30, 90, 200)},
                      NameCase{"402", SS_ICON, CSize(24, 24), QPoint(12, 12), QColor(255, 255, 255)},
                      NameCase{"#400", SS_BITMAP, CSize(64, 16), QPoint(0, 0), QColor(0, 255, 0)}));

TEST(ImageStatic, MissingResourceShowsNothingAndKeepsTheRectangle) {
    NotifiedParent parent;
    CStatic image;
    ASSERT_TRUE(image.Create("#401", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(10, 10, 60, 40), &parent));
    EXPECT_EQ(image.GetBitmap(), nullptr);
    EXPECT_EQ(SizeOf(image), CSize(50, 30));
    CStatic named;
    ASSERT_TRUE(named.Create("NOSUCHICON", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(10, 50, 60, 80), &parent));
    EXPECT_EQ(named.GetIcon(), nullptr);
}

TEST(ImageStatic, ImagesSetByCodeAnswerTheOneBeforeAndCentreWithCenterImage) {
    NotifiedParent parent;
    CStatic image;
    ASSERT_TRUE(image.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, CRect(10, 10, 110, 60), &parent));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_STRIP));
    EXPECT_EQ(image.SetBitmap(static_cast<HBITMAP>(strip.m_hObject)), nullptr);
    EXPECT_EQ(image.GetBitmap(), static_cast<HBITMAP>(strip.m_hObject));
    EXPECT_EQ(image.SendMessage(STM_GETIMAGE, IMAGE_BITMAP), reinterpret_cast<LRESULT>(strip.m_hObject));
    // SS_CENTERIMAGE keeps the static's size and puts the image in its middle.
    EXPECT_EQ(SizeOf(image), CSize(100, 50));
    const QImage centred = ImagePicture(image);
    EXPECT_EQ(centred.pixelColor(18 + 8, 17 + 8), QColor(0, 0, 200)); // the first image's blue square

    CStatic icon;
    ASSERT_TRUE(icon.Create("", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(10, 70, 110, 120), &parent));
    HICON badge = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_BADGE));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(icon.SetIcon(badge), nullptr);
    EXPECT_EQ(icon.SetIcon(badge), badge);
    EXPECT_EQ(SizeOf(icon), CSize(24, 24));
    EXPECT_EQ(icon.GetBitmap(), nullptr); // the image is an icon
    SaveScreenshot(parent.m_hWnd, "static_images");
}

// The clip: five 30x30 frames, each with its dot in its own colour.
const QColor kFrameColours[] = {{220, 40, 40}, {240, 160, 0}, {40, 160, 40}, {40, 90, 220}, {150, 60, 200}};

QColor DotOf(const CAnimateCtrl& clip, int frame) {
    const double angle = 2 * 3.14159265 * frame / 5;
    return ImagePicture(clip).pixelColor(static_cast<int>(15 + 9 * std::cos(angle)),
                                         static_cast<int>(15 + 9 * std::sin(angle)));
}

int ShownFrame(const CAnimateCtrl& clip) {
    for (int frame = 0; frame < 5; ++frame)
        if (DotOf(clip, frame) == kFrameColours[frame])
            return frame;
    return -1;
}

class FastClock {
public:
    FastClock() : m_scale(win::Clock::Scale()) { win::Clock::SetScale(20.0); }
    ~FastClock() { win::Clock::SetScale(m_scale); }

private:
    double m_scale;
};

TEST(AnimateCtrl, PlaysTheFramesInTurnAndStopsOnTheShownOne) {
    FastClock clock;
    NotifiedParent parent;
    CAnimateCtrl clip;
    ASSERT_TRUE(clip.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 100), &parent, 1701));
    ASSERT_TRUE(clip.Open(IDB_SPINNER));
    EXPECT_EQ(SizeOf(clip), CSize(30, 30)); // without ACS_CENTER the window takes the frame's size
    EXPECT_EQ(ShownFrame(clip), 0);
    EXPECT_FALSE(clip.IsPlaying());

    ASSERT_TRUE(clip.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1)));
    EXPECT_TRUE(clip.IsPlaying());
    // Every frame shows in turn, and the clip starts again after the last.
    for (int frame : {1, 2, 3, 4, 0})
        ASSERT_TRUE(RunUntil([&] { return ShownFrame(clip) == frame; }, 3000)) << frame;
    ASSERT_TRUE(clip.Stop());
    const int kept = ShownFrame(clip);
    EXPECT_FALSE(clip.IsPlaying());
    EXPECT_FALSE(RunUntil([&] { return ShownFrame(clip) != kept; }, 300));
    EXPECT_EQ(parent.seen, (Notifications{{1701, ACN_START}, {1701, ACN_STOP}}));
    SaveScreenshot(parent.m_hWnd, "animation_stopped");

    ASSERT_TRUE(clip.Close());
    EXPECT_EQ(ShownFrame(clip), -1);
    EXPECT_FALSE(clip.Play(0, static_cast<UINT>(-1), 1)); // nothing to play
}

TEST(AnimateCtrl, APassCountedPlayEndsOnItsLastFrameAndBadClipsAreRefused) {
    FastClock clock;
    NotifiedParent parent;
    CAnimateCtrl clip;
    ASSERT_TRUE(clip.Create(WS_CHILD | WS_VISIBLE | ACS_CENTER, CRect(10, 10, 70, 70), &parent, 5));
    EXPECT_FALSE(clip.Open(IDB_MISSING));
    EXPECT_FALSE(clip.Open("/no/such/clip.png"));
    ASSERT_TRUE(clip.Open(IDB_SPINNER));
    EXPECT_EQ(SizeOf(clip), CSize(60, 60)); // ACS_CENTER keeps the window's size
    ASSERT_TRUE(clip.Play(1, 3, 2));
    ASSERT_TRUE(RunUntil([&] { return !clip.IsPlaying(); }, 5000));
    EXPECT_EQ(parent.seen, (Notifications{{5, ACN_START}, {5, ACN_STOP}}));
    // Centred, the frame sits in the middle of the window; the last frame played stays.
    const QImage shown = ImagePicture(clip);
    const double angle = 2 * 3.14159265 * 3 / 5;
    EXPECT_EQ(shown.pixelColor(static_cast<int>(15 + 15 + 9 * std::cos(angle)),
                               static_cast<int>(15 + 15 + 9 * std::sin(angle))),
              kFrameColours[3]);
}

// The clip as the screen holds it now, painted by the paints that came before (a grab would
// paint it all again).
QImage OnScreen(const CAnimateCtrl& clip) {
    QWidget* widget = WidgetOf(clip.m_hWnd);
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage();
}

int ShownOnScreen(const CAnimateCtrl& clip) {
    const QImage shown = OnScreen(clip);
    if (shown.width() < 60 || shown.height() < 60)
        return -1; // not on the screen yet
    for (int frame = 0; frame < 5; ++frame) {
        const double angle = 2 * 3.14159265 * frame / 5;
        // Centred in the clip's 60x60 window: the frame's top left at (15, 15).
        if (shown.pixelColor(static_cast<int>(30 + 9 * std::cos(angle)), static_cast<int>(30 + 9 * std::sin(angle))) ==
            kFrameColours[frame])
            return frame;
    }
    return -1;
}

// Counts the paints of one widget.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& watched, int& paints) : m_paints(paints) { watched.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        m_paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int& m_paints;
};

// A transparent clip over a window shows that window around its frames, and its frames repaint
// the clip alone; a change of the window under it shows at once.
TEST(AnimateCtrl, ATransparentClipShowsTheWindowUnderItWithoutRepaintingIt) {
    NotifiedParent parent;
    // A plain widget of one colour under the clip and a pixel around it, as a tool bar's button
    // lies under its clip.
    QWidget under(WidgetOf(parent.m_hWnd));
    under.setGeometry(9, 9, 62, 62);
    under.show();
    const auto paintGround = [&under](const QColor& colour) {
        QPalette palette = under.palette();
        palette.setColor(QPalette::Window, colour);
        under.setPalette(palette);
        under.setAutoFillBackground(true);
        under.update();
    };
    const QColor yellow(250, 230, 20);
    const QColor cyan(20, 200, 230);
    paintGround(yellow);
    CAnimateCtrl clip;
    ASSERT_TRUE(
        clip.Create(WS_CHILD | WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT, CRect(10, 10, 70, 70), &parent, 1704));
    ASSERT_TRUE(clip.Open(IDB_SPINNER));
    ASSERT_TRUE(clip.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1)));
    ASSERT_TRUE(RunUntil([&] { return ShownOnScreen(clip) == 1; }, 3000));

    int groundPaints = 0;
    PaintWatch watch(under, groundPaints);
    for (int frame : {2, 3, 4})
        ASSERT_TRUE(RunUntil([&] { return ShownOnScreen(clip) == frame; }, 3000)) << frame;
    EXPECT_EQ(groundPaints, 0) << "the frames repaint the clip's rectangle alone";
    EXPECT_EQ(OnScreen(clip).pixelColor(2, 2), yellow) << "the window under the clip shows around the frame";

    // The window under the clip changes: the clip shows it so, and its frames go on over it.
    paintGround(cyan);
    ASSERT_TRUE(RunUntil([&] { return OnScreen(clip).pixelColor(2, 2) == cyan; }, 3000));
    const int shown = ShownOnScreen(clip);
    ASSERT_TRUE(RunUntil([&] { return ShownOnScreen(clip) != shown && ShownOnScreen(clip) != -1; }, 3000));
    EXPECT_EQ(OnScreen(clip).pixelColor(2, 2), cyan) << "a new frame keeps the changed ground";
    SaveScreenshot(parent.m_hWnd, "animation_transparent");
}

// Counts the rounds of idle calls and the timer messages the message loop sees while a clip
// plays; a window timer of its own, a tenth as fast as the frames, ends the run after five ticks.
class ClipIdleApp : public CWinApp {
public:
    ClipIdleApp() : CWinApp("ClipIdleTest") {}
    int rounds = 0;
    int timerMessages = 0;
    BOOL OnIdle(LONG lCount) override {
        if (lCount == 0)
            ++rounds;
        return FALSE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_TIMER)
            ++timerMessages;
        return CWinApp::PreTranslateMessage(pMsg);
    }
};

class TickingParent : public NotifiedParent {
public:
    int ticks = 0;
    int lastTick = 5;

protected:
    void OnTimer(UINT_PTR) {
        if (++ticks == lastTick)
            PostQuitMessage(0);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TickingParent, NotifiedParent)
ON_WM_TIMER()
END_MESSAGE_MAP()

// A playing clip moves on its own clock: its frames pass through no message loop and ask for no
// idle pass, while the window's own timer still gives one at each tick.
TEST(AnimateCtrl, FramesOfAPlayingClipRunNoIdlePass) {
    FastClock clock;
    ClipIdleApp app;
    TickingParent parent;
    app.m_pMainWnd = &parent;
    CAnimateCtrl clip;
    ASSERT_TRUE(clip.Create(WS_CHILD | WS_VISIBLE | ACS_TRANSPARENT, CRect(10, 10, 100, 100), &parent, 1702));
    ASSERT_TRUE(clip.Open(IDB_SPINNER));
    ASSERT_TRUE(clip.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1)));
    parent.SetTimer(9, 1000, nullptr); // ten frames a tick
    app.Run();
    EXPECT_TRUE(clip.IsPlaying());
    EXPECT_EQ(parent.ticks, 5);
    EXPECT_EQ(app.timerMessages, 5) << "the window's ticks alone, none of the clip's frames";
    EXPECT_GE(app.rounds, 5) << "each tick of the window's timer is followed by an idle pass";
    EXPECT_LE(app.rounds, 5 + 4) << "about fifty frames played: the rounds left over are the window's start";
    app.m_pMainWnd = nullptr;
}

// The paints of every widget of a window, the window's own among them.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The clip and two pixels round it as the screen holds them, and as a whole repaint of the
// window paints them.
QImage AroundOnScreen(const CAnimateCtrl& clip) {
    QWidget* widget = WidgetOf(clip.m_hWnd);
    const QRect around = widget->geometry().adjusted(-2, -2, 2, 2);
    const QPoint at = widget->parentWidget()->mapTo(widget->window(), around.topLeft());
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), around.width(), around.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage AroundRepainted(const CAnimateCtrl& clip) {
    QWidget* widget = WidgetOf(clip.m_hWnd);
    return widget->parentWidget()
        ->grab(widget->geometry().adjusted(-2, -2, 2, 2))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Ten times a second for as long as a unit is connected: each frame of a playing clip over a
// tool bar's button is one round of the thread's loop (one wake, nothing left queued for a
// second round) in which no widget of the window paints, the clip's own frame included, and
// the screen shows what a whole repaint shows. A window laid over a corner of the clip stays
// over it.
TEST(AnimateCtrl, AFrameOfAPlayingClipIsOneWakeOfTheLoopAndPaintsNoWidgetOfItsWindow) {
    ClipIdleApp app;
    TickingParent parent;
    parent.lastTick = 1;
    app.m_pMainWnd = &parent;
    QWidget* top = WidgetOf(parent.m_hWnd);
    QWidget button(top);
    button.setGeometry(8, 8, 64, 64);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Window, QColor(250, 230, 20));
    button.setPalette(palette);
    button.setAutoFillBackground(true);
    CAnimateCtrl clip;
    ASSERT_TRUE(
        clip.Create(WS_CHILD | WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT, CRect(10, 10, 70, 70), &parent, 1705));
    ASSERT_TRUE(clip.Open(IDB_SPINNER));
    parent.ShowWindow(SW_SHOW);
    ASSERT_TRUE(clip.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1)));
    ASSERT_TRUE(RunUntil([&] { return ShownOnScreen(clip) == 2; }, 3000)) << "the frames play over their ground";

    WindowPaints census(*top);
    int wakes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&wakes] { ++wakes; });
    const auto start = std::chrono::steady_clock::now();
    parent.SetTimer(9, 1500, nullptr); // fifteen frames, then the end
    app.Run();
    const auto played = std::chrono::steady_clock::now() - start;
    const int frames = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(played).count() / 100);
    QObject::disconnect(counting);
    EXPECT_EQ(census.paints, 0);
    EXPECT_LE(wakes, frames + 6) << "a wake for each frame; the rest are the window's tick and the start";
    for (int next : {(ShownOnScreen(clip) + 1) % 5, (ShownOnScreen(clip) + 2) % 5}) {
        ASSERT_TRUE(RunUntil([&] { return ShownOnScreen(clip) == next; }, 3000)) << next;
        EXPECT_EQ(AroundOnScreen(clip), AroundRepainted(clip)) << next;
    }

    QWidget cover(top);
    cover.setGeometry(60, 60, 20, 20);
    palette.setColor(QPalette::Window, QColor(20, 200, 230));
    cover.setPalette(palette);
    cover.setAutoFillBackground(true);
    cover.show();
    ASSERT_TRUE(RunUntil([&] { return OnScreen(clip).pixelColor(55, 55) == QColor(20, 200, 230); }, 3000));
    // The window over the clip changes after the clip took its ground.
    palette.setColor(QPalette::Window, QColor(200, 30, 120));
    cover.setPalette(palette);
    const auto covered = [&] { return OnScreen(clip).pixelColor(55, 55) == QColor(200, 30, 120); };
    ASSERT_TRUE(RunUntil(covered, 3000));
    for (int next : {(ShownOnScreen(clip) + 1) % 5, (ShownOnScreen(clip) + 2) % 5}) {
        ASSERT_TRUE(RunUntil([&] { return ShownOnScreen(clip) == next; }, 3000)) << next;
        EXPECT_TRUE(covered()) << "the window over the clip's corner, at frame " << next;
    }
    app.m_pMainWnd = nullptr;
}

} // namespace
