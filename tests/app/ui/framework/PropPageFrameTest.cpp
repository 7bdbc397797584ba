// The page frames: where the caption band and the message lie, the band's gradient from the
// inactive-caption colour into the background, and the off-screen frame's plain band.
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/framework/CVARDOPropPageFrameDefault.h"
#include "app/ui/framework/CVARDOPropPageFrameEx.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>

namespace {

using afxwin::testing::WidgetOf;

// A COLORREF keeps red in its lowest byte, the reverse of Qt's packed pixels, so the channels are
// passed one by one. The result is fully opaque, so it compares equal to a pixel of the grabbed
// image.
QColor ColourOf(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

class PropPageFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // Being an ASSERT in SetUp, a failure here skips the test body, which would otherwise
        // create its frame under a null parent.
        ASSERT_TRUE(host.CreateEx(0, CVARDOPropPageFrameDefault::FrameClass(), "", WS_POPUP | WS_VISIBLE,
                                  CRect(0, 0, 240, 140), nullptr, 0));
    }
    // The frame as it paints now.
    static QImage Painted(CWnd& frame) { return WidgetOf(frame.m_hWnd)->grab().toImage(); }

    // The frames are locals of the test bodies, so each is destroyed before this parent.
    CWnd host;
};

TEST_F(PropPageFrame, TheCaptionBandLiesAboveTheMessageOnlyWhileItIsVisible) {
    CVARDOPropPageFrameDefault frame;
    ASSERT_TRUE(
        frame.CreateFrameWindow(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(10, 10, 210, 110), &host, 0xFFFF));
    EXPECT_EQ(frame.GetMessageFormat(), 0x825u);
    EXPECT_TRUE(frame.ComputeCaptionRect().IsRectEmpty());
    EXPECT_EQ(frame.ComputeMessageRect(), CRect(0, 0, 200, 100)) << "the whole client area";
    // The height alone shows no band; it takes effect together with SetCaptionVisible.
    frame.SetCaptionBandHeight(20);
    frame.SetCaptionVisible(TRUE);
    EXPECT_EQ(frame.ComputeCaptionRect(), CRect(0, 0, 200, 20));
    // The band fills rows 0 to 19, row 20 stays free and the message starts at row 21.
    EXPECT_EQ(frame.ComputeMessageRect(), CRect(0, 21, 200, 100)) << "one pixel below the band";
    // Preset to a non-null value, so the null found afterwards proves that GetCaptionText writes
    // the parameter.
    HICON icon = reinterpret_cast<HICON>(1);
    frame.SetCaptionText("Seite", nullptr);
    EXPECT_EQ(frame.GetCaptionText(&icon), "Seite");
    EXPECT_EQ(icon, nullptr);
    EXPECT_FALSE(frame.HasCaptionImage()) << "no icon: only the text is drawn";
    frame.SetCaptionText("Seite", reinterpret_cast<HICON>(0x4711));
    EXPECT_FALSE(frame.HasCaptionImage()) << "an icon whose pictures cannot be had is left out";
}

TEST_F(PropPageFrame, TheDefaultBandFadesFromTheInactiveCaptionIntoTheBackground) {
    CVARDOPropPageFrameDefault frame;
    ASSERT_TRUE(frame.CreateFrameWindow(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &host, 0xFFFF));
    frame.SetCaptionBandHeight(20);
    frame.SetCaptionVisible(TRUE);
    frame.SetMessageText("Keine Seite");
    const QImage painted = Painted(frame);
    EXPECT_EQ(painted.pixelColor(0, 10), ColourOf(::GetSysColor(COLOR_INACTIVECAPTION))) << "the first column";
    // The last column is one step short of the right colour: the steps are truncated.
    const QColor last = painted.pixelColor(199, 10);
    const QColor face = ColourOf(::GetSysColor(COLOR_BTNFACE));
    // The three channel differences are summed, so a shortfall of two in each channel still
    // passes, as 2 + 2 + 2 = 6.
    EXPECT_LE(std::abs(last.red() - face.red()) + std::abs(last.green() - face.green()) +
                  std::abs(last.blue() - face.blue()),
              6)
        << "the last column fades into the background";
    const QColor middle = painted.pixelColor(100, 2);
    // The middle has to differ from both ends; a band split into the two end colours would match
    // one of them.
    EXPECT_NE(middle, painted.pixelColor(0, 2)) << "a gradient, not one colour";
    EXPECT_NE(middle, painted.pixelColor(199, 2));
    afxwin::testing::SaveScreenshot(host.m_hWnd, "CVARDOPropPageFrameDefault");
}

TEST_F(PropPageFrame, TheOffScreenFramesBandKeepsTheButtonFace) {
    CVARDOPropPageFrameEx frame;
    ASSERT_TRUE(frame.CreateFrameWindow(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &host, 0xFFFF));
    // The function is static, so its answer for a null device context and an empty rectangle is
    // checked apart from the frame.
    EXPECT_FALSE(CVARDOPropPageFrameEx::PrepareGradient(nullptr, CRect(), 0, 0));
    frame.SetCaptionBandHeight(20);
    frame.SetCaptionVisible(TRUE);
    const QImage painted = Painted(frame);
    EXPECT_EQ(painted.pixelColor(0, 10), ColourOf(::GetSysColor(COLOR_BTNFACE)));
    // Row 60 lies below the 20-pixel band, so this samples the message area, which must have the
    // band's colour.
    EXPECT_EQ(painted.pixelColor(199, 60), ColourOf(::GetSysColor(COLOR_BTNFACE)));
}

} // namespace
