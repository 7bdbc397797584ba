// The clipboard: text as cp1252 bytes in global memory blocks, bitmaps, and the open/close
// discipline, over the process's real clipboard.
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/window/CWnd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Puts `text` and its zero byte on the clipboard the way the views copy: a movable, shareable
// block, opened for the window, emptied, set, closed.
bool CopyText(CWnd& window, const std::string& text) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    auto* bytes = static_cast<char*>(GlobalLock(memory));
    if (bytes == nullptr)
        return false;
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (!window.OpenClipboard())
        return false;
    EmptyClipboard();
    const bool set = SetClipboardData(CF_TEXT, memory) == memory;
    CloseClipboard();
    return set;
}

std::string PasteText() {
    if (!OpenClipboard(nullptr))
        return "<not opened>";
    HANDLE memory = GetClipboardData(CF_TEXT);
    const auto* bytes = static_cast<const char*>(GlobalLock(memory));
    std::string text = bytes != nullptr ? std::string(bytes, strnlen(bytes, GlobalSize(memory))) : "<none>";
    GlobalUnlock(memory);
    CloseClipboard();
    return text;
}

TEST(Clipboard, TextGoesOutAsUnicodeAndComesBackAsTheSameCp1252Bytes) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // "Zähler 21,5 °C\tÖl €\n": umlauts, the degree sign, a tab, the euro sign (0x80) and a line feed.
    const std::string text = "Z\xE4hler 21,5 \xB0"
                             "C\t\xD6l \x80\n";
    ASSERT_TRUE(CopyText(window, text));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Zähler 21,5 °C\tÖl €\n"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(PasteText(), text);

    // Text another program put there arrives in cp1252; what cp1252 cannot hold becomes '?'.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Grüße → ok"));
    EXPECT_EQ(PasteText(), "Gr\xFC\xDF"
                           "e ? ok");
}

TEST(Clipboard, CallsNeedTheClipboardOpenAndOnlyOnce) {
    HGLOBAL memory = GlobalAlloc(GHND, 3);
    EXPECT_EQ(SetClipboardData(CF_TEXT, memory), nullptr); // not open
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));             // open already
    EXPECT_EQ(SetClipboardData(42, memory), nullptr); // a format the layer has not
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_TRUE(CloseClipboard());
    GlobalFree(memory);
}

TEST(Clipboard, ABitmapCopiedFromADcComesBackWithItsPixels) {
    QImage canvas(30, 20, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    CDC screen;
    screen.BeginOn(&canvas);
    screen.FillSolidRect(0, 0, 15, 20, RGB(0, 0, 255));
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 30, 20));
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.BitBlt(0, 0, 30, 20, &screen, 0, 0, SRCCOPY);
    memory.SelectObject(old);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HBITMAP handle = static_cast<HBITMAP>(bitmap.Detach()); // the clipboard owns it from here
    EXPECT_EQ(SetClipboardData(CF_BITMAP, handle), handle);
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));

    ASSERT_TRUE(OpenClipboard(nullptr));
    CBitmap* pasted = CBitmap::FromHandle(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetBitmapDimension(), CSize(30, 20));
    CDC reader;
    reader.CreateCompatibleDC(&screen);
    CBitmap* previous = reader.SelectObject(pasted);
    EXPECT_EQ(reader.GetPixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(reader.GetPixel(25, 5), RGB(255, 255, 255));
    reader.SelectObject(previous);
    CloseClipboard();
}

TEST(GlobalMemory, BlocksLockUnlockAndFreeByHandle) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(GlobalSize(memory), 4u);
    auto* bytes = static_cast<BYTE*>(GlobalLock(memory));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[3], 0);               // zeroed
    EXPECT_EQ(GlobalLock(memory), bytes); // locked twice: the same place
    EXPECT_TRUE(GlobalUnlock(memory));    // still locked once
    EXPECT_FALSE(GlobalUnlock(memory));
    EXPECT_FALSE(GlobalUnlock(memory)); // not locked
    EXPECT_EQ(GlobalFree(memory), nullptr);
    EXPECT_EQ(GlobalLock(memory), nullptr); // gone
    EXPECT_EQ(GlobalSize(memory), 0u);
    EXPECT_EQ(GlobalFree(memory), memory);
}

} // namespace
