// The peak-load optimisation: its defaults, the switching type's text, the properties of the
// server's PeakLoadInstruction, the enabling entry as reference, and the counter input and
// priority that the device keeps in one byte.
#include "KindTestSupport.h"

#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kindtest::Created;
using kindtest::Long;

std::unique_ptr<CVARDOPeakOptInstruction> Peak() {
    return Created<CVARDOPeakOptInstruction>(53);
}

CString TypeOf(IPeakLoadInstruction& peak) {
    CComBSTR type;
    EXPECT_EQ(peak.get_Type(&type), S_OK);
    return zuk::CStringUtility::bstrToCString(type);
}

TEST(PeakOptInstructionTest, NewInstructionWritesItsDefaultsAndSendsInstantOff) {
    auto peak = Peak();
    EXPECT_EQ(instructiontest::Written(*peak),
              "<INSTRUCTION TYPE = \"DEF_PEAKLOADOPTIMIZER\">\n\t<INPUT>0</INPUT>\n\t<PRIORITY>1</PRIORITY>\n"
              "\t<DAY_TARIFF></DAY_TARIFF>\n\t<NIGHT_TARIFF>0.000</NIGHT_TARIFF>\n\t<MIN_ON_TIME>0</MIN_ON_TIME>\n"
              "\t<MIN_OFF_TIME>0</MIN_OFF_TIME>\n\t<MAX_OFF_TIME>0</MAX_OFF_TIME>\n"
              "\t<DIRECTLY_OFF>TRUE</DIRECTLY_OFF>\n\t<SYNCHRONIZE>FALSE</SYNCHRONIZE>\n\t<ON_OFF>FALSE</ON_OFF>\n"
              "\t<CHANNEL_ID></CHANNEL_ID>\n\t<CHANNEL_NAME></CHANNEL_NAME>\n</INSTRUCTION>\n");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*peak, RUD_PEAKLOADOPTIMIZER);
    ASSERT_TRUE(entry);
    CComQIPtr<IPeakLoadInstruction> sent = kindtest::Stored<IPeakLoadInstruction>(*entry);
    CComVariant enable, high, counter, priority, minOn;
    ASSERT_EQ(sent->get_ID_Enable(&enable), S_OK);
    ASSERT_EQ(sent->get_HT_Target(&high), S_OK);
    ASSERT_EQ(sent->get_Counter(&counter), S_OK);
    ASSERT_EQ(sent->get_Priority(&priority), S_OK);
    ASSERT_EQ(sent->get_MinOnTime(&minOn), S_OK);
    EXPECT_EQ(TypeOf(*sent), "INSTANT_OFF");
    EXPECT_EQ(Long(enable), 0);
    EXPECT_EQ(kindtest::Double(high), 0.0);
    EXPECT_EQ(Long(counter), 0);
    EXPECT_EQ(Long(priority), 1);
    EXPECT_EQ(Long(minOn), 0);

    // A file without the three flags keeps instant off.
    auto read = Peak();
    instructiontest::Read(*read, "<INPUT>3</INPUT><CHANNEL_NAME>Freigabe</CHANNEL_NAME>");
    EXPECT_TRUE(read->IsDirectlyOff());
    EXPECT_EQ(read->GetInput(), "3");
}

TEST(PeakOptInstructionTest, TheFirstTypeThatIsOnNamesTheSwitching) {
    const struct {
        bool directlyOff, synchronize, onOff;
        const char* type;
    } cases[] = {{true, false, true, "INSTANT_OFF"},
                 {false, true, true, "TOGGLE_ON_OFF"},
                 {false, false, true, "ON_OFF"},
                 {false, false, false, ""}};
    for (const auto& c : cases) {
        auto peak = Peak();
        peak->SetDirectlyOff(c.directlyOff);
        peak->SetSynchronize(c.synchronize);
        peak->SetOnOff(c.onOff);
        peak->SetDayTariff("12.5");
        peak->SetNightTariff("7,9");
        peak->SetMaxOffTime("600");
        CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*peak, RUD_PEAKLOADOPTIMIZER);
        ASSERT_TRUE(entry) << c.type;
        CComQIPtr<IPeakLoadInstruction> sent = kindtest::Stored<IPeakLoadInstruction>(*entry);
        CComVariant high, low, maxOff;
        ASSERT_EQ(sent->get_HT_Target(&high), S_OK);
        ASSERT_EQ(sent->get_NT_Target(&low), S_OK);
        ASSERT_EQ(sent->get_MaxOffTime(&maxOff), S_OK);
        EXPECT_EQ(kindtest::Double(high), 12.5);
        EXPECT_EQ(kindtest::Double(low), 7.0);
        EXPECT_EQ(Long(maxOff), 600);
        // The server stores an empty text as no type, without failing.
        if (*c.type != '\0') {
            EXPECT_EQ(TypeOf(*sent), c.type);
        }
    }
}

TEST(PeakOptInstructionTest, ValuesTheDeviceCannotHoldAreRefused) {
    const struct {
        const char* input;
        const char* priority;
    } refused[] = {{"300", "1"}, {"-1", "1"}, {"0", "256"}};
    for (const auto& c : refused) {
        auto peak = Peak();
        peak->SetInput(c.input);
        peak->SetPriority(c.priority);
        apptest::LogCapture log;
        EXPECT_FALSE(kindtest::Sent(*peak, RUD_PEAKLOADOPTIMIZER)) << c.input << " " << c.priority;
        EXPECT_NE(log.Lines().find("CVARDOPeakOptInstruction::WriteToWorkTable - Invalid counter input or priority"),
                  std::string::npos);
    }
    auto highest = Peak();
    highest->SetInput("255");
    highest->SetPriority("255");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*highest, RUD_PEAKLOADOPTIMIZER);
    ASSERT_TRUE(entry);
    CComVariant counter;
    ASSERT_EQ(kindtest::Stored<IPeakLoadInstruction>(*entry)->get_Counter(&counter), S_OK);
    EXPECT_EQ(Long(counter), 255);

    auto longOn = Peak();
    longOn->SetMinOnTime("40000");
    CComPtr<IWorkingTableEntry> other = instructiontest::EntryOf(RUD_PEAKLOADOPTIMIZER);
    IWorkingTableEntry* raw = other;
    EXPECT_THROW(longOn->WriteToWorkTable(raw, 2024), _com_error);
}

TEST(PeakOptInstructionTest, TheEnablingEntryIsTheReference) {
    auto peak = Peak();
    instructiontest::OwningEntry entry;
    CMapStringToString references;
    for (const char* none : {"", "0", "x"}) {
        peak->SetChannelId(none);
        EXPECT_TRUE(peak->GetAllReferences(entry, references));
        EXPECT_EQ(references.GetCount(), 0) << none;
    }
    peak->SetChannelId("15");
    peak->SetChannelName("Freigabe");
    EXPECT_TRUE(peak->GetAllReferences(entry, references));
    CString value;
    EXPECT_TRUE(references.Lookup("15", value));
    peak->UpdateInstructionReferencesWithTableId(entry, "15", "40");
    EXPECT_EQ(peak->GetChannelId(), "40");
    EXPECT_EQ(peak->GetChannelName(), "Freigabe");
    peak->SetChannelId("015");
    peak->UpdateInstructionReferencesWithTableId(entry, "15", "41");
    EXPECT_EQ(peak->GetChannelId(), "015");

    std::unique_ptr<CVARDOInstruction> clone(peak->Clone());
    EXPECT_EQ(instructiontest::Written(*clone), instructiontest::Written(*peak));
}

} // namespace
