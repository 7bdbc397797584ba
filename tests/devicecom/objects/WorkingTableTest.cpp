// The device program: entries filled through their typed objects, the working-table stream
// and file, and the limits and mended faults of both.
#include "LogCapture.h"
#include "ObjectTestSupport.h"

#include "devicecom/objects/CWorkingTableEntry.h"
#include "devicecom/objects/CWorkingTableSet.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace objects_test;

namespace {

// Given to the set and to each entry that Add makes. The set refuses to stream with version 0, and
// entries take cycle type 3 only with a recent enough version.
constexpr int kFirmware = 2515;

// The program below, written field by field from the entry layout: length, ID, kind, flags,
// name (18), unit, X, Y, Z/LCD, address, start time, cycle, micro cycle, micro cycle count,
// reserved (8), integer part, value; then the kind's instruction record.
const char* const kGoldenProgram[] = {
    // ID 2, kind 3, "Door": active, logged to flash, cycle 15 minutes, page 1, LCD 2, unit 130
    "3900 0200 03 42 446F6F720000000000000000000000000000 82 03 04 12 0201 80510100 0F00 0000 0000 0000000000000000 "
    "00000000 00000000",
    "31",
    // ID 3, kind 5, "Pump hours": not inverted, no record
    "3800 0300 05 80 50756D7020686F7572730000000000000000 FF 00 00 00 0000 00000000 0000 0000 0000 0000000000000000 "
    "00000000 00000000",
    "",
    // ID 4, kind 50, an 18-character name: ID 12 + sqrt(2.0)
    "4300 0400 32 80 53756D206F6620626F7468206D6574657273 FF 00 00 00 0000 00000000 0000 0000 0000 0000000000000000 "
    "00000000 00000000",
    "20 0C00FFFF 2B 72 00000040",
    // ID 5, kind 51: week timer Monday to Friday at 06:00 and 18:00
    "3D00 0500 33 80 5765656B0000000000000000000000000000 FF 00 00 00 0000 00000000 0000 0000 0000 0000000000000000 "
    "00000000 00000000",
    "3E 302A 907E",
    // ID 6, kind 54: start pulse in ms on signal 9, times 30 and ID 11, start status off
    "4800 0600 36 80 50756C736500000000000000000000000000 FF 00 00 00 0000 00000000 0000 0000 0000 0000000000000000 "
    "00000000 00000000",
    "32 01 0900 1E00 0B00 0000 02 02 00000000",
    // ID 7, kind 100: value 3 against address 1234 and 25.5, hysteresis 0.5, inverted
    "4700 0700 64 80 537769746368000000000000000000000000 FF 00 00 00 0000 00000000 0000 0000 0000 0000000000000000 "
    "00000000 00000000",
    "0E 0300 0000003F 00409A44 0000CC41",
    // ID 8, kind 58: (ID 12 * 1.5) % status of 3
    "4900 0800 3A 80 466F726D756C610000000000000000000000 FF 00 00 00 0000 00000000 0000 0000 0000 0000000000000000 "
    "00000000 00000000",
    "80 84 0C00 85 2A 83 0000C03F 81 85 25 86 0300",
};

// The array alternates between a 56-byte entry header and its instruction record, which is empty
// for ID 3. The length field counts both: the record of ID 2 has one byte, so its length is 57, or
// 3900 with the low byte first.
std::string GoldenHex() {
    std::string hex;
    for (const char* part : kGoldenProgram)
        hex += HexText(part);
    return hex;
}

// The three helpers below fix the argument's C++ type, and with it the type of the VARIANT that a
// setter receives.
CComVariant BoolVariant(bool value) {
    return CComVariant(value);
}

CComVariant FloatVariant(float value) {
    return CComVariant(value);
}

CComVariant Byte(BYTE value) {
    return CComVariant(value);
}

// Stream, BuildFromStream and sort are called on the implementing class, so the tests cast down to
// it. The result is a borrowed pointer; the caller's CComPtr keeps the object alive.
CWorkingTableSet* Impl(IWorkingTableSet* set) {
    return dynamic_cast<CWorkingTableSet*>(set);
}

CWorkingTableEntry* Impl(IWorkingTableEntry* entry) {
    return dynamic_cast<CWorkingTableEntry*>(entry);
}

CComBSTR Path(const std::filesystem::path& path) {
    return CComBSTR(path.string().c_str());
}

// Each test gets an empty set with a firmware version and a temporary folder of its own. Tests
// fill the set either through typed objects (Add, FillInstruction) or from hex bytes (BuildFrom),
// and look at the outcome as hex through StreamHex and FileHex, so a difference shows as readable
// bytes.
class WorkingTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/working_table_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_set = Create<IWorkingTableSet>(CLSID_WorkingTableSet).p;
        ASSERT_TRUE(m_set);
        ASSERT_EQ(m_set->put_FirmwareVersion(I4(kFirmware)), S_OK);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // With id 0 the entry keeps the ID the set handed out. A given ID replaces it afterwards,
    // which does not move the set's own numbering.
    CComPtr<IWorkingTableEntry> Add(WorkingTableType type, const char* name, int id = 0) {
        CComPtr<IWorkingTableEntry> entry;
        EXPECT_EQ(m_set->Add(type, &entry), S_OK);
        EXPECT_TRUE(entry);
        EXPECT_EQ(entry->put_FirmwareVersion(I4(kFirmware)), S_OK);
        EXPECT_EQ(entry->put_Name(CComBSTR(name)), S_OK);
        if (id != 0) {
            EXPECT_EQ(entry->put_ID(I4(id)), S_OK);
        }
        return entry;
    }

    // The main program's way: ask the entry for its typed object, fill it, hand it back.
    template <class Interface, class Fill> void FillInstruction(IWorkingTableEntry* entry, Fill fill) {
        // The typed interface is queried from the object only for filling; what goes back to the
        // entry is the same IUnknown. A failed ASSERT leaves just this helper, and the calling
        // test goes on.
        CComPtr<IUnknown> object;
        ASSERT_EQ(entry->get_Instruction(&object), S_OK);
        ASSERT_TRUE(object);
        CComPtr<Interface> typed;
        ASSERT_EQ(object.QueryInterface(&typed), S_OK);
        fill(typed.p);
        ASSERT_EQ(entry->put_Instruction(object), S_OK);
    }

    // The entries are added out of ID order so that the stream has to sort them. The switch takes
    // ID 1 and is renamed to 7, the next five get 2 to 6, and the formula needs an explicit 8
    // because 7 is in use by then.
    void AddGoldenProgram() {
        auto sw = Add(VIT_SWITCH, "Switch", 7);
        FillInstruction<ISwitchInstruction>(sw, [](ISwitchInstruction* s) {
            // The lower border is an address and the upper one a constant, yet both are stored as
            // floats: 1234 as 00409A44 and 25.5 as 0000CC41.
            s->SetLowerBorder(BoolVariant(true), I4(1234), nullptr);
            s->SetUpperBorder(BoolVariant(true), BoolVariant(false), FloatVariant(25.5f), nullptr);
            s->put_LeadingAddress(I4(3));
            s->put_Hysteresis(FloatVariant(0.5f));
            s->put_InvertLogik(BoolVariant(true));
        });

        auto door = Add(VIT_READSTATE, "Door");
        FillInstruction<IStateInstruction>(door, [](IStateInstruction* s) { s->put_Invert(I4(1)); });
        // Page and LCD share one byte of the header, the page in the high half: page 1 and LCD 2
        // give 12.
        door->SetGraphicsPos(Byte(3), Byte(4), Byte(1), Byte(2));
        door->put_Address(I4(0x0102));
        door->put_Active(1);
        door->put_Flash(1);
        door->put_CycleType(Byte(2));
        door->put_Cycle(I4(15));
        VARIANT known;
        door->SetUnit(Byte(130), &known);
        // DATE 29222.0 is 2 January 1980. The entry stores the seconds since the start of that
        // year, here 86400, which is 0x00015180 and streams as 80510100.
        door->put_StartTime(CComVariant(29222.0, VT_DATE));

        auto pump = Add(VIT_STATEINTEGRATOR, "Pump hours");
        FillInstruction<IStateIntegrateInstruction>(pump, [](IStateIntegrateInstruction* s) { s->put_Invert(I4(0)); });

        auto sum = Add(VIT_CALCULATOR, "Sum of both meters");
        FillInstruction<ICalculatorInstruction>(sum, [](ICalculatorInstruction* c) {
            c->put_OperantsCount(I4(2));
            // Operand 1 is the entry ID 12 and is stored as 0C00FFFF, in the same four bytes where
            // operand 2 has its float, 00000040 for 2.0.
            c->SetValue(I4(1), I4(12), BoolVariant(true), CALC_NOTHING);
            c->put_Operator(I4(0), Byte('+'));
            c->SetValue(I4(2), FloatVariant(2.0f), BoolVariant(false), CALC_SQROOT);
        });

        auto week = Add(VIT_TIMER, "Week");
        FillInstruction<ITimerInstruction>(week, [](ITimerInstruction* t) {
            VARIANT result;
            t->SetTimerType(TIMER_WEEK);
            // A DATE fraction is a part of the day: 0.25 is 06:00, or 21600 seconds, stored as
            // 10800 steps of two seconds (302A). 0.75 gives 32400 steps (907E).
            t->AddTimer(CComVariant(0.25, VT_DATE), &result);
            t->AddTimer(CComVariant(0.75, VT_DATE), &result);
            t->SetWeekDays(1, 1, 1, 1, 1, 0, 0, &result);
        });

        auto pulse = Add(VIT_MULTIFUNCTIONTIMER, "Pulse");
        FillInstruction<IMultiFunctionTimer>(pulse, [](IMultiFunctionTimer* m) {
            m->SetTimerType(MC_START_PULSE);
            m->put_Resolution(Byte('1'));
            m->put_SignalID(I4(9));
            m->put_Time_1(I4(30));
            // The second time is the ID of another entry, marked as such by the next call. Both
            // times use the same two-byte form, 1E00 for 30 and 0B00 for 11.
            m->put_Time_2(I4(11));
            m->put_Time_2_isID(I4(1));
            m->put_StartStatus(I4(2));
        });

        auto formula = Add(VIT_EXT_CALC, "Formula", 8);
        FillInstruction<ICalculatorExInstruction>(formula, [](ICalculatorExInstruction* c) {
            // The terms are stored in the order they are appended, each with a leading tag byte.
            // Seven calls give seven terms, and with their operands 1 + 3 + 2 + 5 + 1 + 2 + 3 = 17
            // bytes.
            c->AppendOpenBracket();
            c->AppendID(I4(12));
            c->AppendOperator(CALC_EX_ARITHM_MULT);
            c->AppendValue(FloatVariant(1.5f));
            c->AppendCloseBracket();
            c->AppendOperator(CALC_EX_ARITHM_MODULUS);
            c->AppendStat(I4(3));
        });
    }

    // A refused stream is recorded as a failure but does not stop the test, so the comparison that
    // follows still shows its bytes.
    std::string StreamHex() {
        zuk::DString image;
        EXPECT_TRUE(Impl(m_set)->Stream(image));
        return ToHex(image);
    }

    std::string FileHex(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        zuk::DString bytes;
        file >> bytes;
        return ToHex(bytes);
    }

    // The call returns S_OK also when saving was refused; the real outcome is the boolean in the
    // result, so both are looked at.
    bool Save(const std::filesystem::path& path) {
        VARIANT result;
        EXPECT_EQ(m_set->SaveToFile(Path(path), &result), S_OK);
        return result.vt == VT_BOOL && result.boolVal != VARIANT_FALSE;
    }

    // A stream of one entry record of `length` bytes with ID `id` and kind 1 (no instruction object).
    static std::string RecordHex(int length, int id) {
        zuk::DString record;
        // The length counts the whole record including these two bytes: 310 is 0x0136 and is
        // written as 36 01. The ID's high byte is fixed at 0, so this helper can only make IDs up
        // to 255.
        record << static_cast<unsigned char>(length & 0xFF) << static_cast<unsigned char>(length >> 8)
               << static_cast<unsigned char>(id) << static_cast<unsigned char>(0) << static_cast<unsigned char>(1);
        while (record.laenge() < length)
            record << static_cast<unsigned char>(0x5A);
        return ToHex(record);
    }

    // Each build replaces what the set held before.
    bool BuildFrom(const std::string& hex) { return Impl(m_set)->BuildFromStream(Hex(hex)); }

    std::filesystem::path m_folder;
    CComPtr<IWorkingTableSet> m_set;
};

TEST_F(WorkingTableTest, Program_StreamsSortedByIdToTheGoldenBytes) {
    AddGoldenProgram();
    EXPECT_EQ(StreamHex(), GoldenHex());
    VARIANT size;
    ASSERT_EQ(m_set->get_FileSize(&size), S_OK);
    // Two hex digits stand for one byte, hence the doubled file size.
    EXPECT_EQ(size.lVal * 2, static_cast<LONG>(GoldenHex().size()));
}

TEST_F(WorkingTableTest, Program_SavesAndReloadsByteIdentically) {
    AddGoldenProgram();
    const auto file = m_folder / "programs" / "device.qvt";
    ASSERT_TRUE(Save(file)) << "the missing folder is created";
    EXPECT_EQ(FileHex(file), GoldenHex());

    // This set gets no firmware version by hand. Loading a file gives it one, and without that the
    // Stream call below would be refused.
    auto reloaded = Create<IWorkingTableSet>(CLSID_WorkingTableSet);
    VARIANT result;
    ASSERT_EQ(reloaded->BuildFromFile(Path(file), &result), S_OK);
    ASSERT_NE(result.boolVal, VARIANT_FALSE);
    VARIANT count, firmware;
    reloaded->get_Count(&count);
    reloaded->get_FirmwareVersion(&firmware);
    EXPECT_EQ(count.lVal, 7);
    EXPECT_EQ(firmware.lVal, CWorkingTableSet::kFileFirmwareVersion);
    zuk::DString again;
    ASSERT_TRUE(Impl(reloaded)->Stream(again));
    EXPECT_EQ(ToHex(again), GoldenHex());
}

TEST_F(WorkingTableTest, Program_TypedObjectsComeBackFromTheStream) {
    ASSERT_TRUE(BuildFrom(GoldenHex()));
    CComPtr<IWorkingTableEntry> sum;
    ASSERT_EQ(m_set->GetWithID(I4(4), &sum), S_OK);
    CComBSTR name;
    ASSERT_EQ(sum->get_Name(&name), S_OK);
    EXPECT_EQ(com::Cp1252FromBstr(name), "Sum of both meters");
    CComPtr<IUnknown> object;
    ASSERT_EQ(sum->get_Instruction(&object), S_OK);
    CComPtr<ICalculatorInstruction> calc;
    ASSERT_EQ(object.QueryInterface(&calc), S_OK);
    VARIANT value, isId;
    EN_CALC_FUNC function;
    // Operand 2 carries the square root, so both its value and its function have to survive the
    // stream.
    ASSERT_EQ(calc->GetValue_2(&value, &isId, &function), S_OK);
    EXPECT_EQ(value.fltVal, 2.0f);
    EXPECT_EQ(function, CALC_SQROOT);

    CComPtr<IWorkingTableEntry> door;
    ASSERT_EQ(m_set->GetWithID(I4(2), &door), S_OK);
    VARIANT x, y, z, lcd, start;
    ASSERT_EQ(door->GetGraphicsPos(&x, &y, &z, &lcd), S_OK);
    EXPECT_EQ(z.bVal, 1);
    EXPECT_EQ(lcd.bVal, 2);
    ASSERT_EQ(door->get_StartTime(&start), S_OK);
    EXPECT_DOUBLE_EQ(start.dblVal, 29222.0);

    CComPtr<IWorkingTableEntry> formula;
    ASSERT_EQ(m_set->GetWithID(I4(8), &formula), S_OK);
    // The pointer still holds the calculator object. It has to be emptied before its address is
    // passed out again, or that reference would be lost.
    object.Release();
    ASSERT_EQ(formula->get_Instruction(&object), S_OK);
    CComPtr<ICalculatorExInstruction> calcEx;
    ASSERT_EQ(object.QueryInterface(&calcEx), S_OK);
    LONG terms = 0;
    calcEx->get_TermCount(&terms);
    EXPECT_EQ(terms, 7);
}

TEST_F(WorkingTableTest, Stream_EntryOf310BytesIsTheLargest) {
    // 310 bytes are the 56-byte header and a record of 254 bytes.
    ASSERT_TRUE(BuildFrom(RecordHex(310, 1)));
    EXPECT_EQ(StreamHex(), RecordHex(310, 1)) << "254 record bytes: length field 310";

    // A 255-byte record would make a 311-byte entry: refused, never sent with a stale length.
    ASSERT_TRUE(BuildFrom(RecordHex(311, 1)));
    zuk::DString image;
    EXPECT_FALSE(Impl(m_set)->Stream(image));
    EXPECT_EQ(image.laenge(), 0);
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(m_set->GetAt(I4(0), &entry), S_OK);
    zuk::DString record;
    EXPECT_FALSE(Impl(entry)->Stream(record));
    EXPECT_EQ(record.laenge(), 0);
}

// A refused stream does not empty the set again: the records read before the bad one stay. That is
// why several refused cases still expect one entry.
TEST_F(WorkingTableTest, BuildFromStream_TakesRecordsOfTheAllowedLengths) {
    struct Case {
        const char* what;
        std::string stream;
        bool accepted;
        // A single left-over byte cannot hold a two-byte length and is ignored, while two zero
        // bytes are read as length 0 and refused. The cut record announces 60 bytes, but its 100
        // hex digits give only 50.
        int entries;
    } const cases[] = {
        {"455 bytes", RecordHex(455, 1), true, 1},
        {"456 bytes", RecordHex(456, 1), false, 0},
        {"one stray byte after the last record", RecordHex(56, 1) + "07", true, 1},
        {"last record cut short", RecordHex(56, 1) + RecordHex(60, 2).substr(0, 100), false, 1},
        {"length 0", RecordHex(56, 1) + "0000", false, 1},
        // Shorter than the entry header: refused rather than taken as an empty entry.
        {"record shorter than the header", RecordHex(10, 1), false, 0},
        {"empty stream", "", true, 0},
    };
    // The cases share one set, so an expected count of 0 after a case with one entry also shows
    // that the old table is dropped.
    for (const Case& c : cases) {
        EXPECT_EQ(BuildFrom(c.stream), c.accepted) << c.what;
        VARIANT count;
        m_set->get_Count(&count);
        EXPECT_EQ(count.lVal, c.entries) << c.what;
    }
}

TEST_F(WorkingTableTest, Stream_RefusesDuplicateIdsAndAMissingFirmwareVersion) {
    Add(VIT_READAD, "first", 5);
    Add(VIT_READAD, "second", 5);
    zuk::DString image;
    EXPECT_FALSE(Impl(m_set)->Stream(image));
    VARIANT removed;
    // Indexes count from 0, so this removes the second holder of ID 5 and leaves a set that can be
    // streamed.
    ASSERT_EQ(m_set->RemoveAt(I4(1), &removed), S_OK);
    EXPECT_NE(removed.boolVal, VARIANT_FALSE);
    EXPECT_TRUE(Impl(m_set)->Stream(image));
    ASSERT_EQ(m_set->put_FirmwareVersion(I4(0)), S_OK);
    EXPECT_FALSE(Impl(m_set)->Stream(image));
}

// Of several shared IDs, the one named is the second holder of the ID whose first holder comes
// first; the list keeps its order.
TEST_F(WorkingTableTest, Sort_NamesTheFirstDuplicatePairAndKeepsTheOrder) {
    // In 7, 5, 5, 7 the pair of 5s is complete first, at place 2, but 7 has the earlier first
    // holder. The message must therefore name 7 and its second holder at place 3.
    const struct {
        std::vector<int> ids;
        const char* named; // the name of the entry at that place is its index
    } cases[] = {
        {{5, 7, 7, 5, 5}, "#5 ('3')"},
        {{7, 5, 5, 7}, "#7 ('3')"},
        {{1, 2, 3, 3, 2}, "#2 ('4')"},
        {{9, 8, 8, 8}, "#8 ('2')"},
    };
    for (const auto& c : cases) {
        // A fresh set per case, since the entries of the case before would otherwise take part in
        // the search for duplicates.
        m_set = Create<IWorkingTableSet>(CLSID_WorkingTableSet).p;
        ASSERT_EQ(m_set->put_FirmwareVersion(I4(kFirmware)), S_OK);
        for (std::size_t i = 0; i < c.ids.size(); ++i)
            Add(VIT_READAD, std::to_string(i).c_str(), c.ids[i]);
        // Listening starts only after the entries are made, so the text holds what sort logs and
        // not what Add may log.
        testsupport::LogCapture log;
        EXPECT_FALSE(Impl(m_set)->sort());
        EXPECT_TRUE(log.Logged(std::string("CWorkingTableSet::sort - duplicate entry: ID: ") + c.named)) << log.text();
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            CComPtr<IWorkingTableEntry> entry;
            ASSERT_EQ(m_set->GetAt(I4(static_cast<int>(i)), &entry), S_OK);
            CComVariant id;
            entry->get_ID(&id);
            EXPECT_EQ(id.lVal, c.ids[i]) << "the order stays as it was";
        }
    }
}

TEST_F(WorkingTableTest, Add_HandsOutIdsAboveEveryIdInTheSet) {
    auto first = Add(VIT_READAD, "first");
    VARIANT id;
    first->get_ID(&id);
    EXPECT_EQ(id.lVal, 1);

    ASSERT_TRUE(BuildFrom(RecordHex(56, 4) + RecordHex(56, 9)));
    // The stream brought IDs 4 and 9, so numbering goes on above the highest one, at 10.
    Add(VIT_READAD, "next")->get_ID(&id);
    EXPECT_EQ(id.lVal, 10);

    // A copied entry keeps its ID; the next new one must not hand that ID out again.
    auto other = Create<IWorkingTableSet>(CLSID_WorkingTableSet);
    other->put_FirmwareVersion(I4(kFirmware));
    CComPtr<IWorkingTableEntry> source;
    ASSERT_EQ(m_set->GetWithID(I4(9), &source), S_OK);
    source->put_ID(I4(17));
    VARIANT added;
    CComPtr<IWorkingTableEntry> one, two;
    // These two take IDs 1 and 2. Plain counting would give the entry after the copy ID 3, so 18
    // shows that the copied 17 has moved the numbering.
    other->Add(VIT_READAD, &one);
    other->Add(VIT_READAD, &two);
    ASSERT_EQ(other->AddEntry(source, &added), S_OK);
    ASSERT_NE(added.boolVal, VARIANT_FALSE);
    CComPtr<IWorkingTableEntry> next;
    other->Add(VIT_READAD, &next);
    next->get_ID(&id);
    EXPECT_EQ(id.lVal, 18);
    zuk::DString image;
    EXPECT_TRUE(Impl(other)->Stream(image)) << "no duplicate IDs";
}

TEST_F(WorkingTableTest, AddEntry_CopiesHeaderAndRecord) {
    ASSERT_TRUE(BuildFrom(GoldenHex()));
    CComPtr<IWorkingTableEntry> week;
    ASSERT_EQ(m_set->GetWithID(I4(5), &week), S_OK);
    auto copy = Create<IWorkingTableSet>(CLSID_WorkingTableSet);
    copy->put_FirmwareVersion(I4(kFirmware));
    VARIANT added;
    ASSERT_EQ(copy->AddEntry(week, &added), S_OK);
    ASSERT_NE(added.boolVal, VARIANT_FALSE);
    zuk::DString image;
    ASSERT_TRUE(Impl(copy)->Stream(image));
    // Places 6 and 7 hold header and record of ID 5: the program starts at ID 2 and each entry
    // takes two places, so (5 - 2) * 2 = 6.
    EXPECT_EQ(ToHex(image), HexText(kGoldenProgram[6]) + HexText(kGoldenProgram[7]));
    // A null entry is answered with S_OK and a false result, not with an error code.
    EXPECT_EQ(copy->AddEntry(nullptr, &added), S_OK);
    EXPECT_EQ(added.boolVal, VARIANT_FALSE);
}

TEST_F(WorkingTableTest, EstimatedFlashReach_FromTheLoggingEntries) {
    VARIANT days;
    ASSERT_EQ(m_set->EstimatedFlashReach(CComVariant(1024.0), &days), S_OK);
    EXPECT_EQ(days.vt, VT_R8);
    EXPECT_EQ(days.dblVal, 0.0) << "an empty set";

    auto meter = Add(VIT_READMBUS, "Heat meter");
    meter->put_Active(1);
    meter->put_Flash(1);
    meter->put_CycleType(Byte(2));
    meter->put_Cycle(I4(15));
    // This entry has a cycle of 1 but flash logging is never switched on, so it must not shorten
    // the estimate.
    Add(VIT_READAD, "not logged")->put_Cycle(I4(1));
    ASSERT_EQ(m_set->EstimatedFlashReach(CComVariant(1024.0), &days), S_OK);
    // The argument is in units of 1024 bytes. A cycle of 15 minutes writes 96 times a day at 130
    // bytes, or 12480 bytes, and 1048576 / 12480 is about 84.02 days.
    EXPECT_NEAR(days.dblVal, 1024.0 * 1024 / (130 * 96), 1e-9);
    EXPECT_NEAR(days.dblVal, 84.0205, 1e-4);
}

// The expected figure is bytes per log record times records per day. Cycle type 1 counts seconds,
// so 60 gives 1440 records; type 2 counts minutes, so 15 gives 96. Type 3 is taken as 96 whatever
// the cycle says, here 500. A cycle of 0 gives 0 and not a division by zero, and an entry that is
// inactive or not logged to flash uses nothing.
TEST_F(WorkingTableTest, Entry_FlashBytesPerDayByKindAndCycle) {
    struct Case {
        WorkingTableType type;
        bool active;
        bool flash;
        BYTE cycleType;
        int cycle;
        double bytesPerDay;
    } const cases[] = {
        {VIT_READMBUS, true, true, 2, 15, 130.0 * 96},
        {VIT_READCOUNTER, true, true, 1, 60, 18.0 * 1440},
        {VIT_HX_CALC, true, true, 3, 500, 50.0 * 96},
        {VIT_READAD, true, true, 2, 0, 0.0},
        {VIT_READMBUS, false, true, 2, 15, 0.0},
        {VIT_READMBUS, true, false, 2, 15, 0.0},
        {static_cast<WorkingTableType>(6), true, true, 1, 3600, 11.0 * 24},
    };
    for (const Case& c : cases) {
        auto entry = Add(c.type, "logged");
        entry->put_Active(c.active ? 1 : 0);
        entry->put_Flash(c.flash ? 1 : 0);
        // The cycle goes in before the cycle type, because an entry of type 3 refuses put_Cycle
        // with E_INVALIDARG.
        entry->put_Cycle(I4(c.cycle));
        entry->put_CycleType(Byte(c.cycleType));
        EXPECT_DOUBLE_EQ(Impl(entry)->ExtimatedMemoryUsagePerDay(), c.bytesPerDay) << c.type << " " << c.cycle;
    }
}

// Having no instruction object is a normal state: the getter answers S_OK with a null pointer, so
// callers have to test the pointer and not only the result code.
TEST_F(WorkingTableTest, Entry_KindsWithoutObjectGiveNone) {
    struct Case {
        WorkingTableType type;
    } const cases[] = {
        {VIT_READAD},   {VIT_READCOUNTER}, {VIT_WRITEFIELD}, {VIT_UNKNOWN}, {static_cast<WorkingTableType>(6)},
        {VIT_SMSONDATA}};
    for (const Case& c : cases) {
        auto entry = Add(c.type, "kind");
        CComPtr<IUnknown> object;
        EXPECT_EQ(entry->get_Instruction(&object), S_OK) << c.type;
        EXPECT_FALSE(object) << c.type;
    }
    auto unset = Create<IWorkingTableEntry>(CLSID_WorkingTableEntry);
    CComPtr<IUnknown> object;
    EXPECT_EQ(unset->get_Instruction(&object), S_OK) << "an entry never given a kind";
    EXPECT_FALSE(object);
    auto state = Add(VIT_READSTATE, "state");
    // An entry is a valid COM object but not an instruction. The setter still returns S_OK, and
    // only the record length of 0 shows that nothing was taken over.
    EXPECT_EQ(state->put_Instruction(unset), S_OK) << "not an instruction object";
    EXPECT_EQ(Impl(state)->RecordLength(), 0);
}

TEST_F(WorkingTableTest, Entry_SettersConvertTheirArguments) {
    auto entry = Add(VIT_READAD, "entry");
    ASSERT_EQ(entry->put_ID(Text("12")), S_OK);
    VARIANT id;
    entry->get_ID(&id);
    EXPECT_EQ(id.lVal, 12);
    // The low 16 bits of 70000 are 4464, which would pass as an ordinary ID. The setter reports
    // the overflow instead and keeps 12.
    EXPECT_EQ(entry->put_ID(I4(70000)), DISP_E_OVERFLOW) << "no longer cut to its low 16 bits";
    entry->get_ID(&id);
    EXPECT_EQ(id.lVal, 12);

    ASSERT_EQ(entry->put_HasGroupID(I4(0x10000)), S_OK) << "non-zero, though its low 16 bits are 0";
    ASSERT_EQ(entry->put_GroupID(I4(5)), S_OK);
    VARIANT group;
    entry->get_GroupID(&group);
    EXPECT_EQ(group.lVal, 5);
    EXPECT_EQ(entry->put_HasGroupID(Text("yes?")), DISP_E_TYPEMISMATCH);
    ASSERT_EQ(entry->put_HasGroupID(I4(0)), S_OK);
    entry->get_GroupID(&group);
    // Without the group flag the getter gives -1, whatever group ID was put before.
    EXPECT_EQ(group.lVal, -1);
}

TEST_F(WorkingTableTest, Entry_HeaderFieldRules) {
    auto entry = Add(VIT_READCOUNTER, "counter");
    VARIANT known;
    // These codes lie at the edges of the accepted ranges, and the ones in the next loop lie just
    // outside them. SetUnit gives its verdict in the second argument.
    for (int code : {56, 128, 179}) {
        entry->SetUnit(I4(code), &known);
        EXPECT_NE(known.boolVal, VARIANT_FALSE) << code;
    }
    for (int code : {57, 127, 180}) {
        entry->SetUnit(I4(code), &known);
        EXPECT_EQ(known.boolVal, VARIANT_FALSE) << code;
    }
    // The page has only half a byte in the record, so 15 is the highest. The call returns S_OK,
    // yet X stays 0 although 1 would have been fine: the four values are taken together or not at
    // all.
    ASSERT_EQ(entry->SetGraphicsPos(Byte(1), Byte(1), Byte(16), Byte(0)), S_OK);
    VARIANT x, y, z, lcd;
    entry->GetGraphicsPos(&x, &y, &z, &lcd);
    EXPECT_EQ(x.bVal, 0) << "Z 16 is refused";

    VARIANT type;
    // With firmware version 1499 a requested cycle type 3 becomes 2; with 2000 it is kept. The
    // version in force when put_CycleType is called decides.
    entry->put_FirmwareVersion(I4(1499));
    entry->put_CycleType(Byte(3));
    entry->get_CycleType(&type);
    EXPECT_EQ(type.bVal, 2);
    entry->put_FirmwareVersion(I4(2000));
    entry->put_CycleType(Byte(3));
    ASSERT_EQ(entry->put_ValueChange(FloatVariant(1.5f)), S_OK);
    VARIANT change;
    entry->get_ValueChange(&change);
    EXPECT_FLOAT_EQ(change.fltVal, 1.5f);
    // Type 3 saves on change and has a threshold in place of a cycle, so setting a cycle is
    // refused.
    EXPECT_EQ(entry->put_Cycle(I4(5)), E_INVALIDARG);
    // Type 7 is not among the cycle types used here; the entry then reports a cycle of 60.
    entry->put_CycleType(Byte(7));
    VARIANT cycle;
    entry->get_Cycle(&cycle);
    EXPECT_EQ(cycle.lVal, 60);
}

TEST_F(WorkingTableTest, Entry_ValueOfCountersAndMissingValues) {
    // Integer part 100, value 0.25 on a counter entry; -1e15 means no value.
    const std::string counter = "3800 0100 02 80 " + std::string(36, '0') + "FF000000 0000 00000000 0000 0000 0000 " +
                                std::string(16, '0') + "64000000 0000803E";
    ASSERT_TRUE(BuildFrom(counter));
    CComPtr<IWorkingTableEntry> entry;
    m_set->GetAt(I4(0), &entry);
    VARIANT value;
    ASSERT_EQ(entry->get_Value(&value), S_OK);
    EXPECT_EQ(value.vt, VT_R4);
    EXPECT_FLOAT_EQ(value.fltVal, 100.25f);
    // The last eight digits are the float field, so only the value changes. A missing value comes
    // back as VT_BOOL false, so callers have to check the type before they read fltVal.
    ASSERT_TRUE(BuildFrom(counter.substr(0, counter.size() - 8) + "A0CA5ED8"));
    entry.Release();
    m_set->GetAt(I4(0), &entry);
    ASSERT_EQ(entry->get_Value(&value), S_OK);
    EXPECT_EQ(value.vt, VT_BOOL);
    EXPECT_EQ(value.boolVal, VARIANT_FALSE);
}

TEST_F(WorkingTableTest, PageZ_VisitsTheEntriesOfOnePage) {
    // The entries get IDs 1 to 4 in this order, so page 3 holds 1, 3 and 4.
    for (int page : {3, 1, 3, 3}) {
        auto entry = Add(VIT_READAD, "entry");
        entry->SetGraphicsPos(Byte(0), Byte(0), Byte(static_cast<BYTE>(page)), Byte(0));
    }
    std::vector<LONG> ids;
    CComPtr<IWorkingTableEntry> entry;
    // The set itself remembers the place of the walk: GetStartWithZ sets it, GetNextWithZ moves on
    // from it, and a null entry means that no further one was found.
    m_set->GetStartWithZ(Byte(3), &entry);
    while (entry) {
        VARIANT id;
        entry->get_ID(&id);
        ids.push_back(id.lVal);
        // Emptied first, so that the next step writes into a free pointer and a null answer ends
        // the loop.
        entry.Release();
        m_set->GetNextWithZ(Byte(3), &entry);
    }
    EXPECT_EQ(ids, (std::vector<LONG>{1, 3, 4}));
}

// The walk goes on from its place by index, also where the table changed since the last step.
TEST_F(WorkingTableTest, PageZ_GoesOnByIndexAfterTheTableChanged) {
    for (int page : {3, 1, 3, 3}) {
        auto entry = Add(VIT_READAD, "entry");
        entry->SetGraphicsPos(Byte(0), Byte(0), Byte(static_cast<BYTE>(page)), Byte(0));
    }
    // Gives the ID of the entry met, or 0 where the walk found none; the set hands out IDs from 1,
    // so 0 is free for this.
    const auto next = [&](bool start) {
        CComPtr<IWorkingTableEntry> entry;
        start ? m_set->GetStartWithZ(Byte(3), &entry) : m_set->GetNextWithZ(Byte(3), &entry);
        VARIANT id{};
        if (entry)
            entry->get_ID(&id);
        return entry ? id.lVal : 0L;
    };
    EXPECT_EQ(next(true), 1);
    VARIANT removed;
    // The table is now 1, 3, 4. ID 3 has moved up to the place just after the walk's, and must be
    // neither skipped nor met twice.
    m_set->RemoveAt(I4(1), &removed); // the page-1 entry after the walk's place
    EXPECT_EQ(next(false), 3);
    EXPECT_EQ(next(false), 4);
    EXPECT_EQ(next(false), 0);
    auto added = Add(VIT_READAD, "late");
    added->SetGraphicsPos(Byte(0), Byte(0), Byte(3), Byte(0));
    // The late entry has ID 5 and stands behind the last one visited. Reaching the end does not
    // reset the walk, so it goes on there.
    EXPECT_EQ(next(false), 5) << "an entry added after the walk's end is met by the next step";
    EXPECT_EQ(next(true), 1) << "a new start begins at the first entry";
}

TEST_F(WorkingTableTest, SaveToFile_KeepsTheOldFileWhenStreamingFails) {
    AddGoldenProgram();
    const auto file = m_folder / "device.qvt";
    ASSERT_TRUE(Save(file));
    // ID 2 already belongs to the door, so streaming fails. The file must still hold the bytes of
    // the first save.
    Add(VIT_READAD, "duplicate", 2);
    EXPECT_FALSE(Save(file));
    EXPECT_EQ(FileHex(file), GoldenHex());
    ASSERT_EQ(m_set->put_FirmwareVersion(I4(0)), S_OK);
    EXPECT_FALSE(Save(file));
    EXPECT_EQ(FileHex(file), GoldenHex());
    // The folder is new for this test, so the one item in it has to be device.qvt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(WorkingTableTest, SaveToFile_ProgramWithClBusEntryIsOwnerOnly) {
    const auto plain = m_folder / "plain.qvt";
    Add(VIT_READAD, "analog");
    ASSERT_TRUE(Save(plain));
    const auto secret = m_folder / "secret.qvt";
    // The set still holds the analog entry, so a single entry of this kind is enough to restrict
    // the whole file.
    Add(VIT_CLBUS, "electricity");
    ASSERT_TRUE(Save(secret));
    struct stat info {};
    ASSERT_EQ(stat(secret.c_str(), &info), 0);
    // The mask drops the file type bits, which stat delivers in the same field.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(plain.c_str(), &info), 0);
    // One read bit for group or others is enough, so both 0644 and 0640 pass and the test does not
    // depend on one particular umask.
    EXPECT_NE(info.st_mode & 0044, 0u) << "other programs stay readable as before";
}

TEST_F(WorkingTableTest, BuildFromFile_RefusesMissingFilesAndFolders) {
    VARIANT result;
    // In the first case the folder is missing, in the second only the file. Both return S_OK and
    // report the refusal in the result.
    ASSERT_EQ(m_set->BuildFromFile(Path(m_folder / "none" / "device.qvt"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    ASSERT_EQ(m_set->BuildFromFile(Path(m_folder / "device.qvt"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    VARIANT firmware;
    m_set->get_FirmwareVersion(&firmware);
    // The set had kFirmware from SetUp, so a refused load still changes the version to that of
    // files.
    EXPECT_EQ(firmware.lVal, CWorkingTableSet::kFileFirmwareVersion);
}

} // namespace
