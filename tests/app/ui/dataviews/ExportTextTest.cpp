// The export text without a window: the variable lists' value field as a table of cases, the
// decimal mark, the line ends of file and clipboard, and a file that cannot be written.
#include "app/ui/framework/CVARDOExportText.h"

#include "AppTestSupport.h"
#include "LockedFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ExportText, TheVariableValueFieldIsCutAndMarked) {
    const struct {
        const char* shown;
        int precision;
        bool comma;
        const char* field;
    } cases[] = {
        {"12.345678", 6, true, "12,345678"},
        {"12.345678", 0, true, "12,345678"},
        {"12.345678", 2, true, "12,3456"},
        {"12.345678", 5, true, "12,3"},
        {"12.345678", 3, false, "12.345"},
        {"12.345678", 1, false, "12.34567"},
        {"-3.5", 4, true, "-3,50"},
        {"abc", 6, true, "0,000000"},
        {"7", 6, false, "7.000000"},
        // A value whose read failed: its empty cell stays an empty field, not a made-up zero.
        {"", 6, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOExportText::FormatVariableValue(c.shown, c.precision, c.comma), c.field)
            << c.shown << " p" << c.precision;
}

TEST(ExportText, TheDecimalMarkTurnsEitherWay) {
    EXPECT_EQ(CVARDOExportText::WithDecimalMark("21,500000 3.5", true), "21,500000 3,5");
    EXPECT_EQ(CVARDOExportText::WithDecimalMark("21,500000 3.5", false), "21.500000 3.5");
}

TEST(ExportText, FileLinesEndInCrLfAndClipboardLinesInLf) {
    apptest::TempFolder folder{"vardo_export_text"};
    const std::string path = folder.Path() + "/out.txt";
    CVARDOExportText file(CVARDOExportText::LineEnd::CrLf);
    file.AddLine("a\tb");
    file.AddLine("");
    ASSERT_TRUE(file.WriteFile(path.c_str()));
    EXPECT_EQ(FileBytes(path), "a\tb\r\n\r\n");
    CVARDOExportText clip(CVARDOExportText::LineEnd::Lf);
    clip.AddLine("a");
    EXPECT_EQ(clip.Bytes(), "a\n");
}

TEST(ExportText, AFileThatCannotBeReplacedKeepsItsContent) {
    apptest::TempFolder folder{"vardo_export_text_locked"};
    const std::string path = folder.Path("old.txt");
    std::ofstream(path, std::ios::binary) << "old";
    dataviewtest::LockedFile lock(path);
    ASSERT_TRUE(lock.Locked());
    CVARDOExportText text(CVARDOExportText::LineEnd::CrLf);
    text.AddLine("new");
    EXPECT_FALSE(text.WriteFile(path.c_str()));
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file stays";
}

} // namespace
