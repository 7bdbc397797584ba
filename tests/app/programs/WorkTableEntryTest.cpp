// One program entry: its defaults as written, how the ENTRY element is read (the kind from the
// element or its INSTRUCTION, the texts of older files), copies and table-ID offsets.
#include "AppTestSupport.h"
#include "WorkProgramTestSupport.h"

#include "app/core/CVARDOManagerAppCore.h"

#include <regex>

namespace programstest {
namespace {

// The tests get entries either straight from NewEntry and NewCalculator or from ReadProgram, which
// parses PROGRAM text into a collection. They then compare the getters and the written ENTRY text
// with what is expected. Unique IDs are generated, so an exact comparison of text first hides them
// with Masked or swaps them by regex. Entries made directly sit in a unique_ptr, while entries
// that were read are reached through their program and are not deleted by the test.
constexpr int kEntryTemperature = 4;

// The entries a program reads from a PROGRAM element.
CVARDOWorkTable* ReadProgram(CVARDOWorkTableCollection& collection, const std::string& entries) {
    // The program gets the collection as its owner and is then handed to it; callers use the
    // returned pointer while their collection lives and do not delete it. The checks are EXPECT
    // because ASSERT needs a function returning void, so a failed read still returns the program.
    auto* program = new CVARDOWorkTable("1", &collection);
    EXPECT_TRUE(collection.AddProgram(program));
    EXPECT_TRUE(Read(*program, "<PROGRAM>" + entries + "</PROGRAM>"));
    return program;
}

TEST(WorkTableEntry, NewEntryWritesItsDefaults) {
    std::unique_ptr<CVARDOWorkTableEntry> entry(NewEntry(kEntryTemperature, "12", -1, -1));
    // The two -1 arguments come back as XPOSITION and YPOSITION. STARTTIME shows day zero of the
    // OLE date type, which is how a date value of 0 prints.
    EXPECT_EQ(Masked(Written(*entry, "ENTRY")), "<ENTRY ID = \"12\" TYPE = \"DEF_READ_TEMP\">\n"
                                                "\t<TROVIBOX_MAC_ID></TROVIBOX_MAC_ID>\n"
                                                "\t<HASGROUPID>FALSE</HASGROUPID>\n"
                                                "\t<GROUPID></GROUPID>\n"
                                                "\t<UNICUEID>*</UNICUEID>\n"
                                                "\t<PROGRAMID>*</PROGRAMID>\n"
                                                "\t<NAME></NAME>\n"
                                                "\t<DESCRIPTION></DESCRIPTION>\n"
                                                "\t<UNIT></UNIT>\n"
                                                "\t<ADDRESS></ADDRESS>\n"
                                                "\t<CYCLE>15</CYCLE>\n"
                                                "\t<TYPECYCLE>DEF_MINUTES</TYPECYCLE>\n"
                                                "\t<MICROCYCLE>0</MICROCYCLE>\n"
                                                "\t<TYPEMICROCYCLE>DEF_SECONDS</TYPEMICROCYCLE>\n"
                                                "\t<XPOSITION>-1</XPOSITION>\n"
                                                "\t<YPOSITION>-1</YPOSITION>\n"
                                                "\t<ZPOSITION>-1</ZPOSITION>\n"
                                                "\t<LCDPOSITION>-1</LCDPOSITION>\n"
                                                "\t<STARTTIME>1899-12-30T00:00:00</STARTTIME>\n"
                                                "\t<ACTIVE>FALSE</ACTIVE>\n"
                                                "\t<SRAM>FALSE</SRAM>\n"
                                                "\t<FLASH>FALSE</FLASH>\n"
                                                "\t<AVERAGE>FALSE</AVERAGE>\n"
                                                "\t<INSTRUCTION TYPE = \"DEF_READ_TEMP\">\n"
                                                "\t</INSTRUCTION>\n"
                                                "</ENTRY>\n");
    // The masked text shows * for PROGRAMID, so the getter is needed to see that a new entry
    // belongs to no program yet.
    EXPECT_EQ(entry->GetProgramId(), "");
    // The cycle type is recognised in any of these spellings. An entry that reacts to a change of
    // value has no period, so VALUE_CHANGE is written and CYCLE is left out.
    for (const char* onChange : {"DEF_CHANGE_VALUE", "def_change_value", "Def_Change_Value"}) {
        entry->SetTypeCycle(onChange);
        const std::string written = Written(*entry, "ENTRY");
        EXPECT_NE(written.find("\t<VALUE_CHANGE>0.000</VALUE_CHANGE>\n"), std::string::npos) << onChange;
        EXPECT_EQ(written.find("<CYCLE>"), std::string::npos) << onChange;
    }
}

TEST(WorkTableEntry, KindComesFromTheInstructionWhenItNamesOne) {
    CVARDOWorkTableCollection collection;
    // The capture has to start before the read, because the message is logged while the entry is
    // parsed.
    apptest::LogCapture log;
    // Entry 1 names an unknown kind and its INSTRUCTION names none. Entries 2 and 3 say
    // DEF_READ_TEMP, kind 4, but their INSTRUCTION names another kind, once with a COMMAND_TYPE
    // number and once by TYPE alone.
    CVARDOWorkTable* program = ReadProgram(
        collection,
        "<ENTRY ID=\"1\" TYPE=\"DEF_NO_SUCH_KIND\"><NAME>Ohne</NAME><INSTRUCTION><X>1</X></INSTRUCTION></ENTRY>"
        "<ENTRY ID=\"2\" TYPE=\"DEF_READ_TEMP\"><XPOSITION>1</XPOSITION>"
        "<INSTRUCTION COMMAND_TYPE=\"52\" TYPE=\"DEF_READ_AD\"/></ENTRY>"
        "<ENTRY ID=\"3\" TYPE=\"DEF_READ_TEMP\"><XPOSITION>2</XPOSITION>"
        "<INSTRUCTION TYPE=\"DEF_READ_COUNTER\"/></ENTRY>");
    // An unknown kind does not cost the entry: it stays in the program under its ID with kind 0,
    // no instruction and the name it was read with.
    CVARDOWorkTableEntry* unknown = program->getEntryWithTableId("1");
    EXPECT_EQ(unknown->getWorkTableType(), 0);
    EXPECT_EQ(unknown->GetInstruction(), nullptr);
    EXPECT_EQ(unknown->GetName(), "Ohne");
    EXPECT_NE(log.Lines().find("CVARDOWorkTableEntry::startElement - failed to create instruction"), std::string::npos);
    const std::string written = Written(*unknown, "ENTRY");
    // Searching backwards from position 0 can match at the very start alone, so this is a "starts
    // with" test. The unknown kind text is not kept: the entry is saved as DEF_UNDEFINED.
    EXPECT_EQ(written.rfind("<ENTRY ID = \"1\" TYPE = \"DEF_UNDEFINED\">\n", 0), 0u);
    EXPECT_EQ(written.find("INSTRUCTION"), std::string::npos);

    // Kind 4 here would mean that the ENTRY's own TYPE had won over the INSTRUCTION.
    EXPECT_EQ(program->getEntryWithTableId("2")->getWorkTableType(), 52);
    EXPECT_NE(program->getEntryWithTableId("2")->GetInstruction(), nullptr);
    EXPECT_EQ(program->getEntryWithTableId("3")->getWorkTableType(), 2);
}

TEST(WorkTableEntry, DisplayTextsOfOlderFilesBecomeTheirKeys) {
    CVARDOManagerAppCore app;
    // The language is set before the read, since the texts to be recognised are the German ones.
    app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_DE);
    CVARDOWorkTableCollection collection;
    CVARDOWorkTable* program =
        ReadProgram(collection, "<ENTRY ID=\"1\" TYPE=\"DEF_READ_TEMP\">"
                                "<TYPECYCLE>" +
                                    std::string("Sekunden") +
                                    "</TYPECYCLE><TYPEMICROCYCLE>Millisekunden</TYPEMICROCYCLE>"
                                    "<INSTRUCTION TYPE=\"" +
                                    std::string(apptest::G("Zähler").GetString()) + "\"/></ENTRY>");
    const CVARDOWorkTableEntry* entry = program->getEntryWithTableId("1");
    // The German text gives the same kind 2 as DEF_READ_COUNTER in the test above, again against
    // the ENTRY's DEF_READ_TEMP.
    EXPECT_EQ(entry->getWorkTableType(), 2);
    EXPECT_EQ(entry->GetTypeCycle(), "DEF_SECONDS");
    EXPECT_EQ(entry->GetTypeMicroCycle(), "DEF_MILLISECONDS");
}

// The cycle units become keys in an entry without an INSTRUCTION element and in one that holds
// them after it, so that the first save writes the keys.
TEST(WorkTableEntry, CycleUnitsBecomeKeysWhereverTheEntryHoldsThem) {
    CVARDOManagerAppCore app;
    app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_DE);
    CVARDOWorkTableCollection collection;
    CVARDOWorkTable* program =
        ReadProgram(collection, "<ENTRY ID=\"1\" TYPE=\"DEF_READ_TEMP\"><TYPECYCLE>Sekunden</TYPECYCLE>"
                                "<TYPEMICROCYCLE>Millisekunden</TYPEMICROCYCLE></ENTRY>"
                                "<ENTRY ID=\"2\" TYPE=\"DEF_READ_TEMP\"><INSTRUCTION TYPE=\"DEF_READ_TEMP\"/>"
                                "<TYPECYCLE>Sekunden</TYPECYCLE></ENTRY>");
    for (const char* id : {"1", "2"}) {
        const CVARDOWorkTableEntry* entry = program->getEntryWithTableId(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->GetTypeCycle(), "DEF_SECONDS") << id;
        // The written text is checked besides the getter: a getter that translated on the fly
        // would pass while the old text still went into the file.
        EXPECT_NE(Written(*entry, "ENTRY").find("<TYPECYCLE>DEF_SECONDS</TYPECYCLE>"), std::string::npos) << id;
    }
    // Entry 2 holds no micro cycle, so this unit is checked for entry 1 alone.
    EXPECT_EQ(program->getEntryWithTableId("1")->GetTypeMicroCycle(), "DEF_MILLISECONDS");
}

TEST(WorkTableEntry, LoadedEntryHasANewUniqueIdAndTheStoredProgramId) {
    std::unique_ptr<CVARDOWorkTableEntry> entry(NewEntry(kEntryTemperature, "3"));
    // No program has this ID. It shows that reading keeps the stored text, whereas AddEntry puts
    // the program's own unique ID into the entry.
    entry->SetProgramId("stored-program");
    const std::string written = Written(*entry, "ENTRY");
    CVARDOWorkTableCollection collection;
    CVARDOWorkTable* program = ReadProgram(collection, written);
    const CVARDOWorkTableEntry* loaded = program->getEntryWithTableId("3");
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->GetUniqueId(), entry->GetUniqueId());
    EXPECT_EQ(loaded->GetProgramId(), "stored-program");
    // With the old unique ID replaced by the new one, the texts must agree in full, so nothing
    // else may be lost or changed by saving and loading.
    EXPECT_EQ(Written(*loaded, "ENTRY"), std::regex_replace(written, std::regex(entry->GetUniqueId().GetString()),
                                                            loaded->GetUniqueId().GetString()));
}

TEST(WorkTableEntry, CloneCopiesTheLineAndItsInstructionButNoReferences) {
    // Name, LCD position, flash and the referenced mark are set away from their defaults, so that
    // a field missed by Clone shows up as a difference.
    std::unique_ptr<CVARDOWorkTableEntry> entry(NewCalculator("7", {"3"}, 2, 1));
    entry->SetName("Summe");
    entry->SetLCDPosition(5);
    entry->SetFlash(1);
    entry->SetReferenced(1);
    entry->AddReference(new CVARDOReference);
    std::unique_ptr<CVARDOWorkTableEntry> copy(entry->Clone());
    // The instruction's copy gives its value lines new IDs of their own.
    const auto lines = [](const CVARDOWorkTableEntry& each) {
        // The pattern stops at the next quote, so each ID is cut out by itself. UNICUEID is left
        // in, which means the copy must carry the same unique ID as the original.
        return std::regex_replace(Written(each, "ENTRY"), std::regex("VALUECONFIG ID = \"[^\"]*\""), "VALUECONFIG");
    };
    const std::string original = lines(*entry);
    // REFERENCES is the last element of an entry, so the expected text is the original up to there
    // plus the closing tag. If the original wrote no REFERENCES, the whole text would get a second
    // closing tag and the check would fail.
    EXPECT_EQ(lines(*copy), original.substr(0, original.find("\t<REFERENCES")) + "</ENTRY>\n");
    EXPECT_NE(copy->GetInstruction(), entry->GetInstruction());
    // The mark is copied although the reference collection is not, so a copy can be marked as
    // referenced and hold no references.
    EXPECT_TRUE(copy->IsReferenced());
    EXPECT_EQ(copy->GetReferenceCollection(), nullptr);

    // Kind 250 has no instruction, so Clone has to cope with a null one.
    std::unique_ptr<CVARDOWorkTableEntry> bare(new CVARDOWorkTableEntry(250));
    std::unique_ptr<CVARDOWorkTableEntry> bareCopy(bare->Clone());
    EXPECT_EQ(bareCopy->getWorkTableType(), 250);
    EXPECT_EQ(bareCopy->GetInstruction(), nullptr);
}

TEST(WorkTableEntry, TypeAndTableIdChanges) {
    std::unique_ptr<CVARDOWorkTableEntry> entry(NewEntry(kEntryTemperature, "7"));
    CVARDOInstruction* instruction = entry->GetInstruction();
    // Kind 0 is ignored: the entry keeps kind 4 and the very same instruction object, not a new
    // one of equal content.
    entry->setWorkTableType(0);
    EXPECT_EQ(entry->getWorkTableType(), kEntryTemperature);
    EXPECT_EQ(entry->GetInstruction(), instruction);
    // Unlike 0, kind 250 is taken over, and the entry gives up its instruction. The pointer saved
    // above is not used after this.
    entry->setWorkTableType(250);
    EXPECT_EQ(entry->getWorkTableType(), 250);
    EXPECT_EQ(entry->GetInstruction(), nullptr);

    ASSERT_TRUE(entry->UpdateTableIdWithOffset(100));
    EXPECT_EQ(entry->GetId(), "107");
    // An empty ID counts as 0 and is no failure: 0 + 100 gives "100", as 7 + 100 gave "107".
    entry->SetId("");
    ASSERT_TRUE(entry->UpdateTableIdWithOffset(100));
    EXPECT_EQ(entry->GetId(), "100");
}

} // namespace
} // namespace programstest
