// An icon's colour image and mask as bitmaps: the mask is set exactly where the icon is clear.
#include "ControlsResource.h"
#include "afx/AfxResource.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/IconInfo.h"
#include "afxwin/window/Cursors.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Splits the badge icon with GetIconInfo and checks the mask pixel by pixel against the alpha of
// the same icon rendered through Qt.
TEST(IconInfo, AnIconGivesItsColourImageAndAMaskWhereItIsClear) {
    HICON badge = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_BADGE));
    ASSERT_NE(badge, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(badge, &info));
    EXPECT_TRUE(info.fIcon);
    for (HBITMAP bitmap : {info.hbmColor, info.hbmMask}) {
        BITMAP header{};
        // GetObject answers the number of bytes it filled in, so a full BITMAP size shows the
        // handle is a bitmap.
        ASSERT_EQ(::GetObject(bitmap, sizeof header, &header), static_cast<int>(sizeof header));
        EXPECT_EQ(header.bmWidth, 24);
        EXPECT_EQ(header.bmHeight, 24);
    }
    const QImage picture = afxwin::IconOf(badge).pixmap(24, 24).toImage();
    CDC mask;
    ASSERT_TRUE(mask.CreateCompatibleDC(nullptr));
    CBitmap* previous = mask.SelectObject(CBitmap::FromHandle(info.hbmMask));
    int clear = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Only alpha 0 counts as clear: a half-transparent edge pixel, say alpha 128, must be
            // black in the mask.
            const bool transparent = qAlpha(picture.pixel(x, y)) == 0;
            clear += transparent ? 1 : 0;
            EXPECT_EQ(mask.GetPixel(x, y), transparent ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x << "," << y;
        }
    // Without a clear pixel the loop would never have tested the white case.
    EXPECT_GT(clear, 0) << "the badge has clear corners";
    // The mask leaves the DC before its deletion; the caller of GetIconInfo owns both bitmaps.
    mask.SelectObject(previous);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    EXPECT_FALSE(::GetIconInfo(nullptr, &info));
}

} // namespace
