/*
 * Runs CFile and CStdioFile on real files in a temporary folder that each test gets for itself and
 * that is removed afterwards. Content is prepared and checked with standard streams in binary
 * mode, so a line-end error in the tested classes cannot hide behind the same error in the
 * helpers. The tests cover line ends, reading by line and by block, positions, error causes and
 * the encoding of names.
 */
#include "afx/CStdioFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the final name in place of the X characters.
        char pattern[] = "/tmp/afx_file_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Takes the name as CP1252 bytes, while RawContent and WriteRaw pass theirs straight to the
    // file system.
    CString PathOf(const char* name) const { return CString((m_folder + "/" + name).c_str()); }

    std::string RawContent(const std::string& utf8Path) const {
        std::ifstream in(utf8Path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void WriteRaw(const char* name, const std::string& bytes) const {
        std::ofstream(m_folder + "/" + name, std::ios::binary) << bytes;
    }

    std::string m_folder;
};

TEST_F(FileTest, TextModeWritesCrLfAndBinaryModeKeepsBytes) {
    {
        // The block closes the file before RawContent reads it.
        CStdioFile file(PathOf("text.csv"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("a;b\n");
        file.WriteString("c\r\n"); // already CR LF: the CR stays, the LF gets its own
        file.Write("d\n", 2);
    }
    EXPECT_EQ(RawContent(m_folder + "/text.csv"), "a;b\r\nc\r\r\nd\r\n");
    {
        CStdioFile file(PathOf("data.bin"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString("a\nb");
    }
    EXPECT_EQ(RawContent(m_folder + "/data.bin"), "a\nb");
}

TEST_F(FileTest, ReadStringAcceptsLfAndCrLf) {
    WriteRaw("lines.txt", "one\r\ntwo\nthree\r\n\r\nlast\xE4");
    for (UINT mode : {CFile::typeText, CFile::typeBinary}) {
        CStdioFile file;
        ASSERT_TRUE(file.Open(PathOf("lines.txt"), CFile::modeRead | mode));
        std::vector<std::string> lines;
        CString line;
        // Only the return value tells the end: the blank fourth line is empty too, yet counts as
        // read. The last line is delivered although no line end follows it.
        while (file.ReadString(line))
            lines.emplace_back(line.GetString());
        EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "", "last\xE4"}));
        EXPECT_FALSE(file.ReadString(line));
        EXPECT_TRUE(line.IsEmpty());
    }
}

TEST_F(FileTest, ReadStringIntoBufferKeepsTheLineEndAndCuts) {
    WriteRaw("lines.txt", "abcdef\r\nxy\n");
    CStdioFile file(PathOf("lines.txt"), CFile::modeRead);
    char buffer[5];
    // Five bytes hold four characters and the terminator. The rest of the line comes with the next
    // call, its CR LF reduced to LF.
    EXPECT_STREQ(file.ReadString(buffer, sizeof buffer), "abcd");
    EXPECT_STREQ(file.ReadString(buffer, sizeof buffer), "ef\n");
    EXPECT_STREQ(file.ReadString(buffer, sizeof buffer), "xy\n");
    EXPECT_EQ(file.ReadString(buffer, sizeof buffer), nullptr);
}

TEST_F(FileTest, LongLinesAndPositionsAcrossTheReadAhead) {
    // The lines come to 16890 bytes: 10890 digits and two bytes for each of the 3000 line ends.
    std::string content;
    for (int i = 0; i < 3000; ++i)
        content += std::to_string(i) + "\r\n";
    WriteRaw("long.txt", content);
    CStdioFile file(PathOf("long.txt"), CFile::modeReadWrite);
    EXPECT_EQ(file.GetLength(), content.size());
    CString line;
    int count = 0;
    for (; file.ReadString(line); ++count)
        ASSERT_EQ(line, CString(std::to_string(count).c_str()));
    EXPECT_EQ(count, 3000);
    // The loop above ran into the end of the file; after the seek, reading has to work again.
    file.SeekToBegin();
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "0");
    EXPECT_EQ(file.GetPosition(), 3u); // "0\r\n" read, however much was read ahead
    file.WriteString("X");             // the write lands where the reader stopped
    file.Close();
    // The X replaces the 1 at offset 3 and nothing moves, so the line end after it is still there.
    EXPECT_EQ(RawContent(m_folder + "/long.txt").substr(0, 7), "0\r\nX\r\n2");
}

TEST_F(FileTest, BinaryReadWriteSeekAndLength) {
    CFile file;
    ASSERT_TRUE(file.Open(PathOf("b.bin"), CFile::modeCreate | CFile::modeReadWrite));
    const char bytes[] = {'\0', '\r', '\n', '\xFF'};
    file.Write(bytes, sizeof bytes);
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(file.Seek(1, CFile::begin), 1u);
    char back[8] = {};
    // Asking for more than is left is no error: from offset 1 of 4 bytes, 3 arrive, and at the end
    // 0.
    EXPECT_EQ(file.Read(back, sizeof back), 3u);
    EXPECT_EQ(std::string(back, 3), "\r\n\xFF");
    EXPECT_EQ(file.SeekToEnd(), 4u);
    EXPECT_EQ(file.Read(back, sizeof back), 0u);
    EXPECT_EQ(file.GetFileName(), "b.bin");
    file.Close();
    // modeNoTruncate keeps what is there.
    CFile again(PathOf("b.bin"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    // modeCreate without modeNoTruncate would have emptied the file.
    EXPECT_EQ(again.GetLength(), 4u);
}

TEST_F(FileTest, FailuresReportTheCause) {
    CFile file;
    CFileException error;
    // With an exception object passed in, Open reports through it and returns FALSE; the
    // constructor below has no return value and throws.
    EXPECT_FALSE(file.Open(PathOf("missing.txt"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, ERROR_FILE_NOT_FOUND);
    char message[256];
    ASSERT_TRUE(error.GetErrorMessage(message, sizeof message));
    EXPECT_NE(std::string(message).find("missing.txt"), std::string::npos);

    WriteRaw("plain", "x"); // a file where the path needs a folder
    EXPECT_FALSE(file.Open(PathOf("plain/inner.txt"), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);

    try {
        CStdioFile thrown(PathOf("missing.txt"), CFile::modeRead);
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        // The exception is thrown as a pointer, so whoever catches it has to release it with
        // Delete.
        e->Delete();
    }
    try {
        // Both attempts to open this object failed, so it has no file behind it.
        file.Read(message, 4); // not open
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::invalidFile);
        e->Delete();
    }
    try {
        CFile readOnly(PathOf("r.bin"), CFile::modeCreate | CFile::modeWrite);
        // Five bytes before the beginning is no position, whatever the file's length.
        readOnly.Seek(-5, CFile::begin);
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
}

TEST_F(FileTest, Cp1252PathsBecomeUtf8Names) {
    {
        CStdioFile file(PathOf("Z\xE4hler.txt"), CFile::modeCreate | CFile::modeWrite);
        file.WriteString("x");
    }
    // The single CP1252 byte E4 must turn into the two UTF-8 bytes C3 A4 on disk.
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/Z\xC3\xA4hler.txt"));
}

} // namespace
