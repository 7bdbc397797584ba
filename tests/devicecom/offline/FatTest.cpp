/*
 * Runs CVardoFAT over a real TCP link against a simulated device and checks both what the calls
 * return and what ends up in the device's memory. The fixture starts the simulator, connects the
 * link and hands it to the file object, in that order; its helpers wrap the VARIANT and BSTR
 * calls. Tests look at the result through the same object, through a second one that has to read
 * the table from the device, or directly in memory area 2. Some write a damaged table into that
 * area first or replace the simulator's write handler to force a failure.
 */
#include "OfflineTestSupport.h"

#include "DeviceSimulator.h"
#include "MemoryArea.h"
#include "com/Bstr.h"
#include "com/SafeArray.h"
#include "devicecom/link/CTCP_IP_Connection.h"
#include "devicecom/link/CVardoFAT.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <map>

using namespace offline_test;

namespace {

constexpr std::size_t kAreaSize = 2 * 1024 * 1024;
// A 2-byte size field and 32 records of 29 bytes: 2 + 32 * 29 = 930. File bodies start right
// behind it.
constexpr std::size_t kTable = 930;
// The name starts at offset 16 of a record, which leaves 13 bytes: 12 characters and the closing
// zero.
constexpr std::size_t kRecord = 29;

// Owns its BSTR for the length of a scope. Use it as a local and do not copy it, since each object
// frees the string it holds.
struct BstrText {
    explicit BstrText(const std::string& text) : value(com::BstrFromCp1252(text)) {}
    ~BstrText() { SysFreeString(value); }
    BSTR value;
};

VARIANT Flag(bool value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// Not the opposite of IsFalse: a VARIANT still empty after VariantInit is neither, which is how
// Put and Get notice that no outcome was written.
bool IsTrue(const VARIANT& v) {
    return v.vt == VT_BOOL && v.boolVal == VARIANT_TRUE;
}

bool IsFalse(const VARIANT& v) {
    return v.vt == VT_BOOL && v.boolVal == VARIANT_FALSE;
}

// One file record of the device's table, read straight from the simulated memory.
struct DeviceRecord {
    // In these tests state is 1 for a used record and 2 for a deleted one, part counts from 1, and
    // compressed is 0xFF or 0. Every part of a file carries the size of the whole file in fileSize
    // and its own share in partSize.
    int state, part, compressed;
    std::uint32_t address, fileSize, partSize;
    std::string name;
};

DeviceRecord RecordAt(const Bytes& area, int index) {
    // Record 1, for example, starts at 2 + 29 = 31. Numbers are little-endian, and the name is
    // read up to its zero byte.
    const std::uint8_t* r = area.data() + 2 + index * kRecord;
    return {r[1],
            r[2],
            r[3],
            GetLe(r + 4, 4),
            GetLe(r + 8, 4),
            GetLe(r + 12, 4),
            std::string(reinterpret_cast<const char*>(r + 16))};
}

class DeviceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Set through a static call and therefore not bound to this fixture, so TearDown puts it
        // back to 1.0 for the tests that follow.
        win::Clock::SetScale(20.0);
        // The zeroed area has to be there before the first file operation; without a memory area
        // every operation fails, as UnreadableTableFailsEveryOperation shows.
        device.WithState([](sim::DeviceState& s) { s.memoryAreas[2] = Bytes(kAreaSize, 0); });
        ASSERT_TRUE(device.Start());
        link.m_strHost = "127.0.0.1";
        link.m_nPort = device.Port();
        ASSERT_TRUE(link.Connect());
        fat.SetLink(&link, 0, 0, 0);
    }
    void TearDown() override {
        link.Disconnect();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    // Returns the outcome the object reports, while a call that does not return S_OK fails the
    // test here. A null "on" means the fixture's own object; the local named device hides the
    // simulator inside this method.
    bool Put(const std::string& local, const std::string& name, bool compress = false, bool writeFat = true,
             QXL_VARDO::CVardoFAT* on = nullptr) {
        BstrText path(local), device(name);
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ((on ? on : &fat)->PutFile(path.value, device.value, Flag(compress), Flag(writeFat), &result), S_OK);
        EXPECT_TRUE(IsTrue(result) || IsFalse(result)) << "the outcome is always given";
        return IsTrue(result);
    }

    bool Get(const std::string& local, const std::string& name, QXL_VARDO::CVardoFAT* on = nullptr) {
        BstrText path(local), device(name);
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ((on ? on : &fat)->GetFile(path.value, device.value, &result), S_OK);
        EXPECT_TRUE(IsTrue(result) || IsFalse(result)) << "the outcome is always given";
        return IsTrue(result);
    }

    bool Delete(const std::string& name, bool writeFat = true) {
        BstrText device(name);
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(fat.DeleteFileA(device.value, Flag(writeFat), &result), S_OK);
        return IsTrue(result);
    }

    // The directory as name -> size, and the free space; false when it was not available.
    bool Directory(std::map<std::string, int>& files, int& freeSpace, QXL_VARDO::CVardoFAT* on = nullptr) {
        // Both stay null if GetDirectory delivers no arrays; files is then left empty and only the
        // free space and the outcome count.
        SAFEARRAY* names = nullptr;
        SAFEARRAY* sizes = nullptr;
        VARIANT space, result;
        VariantInit(&space);
        VariantInit(&result);
        EXPECT_EQ((on ? on : &fat)->GetDirectory(&names, &sizes, &space, &result), S_OK);
        EXPECT_EQ(space.vt, VT_I4);
        freeSpace = space.lVal;
        files.clear();
        if (names && sizes) {
            // Starting at -1 keeps the loop from running if the bound cannot be read; an empty
            // array has the same upper bound.
            LONG upper = -1;
            SafeArrayGetUBound(names, 1, &upper);
            for (LONG i = 0; i <= upper; ++i) {
                BSTR name = nullptr;
                LONG size = 0;
                // SafeArrayGetElement hands out a copy of the string, which is freed here;
                // SafeArrayDestroy later frees the array's own strings.
                SafeArrayGetElement(names, &i, &name);
                SafeArrayGetElement(sizes, &i, &size);
                files[com::Cp1252FromBstr(name)] = size;
                SysFreeString(name);
            }
            SafeArrayDestroy(names);
            SafeArrayDestroy(sizes);
        }
        return IsTrue(result);
    }

    // A snapshot taken inside WithState. It does not follow later writes, so fetch it again after
    // each operation.
    Bytes Memory() {
        Bytes copy;
        device.WithState([&copy](sim::DeviceState& s) { copy = s.memoryAreas[2]; });
        return copy;
    }

    std::vector<std::size_t> WriteLengths() {
        std::vector<std::size_t> lengths;
        // A write request carries 6 bytes besides its data; they are taken off so that the lengths
        // are those of the data alone.
        for (const sim::SimFrame& frame : device.Requests())
            if (frame.code == sim::kWriteMemoryCommand)
                lengths.push_back(frame.payload.size() - 6);
        return lengths;
    }

    std::string Local(const std::string& name, const Bytes& content) {
        const std::string path = folder.File(name);
        WriteBytes(path, content);
        return path;
    }

    TempFolder folder;
    sim::DeviceSimulator device;
    QXL_VARDO::CTCP_IP_Connection link;
    QXL_VARDO::CVardoFAT fat;
};

} // namespace

TEST(DeviceFileNames, LongNamesAreShortenedToTwelveCharacters) {
    struct Case {
        const char* name;
        const char* shortened;
    };
    // The result has at most 12 characters including "~1" and the extension with its dot: for
    // ".txt", 12 - 2 - 4 = 6 characters of the name remain. A dot at the end is dropped but still
    // takes its place, so 9 characters remain there instead of 10.
    const Case cases[] = {
        {"abcdefghijklmnopq.txt", "abcdef~1.txt"}, // 21 characters, 3-character extension
        {"abcdefghijklmnop", "abcdefghij~1"},      // no dot
        {"abcdefghijklmnop.", "abcdefghi~1"},      // dot as last character
        {"a.verylongextension", "a~1.xtension"},   // an extension keeps its last 8 characters
        {"short.txt", "short.txt"},                // 12 characters or fewer stay
        {"exactly12.ab", "exactly12.ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QXL_VARDO::CVardoFAT::ShortenedName(c.name), CString(c.shortened)) << c.name;
}

TEST_F(DeviceFiles, PutAndGetPlainAndCompressedFiles) {
    struct Case {
        const char* name;
        std::size_t size;
        bool compress;
    };
    const Case cases[] = {
        {"plain.bin", 1200, false}, {"packed.bin", 40000, true}, {"empty.txt", 0, false}, {"big.bin", 70000, false}};
    for (const Case& c : cases) {
        const Bytes content = SampleBytes(c.size, static_cast<unsigned>(c.size));
        ASSERT_TRUE(Put(Local(c.name, content), c.name, c.compress)) << c.name;
        const std::string back = folder.File(std::string("back_") + c.name);
        ASSERT_TRUE(Get(back, c.name)) << c.name;
        EXPECT_EQ(ReadBytes(back), content) << c.name;
        // A second object reads the table the device now holds.
        QXL_VARDO::CVardoFAT fresh;
        fresh.SetLink(&link, 0, 0, 0);
        ASSERT_TRUE(Get(back, c.name, &fresh)) << c.name;
        EXPECT_EQ(ReadBytes(back), content) << c.name;
    }
    // Each file here fits into one record, and packed.bin was stored second, hence index 1.
    const DeviceRecord packed = RecordAt(Memory(), 1);
    EXPECT_EQ(packed.name, "packed.bin");
    EXPECT_EQ(packed.compressed, 0xFF);
    EXPECT_LT(packed.fileSize, 40000u) << "the container is stored, not the plain bytes";
}

TEST_F(DeviceFiles, BodyIsWrittenIn500BytePiecesAndTheTableAtAddressZero) {
    const Bytes content = SampleBytes(1200);
    ASSERT_TRUE(Put(Local("a.bin", content), "a.bin"));
    // 1200 bytes go out as 500 + 500 + 200, and the table follows last. This order matters: as
    // long as the table is not written, the device still describes the former files.
    EXPECT_EQ(WriteLengths(), (std::vector<std::size_t>{500, 500, 200, kTable}));
    const Bytes memory = Memory();
    EXPECT_EQ(GetLe(memory.data(), 2), kTable);
    const DeviceRecord record = RecordAt(memory, 0);
    EXPECT_EQ(record.state, 1);
    EXPECT_EQ(record.part, 1);
    EXPECT_EQ(record.address, kTable);
    EXPECT_EQ(record.fileSize, 1200u);
    EXPECT_EQ(record.partSize, 1200u);
    EXPECT_EQ(record.name, "a.bin");
    EXPECT_EQ(Bytes(memory.begin() + kTable, memory.begin() + kTable + 1200), content);
}

TEST_F(DeviceFiles, FileSpreadsOverADeletedRoomAndANewRecord) {
    for (bool compress : {false, true}) {
        // Also succeeds in the first round, when the table is still empty; in the second it clears
        // the files of the first.
        ASSERT_TRUE(Delete("*"));
        ASSERT_TRUE(Put(Local("a", SampleBytes(1000, 1)), "a"));
        ASSERT_TRUE(Put(Local("b", SampleBytes(1000, 2)), "b"));
        ASSERT_TRUE(Put(Local("c", SampleBytes(1000, 3)), "c"));
        // The files lie at 930, 1930 and 2930, so this frees record 1 with 1000 bytes at 1930. The
        // first free byte behind "c" is 3930, which is kTable + 3000.
        ASSERT_TRUE(Delete("b"));
        // Noise does not pack, so the container is larger than the deleted room, too.
        const Bytes content = NoiseBytes(3000, 4);
        ASSERT_TRUE(Put(Local("d", content), "d", compress));

        const Bytes memory = Memory();
        const DeviceRecord first = RecordAt(memory, 1), second = RecordAt(memory, 3);
        const std::uint32_t stored = first.fileSize;
        // Plain storage keeps exactly 3000 bytes, a container must differ from that. In the plain
        // round the second part then holds 3000 - 1000 = 2000 bytes.
        EXPECT_EQ(stored == 3000u, !compress) << compress;
        EXPECT_EQ(first.name, "d");
        EXPECT_EQ(first.part, 1);
        EXPECT_EQ(first.partSize, 1000u);
        EXPECT_EQ(second.name, "d");
        EXPECT_EQ(second.part, 2);
        EXPECT_EQ(second.address, kTable + 3000);
        EXPECT_EQ(second.partSize, stored - 1000);
        EXPECT_EQ(second.fileSize, stored);
        EXPECT_EQ(second.compressed, compress ? 0xFF : 0);

        const std::string back = folder.File("d.back");
        ASSERT_TRUE(Get(back, "D")) << "names match without regard to case";
        EXPECT_EQ(ReadBytes(back), content) << compress;

        std::map<std::string, int> files;
        int freeSpace = 0;
        ASSERT_TRUE(Directory(files, freeSpace));
        EXPECT_EQ(files, (std::map<std::string, int>{{"a", 1000}, {"c", 1000}, {"d", static_cast<int>(stored)}}));
        // Free space counts stored bytes, not plain ones. Uncompressed: 1966080 - 2000 - 3000 =
        // 1961080.
        EXPECT_EQ(freeSpace, static_cast<int>(1966080 - 2000 - stored));
    }
}

TEST_F(DeviceFiles, DamagedTableEntriesAreRefusedOnGet) {
    struct Case {
        const char* what;
        std::uint32_t firstSize, secondSize, partSize;
    };
    // The two parts hold 500 + 500 = 1000 bytes together. The first case differs from that by one
    // byte in the second record only, the last one claims 1500 in both.
    const Case cases[] = {
        {"parts disagree on the file size", 1000, 999, 500},
        {"file size beyond the whole area", 0xFFFFFFF0u, 0xFFFFFFF0u, 500},
        {"parts hold less than the file size", 1500, 1500, 500},
    };
    for (const Case& c : cases) {
        device.WithState([&c](sim::DeviceState& s) {
            Bytes& area = s.memoryAreas[2];
            // Clears what the case before left and also provides the zero byte that ends the
            // one-letter name.
            std::fill(area.begin(), area.begin() + kTable, 0);
            PutLe(area, 0, kTable, 2);
            for (int i = 0; i < 2; ++i) {
                const std::size_t r = 2 + i * kRecord;
                area[r + 1] = 1;
                area[r + 2] = static_cast<std::uint8_t>(i + 1);
                PutLe(area, r + 4, kTable + 500u * i, 4);
                PutLe(area, r + 8, i == 0 ? c.firstSize : c.secondSize, 4);
                PutLe(area, r + 12, c.partSize, 4);
                area[r + 16] = 'f';
            }
        });
        // A new object for each case, so that the table just written is read from the device.
        QXL_VARDO::CVardoFAT fresh;
        fresh.SetLink(&link, 0, 0, 0);
        EXPECT_FALSE(Get(folder.File("out"), "f", &fresh)) << c.what;
    }
}

TEST_F(DeviceFiles, LongNameIsStoredShortened) {
    const Bytes content = SampleBytes(300);
    // PutFile shortens the name by itself, GetFile does not: a caller has to ask for the stored
    // form. Here 6 characters, "~1" and ".csv" make 12.
    ASSERT_TRUE(Put(Local("x", content), "measurements_2026.csv"));
    std::map<std::string, int> files;
    int freeSpace = 0;
    ASSERT_TRUE(Directory(files, freeSpace));
    EXPECT_EQ(files, (std::map<std::string, int>{{"measur~1.csv", 300}}));
    EXPECT_FALSE(Get(folder.File("y"), "measurements_2026.csv")) << "a name over 12 characters is refused";
    ASSERT_TRUE(Get(folder.File("y"), "measur~1.csv"));
    EXPECT_EQ(ReadBytes(folder.File("y")), content);
}

TEST_F(DeviceFiles, ReplacingAFileDeletesTheOldRecords) {
    ASSERT_TRUE(Put(Local("v1", SampleBytes(800, 1)), "data.bin"));
    const Bytes second = SampleBytes(600, 2);
    ASSERT_TRUE(Put(Local("v2", second), "data.bin"));
    // The new body went into free room behind the old one, whose record is now deleted.
    const Bytes memory = Memory();
    EXPECT_EQ(RecordAt(memory, 0).state, 2);
    EXPECT_EQ(RecordAt(memory, 1).state, 1);
    // The 600 new bytes would have fitted into the old room of 800, yet they lie behind it at 930
    // + 800 = 1730. The old body is thus not overwritten while the new one is being stored.
    EXPECT_EQ(RecordAt(memory, 1).address, kTable + 800);
    std::map<std::string, int> files;
    int freeSpace = 0;
    ASSERT_TRUE(Directory(files, freeSpace));
    EXPECT_EQ(files, (std::map<std::string, int>{{"data.bin", 600}}));
    ASSERT_TRUE(Get(folder.File("back"), "data.bin"));
    EXPECT_EQ(ReadBytes(folder.File("back")), second);
}

TEST_F(DeviceFiles, PutThatFailsHalfwayLeavesTheOldFileIntact) {
    const Bytes old = SampleBytes(1500, 1);
    ASSERT_TRUE(Put(Local("old", old), "data.bin"));
    // The device takes two more writes, then refuses.
    int writes = 0;
    // The counter is a local captured by reference, so this handler must not be called after the
    // test body ends; the standard handler is put back below.
    device.SetHandler(sim::kWriteMemoryCommand, [&writes](const sim::SimFrame& request, sim::DeviceState& state) {
        // 1500 bytes need three writes, so the third piece of the body is refused and the new
        // table is not reached. The optional is spelled out because both returns of the lambda
        // must have the same type.
        if (++writes > 2)
            return std::optional<sim::SimReply>(sim::SimReply{0, {}});
        return sim::WriteMemory(request, state);
    });
    EXPECT_FALSE(Put(Local("new", SampleBytes(1500, 2)), "data.bin"));
    device.SetHandler(sim::kWriteMemoryCommand, &sim::WriteMemory);

    // The first round asks the object whose Put failed, so its own table must describe the old
    // file again. The null entry stands for the fresh object, which knows only what the device
    // holds.
    for (QXL_VARDO::CVardoFAT* reader : {&fat, static_cast<QXL_VARDO::CVardoFAT*>(nullptr)}) {
        QXL_VARDO::CVardoFAT fresh;
        fresh.SetLink(&link, 0, 0, 0);
        ASSERT_TRUE(Get(folder.File("back"), "data.bin", reader ? reader : &fresh));
        EXPECT_EQ(ReadBytes(folder.File("back")), old);
    }
}

TEST_F(DeviceFiles, UnreadableTableFailsEveryOperation) {
    device.WithState([](sim::DeviceState& s) { s.memoryAreas.clear(); }); // no memory card
    EXPECT_FALSE(Put(Local("a", SampleBytes(10)), "a"));
    EXPECT_FALSE(Get(folder.File("b"), "a"));
    EXPECT_FALSE(Delete("a"));
    std::map<std::string, int> files;
    // Starts at -1 so that the 0 expected below must come from the call.
    int freeSpace = -1;
    EXPECT_FALSE(Directory(files, freeSpace));
    EXPECT_EQ(freeSpace, 0);
}

TEST_F(DeviceFiles, TableWithImplausibleSizeFieldIsTakenAsEmpty) {
    for (std::uint32_t size : {0u, 4000u}) {
        device.WithState([size](sim::DeviceState& s) {
            Bytes& area = s.memoryAreas[2];
            // The state byte of each record becomes 1 as well. Only the size field, 0 or 4000
            // instead of 930, keeps the records from being listed.
            std::fill(area.begin(), area.begin() + kTable, 0x01); // would read as used records
            PutLe(area, 0, size, 2);
        });
        QXL_VARDO::CVardoFAT fresh;
        fresh.SetLink(&link, 0, 0, 0);
        std::map<std::string, int> files;
        int freeSpace = 0;
        ASSERT_TRUE(Directory(files, freeSpace, &fresh)) << size;
        EXPECT_TRUE(files.empty()) << size;
        EXPECT_EQ(freeSpace, 1966080) << size;
    }
}

TEST_F(DeviceFiles, TooLargeFileFailsWithoutWriting) {
    ASSERT_TRUE(Put(Local("a", SampleBytes(5000)), "a"));
    const std::size_t writesBefore = WriteLengths().size();
    // The file has 1960081 bytes. That is less than the 1961080 free bytes left beside "a", but
    // one more than 1965080 - 5000, and Put already refuses it.
    EXPECT_FALSE(Put(Local("huge", Bytes(1965080 - 5000 + 1, 0x33)), "huge"));
    // The size has to be checked before the first piece is sent, otherwise the count would have
    // grown.
    EXPECT_EQ(WriteLengths().size(), writesBefore);
}

TEST_F(DeviceFiles, DeletingEverythingEmptiesTheDeviceTable) {
    ASSERT_TRUE(Put(Local("a", SampleBytes(100)), "a"));
    ASSERT_TRUE(Put(Local("b", SampleBytes(100)), "b"));
    EXPECT_FALSE(Delete("nothing"));
    ASSERT_TRUE(Delete("*"));
    const Bytes memory = Memory();
    // Only the records are zeroed; the size field stays 930, so the table still counts as a valid
    // one. Deleting a single file instead leaves its record in place with state 2.
    EXPECT_EQ(GetLe(memory.data(), 2), kTable);
    EXPECT_TRUE(std::all_of(memory.begin() + 2, memory.begin() + kTable, [](std::uint8_t b) { return b == 0; }));
}

TEST_F(DeviceFiles, FlagThatIsNoBooleanEndsWithItsConversionError) {
    BstrText path(Local("a", SampleBytes(10))), name("a");
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = com::BstrFromCp1252("not a flag");
    VARIANT result;
    VariantInit(&result);
    // Other failures in these tests come back as S_OK with a false result; a flag that cannot be
    // converted gives a failing HRESULT instead.
    EXPECT_TRUE(FAILED(fat.PutFile(path.value, name.value, text, Flag(true), &result)));
    // Also frees the string in bstrVal, so there is no SysFreeString for it.
    VariantClear(&text);
    EXPECT_TRUE(WriteLengths().empty());
}
