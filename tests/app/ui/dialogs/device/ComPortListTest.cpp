// The PC's serial ports over socat pseudo-terminals mapped as COM<n> in the test's registry store:
// the device map's names, the open test with a port held by another user, and the merge in the
// map's own order.
#include "AppTestSupport.h"
#include "PtyPair.h"

#include "app/ui/dialogs/connection/CVARDOComPortList.h"
#include "win/FileApi.h"
#include "win/Registry.h"
#include "win/Synch.h"
#include "win/WinBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const CStringArray& names) {
    std::vector<std::string> list;
    for (INT_PTR index = 0; index < names.GetSize(); ++index)
        list.emplace_back(names[index]);
    return list;
}

std::vector<UINT> Numbers(const CUIntArray& numbers) {
    std::vector<UINT> list;
    for (INT_PTR index = 0; index < numbers.GetSize(); ++index)
        list.push_back(numbers[index]);
    return list;
}

void SetDeviceMapValue(const char* name, DWORD type, const std::string& data) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                  static_cast<DWORD>(data.size() + 1));
    RegCloseKey(key);
}

class ComPortListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(third.Start());
        ASSERT_TRUE(twentieth.Start());
        // In this order: COM3 and COM300 share a bucket of the merging map, the later first.
        ASSERT_TRUE(sim::PtyPair::MapCom(3, third.Near()));
        ASSERT_TRUE(sim::PtyPair::MapCom(20, twentieth.Near()));
        ASSERT_TRUE(sim::PtyPair::MapCom(300, third.Far()));
    }
    // The found names that this test mapped, in their order.
    static std::vector<std::string> Mapped(const std::vector<std::string>& names) {
        std::vector<std::string> mapped;
        for (const std::string& name : names)
            if (name == "COM3" || name == "COM20" || name == "COM300" || name == "Sonstiges")
                mapped.push_back(name);
        return mapped;
    }

    apptest::ScopedConfigHome config;
    sim::PtyPair third;
    sim::PtyPair twentieth;
};

TEST_F(ComPortListTest, TheRegistryGivesTheNamesOfItsTextValues) {
    SetDeviceMapValue("Sonstiges", REG_SZ, "/dev/null");
    SetDeviceMapValue("COM9", REG_DWORD, "x");
    CStringArray names;
    names.Add("stale");
    EXPECT_TRUE(CVARDOComPortList::FromRegistry(names));
    EXPECT_EQ(Names(names), std::vector<std::string>({"COM3", "COM20", "COM300", "Sonstiges"}));
}

TEST(ComPortListWithoutMap, WithoutTheDeviceMapTheRegistryFindsNothingAndFails) {
    apptest::ScopedConfigHome config;
    CStringArray names;
    names.Add("stale");
    EXPECT_FALSE(CVARDOComPortList::FromRegistry(names));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(names.GetSize(), 0);
}

// There is no port database: the library does not load.
TEST(ComPortListWithoutMap, ThePortDatabaseIsNotThere) {
    CUIntArray numbers;
    numbers.Add(4);
    EXPECT_FALSE(CVARDOComPortList::FromComDatabase(numbers));
    EXPECT_EQ(numbers.GetSize(), 0);
}

TEST_F(ComPortListTest, OpeningFindsFreeAndHeldPortsUpTo255Only) {
    HANDLE held = CreateFile("COM20", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CUIntArray numbers;
    EXPECT_TRUE(CVARDOComPortList::ByOpening(numbers));
    const std::vector<UINT> found = Numbers(numbers);
    EXPECT_EQ(std::count(found.begin(), found.end(), 3u), 1);
    EXPECT_EQ(std::count(found.begin(), found.end(), 20u), 1);
    EXPECT_EQ(std::count(found.begin(), found.end(), 300u), 0);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    CloseHandle(held);
}

// A port named by the map and found by opening is listed once; the map's order stands.
TEST_F(ComPortListTest, TheMergeListsEveryPortOnceInTheMapsOrder) {
    SetDeviceMapValue("Sonstiges", REG_SZ, "/dev/null");
    HANDLE held = CreateFile("COM20", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CStringArray names;
    CVARDOComPortList list;
    EXPECT_TRUE(list.CollectPortNames(names));
    CloseHandle(held);
    const std::vector<std::string> found = Names(names);
    EXPECT_EQ(Mapped(found), std::vector<std::string>({"Sonstiges", "COM300", "COM3", "COM20"}));
    std::vector<std::string> sorted = found;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

} // namespace
