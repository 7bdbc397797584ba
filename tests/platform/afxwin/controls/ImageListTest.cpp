// Bitmaps from the module's resources and image lists cut from them: the mask colour's pixels
// draw transparent or in the background colour, images are added, replaced and removed, and the
// drag image follows the points it is given.
#include "ControlsResource.h"
#include "NotifiedParent.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/DragImage.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/testing/WindowTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr COLORREF kMask = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// Draws image `index` of `list` at (0, 0) on white and answers the picture.
QImage DrawnOnWhite(CImageList& list, int index, UINT style) {
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    CDC dc;
    dc.BeginOn(&canvas);
    EXPECT_TRUE(list.Draw(&dc, index, CPoint(0, 0), style));
    dc.End();
    return canvas;
}

COLORREF At(const QImage& image, int x, int y) {
    const QColor color = image.pixelColor(x, y);
    return RGB(color.red(), color.green(), color.blue());
}

TEST(Bitmap, LoadsFromTheModuleAndReportsItsSizeAndPixels) {
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_STRIP));
    BITMAP info{};
    ASSERT_EQ(strip.GetBitmap(&info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 64);
    EXPECT_EQ(info.bmHeight, 16);
    EXPECT_EQ(info.bmBitsPixel, 32);
    unsigned char first[4] = {};
    EXPECT_EQ(strip.GetBitmapBits(sizeof first, first), 4u);
    EXPECT_EQ(first[1], 255); // blue, green, red: the mask colour at (0, 0)
    EXPECT_EQ(first[0], 0);

    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(IDB_MISSING));
    EXPECT_EQ(missing.GetBitmap(&info), 0);
}

TEST(ImageList, StripWithMaskColourDrawsTransparentOrOnItsBackground) {
    CImageList list;
    ASSERT_TRUE(list.Create(IDB_STRIP, 16, 4, kMask));
    EXPECT_EQ(list.GetImageCount(), 4);
    EXPECT_EQ(ImageList_GetImageCount(list), 4);

    QImage drawn = DrawnOnWhite(list, 0, ILD_NORMAL);
    EXPECT_EQ(At(drawn, 0, 0), kWhite); // mask colour: what lies beneath shows
    EXPECT_EQ(At(drawn, 8, 8), kBlue);

    EXPECT_EQ(list.SetBkColor(RGB(255, 0, 0)), CLR_NONE);
    drawn = DrawnOnWhite(list, 0, ILD_NORMAL);
    EXPECT_EQ(At(drawn, 0, 0), RGB(255, 0, 0)); // ILD_NORMAL shows the list's background there
    drawn = DrawnOnWhite(list, 0, ILD_TRANSPARENT);
    EXPECT_EQ(At(drawn, 0, 0), kWhite);

    // A list without ILC_MASK shows the mask colour as it is.
    CImageList plain;
    ASSERT_TRUE(plain.Create(16, 16, ILC_COLOR32, 0, 4));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_STRIP));
    EXPECT_EQ(plain.Add(&strip, kMask), 0);
    EXPECT_EQ(At(DrawnOnWhite(plain, 0, ILD_NORMAL), 0, 0), kMask);
}

TEST(ImageList, AddReplaceAndRemoveKeepTheOrderOfImages) {
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_STRIP));
    EXPECT_EQ(list.Add(&strip, kMask), 0);
    EXPECT_EQ(list.Add(&strip, kMask), 4); // the index of the first image added
    EXPECT_EQ(list.GetImageCount(), 8);

    EXPECT_TRUE(list.Remove(0)); // the images after it move up
    EXPECT_EQ(list.GetImageCount(), 7);
    EXPECT_EQ(At(DrawnOnWhite(list, 2, ILD_NORMAL), 8, 8), RGB(220, 0, 0)); // the disc, was image 3
    EXPECT_TRUE(list.Replace(2, &strip, nullptr));                          // the strip's first image, without a mask
    EXPECT_EQ(At(DrawnOnWhite(list, 2, ILD_NORMAL), 8, 8), kBlue);
    EXPECT_FALSE(list.Remove(7));
    EXPECT_FALSE(list.Draw(nullptr, 0, CPoint(0, 0), ILD_NORMAL));
    IMAGEINFO info{};
    ASSERT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(CRect(info.rcImage), CRect(16, 0, 32, 16));
    EXPECT_TRUE(list.Remove(-1));
    EXPECT_EQ(list.GetImageCount(), 0);

    // A strip narrower than one image adds nothing.
    CImageList wide;
    ASSERT_TRUE(wide.Create(100, 16, ILC_COLOR32, 0, 1));
    EXPECT_EQ(wide.Add(&strip, kMask), -1);
    EXPECT_EQ(wide.GetImageCount(), 0);
}

TEST(ImageList, DragImageFollowsThePointsOverItsWindow) {
    controls_test::NotifiedParent window;
    window.MoveWindow(100, 100, 300, 200);
    CImageList list;
    ASSERT_TRUE(list.Create(IDB_STRIP, 16, 4, kMask));
    ASSERT_TRUE(list.BeginDrag(3, CPoint(8, 8)));
    EXPECT_FALSE(list.BeginDrag(0, CPoint(0, 0))); // one drag image at a time
    ASSERT_TRUE(CImageList::DragEnter(&window, CPoint(50, 40)));
    afxwin::DragImage& drag = afxwin::DragImage::Instance();
    const QPoint origin = afxwin::testing::WidgetOf(window.m_hWnd)->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(drag.Visible());
    EXPECT_EQ(drag.ScreenPosition(), origin + QPoint(42, 32)); // the hot spot is at the point
    ASSERT_TRUE(CImageList::DragMove(CPoint(60, 70)));
    EXPECT_EQ(drag.ScreenPosition(), origin + QPoint(52, 62));
    EXPECT_TRUE(CImageList::DragShowNolock(FALSE));
    EXPECT_FALSE(drag.Visible());
    EXPECT_TRUE(CImageList::DragLeave(&window));
    CImageList::EndDrag();
    EXPECT_FALSE(drag.Dragging());
    EXPECT_FALSE(CImageList::DragMove(CPoint(0, 0)));
}

} // namespace
