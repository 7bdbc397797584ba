// The program chooser tree in a test dialog of its own, over a device's programs, its RSS feeds
// and the constants a router simulated on loopback reports through the real device server.
#include "TreeFixture.h"

#include "ApiCoreHandlers.h"
#include "DeviceHandlers.h"
#include "SettingBlockHandlers.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "app/ui/controls/CVARDOProgramTreeCtrl.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "win/Clock.h"

#include <cstring>
#include <functional>

namespace {

using treetest::TreeProgram;

// Checks how the program chooser control turns programs, feeds and router constants into tree
// items with labels, ids, images and a selection. The fixture creates a plain host window, the
// control as its child and an empty program collection. A case then fills a collection, sets the
// control's public fields where it needs them, and calls one of the control's AddEntry functions.
// The fields have to be set before that call, because the checks read the finished tree by label,
// id or position. The constants case also needs a running device simulator and an open connection
// while the tree is filled.
constexpr UINT kChooser = 4711;

class ChooserTreeTest : public TreeProgram {
protected:
    void SetUp() override {
        TreeProgram::SetUp();
        // AddProgram asks this instance for the type ids, so it has to exist before a case adds
        // its first entry.
        NYXVardoGlobalData::CreateInstance();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "Auswahl", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 420, 520, nullptr,
                                  nullptr));
        chooser = std::make_unique<CVARDOProgramTreeCtrl>();
        ASSERT_TRUE(chooser->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 400, 480), &host, kChooser));
        // The test brings its own strip of 40 images, as the host dialogs do.
        ASSERT_TRUE(chooser->m_ImageList.Create(19, 19, ILC_COLOR8 | ILC_MASK, 40, 1));
        // Sets the list's length, so that the indexes 0 to 39 exist; the largest one the image
        // case below expects is 36.
        ASSERT_TRUE(chooser->m_ImageList.SetImageCount(40));
        chooser->SetImageList(&chooser->m_ImageList, TVSIL_NORMAL);
    }
    // Undoes SetUp from the inside out: the child window goes before its host, the programs go
    // before the global data instance is released, and the base class comes last because it was
    // set up first.
    void TearDown() override {
        chooser->DestroyWindow();
        chooser.reset();
        host.DestroyWindow();
        programs.RemoveAllPrograms();
        NYXVardoGlobalData::ReleaseInstance();
        TreeProgram::TearDown();
    }
    // A program at `position` of the collection with entries of these types; every other
    // entry is inactive.
    CVARDOWorkTable* AddProgram(const char* position, const char* name, std::initializer_list<const char*> types,
                                bool firstInactive = false) {
        // The program and its entries are made with new and handed on; nothing here deletes them,
        // and TearDown empties the collection. The returned pointer must not be used after that.
        auto* program = new CVARDOWorkTable(position, &programs);
        program->SetName(name);
        int index = 0;
        for (const char* type : types) {
            auto* entry = new CVARDOWorkTableEntry(program, NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(type));
            // The counter is raised before use and runs on across the programs of a case: the
            // first entry gets id 101, and after a program with three entries the next one begins
            // at 104.
            entry->SetId(std::to_string(++nextTableId).c_str());
            // Cuts off the four characters of DEF_ and appends the index within the program, so a
            // DEF_TIMER in third place is named "TIMER 2".
            entry->SetName((std::string(type).substr(4) + " " + std::to_string(index)).c_str());
            // Rows of eight: index 7 stands at column 7 of row 0 and index 8 at column 0 of row 1,
            // so no two entries of a program share a position.
            entry->SetXPosition(index % 8);
            entry->SetYPosition(index / 8);
            // Without firstInactive the entries are all active. With it the even indexes are
            // inactive: of five entries 0, 2 and 4 are off, 1 and 3 are on.
            entry->SetActive(firstInactive && index % 2 == 0 ? 0 : 1);
            EXPECT_TRUE(program->AddEntry(entry));
            ++index;
        }
        EXPECT_TRUE(programs.AddProgram(program));
        return program;
    }
    // Writes the tree as text, one line per item with two spaces of indent per level, so that a
    // case can search for a label together with its depth.
    std::string Outline() {
        std::string text;
        // The lambda calls itself through this variable, so the variable needs a written type
        // instead of auto and is captured by reference.
        std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
            for (; item != nullptr; item = chooser->GetNextSiblingItem(item)) {
                text += std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                        chooser->GetItemText(item).GetString() + "\n";
                // Root, program, entry type and entry are printed at depths 0 to 3; the detail
                // rows below an entry are left out.
                if (depth < 3)
                    walk(chooser->GetChildItem(item), depth + 1);
            }
        };
        walk(chooser->GetRootItem(), 0);
        return text;
    }

    CWnd host;
    std::unique_ptr<CVARDOProgramTreeCtrl> chooser;
    CVARDOWorkTableCollection programs;
    int nextTableId = 100;
};

TEST_F(ChooserTreeTest, ProgramsShowTheirEntriesByTypeWithCountsAndTheFilter) {
    AddProgram("1", "Heizung", {"DEF_READ_MBUS", "DEF_READ_MBUS", "DEF_TIMER"});
    AddProgram("2", "Leer", {});
    ASSERT_TRUE(chooser->AddEntryProgramCollection(&programs, ""));
    const std::string outline = Outline();
    EXPECT_EQ(outline.substr(0, outline.find('\n')), "Programme: 3 Anweisungen");
    EXPECT_NE(outline.find("  Heizung: 3 Anweisungen\n"), std::string::npos) << outline;
    EXPECT_NE(outline.find("  Leer: 0 Anweisung\n"), std::string::npos) << outline;
    // Goes from the root to the first program and on to its first type branch, which holds the
    // M-Bus entries 101 and 102.
    HTREEITEM mbus = chooser->GetChildItem(chooser->GetChildItem(chooser->m_hProgramsRoot));
    ASSERT_NE(mbus, nullptr);
    EXPECT_EQ(chooser->GetItemType(mbus), "ENTRYTYPE");
    EXPECT_NE(chooser->GetItemText(mbus).Find(": 2 Anweisungen"), -1) << chooser->GetItemText(mbus);
    HTREEITEM entry = chooser->GetChildItem(mbus);
    EXPECT_EQ(chooser->GetItemType(entry), "CHANNEL");
    EXPECT_EQ(chooser->GetIDFromItem(entry), "101");
    std::vector<CString> details;
    for (HTREEITEM detail = chooser->GetChildItem(entry); detail != nullptr; detail = chooser->GetNextSiblingItem(detail))
        details.push_back(chooser->GetItemText(detail));
    // An ASSERT, because the next lines index into the vector and would read past the end of a
    // shorter one.
    ASSERT_EQ(details.size(), 6u);
    EXPECT_EQ(details[0], "ID: 101");
    EXPECT_EQ(details[3], "Aktiv: Ja");
    int image = -1, selected = -1;
    chooser->GetItemImage(entry, image, selected);
    EXPECT_EQ(image, 4);

    // The same control is filled again without being cleared, so the absence of READ_MBUS also
    // shows that the first tree is gone.
    ASSERT_TRUE(chooser->AddEntryProgramCollection(&programs, "DEF_TIMER"));
    const std::string timers = Outline();
    EXPECT_EQ(timers.find("READ_MBUS"), std::string::npos) << timers;
    EXPECT_NE(timers.find("TIMER 2"), std::string::npos) << timers;
    EXPECT_NE(timers.find("  Leer: 0 Anweisung\n"), std::string::npos) << "a program without timers stays";
}

TEST_F(ChooserTreeTest, ActiveOnlyCountsTheShownEntriesAndTwoFillsLeaveTheSecondTree) {
    AddProgram("1", "Z\xE4hler", {"DEF_READ_MBUS", "DEF_READ_MBUS", "DEF_READ_MBUS", "DEF_READ_MBUS", "DEF_READ_MBUS"},
               true);
    chooser->m_bActiveOnly = TRUE;
    ASSERT_TRUE(chooser->AddEntryProgramCollection(&programs, ""));
    EXPECT_EQ(chooser->m_nActiveEntriesShown, 2);
    HTREEITEM program = chooser->GetChildItem(chooser->m_hProgramsRoot);
    EXPECT_EQ(chooser->GetItemText(program), "Z\xE4hler: 5 Anweisungen") << "the program counts all";
    EXPECT_NE(chooser->GetItemText(chooser->GetChildItem(program)).Find(": 2 Anweisungen"), -1);
    ASSERT_TRUE(chooser->AddEntryProgramCollection(&programs, ""));
    // The field adds up over the fills, 2 + 2 = 4; a caller that wants the count of one fill has
    // to set it to zero beforehand.
    EXPECT_EQ(chooser->m_nActiveEntriesShown, 4) << "never reset by the control";
    EXPECT_EQ(chooser->GetNextSiblingItem(chooser->GetRootItem()), nullptr) << "one root: the second tree only";
}

TEST_F(ChooserTreeTest, ThePresetSelectsItsItemAndZeroOrTextSelectNothing) {
    AddProgram("1", "Heizung", {"DEF_READ_TEMP", "DEF_TIMER"});
    const struct {
        const char* preset;
        bool selects;
    } cases[] = {{"102", true}, {"0", false}, {"abc", false}};
    for (const auto& c : cases) {
        // Set before the fill, which is when the control applies the preset. The programs stay the
        // same in each pass, so the timer keeps id 102.
        chooser->m_strPresetId = c.preset;
        ASSERT_TRUE(chooser->AddEntryProgramCollection(&programs, ""));
        // The fill replaces the tree, so the handle is looked up again and not carried over from
        // the previous pass.
        HTREEITEM timer = chooser->FindItemByID(chooser->m_hProgramsRoot, "102", TRUE);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(chooser->GetItemState(timer, TVIS_SELECTED) != 0, c.selects) << c.preset;
        EXPECT_EQ(chooser->GetDropHilightItem() == timer, c.selects) << c.preset;
    }
}

TEST_F(ChooserTreeTest, RssFeedValuesTakeTheirIdsFromFeedAndTokenPosition) {
    CRSSFeedConfigCollection feeds;
    for (int feed = 0; feed < 3; ++feed) {
        auto* config = new CNYX_RSSFeedConfig();
        config->SetFeedName(("Feed " + std::to_string(feed)).c_str());
        for (int token = 0; token < 2; ++token) {
            CNYX_RSSFeedConfigToken* value = config->AddToken();
            value->SetToken(("Wert " + std::to_string(feed) + "." + std::to_string(token)).c_str());
            value->SetUnit("EUR");
        }
        feeds.Add(config);
    }
    ASSERT_TRUE(chooser->AddEntryRssFeedCollection(&feeds));
    // The last feed and its second value are taken, so that both positions, 2 and 1 counted from
    // zero, enter into the id. The feed's label counts from one, hence "3: Feed 2".
    HTREEITEM value = chooser->FindItemByID(chooser->GetRootItem(), "65301", TRUE);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(chooser->GetItemText(value), "Wert 2.1");
    EXPECT_EQ(chooser->GetItemText(chooser->GetParentItem(value)), "3: Feed 2");
    CRSSFeedConfigCollection none;
    const int before = static_cast<int>(chooser->GetCount());
    EXPECT_TRUE(chooser->AddEntryRssFeedCollection(&none));
    EXPECT_EQ(static_cast<int>(chooser->GetCount()), before);
}

// The device's variable blocks (written with 423, 447, 448): 20 slots of a flag byte and a float, then the
// names separated by ';'; block 0 has no name at position 3.
sim::Bytes VariableBlock(int block) {
    // The first 100 bytes are the 20 slots of five bytes: slot 3 has its flag at offset 15 and its
    // float at 16 to 19. The floats are not aligned, which is why they are copied with memcpy.
    sim::Bytes bytes(100, 0);
    std::string names;
    for (int slot = 0; slot < 20; ++slot) {
        bytes[static_cast<std::size_t>(slot * 5)] = 1;
        const float value = static_cast<float>(block * 20 + slot) + 0.5f;
        std::memcpy(&bytes[static_cast<std::size_t>(slot * 5 + 1)], &value, sizeof value);
        // The separator is written even where the name is missing, so block 0 begins
        // "K0;K1;K2;;K4" and the later names keep their positions.
        if (slot > 0)
            names += ';';
        if (!(block == 0 && slot == 3))
            names += "K" + std::to_string(block * 20 + slot);
    }
    bytes.insert(bytes.end(), names.begin(), names.end());
    bytes.push_back(0);
    return bytes;
}

TEST_F(ChooserTreeTest, ConstantsAreTwentyOrSixtyByFirmwareWithTheirIds) {
    for (const char* firmware : {"V2.5.13", "V2.5.14"}) {
        sim::DeviceSimulator device;
        win::Clock::SetScale(20.0);
        sim::InstallDeviceHandlers(device);
        sim::InstallSettingBlockHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, std::string("TRV-500;") + firmware + ";ZukMaker;4711");
        // The simulator holds three blocks for both firmwares, so the difference between 20 and 60
        // constants comes from the program and not from the data on offer.
        device.WithState([](sim::DeviceState& state) {
            state.records[423] = VariableBlock(0);
            state.records[447] = VariableBlock(1);
            state.records[448] = VariableBlock(2);
        });
        ASSERT_TRUE(device.Start());
        CComPtr<IVardoConnection> connection;
        ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())),
                                          CComBSTR(""), &connection),
                  S_OK);
        // Drops the constants of the previous firmware, so that GetRootItem below finds the new
        // branch.
        chooser->RemoveAllItems();
        chooser->m_pConnection = connection;
        ASSERT_TRUE(chooser->AddEntryConstantsCollection());
        HTREEITEM root = chooser->GetRootItem();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(chooser->GetItemText(root), "Konstanten");
        std::vector<CString> ids;
        for (HTREEITEM item = chooser->GetChildItem(root); item != nullptr; item = chooser->GetNextSiblingItem(item))
            ids.push_back(chooser->GetIDFromItem(item));
        const bool sixty = std::string(firmware) == "V2.5.14";
        // One less than 20 or 60, because the unnamed position has no item. The ids are 65100 plus
        // the position: block 2, slot 19 is position 59 and gives 65159.
        ASSERT_EQ(ids.size(), sixty ? 59u : 19u) << firmware;
        EXPECT_EQ(ids[2], "65102");
        EXPECT_EQ(ids[3], "65104") << "the unnamed position 3 is skipped, the ids after it kept";
        EXPECT_EQ(ids.back(), sixty ? "65159" : "65119");
        HTREEITEM first = chooser->GetChildItem(root);
        EXPECT_EQ(chooser->GetItemText(chooser->GetChildItem(first)), "ID: 65100");
        // Both references to the connection are given up before the simulator stops, and the
        // clock's scale, a static setting, goes back to normal for the next pass.
        chooser->m_pConnection.Release();
        connection.Release();
        device.Stop();
        win::Clock::SetScale(1.0);
    }
}

// Needs no window or fixture, since the lookup is a static function. The lower-case type checks
// that case does not matter there, and -1 stands for no image.
TEST(ChooserImages, EveryCommandTypeHasItsImageAndAnUnknownNoneATable) {
    const struct {
        const char* type;
        int image;
    } cases[] = {{"DEF_READ_TEMP", 0}, {"def_read_mbus", 4}, {"DEF_MODBUSTCP", 25}, {"DEF_HX_CALC", 25},
                 {"DEF_VE24STATE", 36}, {"DEF_NETWORK_VARIABLE", 34}, {"DEF_SWITCH", 13}, {"DEF_UNKNOWN", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOProgramTreeCtrl::GetChannelImageItem(c.type), c.image) << c.type;
}

} // namespace
