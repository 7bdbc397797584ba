// The VE24 counter, state and analog output instructions: their 24 default records, the array
// accessors, files that keep names, flags and units by position, and what each hands the
// server's object.
#include "KindTestSupport.h"
#include "ModelTestSupport.h"

#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/model/instructions/CVARDOIO24StateInstruction.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using kindtest::Created;
using kindtest::Long;

// Creates counter, state and analog output instructions, changes them through accessors, XML or
// cloning, and checks what they keep and what they pass to the server's working table entry.
// Counters and states hold 24 records each, addressed by position from 0 to 23; names, flags and
// units travel through files and clones, while readings and ids do not. Array setters that take
// several arrays check the sizes first, whereas those with one array apply what they get. The
// analog instruction holds a range text and a signal id, which become an output letter and a
// source number when sent.
std::unique_ptr<CVARDOIO24CounterInstruction> Counters() {
    return Created<CVARDOIO24CounterInstruction>(199);
}

std::unique_ptr<CVARDOIO24StateInstruction> States() {
    return Created<CVARDOIO24StateInstruction>(196);
}

// The arrays of the accessors, built in place: the arrays cannot be copied or moved.
struct Texts {
    // Numbers the texts from 0, so Texts(3, "n") holds n0, n1 and n2 and a test can tell which
    // position a text came from.
    Texts(int count, const char* prefix) {
        for (int i = 0; i < count; ++i)
            array.Add(prefix + vardo::DecimalText(i));
    }
    // The conversion lets a temporary be passed straight to a setter that expects the array. The
    // reference is valid until the end of that statement, so it must not be stored.
    operator const CStringArray&() const { return array; }
    CStringArray array;
};

struct Ints {
    // Repeats one value, unlike the numbered texts, since the flag and value tests need the same
    // number at each position.
    Ints(int count, int value) {
        for (int i = 0; i < count; ++i)
            array.Add(value);
    }
    operator const zuk::CIntArray&() const { return array; }
    zuk::CIntArray array;
};

// The element is a fragment, so an XML declaration is put in front and the text goes through a
// file for the external checker.
bool WellFormed(const std::string& element) {
    apptest::TempFolder folder("vardo_ve24");
    modeltest::WriteFileBytes(folder.Path("element.xml"), "<?xml version=\"1.0\"?>\n" + element);
    return modeltest::XmllintAccepts(folder.Path("element.xml"));
}

TEST(VE24CounterInstructionTest, NewInstructionHoldsTwentyFourNamedCounters) {
    auto counters = Counters();
    std::set<CString> ids;
    for (int position = 0; position < 24; ++position) {
        const CVARDOIO24Counter* counter = counters->GetCounterAt(position);
        ASSERT_NE(counter, nullptr) << position;
        EXPECT_EQ(counter->GetName(), "Z_" + vardo::DecimalText(position));
        EXPECT_EQ(counter->GetIndex(), vardo::DecimalText(position));
        EXPECT_TRUE(counter->IsFlash());
        EXPECT_EQ(counter->GetUnit(), "kWh");
        EXPECT_EQ(counter->GetFactor(), 1.0);
        EXPECT_EQ(counter->GetValue(), 0.0);
        ids.insert(counter->GetId());
    }
    // Distinct ids are needed because names and units are alike or predictable and cannot identify
    // a record.
    EXPECT_EQ(ids.size(), 24u);
    // These are the nearest invalid positions on either side of the range. Both give null with a
    // log line, not an exception.
    for (const int outside : {-1, 24}) {
        apptest::LogCapture log;
        EXPECT_EQ(counters->GetCounterAt(outside), nullptr);
        EXPECT_NE(log.Lines().find("CVARDOIO24CounterInstruction::GetCounterAt - Invalid position"), std::string::npos);
    }
    // The joined form puts a semicolon between names and none after the last: 24 names, 23
    // separators.
    CString expected;
    for (int position = 0; position < 24; ++position)
        expected += "Z_" + vardo::DecimalText(position) + (position < 23 ? ";" : "");
    EXPECT_EQ(counters->getCountersNameAsCString(), expected);
}

TEST(VE24CounterInstructionTest, ArraysSetWhatTheyHoldAndOnlyOneSetsAFlag) {
    auto counters = Counters();
    // One array of the wrong size, whether 23 names or 25 flags, refuses the whole call. The
    // checks on counter 0 show that nothing was applied before the refusal.
    EXPECT_FALSE(counters->SetActiveCountersProperties(Texts(23, "n"), Ints(24, 0), Texts(24, "u")));
    EXPECT_FALSE(counters->SetActiveCountersProperties(Texts(24, "n"), Ints(25, 0), Texts(24, "u")));
    EXPECT_EQ(counters->GetCounterAt(0)->GetName(), "Z_0");
    EXPECT_TRUE(counters->GetCounterAt(0)->IsFlash());

    // The flag is set by the value 1 alone, so 2 clears it instead of counting as true.
    counters->setCountersActive(Ints(24, 2));
    EXPECT_FALSE(counters->GetCounterAt(5)->IsFlash());
    apptest::LogCapture log;
    // With ten names for 24 counters, positions 0 to 9 are set before the array runs out. Position
    // 10 and those after it keep their names.
    counters->setCountersName(Texts(10, "  Zaehler "));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOIO24CounterInstruction::setCountersName - unknown exception caught"),
              std::string::npos);
    // First and last occurrence are the same, so the setter stops at the first missing name and
    // does not log again for each of the other 13.
    EXPECT_EQ(lines.find("unknown exception caught"), lines.rfind("unknown exception caught"));
    EXPECT_EQ(counters->GetCounterAt(9)->GetName(), "  Zaehler 9");
    EXPECT_EQ(counters->GetCounterAt(10)->GetName(), "Z_10");
    // The record keeps its leading spaces, but the joined text drops them: two names of 9
    // characters and one separator give the 19 compared here.
    EXPECT_EQ(counters->getCountersNameAsCString().Left(19), "Zaehler 0;Zaehler 1");

    EXPECT_TRUE(counters->SetActiveCountersProperties(Texts(24, "E"), Ints(24, 1), Texts(24, "m")));
    zuk::CIntArray active;
    CStringArray units;
    EXPECT_TRUE(counters->getCountersActive(active));
    EXPECT_TRUE(counters->getCountersUnit(units));
    ASSERT_EQ(active.GetSize(), 24);
    EXPECT_EQ(active[23], 1);
    EXPECT_EQ(units[4], "m4");
}

TEST(VE24CounterInstructionTest, FilesKeepNamesFlagsAndUnitsByPosition) {
    auto counters = Counters();
    // Each change goes to a different position, so a record read back into the wrong place would
    // show. The angle brackets force the writer to escape the name.
    counters->GetCounterAt(0)->SetName("Strom <Halle>");
    counters->GetCounterAt(3)->SetFlash(0);
    counters->GetCounterAt(23)->SetUnit("m3");
    counters->GetCounterAt(7)->SetValue(1234.5);
    counters->GetCounterAt(7)->SetFactor(0.25);
    const std::string written = instructiontest::Written(*counters);
    EXPECT_TRUE(WellFormed(written));
    const CString firstId = counters->GetCounterAt(0)->GetId();
    EXPECT_NE(written.find("\t<DEF_VE24COUNTER INDEX = \"0\" ID = \"" + std::string(firstId.GetString()) +
                           "\">\n\t\t<NAME>Strom &lt;Halle&gt;</NAME>\n\t\t<FLASH>TRUE</FLASH>\n"
                           "\t\t<UNIT>kWh</UNIT>\n\t\t<VALUE>0</VALUE>\n\t\t<FACTOR>1</FACTOR>\n"
                           "\t</DEF_VE24COUNTER>\n"),
              std::string::npos)
        << written;

    auto read = Counters();
    // Reads into a fresh instruction whose records already have default values and ids of their
    // own, so anything not taken from the file shows up as a default.
    instructiontest::ReadElement(*read, written);
    EXPECT_EQ(read->GetCounterAt(0)->GetName(), "Strom <Halle>");
    EXPECT_FALSE(read->GetCounterAt(3)->IsFlash());
    EXPECT_EQ(read->GetCounterAt(23)->GetUnit(), "m3");
    // Readings, factors and ids are not taken from a file.
    EXPECT_EQ(read->GetCounterAt(7)->GetValue(), 0.0);
    EXPECT_EQ(read->GetCounterAt(7)->GetFactor(), 1.0);
    EXPECT_NE(read->GetCounterAt(0)->GetId(), firstId);
    // A record of no position is skipped.
    instructiontest::Read(*read, "<DEF_VE24COUNTER INDEX=\"24\"><NAME>x</NAME></DEF_VE24COUNTER>"
                                 "<DEF_VE24COUNTER><NAME>y</NAME></DEF_VE24COUNTER>");
    EXPECT_EQ(read->getCountersNameAsCString().Find("x;"), -1);

    // A clone follows the same rule as a file: names, flags and units are copied, while value and
    // factor fall back to 0 and 1 and the records get new ids.
    std::unique_ptr<CVARDOInstruction> clone(counters->Clone());
    auto& copy = dynamic_cast<CVARDOIO24CounterInstruction&>(*clone);
    EXPECT_EQ(copy.GetTypeCode(), 199);
    EXPECT_EQ(copy.GetCounterAt(0)->GetName(), "Strom <Halle>");
    EXPECT_FALSE(copy.GetCounterAt(3)->IsFlash());
    EXPECT_EQ(copy.GetCounterAt(23)->GetUnit(), "m3");
    EXPECT_EQ(copy.GetCounterAt(7)->GetValue(), 0.0);
    EXPECT_EQ(copy.GetCounterAt(7)->GetFactor(), 1.0);
    EXPECT_NE(copy.GetCounterAt(0)->GetId(), firstId);
}

TEST(VE24CounterInstructionTest, SendGivesTheServerFlagsUnitCodesAndNames) {
    // The unit table has to be in place before the send, because a unit text without current
    // lookups resolves to the character '0'.
    kindtest::ServerUnits units;
    auto counters = Counters();
    counters->GetCounterAt(2)->SetFlash(0);
    counters->GetCounterAt(5)->SetUnit("m3");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*counters, RUD_VE24COUNTER);
    ASSERT_TRUE(entry);
    CComVariant active, codes;
    CComBSTR names;
    ASSERT_EQ(kindtest::Stored<IIO24CounterInstruction>(*entry)->GetActiveCounters(&active, &codes, &names), S_OK);
    zuk::CIntArray flags;
    zuk::DString unitCodes;
    ASSERT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(flags, active.parray));
    ASSERT_TRUE(zuk::CVariantUtilities::DStringFromSafeArray(unitCodes, codes.parray));
    ASSERT_EQ(flags.GetSize(), 24);
    ASSERT_EQ(unitCodes.laenge(), 24);
    EXPECT_EQ(flags[2], 0);
    EXPECT_EQ(flags[3], 1);
    // Unit codes arrive as one character per position. The cast to BYTE keeps codes of 128 and
    // above from comparing as negative numbers where char is signed.
    EXPECT_EQ(static_cast<BYTE>(unitCodes[0]), units.GetUnitCodeFromString("kWh"));
    EXPECT_EQ(static_cast<BYTE>(unitCodes[5]), units.GetUnitCodeFromString("m3"));
    const CString sentNames = zuk::CStringUtility::bstrToCString(names);
    // The server gets the names as one joined string in position order, the same text the accessor
    // returns.
    EXPECT_EQ(sentNames, counters->getCountersNameAsCString());
    EXPECT_EQ(sentNames.Left(8), "Z_0;Z_1;");
    EXPECT_EQ(sentNames.Right(5), ";Z_23");

    // A state entry does not offer the counter interface, so the write must end with false and a
    // log line. The smart pointer keeps the entry alive while the raw pointer is in use.
    CComPtr<IWorkingTableEntry> other = instructiontest::EntryOf(RUD_VE24STATE);
    IWorkingTableEntry* raw = other;
    apptest::LogCapture log;
    EXPECT_FALSE(counters->WriteToWorkTable(raw, 2024));
    EXPECT_NE(log.Lines().find("CVARDOIO24CounterInstruction::WriteToWorkTable - Failed to get counter instruction "
                               "interface"),
              std::string::npos);
}

TEST(VE24CounterInstructionTest, NamesTheServerWouldCutOrSplitAreRefused) {
    kindtest::ServerUnits units;
    auto split = Counters();
    // A semicolon inside a name would split it in two on the receiving side and shift every later
    // name by one position, so the send is refused.
    split->GetCounterAt(4)->SetName("Halle;Nord");
    apptest::LogCapture splitLog;
    EXPECT_FALSE(kindtest::Sent(*split, RUD_VE24COUNTER));
    EXPECT_NE(splitLog.Lines().find("CVARDOIO24CounterInstruction::WriteToWorkTable - Invalid ve24 counter name at "
                                    "position 4"),
              std::string::npos);

    // 24 names of 8 characters and 23 separators: 215 characters; the first name makes it 225.
    auto longest = Counters();
    for (int position = 0; position < 24; ++position)
        longest->GetCounterAt(position)->SetName("abcdefgh");
    // The fill constructor takes the character first and then the count. Going from 8 to 18
    // characters adds 10 to the 215, which gives 225, the longest text accepted.
    longest->GetCounterAt(0)->SetName(CString('x', 18));
    EXPECT_EQ(longest->getCountersNameAsCString().GetLength(), 225);
    EXPECT_TRUE(kindtest::Sent(*longest, RUD_VE24COUNTER));
    // One more character makes 226, and the whole send is refused instead of the names being cut.
    longest->GetCounterAt(0)->SetName(CString('x', 19));
    apptest::LogCapture longLog;
    EXPECT_FALSE(kindtest::Sent(*longest, RUD_VE24COUNTER));
    EXPECT_NE(longLog.Lines().find("CVARDOIO24CounterInstruction::WriteToWorkTable - Ve24 counter names too long"),
              std::string::npos);
}

TEST(VE24StateInstructionTest, DefaultsArraysAndCopies) {
    auto states = States();
    std::set<CString> ids;
    for (int position = 0; position < 24; ++position) {
        const CVARDOIO24State* state = states->GetStateAt(position);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->GetName(), "S_" + vardo::DecimalText(position));
        EXPECT_TRUE(state->IsFlash());
        EXPECT_EQ(state->GetUnit(), "I/O");
        EXPECT_EQ(state->GetValue(), 0);
        ids.insert(state->GetId());
    }
    EXPECT_EQ(ids.size(), 24u);
    {
        // The inner block ends this capture before the next one in the test begins.
        apptest::LogCapture log;
        EXPECT_EQ(states->GetStateAt(24), nullptr);
        EXPECT_NE(log.Lines().find("CVARDOIO24StateInstruction::GetStateAt - Invalid position"), std::string::npos);
    }
    EXPECT_EQ(states->getStatesNameAsCString().Left(8), "S_0;S_1;");
    EXPECT_EQ(states->getStatesNameAsCString().Right(5), ";S_23");

    apptest::LogCapture log;
    // Five values reach positions 0 to 4, then the array runs out and the setter logs. Position 5
    // keeps its 0, and 7 shows that a value is not reduced to 0 or 1.
    states->setStatesValue(Ints(5, 7));
    EXPECT_NE(log.Lines().find("CVARDOIO24StateInstruction::setStatesValue - unknown exception caught"),
              std::string::npos);
    EXPECT_EQ(states->GetStateAt(4)->GetValue(), 7);
    EXPECT_EQ(states->GetStateAt(5)->GetValue(), 0);
    // Names and flags have the right size, but the 23 units are enough to refuse all three arrays.
    EXPECT_FALSE(states->SetActiveStatesProperties(Texts(24, "n"), Ints(24, 1), Texts(23, "u")));
    EXPECT_EQ(states->GetStateAt(0)->GetName(), "S_0");
    states->setStatesActive(Ints(24, 0));
    states->GetStateAt(1)->SetName("Tuer");

    std::unique_ptr<CVARDOInstruction> clone(states->Clone());
    auto& copy = dynamic_cast<CVARDOIO24StateInstruction&>(*clone);
    EXPECT_EQ(copy.GetStateAt(1)->GetName(), "Tuer");
    EXPECT_FALSE(copy.GetStateAt(1)->IsFlash());
    // Position 4 held 7 in the source, so the 0 here proves that readings are left out of the
    // copy.
    EXPECT_EQ(copy.GetStateAt(4)->GetValue(), 0);
    EXPECT_NE(copy.GetStateAt(4)->GetId(), states->GetStateAt(4)->GetId());
}

TEST(VE24StateInstructionTest, FilesKeepSettingsAndTheServerGetsNone) {
    auto states = States();
    states->GetStateAt(2)->SetName("Fenster");
    states->GetStateAt(2)->SetFlash(0);
    states->GetStateAt(2)->SetUnit("auf/zu");
    // Set to something other than the default so that the 0 after reading shows the reading was
    // not taken from the file.
    states->GetStateAt(2)->SetValue(1);
    const std::string written = instructiontest::Written(*states);
    EXPECT_TRUE(WellFormed(written));
    EXPECT_NE(written.find("\t<DEF_VE24STATE INDEX = \"2\" ID = \""), std::string::npos);
    auto read = States();
    instructiontest::ReadElement(*read, written);
    EXPECT_EQ(read->GetStateAt(2)->GetName(), "Fenster");
    EXPECT_FALSE(read->GetStateAt(2)->IsFlash());
    EXPECT_EQ(read->GetStateAt(2)->GetUnit(), "auf/zu");
    EXPECT_EQ(read->GetStateAt(2)->GetValue(), 0);

    EXPECT_TRUE(kindtest::Sent(*states, RUD_VE24STATE));
}

std::unique_ptr<CVARDOIO24AnalogInstruction> Analog() {
    return Created<CVARDOIO24AnalogInstruction>(198);
}

// Sends the instruction, then reads output kind and source back from the stored object. Without an
// entry it returns -1 and leaves source unchanged. The checks are non-fatal because a fatal one
// cannot be used in a function that returns a value.
long SentOutput(CVARDOIO24AnalogInstruction& analog, long& source) {
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(analog, RUD_VE24DA);
    EXPECT_TRUE(entry);
    if (!entry)
        return -1;
    CComQIPtr<IIO24DAInstruction> sent = kindtest::Stored<IIO24DAInstruction>(*entry);
    CComVariant type, id;
    EXPECT_EQ(sent->get_DAType(&type), S_OK);
    EXPECT_EQ(sent->get_ID_Source(&id), S_OK);
    source = Long(id);
    return Long(type);
}

TEST(VE24AnalogInstructionTest, TheRangeGoesOutAsItsLetterAndTheSourceByNumber) {
    auto analog = Analog();
    EXPECT_EQ(instructiontest::Written(*analog), "<INSTRUCTION TYPE = \"DEF_VE24ANALOG\">\n\t<TYPE>0...20mA</TYPE>\n"
                                                 "\t<SIGNALID>0</SIGNALID>\n\t<SIGNALNAME></SIGNALNAME>\n"
                                                 "</INSTRUCTION>\n");
    // Starts at a number the send does not produce, so the 0 below must come from the server's
    // object.
    long source = -1;
    EXPECT_EQ(SentOutput(*analog, source), 'I');
    EXPECT_EQ(source, 0);
    // The lower-case v still selects the voltage letter, so the range text is matched without
    // regard to case here.
    analog->SetType("0...10v");
    analog->SetSignalId("12");
    EXPECT_EQ(SentOutput(*analog, source), 'U');
    EXPECT_EQ(source, 12);
    // Another range text leaves the server's own output kind.
    CComVariant serverKind;
    // Reads the kind from a fresh entry that no instruction has written to, which gives the value
    // to expect when the range text is not recognised.
    ASSERT_EQ(kindtest::Stored<IIO24DAInstruction>(*instructiontest::EntryOf(RUD_VE24DA))->get_DAType(&serverKind),
              S_OK);
    analog->SetType("4...20mA");
    // A signal id that is not a number goes out as source 0, the same as no signal.
    analog->SetSignalId("abc");
    EXPECT_EQ(SentOutput(*analog, source), Long(serverKind));
    EXPECT_EQ(source, 0);

    // Here the failure leaves WriteToWorkTable as a _com_error and not as false with a log line,
    // so callers have to be ready for both. The entry is written directly to let the exception
    // reach the check.
    analog->SetSignalId("70000");
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_VE24DA);
    IWorkingTableEntry* raw = entry;
    EXPECT_THROW(analog->WriteToWorkTable(raw, 2024), _com_error);
}

TEST(VE24AnalogInstructionTest, TheSourceIsTheReference) {
    auto analog = Analog();
    instructiontest::OwningEntry entry;
    CMapStringToString references;
    // Zero, a negative number and text that does not start with a digit name no signal. The call
    // still succeeds and adds nothing, so success does not mean that a reference was found.
    for (const char* none : {"0", "-3", "x12"}) {
        analog->SetSignalId(none);
        EXPECT_TRUE(analog->GetAllReferences(entry, references));
        EXPECT_EQ(references.GetCount(), 0) << none;
    }
    analog->SetSignalId("12");
    analog->SetSignalName("Vorlauf");
    analog->SetType("0...10V");
    EXPECT_TRUE(analog->GetAllReferences(entry, references));
    CString value;
    // The map is keyed by the signal id as text.
    EXPECT_TRUE(references.Lookup("12", value));
    analog->UpdateInstructionReferencesWithTableId(entry, "12", "40");
    EXPECT_EQ(analog->GetSignalId(), "40");
    // Ids are compared as text when a reference is renumbered. "012" has the same number as "12"
    // but is a different text, so it stays as it is.
    analog->SetSignalId("012");
    analog->UpdateInstructionReferencesWithTableId(entry, "12", "41");
    EXPECT_EQ(analog->GetSignalId(), "012");

    std::unique_ptr<CVARDOInstruction> clone(analog->Clone());
    // Comparing the written forms covers range, signal id and signal name at once.
    EXPECT_EQ(instructiontest::Written(*clone), instructiontest::Written(*analog));
    auto read = Analog();
    instructiontest::ReadElement(*read, instructiontest::Written(*analog));
    // An element the instruction does not know is passed over and leaves the values read before it
    // unchanged.
    instructiontest::Read(*read, "<OTHER>1</OTHER>");
    EXPECT_EQ(instructiontest::Written(*read), instructiontest::Written(*analog));
}

} // namespace
