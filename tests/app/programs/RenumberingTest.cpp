// Renumbering the table IDs of a device in sheet order, optionally around a band, with the
// references following and the ID map file the program view offers to save.
#include "AppTestSupport.h"
#include "WorkProgramTestSupport.h"

#include "app/programs/CVARDOIdMapFile.h"
#include "app/programs/CVARDOTableIdRenumbering.h"

#include <optional>

namespace programstest {
namespace {

constexpr int kRenumberedTemperature = 4;

// The program view's side: a confirmed save dialog and the connected device, if any.
class View : public CVARDOTableIdRenumbering {
public:
    // An empty path plays the cancelled dialog. The count goes up before the answer is known, so a
    // test can tell a cancelled dialog (asked is 1) from one that was not opened (asked is 0).
    bool ChooseIdMapPath(CString& chosen) override {
        ++asked;
        chosen = path.c_str();
        return !path.empty();
    }
    int GetFirmwareNumber() const override { return 2517; }
    bool GetConnectedDevice(CString& name, CString& mac) const override {
        if (!device)
            return false;
        name = device->name;
        mac = device->mac;
        return true;
    }

    std::string path;
    int asked = 0;
    // Unset unless a test fills it; the ID map then has no device lines.
    std::optional<CVARDOIdMapFile::Device> device;
};

class Renumbering : public ::testing::Test {
protected:
    // The view has to be registered before a test renumbers, as the collection finds it through
    // SetCurrent and not through a parameter. TearDown withdraws it because the view is a member
    // of the fixture, and the registered pointer would otherwise outlive it.
    void SetUp() override {
        view.path = folder.Path("ids.qvIDMap");
        CVARDOTableIdRenumbering::SetCurrent(&view);
        first = new CVARDOWorkTable("1", &collection);
        ASSERT_TRUE(collection.AddProgram(first));
    }
    void TearDown() override { CVARDOTableIdRenumbering::SetCurrent(nullptr); }

    // Entries with these table IDs in grid order from the first cell on.
    void Fill(CVARDOWorkTable* program, std::initializer_list<int> ids, int firstCell = 0) {
        // Cells count row by row in a grid eight columns wide: cell 99 is column 3 of row 12. A
        // failed ASSERT leaves only this helper, not the test that called it.
        int cell = firstCell;
        for (int id : ids) {
            ASSERT_TRUE(program->AddEntry(NewEntry(kRenumberedTemperature, std::to_string(id).c_str(), cell % 8, cell / 8)));
            ++cell;
        }
    }
    std::string Ids(const CVARDOWorkTable& program) const {
        std::string ids;
        for (int index = 0; index < program.GetEntryCount(); ++index)
            ids += (ids.empty() ? "" : " ") + std::string(program.getEntryAt(index)->GetId().GetString());
        return ids;
    }
    // The map file without its first line, the time of the renumbering.
    std::string MapAfterDateLine() const {
        const std::string text = FileText(view.path);
        // Needs at least one CRLF in the file; the 2 skips that line break itself.
        return text.substr(text.find("\r\n") + 2);
    }

    apptest::TempFolder folder{"renumbering"};
    View view;
    CVARDOWorkTableCollection collection;
    CVARDOWorkTable* first = nullptr;
};

// The numbering runs on from the first program to the second: 5, 9 and 30 become 1, 2 and 3, and
// the second program's 4 is next in turn and stays 4. The reference 10901 carries the 9 inside it
// and becomes 10201, while 65001 belongs to no entry and stays. The map is sorted by old ID as a
// number, 9 before 30, and lists the unchanged 4 too.
TEST_F(Renumbering, WithoutBandEveryEntryTakesTheNextIdInSheetOrder) {
    Fill(first, {5, 9});
    ASSERT_TRUE(first->AddEntry(NewCalculator("30", {"9", "10901", "65001"}, 2, 0)));
    CVARDOWorkTable* second = new CVARDOWorkTable("2", &collection);
    ASSERT_TRUE(collection.AddProgram(second));
    ASSERT_TRUE(second->AddEntry(NewCalculator("4", {"30"})));
    view.device = CVARDOIdMapFile::Device{"Keller", "00:11:22:33:44:55"};

    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithGap(-1, -1));
    EXPECT_EQ(Ids(*first), "1 2 3");
    EXPECT_EQ(Ids(*second), "4");
    EXPECT_EQ(ReferenceTexts(*first->getEntryWithTableId("3")), "10201 2 65001");
    EXPECT_EQ(ReferenceTexts(*second->getEntryWithTableId("4")), "3");
    EXPECT_EQ(collection.GetNextTableId(), "5");
    // rfind from position 0 can match only at the start, so this tests the beginning of the file
    // without fixing the time that follows.
    EXPECT_EQ(FileText(view.path).rfind("Mapping IDs created: ", 0), 0u);
    EXPECT_EQ(MapAfterDateLine(), "FW Version: 2517\r\n"
                                  "Device Name: Keller\r\n"
                                  "Device MAC: 00:11:22:33:44:55\r\n"
                                  "OldID NewID\r\n"
                                  "4 4\r\n"
                                  "5 1\r\n"
                                  "9 2\r\n"
                                  "30 3\r\n");
}

// The 99 entries 1000 to 1098 use up 1 to 99. The next one, 150, lies inside the band and keeps
// its ID; 2000 then takes 200, the first ID past the band.
TEST_F(Renumbering, BandKeepsItsIdsAndIsLeftOutOfTheNewOnes) {
    std::vector<int> ids;
    for (int i = 0; i < 99; ++i)
        ids.push_back(1000 + i);
    for (std::size_t i = 0; i < ids.size(); ++i)
        ASSERT_TRUE(first->AddEntry(NewEntry(kRenumberedTemperature, std::to_string(ids[i]).c_str(), int(i % 8), int(i / 8))));
    Fill(first, {150, 2000}, 99);
    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithGap(100, 199));
    EXPECT_EQ(first->getEntryAt(98)->GetId(), "99");
    EXPECT_EQ(first->getEntryAt(99)->GetId(), "150");
    EXPECT_EQ(first->getEntryAt(100)->GetId(), "200");
}

// The 7 in the second cell is due to become 2, which the third cell still holds. That entry gives
// up its ID for the time being and gets 3 when its own turn comes. References and map go by the ID
// it had at the start: the map says 2 3, without the step between.
TEST_F(Renumbering, EntryInTheWayMovesAheadAndIsReachedLater) {
    ASSERT_TRUE(first->AddEntry(NewCalculator("1", {"7", "2"}, 0, 0)));
    Fill(first, {7, 2}, 1);
    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithGap(-1, -1));
    EXPECT_EQ(Ids(*first), "1 2 3");
    EXPECT_EQ(ReferenceTexts(*first->getEntryWithTableId("1")), "2 3");
    EXPECT_EQ(MapAfterDateLine(), "FW Version: 2517\r\nOldID NewID\r\n1 1\r\n2 3\r\n7 2\r\n");
}

// The entry holding 4 makes way when 100 becomes 4; its first free ID after 4 would be 5,
// inside the band, where it would then stay: it goes past the band to 9 instead.
TEST_F(Renumbering, AnEntryMovedOutOfTheWayNeverLandsInTheBand) {
    Fill(first, {1, 2, 3, 100, 4, 50});
    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithGap(5, 8));
    // The entry moved to 9 is next in turn and 9 is the next ID allowed, so it stays there; the
    // last one, 50, takes 10.
    EXPECT_EQ(Ids(*first), "1 2 3 4 9 10");
}

// Two separate reasons for no dialog: first there is nothing to renumber, then there is no view to
// ask. In the second case the entry is still renumbered from 5 to 1.
TEST_F(Renumbering, WithoutEntriesOrWithoutAViewNoFileIsOffered) {
    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithGap(-1, -1));
    EXPECT_EQ(view.asked, 0);
    Fill(first, {5});
    CVARDOTableIdRenumbering::SetCurrent(nullptr);
    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithGap(-1, -1));
    EXPECT_EQ(Ids(*first), "1");
    EXPECT_EQ(view.asked, 0);
    EXPECT_EQ(FileText(view.path), "");
}

// The IDs are not rolled back when no path is chosen, and the call still reports success.
TEST_F(Renumbering, CancelledDialogLeavesTheRenumberingStanding) {
    Fill(first, {5});
    view.path.clear();
    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithGap(-1, -1));
    EXPECT_EQ(view.asked, 1);
    EXPECT_EQ(Ids(*first), "1");
}

} // namespace
} // namespace programstest
