// The program collection file: the hand-written two-program file read and written back in the
// form the program view saves, stable over repeated loads, and imported beside the programs of
// a device.
#include "AppTestSupport.h"
#include "WorkProgramTestSupport.h"

#include "app/programs/CVARDOWorkTableCollection.h"

#include <filesystem>
#include <fstream>

namespace programstest {
namespace {

class ProgramFile : public ::testing::Test {
protected:
    apptest::TempFolder folder{"programfile"};
};

TEST_F(ProgramFile, HandWrittenFileSavesAsTheGoldenTextAndStaysStable) {
    CVARDOWorkTableCollection collection;
    ASSERT_TRUE(collection.OpenFromFile(Fixture("two-programs.qvt").c_str(), TRUE));
    ASSERT_EQ(collection.GetProgramCount(), 2);
    ASSERT_EQ(collection.CountEntries(), 6);

    const std::string first = folder.Path("first.qvt");
    ASSERT_TRUE(collection.SaveToFile(first.c_str()));
    const std::string golden = FileText(Fixture("two-programs.golden.qvt"));
    EXPECT_EQ(Masked(FileText(first)), golden);
    EXPECT_TRUE(XmllintAccepts(first));
    // A program file can hold a meter's password.
    EXPECT_EQ(std::filesystem::status(first).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    CVARDOWorkTableCollection reopened;
    ASSERT_TRUE(reopened.OpenFromFile(first.c_str(), TRUE));
    const std::string second = folder.Path("second.qvt");
    ASSERT_TRUE(reopened.SaveToFile(second.c_str()));
    EXPECT_EQ(Masked(FileText(second)), golden);
    // The masked values are new identities of each load, not copies of the file's.
    EXPECT_NE(FileText(first), FileText(second));
}

TEST_F(ProgramFile, SaveThatCannotWriteSaysWhy) {
    CVARDOWorkTableCollection collection;
    const std::string blocker = folder.Path("blocker");
    std::ofstream(blocker) << "a file where the folder should be";
    apptest::LogCapture log;
    EXPECT_FALSE(collection.SaveToFile((blocker + "/programs.qvt").c_str()));
    EXPECT_FALSE(collection.SaveToFile(""));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOWorkTableCollection::SaveToFile - error creating directory " + blocker + "/"),
              std::string::npos);
    EXPECT_NE(lines.find("CVARDOWorkTableCollection::SaveToFile - Invalid file name"), std::string::npos);
}

} // namespace
} // namespace programstest
