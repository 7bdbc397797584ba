// Full paths from names: joined to the current directory, "." and ".." taken out, and the
// buffer rule of the query functions.
#include "win/FullPathName.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The result comes from the text alone: "fehlt" need not exist for "fehlt/.." to cancel out, ".."
// at the root stays at the root, and a name ending in a slash has no file part. On success the
// return value is the length without the terminator.
TEST(FullPathName, NamesBecomeFullPathsFromTheirTextAlone) {
    ASSERT_EQ(::chdir("/tmp"), 0);
    struct Case {
        const char* name;
        const char* full;
        const char* filePart; // null: none
    };
    const Case cases[] = {
        {"vorlage.qwt", "/tmp/vorlage.qwt", "vorlage.qwt"},
        {"fehlt/../a/./b.qwt", "/tmp/a/b.qwt", "b.qwt"},
        {"\\daten\\\\x.qwt", "/daten/x.qwt", "x.qwt"},
        {"/../..", "/", nullptr},
        {"/ordner/", "/ordner/", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[64] = {};
        // Starts out non-null, so the null expected for a name without a file part must have been
        // written by the call.
        LPSTR filePart = buffer;
        EXPECT_EQ(GetFullPathName(c.name, sizeof buffer, buffer, &filePart), std::string(c.full).size());
        EXPECT_STREQ(buffer, c.full);
        if (c.filePart == nullptr)
            EXPECT_EQ(filePart, nullptr);
        else
            EXPECT_STREQ(filePart, c.filePart);
    }
}

TEST(FullPathName, ATooSmallBufferGetsTheSizeNeededAndAnEmptyNameFails) {
    ASSERT_EQ(::chdir("/tmp"), 0);
    char small[8] = "frei";
    // The full path has 16 characters, and sizeof the literal adds the terminator: 17 is the
    // buffer size to ask for, not a text length.
    EXPECT_EQ(GetFullPathName("vorlage.qwt", sizeof small, small, nullptr), sizeof "/tmp/vorlage.qwt");
    EXPECT_STREQ(small, "frei") << "nothing written";
    EXPECT_EQ(GetFullPathName("", sizeof small, small, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetFullPathName(nullptr, sizeof small, small, nullptr), 0u);
}

TEST(FullPathName, NamesAreTakenAgainstTheDirectoryEntered) {
    ASSERT_TRUE(SetCurrentDirectory("\\usr\\"));
    char buffer[64] = {};
    GetFullPathName("lib", sizeof buffer, buffer, nullptr);
    EXPECT_STREQ(buffer, "/usr/lib");
    // The directory must exist to be entered, unlike the names given to GetFullPathName.
    EXPECT_FALSE(SetCurrentDirectory("/gibt/es/nicht"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(SetCurrentDirectory(""));
}

TEST(FullPathName, ARelativeNameFailsWhileTheCurrentDirectoryIsGone) {
    char folder[] = "/tmp/fullpathXXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    // The folder is entered before it is removed; Linux then leaves the process in a directory
    // that no longer has a path.
    ASSERT_EQ(::chdir(folder), 0);
    ASSERT_EQ(::rmdir(folder), 0);
    char buffer[64] = "frei";
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetFullPathName("vorlage.qwt", sizeof buffer, buffer, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_STREQ(buffer, "frei");
    EXPECT_EQ(GetFullPathName("/daten/x.qwt", sizeof buffer, buffer, nullptr), sizeof "/daten/x.qwt" - 1)
        << "a full name needs no current directory";
    // Later tests in this process need a current directory that exists.
    ASSERT_EQ(::chdir("/tmp"), 0);
}

} // namespace
