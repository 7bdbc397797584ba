// The read-out data file against files written by hand from its rules, byte for byte: the
// programs from the highest position down, rows by Y and then X, the heading lines chosen, the
// separators, and a file that cannot be written.
#include "AppTestSupport.h"

#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDODataSimple.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/dialogs/device/CVARDOFlashDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kTenOClock = 46375.416666666664; // 19.12.2026 10:00:00
constexpr double kQuarterPast = 46375.427083333336;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Golden(const char* name) {
    return FileText(fs::path(ZUK_FLASH_GOLDEN_DIR) / name);
}

class FlashDataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Position 2 comes first; in it Y 0 before Y 1, and the channel without data is left out.
        CVARDOProgram* second = AddProgram("2", 1);
        AddChannel(*second, 0, 0, "Dev1::16", "l", "Leer", {});
        AddChannel(*second, 0, 1, "Dev1::15", "bar", "Druck", {{kTenOClock, 2.0}});
        AddChannel(*second, 1, 0, "Dev1::14", "m3", "Wasser", {{kTenOClock, 1.25}});
        CVARDOProgram* first = AddProgram("1", 0);
        AddChannel(*first, 0, 0, "Dev1::12", "kWh", "Zaehler", {{kTenOClock, 21.5}, {kQuarterPast, 22.75}});
    }
    void TearDown() override { programs.RemoveAll(); }

    CVARDOProgram* AddProgram(const char* position, long number) {
        owned.push_back(std::make_unique<CVARDOProgram>());
        CVARDOProgram* program = owned.back().get();
        program->SetPosition(position);
        program->SetId(position);
        program->SetProgramNumber(number);
        programs.SetAt(position, program);
        return program;
    }
    static void AddChannel(CVARDOProgram& program, long x, long y, const char* id, const char* unit, const char* name,
                           const std::vector<std::pair<double, double>>& entries) {
        auto* channel = new CVARDOChannel;
        channel->SetId(id);
        channel->SetUnit(unit);
        channel->SetName(name);
        channel->SetXPosition(x);
        channel->SetYPosition(y);
        channel->SetZPosition(program.GetProgramNumber());
        if (!entries.empty()) {
            auto* data = new CVARDODataSimple;
            for (const auto& [date, value] : entries)
                data->AddData(date, value);
            channel->SetData(data);
        }
        program.AddChannel(channel);
    }
    std::string WriteWith(const CVARDOFlashDataFileOptions& options) {
        EXPECT_TRUE(CVARDOFlashDataFile::Write(output.string().c_str(), options, programs));
        return FileText(output);
    }

    apptest::ScopedConfigHome config;
    fs::path output = fs::path(config.Folder()) / "readout.txt";
    std::vector<std::unique_ptr<CVARDOProgram>> owned;
    CVARDOFlashDataFile::ProgramMap programs;
};

TEST_F(FlashDataFileTest, TheDefaultOptionsWriteEveryHeadingWithTabsAndDecimalCommas) {
    EXPECT_EQ(WriteWith(CVARDOFlashDataFileOptions()), Golden("readout-tab-comma.txt"));
}

TEST_F(FlashDataFileTest, TheChosenSeparatorDecimalPointAndHeadingsShapeTheFile) {
    CVARDOFlashDataFileOptions options;
    options.m_strSeparator = "strichpunkt"; // the name is compared without regard to case
    options.m_bDecimalComma = FALSE;
    options.m_bExportId = FALSE;
    options.m_bExportName = FALSE;
    EXPECT_EQ(WriteWith(options), Golden("readout-semicolon-point-units.txt"));
}

TEST_F(FlashDataFileTest, WithoutDataOnlyTheEmptyHeadingLinesAreWritten) {
    programs.RemoveAll();
    EXPECT_EQ(WriteWith(CVARDOFlashDataFileOptions()), Golden("readout-no-data.txt"));
}

// A channel whose position no cell of the sheet has still has its columns: after the sheet's
// channels of its program, before the next program's.
TEST_F(FlashDataFileTest, ChannelsOffTheSheetFollowTheirProgramsSheet) {
    CVARDOProgram* second = programs["2"];
    AddChannel(*second, CVARDOProgram::kColumns, 0, "Dev1::20", "V", "Rechts", {{kTenOClock, 3.0}});
    AddChannel(*second, 0, CVARDOProgram::kRows, "Dev1::21", "A", "Unten", {{kTenOClock, 4.0}});
    AddChannel(*second, -1, -1, "Dev1::23", "K", "Nirgends", {});
    CVARDOFlashDataFileOptions options;
    options.m_strSeparator = "strichpunkt";
    const std::string text = WriteWith(options);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "ID;14;ID;15;ID;20;ID;21;ID;12;") << text;
}

TEST_F(FlashDataFileTest, AFileInAMissingFolderFailsAndNothingIsWritten) {
    const fs::path missing = fs::path(config.Folder()) / "absent" / "readout.txt";
    EXPECT_FALSE(CVARDOFlashDataFile::Write(missing.string().c_str(), CVARDOFlashDataFileOptions(), programs));
    EXPECT_FALSE(fs::exists(missing));
}

} // namespace
