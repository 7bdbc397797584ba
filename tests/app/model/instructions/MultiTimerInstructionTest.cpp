// The multi-function timer: its element, the display texts of older files, its references and
// what it sends into the server's MultiFunctionTimer object.
#include "KindTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOMultiTimerInstruction.h"

#include <gtest/gtest.h>

namespace {

using apptest::G;
using kindtest::Created;
using kindtest::Long;

// Checks the timer that Created builds with code 54 at its two borders, the XML element and the
// server object. Settings are held as texts such as DEF_SECONDS and become numbers only on a send,
// so a text that is not recognised shows in what is sent. SentOf does the send and gathers the
// server's answers in a SentTimer for the tests to compare. Display texts are turned into the DEF_
// names when an element is read, not by the setters.
std::unique_ptr<CVARDOMultiTimerInstruction> MultiTimer() {
    return Created<CVARDOMultiTimerInstruction>(54);
}

// The server's variants as plain numbers. resolution holds a character code, '0' for seconds and
// '1' for milliseconds, not the number 0 or 1.
struct SentTimer {
    long signal, resolution, startStatus, time1, time2, time1IsId, time2IsId;
    EN_MICROTIMER_TYPE type;
};

// Uses EXPECT throughout because the ASSERT macros of GoogleTest work only in functions returning
// void. Without an entry the caller therefore gets a SentTimer of zeros, and the test has already
// been marked as failed.
SentTimer SentOf(CVARDOMultiTimerInstruction& timer) {
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(timer, RUD_MULTIFUNCTIONTIMER);
    EXPECT_TRUE(entry);
    SentTimer sent{};
    if (!entry)
        return sent;
    CComQIPtr<IMultiFunctionTimer> server = kindtest::Stored<IMultiFunctionTimer>(*entry);
    CComVariant signal, resolution, status, time1, time2, isId1, isId2;
    EXPECT_EQ(server->get_SignalID(&signal), S_OK);
    EXPECT_EQ(server->get_Resolution(&resolution), S_OK);
    EXPECT_EQ(server->get_StartStatus(&status), S_OK);
    EXPECT_EQ(server->get_Time_1(&time1), S_OK);
    EXPECT_EQ(server->get_Time_2(&time2), S_OK);
    EXPECT_EQ(server->get_Time_1_isID(&isId1), S_OK);
    EXPECT_EQ(server->get_Time_2_isID(&isId2), S_OK);
    EXPECT_EQ(server->GetTimerType(&sent.type), S_OK);
    sent.signal = Long(signal);
    sent.resolution = Long(resolution);
    sent.startStatus = Long(status);
    sent.time1 = Long(time1);
    sent.time2 = Long(time2);
    sent.time1IsId = Long(isId1);
    sent.time2IsId = Long(isId2);
    return sent;
}

TEST(MultiTimerInstructionTest, NewInstructionWritesAndSendsItsDefaults) {
    auto timer = MultiTimer();
    EXPECT_EQ(instructiontest::Written(*timer),
              "<INSTRUCTION TYPE = \"DEF_MULTIFUNCTIONTIMER\">\n\t<SIGNALID>0</SIGNALID>\n\t<SIGNALNAME></SIGNALNAME>\n"
              "\t<RESOLUTION>DEF_SECONDS</RESOLUTION>\n\t<TYPE>DEF_START_DELAYED</TYPE>\n"
              "\t<START_STATUS>DEF_OFF</START_STATUS>\n\t<TIME1>0</TIME1>\n\t<TIME2>0</TIME2>\n"
              "\t<TIME1_IS_ID>FALSE</TIME1_IS_ID>\n\t<TIME2_IS_ID>FALSE</TIME2_IS_ID>\n</INSTRUCTION>\n");
    const SentTimer sent = SentOf(*timer);
    EXPECT_EQ(sent.signal, 0);
    EXPECT_EQ(sent.type, MC_START_DELAYED);
    EXPECT_EQ(sent.resolution, '0');
    // Off is sent as 2; 0 is what an unknown status gives, as the last row of the next test shows.
    EXPECT_EQ(sent.startStatus, 2);
    EXPECT_EQ(sent.time1 + sent.time2 + sent.time1IsId + sent.time2IsId, 0);
}

TEST(MultiTimerInstructionTest, SendsTypeResolutionStartStatusAndTimes) {
    // The mixed upper and lower case shows that names are matched without regard to case. The last
    // row puts display texts in through the setters, where nothing normalises them: the timer is
    // still sent, but with MC_INVALID, seconds and status 0.
    const struct {
        const char* type;
        const char* resolution;
        const char* status;
        EN_MICROTIMER_TYPE sentType;
        long sentResolution;
        long sentStatus;
    } cases[] = {{"def_stop_pulse", "def_milliseconds", "DEF_DIRECT", MC_STOP_PULSE, '1', 3},
                 {"DEF_CYCLE_PULSE", "DEF_MILLISECONDS", "def_on", MC_CYCLE_PULSE, '1', 1},
                 {"DEF_STARTSTOP_DELAYED", "DEF_SECONDS", "DEF_OFF", MC_STARTSTOP_DELAYED, '0', 2},
                 {"Taktgeber", "Millisekunden", "Aus", MC_INVALID, '0', 0}};
    for (const auto& c : cases) {
        auto timer = MultiTimer();
        timer->SetType(c.type);
        timer->SetResolution(c.resolution);
        timer->SetStartStatus(c.status);
        timer->SetSignalId("12");
        // Only the leading number counts, so "30s" is sent as 30.
        timer->SetTime1("30s");
        timer->SetTime2("7");
        // Only one of the two flags is set, so swapped flags would be noticed.
        timer->SetTime2IsId(true);
        const SentTimer sent = SentOf(*timer);
        EXPECT_EQ(sent.type, c.sentType) << c.type;
        EXPECT_EQ(sent.resolution, c.sentResolution) << c.resolution;
        EXPECT_EQ(sent.startStatus, c.sentStatus) << c.status;
        EXPECT_EQ(sent.signal, 12);
        EXPECT_EQ(sent.time1, 30);
        EXPECT_EQ(sent.time2, 7);
        EXPECT_EQ(sent.time1IsId, 0);
        EXPECT_EQ(sent.time2IsId, 1);
    }
}

TEST(MultiTimerInstructionTest, DisplayTextsOfOlderFilesAreNormalisedWhenTheElementEnds) {
    const std::string texts = G("<RESOLUTION>millisekunden</RESOLUTION><TYPE>Taktgeber</TYPE>").GetString();
    auto normalised = MultiTimer();
    instructiontest::Read(*normalised, texts + "<TIME2_IS_ID>FALSE</TIME2_IS_ID>");
    EXPECT_EQ(normalised->GetResolution(), "DEF_MILLISECONDS");
    EXPECT_EQ(normalised->GetType(), "DEF_CYCLE_PULSE");

    auto other = MultiTimer();
    // The literal is split after \xBC because the next letter, c, is a hex digit and would be
    // taken into the escape. The g after \xB6 is none, so no split is needed there.
    instructiontest::Read(*other, "<RESOLUTION>Stunden</RESOLUTION><TYPE>R\xC3\xBC"
                                  "ckfallverz\xC3\xB6gerung</TYPE>"
                                  "<TIME2_IS_ID>TRUE</TIME2_IS_ID>");
    // "Stunden" is no known resolution and falls back to seconds.
    EXPECT_EQ(other->GetResolution(), "DEF_SECONDS");
    EXPECT_EQ(other->GetType(), "DEF_STOP_DELAYED");
    EXPECT_TRUE(other->IsTime2Id());

    // Without TIME2_IS_ID too: kept, the first save would write the display texts and send the
    // timer in seconds.
    auto older = MultiTimer();
    instructiontest::Read(*older, texts);
    EXPECT_EQ(older->GetResolution(), "DEF_MILLISECONDS");
    EXPECT_EQ(older->GetType(), "DEF_CYCLE_PULSE");
    const SentTimer sent = SentOf(*older);
    EXPECT_EQ(sent.resolution, '1');
    EXPECT_EQ(sent.type, MC_CYCLE_PULSE);
}

TEST(MultiTimerInstructionTest, ReferencesCountTimesOnlyWhenTheyAreIds) {
    for (const bool isId : {true, false}) {
        auto timer = MultiTimer();
        timer->SetSignalId("9");
        timer->SetTime1("25");
        timer->SetTime1IsId(isId);
        timer->SetTime2("26");
        instructiontest::OwningEntry entry;
        // The same id as TIME1. In the pass where TIME1 is no id, "25" can be found only through
        // the entry's address; in the other pass both give it and the map keeps one key.
        entry.SetAddress("25");
        CMapStringToString references;
        EXPECT_TRUE(timer->GetAllReferences(entry, references));
        CString value;
        EXPECT_TRUE(references.Lookup("9", value));
        EXPECT_TRUE(references.Lookup("25", value));
        EXPECT_FALSE(references.Lookup("26", value));
        // Signal 9 and "25" in both passes; "26" is a plain duration, as its flag was never set.
        EXPECT_EQ(references.GetCount(), 2);
        timer->UpdateInstructionReferencesWithTableId(entry, "25", "40");
        // A duration that happens to equal the old id must stay 25, while the entry's own address
        // moves to 40 in either pass.
        EXPECT_EQ(timer->GetTime1(), isId ? "40" : "25");
        EXPECT_EQ(entry.GetAddress(), "40");
    }
}

TEST(MultiTimerInstructionTest, CloneHoldsEveryField) {
    auto timer = MultiTimer();
    // No value here is the default, so a field that Clone forgets changes the text.
    instructiontest::Read(*timer, "<SIGNALID>3</SIGNALID><SIGNALNAME>Pumpe</SIGNALNAME><RESOLUTION>DEF_MILLISECONDS"
                                  "</RESOLUTION><TYPE>DEF_STOP_PULSE</TYPE><START_STATUS>DEF_ON</START_STATUS>"
                                  "<TIME1>5</TIME1><TIME2>6</TIME2><TIME1_IS_ID>TRUE</TIME1_IS_ID>"
                                  "<TIME2_IS_ID>TRUE</TIME2_IS_ID>");
    std::unique_ptr<CVARDOInstruction> clone(timer->Clone());
    EXPECT_EQ(instructiontest::Written(*clone), instructiontest::Written(*timer));
    // Had the read taken nothing, two default texts would match above; this rules that out.
    EXPECT_NE(instructiontest::Written(*clone), instructiontest::Written(*MultiTimer()));
}

} // namespace
