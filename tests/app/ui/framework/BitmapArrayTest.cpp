// The bitmap list: the layout of its one buffer through adding, removing and replacing, the
// length rule, bitmap objects in and out, and the machine-wide lock held by another process.
#include "AppTestSupport.h"
#include "afxwin/gdi/CBitmap.h"
#include "app/ui/framework/CVARDOBitmapArray.h"
#include "win/Clock.h"
#include "win/Synch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; posix_spawn gets it so that the child runs in the
// same environment.
extern char** environ;

namespace {

// A 32-bit bitmap of `bytes` bytes (a multiple of 4), its bits `fill`.
struct TestBitmap {
    // One row of 32-bit pixels needs no padding, so the length rule gives back exactly `bytes`:
    // 100 bytes are 25 pixels of 4. The header points into this object's own vector, so a copy's
    // header would still point at the original's bits.
    TestBitmap(int bytes, BYTE fill) : bits(static_cast<std::size_t>(bytes), fill) {
        header.bmType = 0;
        header.bmWidth = bytes / 4;
        header.bmHeight = 1;
        header.bmWidthBytes = bytes;
        header.bmPlanes = 1;
        header.bmBitsPixel = 32;
        header.bmBits = bits.data();
    }
    BITMAP header{};
    std::vector<BYTE> bits;
};

std::vector<int> Offsets(const CVARDOBitmapArray& list, int count) {
    std::vector<int> offsets;
    for (int i = 0; i < count; ++i)
        offsets.push_back(list.OffsetOf(i));
    return offsets;
}

bool BitsAre(CVARDOBitmapArray& list, int index, int length, BYTE fill) {
    const BITMAP* header = list.GetAt(index);
    // The length is compared before the bits are read, so the scan below stays inside the stored
    // bitmap.
    if (header == nullptr || CVARDOBitmapArray::GetBmpLenght(header) != length)
        return false;
    const auto* bits = static_cast<const BYTE*>(header->bmBits);
    return std::all_of(bits, bits + length, [fill](BYTE b) { return b == fill; });
}

TEST(BitmapArray, TheOneBufferKeepsEveryBitmapInPlaceThroughAddRemoveAndReplace) {
    CVARDOBitmapArray list;
    TestBitmap a(100, 0xA1), b(200, 0xB2), c(300, 0xC3), small(48, 0xD4);
    EXPECT_EQ(list.Add(&a.header), 0);
    EXPECT_EQ(list.Add(&b.header), 1);
    EXPECT_EQ(list.Add(&c.header), 2);
    // Each offset is the sum of the lengths before it: 0, 100, 100 + 200 = 300.
    EXPECT_EQ(Offsets(list, 3), (std::vector<int>{0, 100, 300}));
    EXPECT_EQ(list.Total(), 600);

    // The 1 means success and is not a count. The third bitmap moves down from 300 to 100 and
    // takes index 1.
    EXPECT_EQ(list.Remove(1), 1);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(Offsets(list, 2), (std::vector<int>{0, 100}));
    EXPECT_EQ(list.Total(), 400);
    EXPECT_TRUE(BitsAre(list, 1, 300, 0xC3));

    EXPECT_EQ(list.Add(&b.header), 2);
    // Before this the offsets are 0, 100 and 400. The new bitmap is 100 - 48 = 52 bytes shorter,
    // so the later ones move down to 48 and 348 and the total falls from 600 to 548.
    EXPECT_EQ(list.Replace(0, &small.header), 1);
    EXPECT_EQ(Offsets(list, 3), (std::vector<int>{0, 48, 348}));
    EXPECT_EQ(list.Total(), 548);
    EXPECT_TRUE(BitsAre(list, 0, 48, 0xD4));
    EXPECT_TRUE(BitsAre(list, 1, 300, 0xC3)) << "the bitmaps behind keep their bits";
    EXPECT_TRUE(BitsAre(list, 2, 200, 0xB2));

    // Index 0 each time, since the remaining bitmaps move down after every removal.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.Remove(0), 1);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(list.Total(), 0);
}

TEST(BitmapArray, RefusedInputChangesNothing) {
    CVARDOBitmapArray list;
    TestBitmap a(100, 0xA1);
    ASSERT_EQ(list.Add(&a.header), 0);
    // Each copy differs from a valid header in one field, so the refusal can only come from that
    // field.
    BITMAP noBits = a.header;
    noBits.bmBits = nullptr;
    BITMAP noWidth = a.header;
    noWidth.bmWidth = 0;
    apptest::LogCapture log;
    // Add reports failure as -1 because 0 is a valid index; Replace and Remove answer 0 for
    // failure and 1 for success.
    EXPECT_EQ(list.Add(&noBits), -1);
    EXPECT_EQ(list.Add(&noWidth), -1);
    EXPECT_EQ(list.Replace(0, &noBits), 0) << "mended: no copy from a null pointer";
    EXPECT_EQ(list.Replace(1, &a.header), 0);
    EXPECT_EQ(list.Remove(-1), 0);
    EXPECT_EQ(list.GetAt(1), nullptr);
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOBitmapArray::Add - Invalid bitmap data buffer"), std::string::npos);
    EXPECT_NE(lines.find("CVARDOBitmapArray::GetBmpLenght - Invalid bitmap width or height"), std::string::npos);
    EXPECT_NE(lines.find("CVARDOBitmapArray::GetAt - Invalid index"), std::string::npos);
    EXPECT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.Total(), 100);
    EXPECT_TRUE(BitsAre(list, 0, 100, 0xA1));
}

TEST(BitmapArray, LengthsArePaddedRowsTimesTheHeight) {
    // Rows are padded to 32 bits: 10 pixels of 24 bits are 240 bits, padded to 256 or 32 bytes,
    // times 10 rows is 320. 33 pixels of 1 bit need 64 bits, 8 bytes, times 2 is 16. A width of
    // zero or a negative height gives 0.
    const struct {
        LONG width, height;
        WORD bits;
        int length;
    } cases[] = {{10, 10, 24, 320}, {1, 1, 1, 4}, {33, 2, 1, 16}, {3, 5, 8, 20}, {0, 5, 8, 0}, {5, -1, 8, 0}};
    for (const auto& c : cases) {
        // bmWidthBytes stays 0, so the length has to come from the width, height and bit count.
        BITMAP header{0, c.width, c.height, 0, 1, c.bits, nullptr};
        EXPECT_EQ(CVARDOBitmapArray::GetBmpLenght(&header), c.length) << c.width << "x" << c.height << "x" << c.bits;
    }
}

TEST(BitmapArray, BitmapObjectsGoInWithTheirBits) {
    CBitmap bitmap;
    // 128 bytes numbered 0 to 127, all different, so a shifted or swapped byte would show.
    std::vector<BYTE> bits(8 * 4 * 4);
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<BYTE>(i);
    ASSERT_TRUE(bitmap.CreateBitmap(8, 4, 1, 32, bits.data()));
    CVARDOBitmapArray list;
    ASSERT_EQ(list.AddCBitmap(&bitmap), 0);
    const BITMAP* stored = list.GetAt(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->bmWidth, 8);
    EXPECT_EQ(stored->bmHeight, 4);
    std::vector<BYTE> back(bits.size());
    bitmap.GetBitmapBits(static_cast<DWORD>(back.size()), back.data());
    EXPECT_EQ(std::vector<BYTE>(static_cast<const BYTE*>(stored->bmBits),
                                static_cast<const BYTE*>(stored->bmBits) + back.size()),
              back);
    // An object with no bitmap created in it is refused like any other invalid input.
    CBitmap none;
    EXPECT_EQ(list.AddCBitmap(&none), -1);
}

TEST(BitmapArray, WhileAnotherProcessHoldsTheLockAnOperationGivesUpAndChangesNothing) {
    CVARDOBitmapArray list;
    TestBitmap a(100, 0xA1), b(200, 0xB2);
    ASSERT_EQ(list.Add(&a.header), 0);
    // The process number keeps test runs side by side apart. The child gets this name as its
    // argument and adds the same two endings.
    const std::string event = "BitmapArrayTest." + std::to_string(::getpid());
    HANDLE held = CreateEvent(nullptr, FALSE, FALSE, (event + ".held").c_str());
    HANDLE release = CreateEvent(nullptr, FALSE, FALSE, (event + ".release").c_str());
    std::string program = BITMAP_MUTEX_HOLDER;
    std::vector<char*> argv{program.data(), const_cast<char*>(event.c_str()), nullptr};
    pid_t child = -1;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // Waits until the child really owns the mutex; without this the Add below could get the lock
    // first. The clock is sped up only afterwards, so this limit still runs in normal time.
    ASSERT_EQ(WaitForSingleObject(held, 20000), WAIT_OBJECT_0);

    win::Clock::SetScale(1000.0); // 33653 ms of the layers' clock pass in about 34 real ones
    EXPECT_EQ(list.Add(&b.header), -1);
    EXPECT_EQ(list.Remove(0), 0);
    EXPECT_EQ(list.GetAt(0), nullptr);
    // -1 tells a lock that was not obtained from an empty list, which gives 0.
    EXPECT_EQ(list.GetSize(), -1);
    win::Clock::SetScale(1.0);

    SetEvent(release);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Waiting for the child's end means the mutex is released before the list is read again; exit
    // code 0 confirms that the child had held it.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(list.GetSize(), 1) << "nothing changed";
    EXPECT_EQ(list.Total(), 100);
    EXPECT_TRUE(BitsAre(list, 0, 100, 0xA1));
    CloseHandle(held);
    CloseHandle(release);
}

} // namespace
