#include "win/ReplaceFileContent.h"

#include "win/FileReplacement.h"
#include "win/WinBase.h"
#include "win/WinError.h"

#include "ChildProcess.h"
#include "ReplacePattern.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ReplaceFileContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/win-replace-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_umask = ::umask(022);
    }
    void TearDown() override {
        ::umask(m_umask);
        fs::remove_all(m_folder);
    }

    static std::string Content(const std::string& path) {
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        std::string content(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
        file.seekg(0);
        file.read(content.data(), static_cast<std::streamsize>(content.size()));
        return content;
    }
    static unsigned Mode(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }
    // Everything in the folder but `keep`: left-over temporary files.
    std::size_t Others(const std::string& keep) const {
        std::size_t count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
            count += entry.path().filename() != keep ? 1 : 0;
        return count;
    }

    std::string m_folder;
    mode_t m_umask = 0;
};

TEST_F(ReplaceFileContentTest, ModeOfTheNewFileFollowsTheAskedMode) {
    struct Case {
        win::ReplaceMode mode;
        int existingMode; // -1: no file there yet
        unsigned expected;
    };
    const Case cases[] = {
        {win::ReplaceMode::OwnerOnly, -1, 0600},      {win::ReplaceMode::OwnerOnly, 0644, 0600},
        {win::ReplaceMode::Usual, -1, 0644},          {win::ReplaceMode::Usual, 0600, 0644},
        {win::ReplaceMode::KeepExisting, 0640, 0640}, {win::ReplaceMode::KeepExisting, 0604, 0604},
        {win::ReplaceMode::KeepExisting, -1, 0644},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "file" + std::to_string(index++);
        const std::string path = m_folder + "/" + name;
        if (c.existingMode >= 0) {
            std::ofstream(path) << "old content that is longer";
            ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.existingMode)), 0);
        }
        ASSERT_TRUE(win::ReplaceFileContent(path, "new", c.mode)) << name;
        EXPECT_EQ(Content(path), "new") << name;
        EXPECT_EQ(Mode(path), c.expected) << name;
    }
    EXPECT_EQ(Others(""), std::size(cases)) << "no temporary file is left beside the targets";
}

TEST_F(ReplaceFileContentTest, BytesAreWrittenWholeWithZerosAndHighBytes) {
    const std::string path = m_folder + "/binary";
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(win::ReplaceFileContent(path, bytes, win::ReplaceMode::Usual));
    EXPECT_EQ(Content(path), bytes);
    ASSERT_TRUE(win::ReplaceFileContent(path, "", win::ReplaceMode::Usual));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(ReplaceFileContentTest, AFailedReplaceLeavesTheTargetAndNoTemporaryFileAndSaysWhy) {
    // A folder in the target's place.
    const std::string target = m_folder + "/target";
    fs::create_directory(target);
    std::ofstream(target + "/inside") << "kept";
    EXPECT_FALSE(win::ReplaceFileContent(target, "new", win::ReplaceMode::Usual));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Content(target + "/inside"), "kept");
    EXPECT_EQ(Others("target"), 0u);

    EXPECT_FALSE(win::ReplaceFileContent(m_folder + "/missing/file", "new", win::ReplaceMode::Usual));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    // A folder that is a file.
    EXPECT_FALSE(win::ReplaceFileContent(target + "/inside/file", "new", win::ReplaceMode::Usual));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

// Each step of a lasting replace failing as the file system fails it: the old file is there byte
// for byte, no temporary file is left, and the cause is the thread's last error.
TEST_F(ReplaceFileContentTest, EveryFailingStepKeepsTheOldFileAndTellsItsCause) {
    struct Case {
        win::ReplaceStep step;
        int error;
        DWORD cause;
    };
    const Case cases[] = {
        {win::ReplaceStep::Create, EACCES, ERROR_ACCESS_DENIED},
        {win::ReplaceStep::Create, EROFS, ERROR_WRITE_PROTECT},
        {win::ReplaceStep::Write, ENOSPC, ERROR_DISK_FULL},
        {win::ReplaceStep::Write, EFBIG, ERROR_FILE_TOO_LARGE},
        {win::ReplaceStep::Flush, EIO, ERROR_WRITE_FAULT},
        {win::ReplaceStep::FolderFlush, EIO, ERROR_WRITE_FAULT},
        {win::ReplaceStep::Rename, EACCES, ERROR_ACCESS_DENIED},
    };
    const std::string path = m_folder + "/kept";
    const std::string old(3 * 1024 * 1024 + 17, 'o');
    std::ofstream(path, std::ios::binary) << old;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        win::InjectReplaceFault(c.step, c.error);
        EXPECT_FALSE(win::ReplaceFileContent(path, std::string(5 * 1024 * 1024, 'n'), win::ReplaceMode::KeepExisting));
        win::InjectReplaceFault(c.step, 0);
        EXPECT_EQ(::GetLastError(), c.cause);
        EXPECT_TRUE(Content(path) == old);
        EXPECT_EQ(Others("kept"), 0u);
    }
    ASSERT_TRUE(win::ReplaceFileContent(path, "new", win::ReplaceMode::KeepExisting)) << "once the fault is gone";
    EXPECT_EQ(Content(path), "new");
}

// A file-size limit of the process, as a full disk: the write fails (its signal ignored), the
// old file stays whole and the cause is "too large". In a child, because the limit is the
// process's.
TEST_F(ReplaceFileContentTest, AFileSizeLimitFailsTheReplaceWithTheOldFileWhole) {
    const std::string path = m_folder + "/limited";
    std::ofstream(path) << "old";
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool replaced = win::ReplaceFileContent(path, std::string(256 * 1024, 'n'), win::ReplaceMode::Usual);
        ::_exit(replaced ? 1 : ::GetLastError() == ERROR_FILE_TOO_LARGE ? 0 : 2);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Others("limited"), 0u);
}

// A replace through a symbolic link (relative, and a chain of two) writes the file it leads to;
// the links stay links and nothing is left beside either.
TEST_F(ReplaceFileContentTest, AReplaceThroughALinkWritesTheLinkedFileAndKeepsTheLink) {
    fs::create_directory(m_folder + "/real");
    fs::create_directory(m_folder + "/links");
    const std::string real = m_folder + "/real/file";
    std::ofstream(real) << "old";
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    fs::create_symlink("../real/file", m_folder + "/links/first");
    fs::create_symlink("first", m_folder + "/links/second");
    ASSERT_TRUE(win::ReplaceFileContent(m_folder + "/links/second", "new", win::ReplaceMode::KeepExisting));
    EXPECT_EQ(Content(real), "new");
    EXPECT_TRUE(fs::is_symlink(m_folder + "/links/first"));
    EXPECT_TRUE(fs::is_symlink(m_folder + "/links/second"));
    EXPECT_EQ(Mode(real), 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder + "/real"), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder + "/links"), fs::directory_iterator()), 2);

    // A link to a file not made yet makes it.
    fs::create_symlink("../real/later", m_folder + "/links/later");
    ASSERT_TRUE(win::ReplaceFileContent(m_folder + "/links/later", "made", win::ReplaceMode::Usual));
    EXPECT_EQ(Content(m_folder + "/real/later"), "made");
    EXPECT_TRUE(fs::is_symlink(m_folder + "/links/later"));
}

// The new file belongs to the owner and group of the file it replaces, whatever the mode.
TEST_F(ReplaceFileContentTest, TheReplacedFileKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a file to another owner";
    for (const win::ReplaceMode mode : {win::ReplaceMode::OwnerOnly, win::ReplaceMode::KeepExisting}) {
        const std::string path = m_folder + "/owned";
        std::ofstream(path) << "old";
        ASSERT_EQ(::chown(path.c_str(), 4321, 5432), 0);
        ASSERT_TRUE(win::ReplaceFileContent(path, "new", mode));
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 5432u);
    }
}

// The temporary files of replaces killed midway go at the next replace into their folder, of any
// file there; those of a running process (this one, the first process) and anything that is not
// such a file stay.
TEST_F(ReplaceFileContentTest, LeftoversOfEndedProcessesGoAtTheNextReplaceIntoTheFolder) {
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string dead = std::to_string(ended);
    const std::string self = std::to_string(::getpid());
    const std::string leftovers[] = {"a.tbq.tmp" + dead + "-0", "b.xml.tmp" + dead + "-12",
                                     "a.tbq.tmp" + self + "-3", "a.tbq.tmp1-4",
                                     "a.tbq.tmp" + dead + "-x", "a.tbq.tmp" + dead};
    for (const std::string& name : leftovers)
        std::ofstream(m_folder + "/" + name) << "left";
    fs::create_directory(m_folder + "/c.tmp" + dead + "-1");
    ASSERT_TRUE(win::ReplaceFileContent(m_folder + "/a.tbq", "new", win::ReplaceMode::Usual));
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"a.tbq", "a.tbq.tmp" + self + "-3", "a.tbq.tmp1-4",
                                            "a.tbq.tmp" + dead + "-x", "a.tbq.tmp" + dead, "c.tmp" + dead + "-1"}));
    std::ofstream(m_folder + "/d.tmp" + dead + "-7") << "left";
    win::RemoveLeftoverTemporaries(m_folder);
    EXPECT_FALSE(fs::exists(m_folder + "/d.tmp" + dead + "-7")) << "a folder cleared on its own";
}

// A save of 50 MB, flushed as it is written, killed at random moments: the file is every time
// the last whole one or the new one whole, and the next save leaves no temporary file behind.
TEST_F(ReplaceFileContentTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    constexpr int kMegabytes = 50;
    constexpr int kKills = 20;
    const std::string path = m_folder + "/large.tbq";
    const auto save = [&](int generation) {
        return ChildProcess({"replace", path, std::to_string(kMegabytes), std::to_string(generation)});
    };
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(save(0).Wait(), 0);
    const auto whole = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(ReplacePattern::Whole(Content(path), 0, kMegabytes));

    std::mt19937 random(std::random_device{}());
    // A few moments fall after the commit: the kill then finds the new file.
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count() * 6 / 5);
    int last = 0;
    int interrupted = 0;
    for (int generation = 1; generation <= kKills; ++generation) {
        SCOPED_TRACE(generation);
        ChildProcess child = save(generation);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        child.Kill();
        const bool completed = child.Wait() == 0;
        const std::string content = Content(path);
        const bool isNew = ReplacePattern::Whole(content, generation, kMegabytes);
        ASSERT_TRUE(isNew || ReplacePattern::Whole(content, last, kMegabytes)) << content.size() << " bytes";
        EXPECT_TRUE(isNew || !completed);
        interrupted += isNew ? 0 : 1;
        last = isNew ? generation : last;
    }
    std::cout << interrupted << " of " << kKills << " saves were killed before their commit\n";
    ASSERT_TRUE(win::ReplaceFileContent(path, "next", win::ReplaceMode::KeepExisting));
    EXPECT_EQ(Others("large.tbq"), 0u);
}

// A content written piece by piece, across several of the stretches the disk is set to work on,
// arrives whole; a replacement dropped before its commit leaves the target and no temporary
// file; one that cannot make its file takes nothing and fails at the commit.
TEST_F(ReplaceFileContentTest, PiecesArriveWholeAndOnlyACommitReplacesTheTarget) {
    const std::string path = m_folder + "/pieces";
    std::ofstream(path) << "old";
    std::string expected;
    {
        win::FileReplacement dropped(path, win::ReplaceMode::Usual);
        dropped.Write("never committed");
    }
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Others("pieces"), 0u);

    win::FileReplacement replacement(path, win::ReplaceMode::Usual);
    for (int piece = 0; piece < 700; ++piece) {
        const std::string bytes(static_cast<std::size_t>(1000 + piece * 7), static_cast<char>('a' + piece % 26));
        replacement.Write(bytes);
        expected += bytes;
    }
    ASSERT_GT(expected.size(), 2u * 1024 * 1024);
    EXPECT_EQ(Content(path), "old") << "the target changes only at the commit";
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(Content(path), expected);
    EXPECT_EQ(Others("pieces"), 0u);

    win::FileReplacement nowhere(m_folder + "/missing/file", win::ReplaceMode::Usual);
    nowhere.Write("lost");
    EXPECT_FALSE(nowhere.Commit());
    EXPECT_FALSE(fs::exists(m_folder + "/missing"));
}

// A content written over a while, with its data flushed on a thread beside the writer: it
// arrives whole across several of the flushed stretches, the target changes only at the
// commit, and one dropped while a flush may be under way leaves no temporary file.
TEST_F(ReplaceFileContentTest, AContentSyncedWhileWrittenArrivesWholeAndOnlyACommitReplaces) {
    const std::string path = m_folder + "/synced";
    std::ofstream(path) << "old";
    const auto writeMegabytes = [](win::FileReplacement& replacement, int megabytes) {
        std::string written;
        for (int piece = 0; piece < megabytes * 4; ++piece) {
            const std::string bytes(256 * 1024 - piece, static_cast<char>('a' + piece % 26));
            replacement.Write(bytes);
            written += bytes;
        }
        return written;
    };
    {
        win::FileReplacement dropped(path, win::ReplaceMode::Usual);
        dropped.SyncWhileWriting();
        writeMegabytes(dropped, 6);
    }
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Others("synced"), 0u);

    win::FileReplacement replacement(path, win::ReplaceMode::Usual);
    replacement.SyncWhileWriting();
    const std::string expected = writeMegabytes(replacement, 13);
    EXPECT_EQ(Content(path), "old");
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(Content(path), expected);
    EXPECT_EQ(Others("synced"), 0u);
}

} // namespace
