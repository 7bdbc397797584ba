// The non-client metrics a window asks the system for: the message font is the dialogs' font,
// and a call with a wrong size or another action is refused.
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/gdi/SystemParameters.h"
#include "afxwin/window/WinUserCodes.h"
#include "win/WinBase.h"
#include "win/WinError.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Fills a NONCLIENTMETRICS and compares it with the stock font record and GetSystemMetrics, then
// sends malformed requests that must return FALSE.
TEST(SystemParameters, TheMessageFontIsTheDialogsFont) {
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    const afxwin::GdiRecord* stock = afxwin::GdiTable::Find(GetStockObject(DEFAULT_GUI_FONT));
    ASSERT_NE(stock, nullptr);
    // The comparison is bytewise over the whole LOGFONT, so even the bytes after the face name's
    // terminator must match.
    EXPECT_EQ(std::memcmp(&metrics.lfMessageFont, &stock->logFont, sizeof(LOGFONT)), 0);
    EXPECT_EQ(metrics.lfCaptionFont.lfWeight, FW_BOLD);
    EXPECT_EQ(metrics.iCaptionHeight, GetSystemMetrics(SM_CYCAPTION));
}

// Each row breaks one condition and keeps the others valid: cbSize one byte short, a size argument
// of 12, then a different action with both sizes right.
TEST(SystemParameters, AWrongSizeOrActionIsRefused) {
    NONCLIENTMETRICS metrics{};
    struct Case {
        UINT action;
        UINT size;
        UINT cbSize;
    } cases[] = {
        {SPI_GETNONCLIENTMETRICS, sizeof metrics, sizeof metrics - 1},
        {SPI_GETNONCLIENTMETRICS, 12, sizeof metrics},
        {0x0030, sizeof metrics, sizeof metrics},
    };
    for (const Case& c : cases) {
        metrics.cbSize = c.cbSize;
        // Cleared each round, or the error left by the previous row could satisfy the check below.
        SetLastError(0);
        EXPECT_FALSE(SystemParametersInfo(c.action, c.size, &metrics, 0)) << c.action << " " << c.size;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, nullptr, 0));
}

} // namespace
