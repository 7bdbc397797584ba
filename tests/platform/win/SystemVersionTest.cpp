/*
 * Checks that GetVersionEx fills both the plain and the extended structure with version 6.1,
 * choosing by the size field the caller sets first, and refuses other sizes without touching the
 * structure.
 */
#include "win/Windows.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SystemVersionTest, BothStructureSizesReportNtSixOne) {
    OSVERSIONINFO plain{};
    std::memset(plain.szCSDVersion, 'x', sizeof plain.szCSDVersion);
    plain.dwOSVersionInfoSize = sizeof plain;
    ASSERT_TRUE(GetVersionEx(&plain));
    EXPECT_EQ(plain.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_EQ(plain.dwMajorVersion, 6u);
    EXPECT_EQ(plain.dwMinorVersion, 1u);
    EXPECT_EQ(plain.dwOSVersionInfoSize, sizeof plain); // the size field stays as the caller set it
    EXPECT_STREQ(plain.szCSDVersion, "");               // the caller's garbage is cleared

    OSVERSIONINFOEX extended{};
    extended.dwOSVersionInfoSize = sizeof extended;
    ASSERT_TRUE(GetVersionEx(reinterpret_cast<LPOSVERSIONINFO>(&extended)));
    EXPECT_EQ(extended.dwMajorVersion, 6u);
    EXPECT_EQ(extended.dwMinorVersion, 1u);
    EXPECT_EQ(extended.wProductType, VER_NT_WORKSTATION);
}

TEST(SystemVersionTest, OtherSizesAreRefusedWithoutWriting) {
    // The two accepted sizes are 148 and 156 bytes, so 147 and 157 lie one byte outside them and
    // 100 stands for a size far too small.
    for (DWORD size : {DWORD{0}, DWORD{100}, DWORD{147}, DWORD{157}}) {
        OSVERSIONINFOEX info{};
        info.dwOSVersionInfoSize = size;
        // A mark that must survive the refused call, showing that nothing was written.
        info.dwMajorVersion = 42;
        SetLastError(0);
        EXPECT_FALSE(GetVersionEx(reinterpret_cast<LPOSVERSIONINFO>(&info))) << size;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << size;
        EXPECT_EQ(info.dwMajorVersion, 42u) << size;
    }
    EXPECT_FALSE(GetVersionEx(nullptr));
}

} // namespace
