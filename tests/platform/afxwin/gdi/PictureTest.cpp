// The picture loader: Qt's image reader over the bytes of a GIF stream, the picture's size and
// pixels, refusal of bytes that hold no picture, and rendering into a DC, scaled, with the
// transparent pixels leaving what lies below.
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/Picture.h"

#include <gtest/gtest.h>

namespace {

// GIF87a, 8 x 6, one blue image (written with the format's blocks, as the animation tests'
// fixture script writes them).
const unsigned char kOneFrame[] = {
    0x47, 0x49, 0x46, 0x38, 0x37, 0x61, 0x08, 0x00, 0x06, 0x00, 0x81, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00,
    0xA0, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x06, 0x00,
    0x00, 0x02, 0x1C, 0x94, 0x28, 0x51, 0xA2, 0x44, 0x89, 0x12, 0x25, 0x4A, 0x94, 0x28, 0x51, 0xA2, 0x44,
    0x89, 0x12, 0x25, 0x4A, 0x94, 0x28, 0x51, 0xA2, 0x44, 0x89, 0x12, 0x25, 0x4A, 0x05, 0x00, 0x3B,
};
// GIF89a, 4 x 2: the left half yellow, the right half transparent.
const unsigned char kHalfTransparent[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0x81, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xA0,
    0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0x05, 0xDC, 0x08, 0x70, 0x23, 0x50, 0x00, 0x3B,
};

constexpr DWORD kOpaqueBlue = 0xFF0000FF;
constexpr DWORD kOpaqueYellow = 0xFFFFFF00;

TEST(Picture, AGifStreamDecodesToItsSizeAndPixels) {
    auto picture = afxwin::Picture::Load(kOneFrame, sizeof kOneFrame);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 8);
    EXPECT_EQ(picture->Height(), 6);
    EXPECT_EQ(picture->PixelAt(0, 0), kOpaqueBlue);
    EXPECT_EQ(picture->PixelAt(7, 5), kOpaqueBlue);
    EXPECT_EQ(picture->PixelAt(8, 0), 0u);
    auto transparent = afxwin::Picture::Load(kHalfTransparent, sizeof kHalfTransparent);
    ASSERT_NE(transparent, nullptr);
    EXPECT_EQ(transparent->PixelAt(0, 1), kOpaqueYellow);
    EXPECT_EQ(transparent->PixelAt(3, 0) >> 24, 0u);
}

TEST(Picture, BytesThatHoldNoPictureGiveNone) {
    const unsigned char text[] = "GIF? no, plain text";
    EXPECT_EQ(afxwin::Picture::Load(text, sizeof text), nullptr);
    EXPECT_EQ(afxwin::Picture::Load(kOneFrame, 0), nullptr);
    EXPECT_EQ(afxwin::Picture::Load(nullptr, 10), nullptr);
    // The header alone, without an image.
    EXPECT_EQ(afxwin::Picture::Load(kOneFrame, 13), nullptr);
}

TEST(Picture, RenderScalesIntoTheTargetAndKeepsWhatLiesBelowTransparentPixels) {
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 20, 10));
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, 20, 10, RGB(255, 255, 255));
    auto picture = afxwin::Picture::Load(kHalfTransparent, sizeof kHalfTransparent);
    ASSERT_NE(picture, nullptr);
    // The whole picture doubled into (2, 2)-(10, 6).
    ASSERT_TRUE(picture->Render(memory, RECT{2, 2, 10, 6}, RECT{0, 0, 4, 2}));
    EXPECT_EQ(memory.GetPixel(1, 2), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetPixel(2, 2), RGB(255, 255, 0));
    EXPECT_EQ(memory.GetPixel(5, 5), RGB(255, 255, 0));
    EXPECT_EQ(memory.GetPixel(6, 3), RGB(255, 255, 255)); // transparent: the white below
    EXPECT_EQ(memory.GetPixel(2, 6), RGB(255, 255, 255));
    memory.SelectObject(old);
    CDC nothing;
    EXPECT_FALSE(picture->Render(nothing, RECT{0, 0, 4, 2}, RECT{0, 0, 4, 2}));
}

} // namespace
