#include "ChildProcess.h"
#include "win/SharedSegment.h"
#include "win/Windows.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Names unique to this test run, so runs side by side never meet.
std::string UniqueName(const char* what) {
    return std::string(what) + "." + std::to_string(::getpid());
}

TEST(CrossProcessTest, NamedEventIsSignalledFromAnotherProcess) {
    std::string name = UniqueName("Local\\ready");
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, name.c_str());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(GetLastError(), 0u);
    ChildProcess child({"eventset", name});
    EXPECT_EQ(WaitForSingleObject(event, 20000), WAIT_OBJECT_0);
    EXPECT_EQ(child.Wait(), 0);
    CloseHandle(event);
}

TEST(CrossProcessTest, SecondCreateOfANameOpensTheSameObject) {
    std::string name = UniqueName("twice");
    HANDLE first = CreateEvent(nullptr, TRUE, FALSE, name.c_str());
    HANDLE second = CreateEvent(nullptr, TRUE, FALSE, name.c_str());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    SetEvent(first);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);
    CloseHandle(first);
    CloseHandle(second);
    // The last handle closed forgets the object.
    EXPECT_EQ(OpenEvent(EVENT_ALL_ACCESS, FALSE, name.c_str()), nullptr);
}

TEST(CrossProcessTest, NamedMutexExcludesAnotherProcessAndIsAbandonedWhenItEnds) {
    std::string mutexName = UniqueName("guard");
    std::string eventName = UniqueName("guard.taken");
    HANDLE mutex = CreateMutex(nullptr, FALSE, mutexName.c_str());
    HANDLE taken = CreateEvent(nullptr, FALSE, FALSE, eventName.c_str());
    ASSERT_NE(mutex, nullptr);

    // Held here: the child cannot take it and gives up.
    ASSERT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
    {
        ChildProcess child({"mutexhold", mutexName, eventName});
        EXPECT_EQ(WaitForSingleObject(taken, 300), WAIT_TIMEOUT);
        ReleaseMutex(mutex);
        // Released: the child owns it, signals, and ends without releasing it.
        EXPECT_EQ(WaitForSingleObject(taken, 20000), WAIT_OBJECT_0);
        EXPECT_EQ(child.Wait(), 0);
    }
    EXPECT_EQ(WaitForSingleObject(mutex, 20000), WAIT_ABANDONED_0);
    EXPECT_TRUE(ReleaseMutex(mutex));
    CloseHandle(taken);
    CloseHandle(mutex);
}

TEST(CrossProcessTest, FileMappingIsSharedWithAnotherProcess) {
    std::string name = UniqueName("Global\\shared");
    HANDLE mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, name.c_str());
    ASSERT_NE(mapping, nullptr);
    HANDLE done = CreateEvent(nullptr, FALSE, FALSE, (name + ".done").c_str());
    auto* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view[0], '\0'); // new memory is zeroed
    ChildProcess child({"mapwrite", name, "written by the child"});
    ASSERT_EQ(WaitForSingleObject(done, 20000), WAIT_OBJECT_0);
    EXPECT_STREQ(view, "written by the child");
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_TRUE(UnmapViewOfFile(view));
    EXPECT_FALSE(UnmapViewOfFile(view));
    CloseHandle(done);
    CloseHandle(mapping);
}

TEST(CrossProcessTest, OpeningAMissingMappingFails) {
    // As a program uses it to learn whether an earlier instance runs.
    EXPECT_EQ(OpenFileMapping(FILE_MAP_ALL_ACCESS, FALSE, UniqueName("absent").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(CrossProcessTest, ObjectOfAProcessThatEndedWithoutClosingIsGone) {
    // As a program checks for an earlier instance: a crashed one must not count.
    std::string name = UniqueName("instance");
    ChildProcess child({"mapleave", name});
    ASSERT_EQ(child.Wait(), 0);
    EXPECT_EQ(OpenFileMapping(FILE_MAP_ALL_ACCESS, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    ChildProcess again({"mapleave", name});
    ASSERT_EQ(again.Wait(), 0);
    HANDLE mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str());
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(GetLastError(), 0u); // made afresh, not opened
    CloseHandle(mapping);
    EXPECT_EQ(OpenFileMapping(FILE_MAP_ALL_ACCESS, FALSE, name.c_str()), nullptr);
}

// A program killed and started again at once: the killed one may linger uncollected by its
// parent for a while, and must not count as the running instance.
TEST(CrossProcessTest, ObjectOfAnEndedProcessNotYetCollectedIsGone) {
    std::string name = UniqueName("killed");
    ChildProcess child({"mapleave", name});
    ASSERT_TRUE(child.WaitEndedUncollected());
    EXPECT_EQ(OpenFileMapping(FILE_MAP_ALL_ACCESS, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ChildProcess again({"mapleave", name});
    ASSERT_TRUE(again.WaitEndedUncollected());
    HANDLE mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str());
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(GetLastError(), 0u); // made afresh, not opened
    CloseHandle(mapping);
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_EQ(again.Wait(), 0);
}

TEST(CrossProcessTest, ViewsOutsideTheMappingFail) {
    HANDLE mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 100, nullptr);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 50, 51), nullptr);
    EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 101, 0), nullptr);
    void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 100);
    EXPECT_NE(view, nullptr);
    UnmapViewOfFile(view);
    CloseHandle(mapping);
}

// Named objects are per session, the runtime folder standing for it: the same name under
// another runtime folder is another object.
TEST(CrossProcessTest, EachRuntimeFolderHasItsOwnNamedObjects) {
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    const std::string own = current != nullptr ? current : "/tmp";
    HANDLE first = CreateEvent(nullptr, FALSE, FALSE, "Ostrel.SessionTest");
    ASSERT_NE(first, nullptr);
    ::setenv("XDG_RUNTIME_DIR", (own + "/another-session").c_str(), 1);
    HANDLE other = CreateEvent(nullptr, FALSE, FALSE, "Ostrel.SessionTest");
    const DWORD otherError = GetLastError();
    ::setenv("XDG_RUNTIME_DIR", own.c_str(), 1);
    HANDLE same = CreateEvent(nullptr, FALSE, FALSE, "Ostrel.SessionTest");
    const DWORD sameError = GetLastError();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(same, nullptr);
    EXPECT_NE(otherError, static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(sameError, static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    for (HANDLE handle : {first, other, same})
        CloseHandle(handle);
}

// Any user may make a name in /dev/shm first. A block that another user could open, or that is
// another user's, is neither joined nor taken for a running program's: such a name fails.
TEST(CrossProcessTest, ANamedObjectOthersCouldOpenIsRefused) {
    const std::string owned = UniqueName("Ostrel.OwnerTest");
    const char* name = owned.c_str();
    const std::string file = "/dev/shm" + win::SharedSegment::PosixName("mapping", name);
    struct Case {
        const char* what;
        mode_t mode;
        bool anotherOwner;
    };
    const Case cases[] = {
        {"readable by others", 0644, false},
        {"writable by the group", 0660, false},
        {"another user's", 0600, true},
    };
    for (const Case& c : cases) {
        if (c.anotherOwner && ::geteuid() != 0)
            continue; // only root can give the block away
        HANDLE planted = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name);
        ASSERT_NE(planted, nullptr) << c.what;
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0) << c.what;
        if (c.anotherOwner)
            ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0) << c.what;

        HANDLE second = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name);
        const DWORD secondError = GetLastError();
        EXPECT_EQ(second, nullptr) << c.what;
        EXPECT_EQ(secondError, static_cast<DWORD>(ERROR_ACCESS_DENIED)) << c.what;
        EXPECT_EQ(OpenFileMapping(FILE_MAP_ALL_ACCESS, FALSE, name), nullptr) << c.what;
        if (second != nullptr)
            CloseHandle(second);
        CloseHandle(planted);
        ::unlink(file.c_str());
    }
}

TEST(CrossProcessTest, NamesCannotLeaveTheirFolder) {
    const std::string posix = win::SharedSegment::PosixName("event", "../../x/y");
    ASSERT_EQ(posix.rfind(".._2f.._2fx_2fy"), posix.size() - 15) << posix;
    ASSERT_EQ(posix.find('/', 1), std::string::npos) << "one path component: every '/' of the name was escaped";
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, "../../x/y");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(access(("/dev/shm" + posix).c_str(), F_OK), 0);
    CloseHandle(event);
}

} // namespace
