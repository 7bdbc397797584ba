#include "win/ReplaceFileContent.h"

#include "win/FileReplacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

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
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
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

TEST_F(ReplaceFileContentTest, AFailedReplaceLeavesTheTargetAndNoTemporaryFile) {
    // A folder in the target's place: the rename fails after the bytes were written.
    const std::string target = m_folder + "/target";
    fs::create_directory(target);
    std::ofstream(target + "/inside") << "kept";
    EXPECT_FALSE(win::ReplaceFileContent(target, "new", win::ReplaceMode::Usual));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Content(target + "/inside"), "kept");
    EXPECT_EQ(Others("target"), 0u);

    EXPECT_FALSE(win::ReplaceFileContent(m_folder + "/missing/file", "new", win::ReplaceMode::Usual));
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
