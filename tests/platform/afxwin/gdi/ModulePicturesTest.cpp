// The pictures of a module's resources, kept decoded: each load hands out the module's picture as
// it is in the module, whatever was drawn into an earlier copy, and a module loaded again, or
// another one where it was, shows its own.
#include "PictureModuleResource.h"

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "win/Module.h"
#include "win/Resource.h"

#include <gtest/gtest.h>

namespace {

// The colour at the picture's top left, as RGB; 0xFFFFFFFF when the module has no such picture.
DWORD ColourOf(HMODULE module) {
    CBitmap picture;
    if (!picture.Attach(::LoadBitmap(module, MAKEINTRESOURCE(IDB_MODULE_PICTURE))))
        return 0xFFFFFFFF;
    unsigned char pixel[4] = {}; // blue, green, red, alpha
    if (picture.GetBitmapBits(sizeof pixel, pixel) != sizeof pixel)
        return 0xFFFFFFFF;
    return RGB(pixel[2], pixel[1], pixel[0]);
}

TEST(ModulePictures, DrawingIntoALoadedPictureLeavesTheNextLoadAsTheModuleHasIt) {
    HMODULE red = LoadLibrary(RED_PICTURE_MODULE);
    ASSERT_NE(red, nullptr);
    {
        CBitmap picture;
        ASSERT_TRUE(picture.Attach(::LoadBitmap(red, MAKEINTRESOURCE(IDB_MODULE_PICTURE))));
        CDC canvas;
        ASSERT_TRUE(canvas.CreateCompatibleDC(nullptr));
        CBitmap* before = canvas.SelectObject(&picture);
        canvas.FillSolidRect(0, 0, 4, 4, RGB(0, 255, 0));
        EXPECT_EQ(canvas.GetPixel(0, 0), RGB(0, 255, 0));
        canvas.SelectObject(before);
    }
    EXPECT_EQ(ColourOf(red), RGB(255, 0, 0));
    EXPECT_TRUE(FreeLibrary(red));
}

TEST(ModulePictures, AModuleLoadedWhereAnotherWasShowsItsOwnPicture) {
    HMODULE red = LoadLibrary(RED_PICTURE_MODULE);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(ColourOf(red), RGB(255, 0, 0));
    EXPECT_EQ(ColourOf(red), RGB(255, 0, 0)) << "the second load, from what was decoded";
    ASSERT_TRUE(FreeLibrary(red));
    // The twin is as large as the red module: the loader puts it where the red one was, the
    // case where a picture kept by module address alone would show red.
    HMODULE blue = LoadLibrary(BLUE_PICTURE_MODULE);
    ASSERT_NE(blue, nullptr);
    const bool sameAddress = blue == red;
    EXPECT_EQ(ColourOf(blue), RGB(0, 0, 255)) << (sameAddress ? "at the red module's address" : "");
    ASSERT_TRUE(FreeLibrary(blue));
    HMODULE redAgain = LoadLibrary(RED_PICTURE_MODULE);
    ASSERT_NE(redAgain, nullptr);
    EXPECT_EQ(ColourOf(redAgain), RGB(255, 0, 0));
    EXPECT_TRUE(FreeLibrary(redAgain));
    EXPECT_EQ(ColourOf(redAgain), 0xFFFFFFFF) << "an unloaded module has no pictures";
}

} // namespace
