// The shared bitmap list: offsets and total through adds, a remove and a replace, with the
// bits kept in place; the index checks and the length rule.
#include "AppTestSupport.h"
#include "app/ui/controls/CVARDOBitmapArray.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A one-row bitmap header over a buffer filled with one byte value.
struct RowBitmap {
    std::vector<unsigned char> bits;
    BITMAP header{};
    RowBitmap(int width, WORD bitsPerPixel, unsigned char fill) {
        header.bmWidth = width;
        header.bmHeight = 1;
        header.bmPlanes = 1;
        header.bmBitsPixel = bitsPerPixel;
        header.bmWidthBytes = CVARDOBitmapArray::GetBmpLenght(header);
        bits.assign(static_cast<size_t>(header.bmWidthBytes), fill);
        header.bmBits = bits.data();
    }
};

std::vector<int> Offsets(CVARDOBitmapArray& list) {
    std::vector<int> offsets;
    const auto* first = static_cast<const unsigned char*>(list.GetAt(0)->bmBits);
    for (int i = 0; i < list.GetSize(); ++i)
        offsets.push_back(static_cast<int>(static_cast<const unsigned char*>(list.GetAt(i)->bmBits) - first));
    return offsets;
}

unsigned char FirstByte(CVARDOBitmapArray& list, int index) {
    return *static_cast<const unsigned char*>(list.GetAt(index)->bmBits);
}

TEST(BitmapArray, AddsRemovesAndReplacesMovingTheBitsBehind) {
    CVARDOBitmapArray list;
    const RowBitmap a(25, 32, 0xA1), b(50, 32, 0xB2), c(75, 32, 0xC3); // 100, 200 and 300 bytes
    EXPECT_EQ(list.Add(a.header), 0);
    EXPECT_EQ(list.Add(b.header), 1);
    EXPECT_EQ(list.Add(c.header), 2);
    EXPECT_EQ(Offsets(list), (std::vector<int>{0, 100, 300}));

    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(Offsets(list), (std::vector<int>{0, 100}));
    EXPECT_EQ(FirstByte(list, 1), 0xC3);
    EXPECT_EQ(list.GetAt(1)->bmWidth, 75);

    // Rows are padded to 32 bits, so the smallest length near 50 bytes is 52.
    const RowBitmap small(52, 8, 0xD4);
    EXPECT_TRUE(list.Replace(0, small.header));
    EXPECT_EQ(Offsets(list), (std::vector<int>{0, 52}));
    EXPECT_EQ(FirstByte(list, 0), 0xD4);
    EXPECT_EQ(FirstByte(list, 1), 0xC3);
    EXPECT_EQ(static_cast<const unsigned char*>(list.GetAt(1)->bmBits)[299], 0xC3); // all 300 moved

    EXPECT_TRUE(list.Remove(1));
    EXPECT_TRUE(list.Remove(0)); // the last one frees everything
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(list.Add(a.header), 0); // and the list starts again
}

TEST(BitmapArray, RefusesBadIndexesAndHeadersAndLogsThem) {
    apptest::LogCapture log;
    CVARDOBitmapArray list;
    const RowBitmap a(25, 32, 0x11);
    ASSERT_EQ(list.Add(a.header), 0);
    EXPECT_EQ(list.GetAt(1), nullptr); // the count as index
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_FALSE(list.Remove(1));
    EXPECT_FALSE(list.Replace(-1, a.header));
    BITMAP noBits = a.header;
    noBits.bmBits = nullptr;
    EXPECT_EQ(list.Add(noBits), -1);
    BITMAP empty = a.header;
    empty.bmWidth = 0;
    EXPECT_EQ(list.Add(empty), -1);
    EXPECT_EQ(list.AddCBitmap(nullptr), -1);
    EXPECT_EQ(list.GetSize(), 1); // nothing changed
    const std::string lines = log.Lines();
    for (const char* text :
         {"CVARDOBitmapArray::GetAt - Invalid index", "CVARDOBitmapArray::Add - Invalid bitmap data buffer",
          "CVARDOBitmapArray::GetBmpLenght - Invalid bitmap width or height",
          "CVARDOBitmapArray::Add - Invalid bitmap size", "CVARDOBitmapArray::AddCBitmap - Invalid bitmap structure"})
        EXPECT_NE(lines.find(text), std::string::npos) << text;
}

TEST(BitmapArray, TheLengthPadsEveryRowTo32Bits) {
    struct Case {
        LONG width, height;
        WORD planes, bitsPerPixel;
        int length;
    };
    for (const Case& c : {Case{10, 10, 1, 24, 320}, Case{1, 1, 1, 1, 4}, Case{33, 2, 1, 1, 16}, Case{3, 1, 2, 8, 8},
                          Case{-1, 5, 1, 8, 0}, Case{5, 0, 1, 8, 0}}) {
        BITMAP header{};
        header.bmWidth = c.width;
        header.bmHeight = c.height;
        header.bmPlanes = c.planes;
        header.bmBitsPixel = c.bitsPerPixel;
        EXPECT_EQ(CVARDOBitmapArray::GetBmpLenght(header), c.length) << c.width << "x" << c.height;
    }
}

TEST(BitmapArray, AGdiBitmapIsCopiedWithItsBits) {
    CVARDOBitmapArray list;
    CBitmap bitmap;
    const std::vector<unsigned char> bits(4 * 4 * 4, 0x5A);
    ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, bits.data()));
    ASSERT_EQ(list.AddCBitmap(&bitmap), 0);
    const BITMAP* stored = list.GetAt(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->bmWidth, 4);
    EXPECT_EQ(stored->bmHeight, 4);
    EXPECT_EQ(static_cast<const unsigned char*>(stored->bmBits)[60], 0x5A); // the last pixel's blue
}

} // namespace
