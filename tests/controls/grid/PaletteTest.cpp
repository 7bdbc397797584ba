// The two built-in palettes and the grid's palette methods over the engine's colour table.
#include "GridFixture.h"

#include "controls/grid/CZukPalette.h"

namespace gridtest {
namespace {

// One palette object goes through all three loads in turn, so each block depends on what the one
// before it left loaded.
TEST(ZukPalette, TheStandardAndTheDrawingPaletteHoldTheirColours) {
    CZukPalette palette;
    // A fatal assertion, because the lookups below index the palette directly and rely on this
    // size.
    ASSERT_EQ(palette.GetSize(), 147);
    struct Case {
        long index;
        COLORREF colour;
    };
    // GRAY and GREY are separate entries that must hold the same colour.
    const Case standard[] = {
        {Color_ALICEBLUE, RGB(240, 248, 255)},  {Color_GRAY, RGB(128, 128, 128)}, {Color_GREY, RGB(128, 128, 128)},
        {Color_GREEN, RGB(0, 128, 0)},          {Color_RED, RGB(255, 0, 0)},      {Color_YELLOW, RGB(255, 255, 0)},
        {Color_YELLOWGREEN, RGB(154, 205, 50)},
    };
    // The index is streamed into the message, since a failure inside the loop would not otherwise
    // tell which case broke.
    for (const Case& c : standard)
        EXPECT_EQ(palette[c.index], c.colour) << c.index;

    ASSERT_TRUE(palette.LoadPalette(Palette_ACAD));
    ASSERT_EQ(palette.GetSize(), 255);
    const Case drawing[] = {
        {0, RGB(255, 0, 0)},       {6, RGB(0, 0, 0)},      {8, RGB(192, 192, 192)}, {9, RGB(255, 0, 0)},
        {10, RGB(255, 123, 123)},  {11, RGB(206, 0, 0)},   {12, RGB(206, 99, 99)},  {18, RGB(74, 33, 33)},
        {19, RGB(255, 57, 0)},     {29, RGB(255, 123, 0)}, {49, RGB(255, 255, 0)},  {59, RGB(189, 255, 0)},
        {129, RGB(0, 255, 255)},   {169, RGB(0, 0, 255)},  {209, RGB(255, 0, 255)}, {249, RGB(49, 49, 49)},
        {254, RGB(255, 255, 255)},
    };
    for (const Case& c : drawing)
        EXPECT_EQ(palette[c.index], c.colour) << c.index;

    // A refused load returns false and keeps the previous table's size, 255.
    EXPECT_FALSE(palette.LoadPalette(Palette_NONE));
    EXPECT_EQ(palette.GetSize(), 255);
}

TEST_F(GridFixture, PaletteMethodsWorkOnTheEnginesColourTable) {
    // The colour comes back as a signed lVal, hence the casts of RGB values to long below.
    auto paletteAt = [&](long index) { return Call(Grid(), DISPID_TROVILISTX_GETPALETTEAT, {I4(index)}).lVal; };
    EXPECT_EQ(paletteAt(Color_YELLOW), static_cast<long>(RGB(255, 255, 0)));
    // Valid indices here run from 0 to 146, so 147 is the first one past the end; the 0 returned
    // is also the value of black.
    EXPECT_EQ(paletteAt(147), 0);
    EXPECT_EQ(paletteAt(-1), 0);

    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_LOADPALETTE, {I4(Palette_ACAD)}).boolVal, VARIANT_TRUE);
    // Palette index i sits at engine slot i + 4.
    EXPECT_EQ(paletteAt(Color_YELLOW), static_cast<long>(View().colors[Color_YELLOW + 4]));
    // This index was out of range before the load, so a colour here shows that the larger palette
    // is in use.
    EXPECT_NE(paletteAt(147), 0);
    EXPECT_EQ(paletteAt(254), static_cast<long>(RGB(255, 255, 255)));

    // An unknown palette changes no colour.
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_LOADPALETTE, {I4(Palette_NONE)}).boolVal, VARIANT_FALSE);
    EXPECT_EQ(paletteAt(254), static_cast<long>(RGB(255, 255, 255)));

    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_CHANGECOLOR, {I4(0), I4(255), I4(0), I4(0)}).boolVal, VARIANT_TRUE);
    EXPECT_EQ(paletteAt(0), static_cast<long>(RGB(255, 0, 0)));
    // The engine's own entries lie below the palette; beyond the table nothing changes.
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_CHANGECOLOR, {I4(-4), I4(1), I4(2), I4(3)}).boolVal, VARIANT_TRUE);
    // Index -4 plus the offset of 4 gives slot 0, and the last three arguments arrive as red,
    // green and blue.
    EXPECT_EQ(View().colors[0], RGB(1, 2, 3));
    // The last palette index is 254, so 255 is refused.
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_CHANGECOLOR, {I4(255), I4(1), I4(2), I4(3)}).boolVal, VARIANT_FALSE);
}

} // namespace
} // namespace gridtest
