// The LON reading: its Neuron ID and values by position, the SNVT codes from the document's
// server root object, and the sends that the device record cannot take, which fail.
#include "KindTestSupport.h"
#include "RecordingEntry.h"
#include "RefusingLON.h"

#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kindtest::Created;
using kindtest::Long;

std::unique_ptr<CVARDOLONBusInstruction> Lon() {
    return Created<CVARDOLONBusInstruction>(28);
}

CVARDOLONBusValueConfig* Add(CVARDOLONBusInstruction& lon, const CString& position, const CString& index,
                             const CString& type = "SNVT_amp", const CString& name = "Strom") {
    auto* value = new CVARDOLONBusValueConfig;
    value->SetPosition(position);
    value->SetIndex(index);
    value->SetSnvtType(type);
    value->SetName(name);
    EXPECT_TRUE(lon.AddValueConfig(value));
    return value;
}

struct SentValue {
    long index = -1;
    long type = -1;
    long unit = -1;
    CString name;
};

SentValue ValueAt(ILONInstruction& lon, int position) {
    CComVariant index, type, unit, accepted;
    CComBSTR name;
    SentValue value;
    EXPECT_EQ(lon.GetValue(CComVariant(static_cast<INT>(position)), &index, &type, &unit, &name, &accepted), S_OK);
    value.index = Long(index);
    value.type = Long(type);
    value.unit = Long(unit);
    value.name = zuk::CStringUtility::bstrToCString(name);
    return value;
}

BYTE SnvtCodeOf(IVardo& vardo, const char* name) {
    CComBSTR text(name);
    CComVariant code;
    EXPECT_EQ(vardo.get_GetSNVTcode(text, &code), S_OK);
    return static_cast<BYTE>(Long(code));
}

TEST(LONInstructionTest, NewInstructionSendsTheZeroNeuronIdAndNoValues) {
    kindtest::ServerUnits lookup;
    auto lon = Lon();
    EXPECT_EQ(instructiontest::Written(*lon), "<INSTRUCTION TYPE = \"DEF_LONBUS\">\n"
                                              "\t<NEUORONID>00 00 00 00 00 00</NEUORONID>\n</INSTRUCTION>\n");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*lon, RUD_LON);
    ASSERT_TRUE(entry);
    CComQIPtr<ILONInstruction> sent = kindtest::Stored<ILONInstruction>(*entry);
    CComBSTR neuronId;
    CComVariant count;
    ASSERT_EQ(sent->get_NeuronID(&neuronId), S_OK);
    ASSERT_EQ(sent->get_ValueCount(&count), S_OK);
    // The server gives each byte back followed by a blank.
    EXPECT_EQ(zuk::CStringUtility::bstrToCString(neuronId), "00 00 00 00 00 00 ");
    EXPECT_EQ(Long(count), 0);

    lon->SetNeuronId("01 02 03");
    CComPtr<IWorkingTableEntry> refused = instructiontest::EntryOf(RUD_LON);
    IWorkingTableEntry* raw = refused;
    EXPECT_THROW(lon->WriteToWorkTable(raw, 2024), _com_error);
    lon->SetNeuronId("");
    EXPECT_TRUE(kindtest::Sent(*lon, RUD_LON));
}

TEST(LONInstructionTest, ValuesGoOutByPositionWithTheServersSnvtCodes) {
    kindtest::ServerUnits lookup;
    ASSERT_NE(lookup.GetVardo(), nullptr);
    auto lon = Lon();
    lon->SetNeuronId("00 A1 B2 C3 D4 E5");
    Add(*lon, "2", "255", "SNVT_temp", "Vorlauf");
    Add(*lon, "0", "7", "SNVT_amp", "Strom");
    Add(*lon, "1", "12", "kein_SNVT", "Unbekannt");
    const std::string written = instructiontest::Written(*lon);
    EXPECT_LT(written.find("<POSITION>0</POSITION>"), written.find("<POSITION>1</POSITION>"));
    EXPECT_LT(written.find("<POSITION>1</POSITION>"), written.find("<POSITION>2</POSITION>"));

    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*lon, RUD_LON);
    ASSERT_TRUE(entry);
    CComQIPtr<ILONInstruction> sent = kindtest::Stored<ILONInstruction>(*entry);
    const SentValue first = ValueAt(*sent, 0);
    const SentValue second = ValueAt(*sent, 1);
    const SentValue third = ValueAt(*sent, 2);
    EXPECT_EQ(first.index, 7);
    EXPECT_EQ(first.type, SnvtCodeOf(*lookup.GetVardo(), "SNVT_amp"));
    EXPECT_NE(first.type, 0);
    EXPECT_EQ(first.name, "Strom");
    EXPECT_EQ(second.index, 12);
    EXPECT_EQ(second.type, 0);
    EXPECT_EQ(third.index, 255);
    EXPECT_EQ(third.type, SnvtCodeOf(*lookup.GetVardo(), "SNVT_temp"));
    for (const SentValue& value : {first, second, third})
        EXPECT_EQ(value.unit, 0);
}

TEST(LONInstructionTest, SendsTheDeviceCannotTakeFail) {
    kindtest::ServerUnits lookup;
    const struct {
        int values;
        const char* wideIndex;
        const char* log;
    } cases[] = {
        {19, nullptr, "Too many LON-Bus values: 19"},
        {3, "256", "Invalid LON-Bus value index: 256"},
        {3, "-1", "Invalid LON-Bus value index: -1"},
        {3, "abc", "Invalid LON-Bus value index: abc"},
        {3, "12x", "Invalid LON-Bus value index: 12x"},
        {3, " 7", "Invalid LON-Bus value index:  7"},
        {3, "", "Invalid LON-Bus value index: \n"},
        {0, nullptr, "Failed to get LON-Bus value config entry from position: 1"},
    };
    for (const auto& c : cases) {
        auto lon = Lon();
        for (int position = 0; position < c.values; ++position)
            Add(*lon, vardo::DecimalText(position), c.wideIndex != nullptr && position == 1 ? c.wideIndex : "4");
        if (c.values == 0) {
            Add(*lon, "0", "1");
            Add(*lon, "2", "3");
        }
        apptest::LogCapture log;
        EXPECT_FALSE(kindtest::Sent(*lon, RUD_LON)) << c.log;
        EXPECT_NE(log.Lines().find(std::string("CVARDOLONBusInstruction::WriteToWorkTable - ") + c.log),
                  std::string::npos)
            << c.log;
    }
    auto most = Lon();
    for (int position = 0; position < 18; ++position)
        Add(*most, vardo::DecimalText(position), "255");
    EXPECT_TRUE(kindtest::Sent(*most, RUD_LON));

    // A value the server answers false to fails the send, and the entry keeps its record.
    RecordingJournal journal;
    CComPtr<IWorkingTableEntry> real = instructiontest::EntryOf(RUD_LON);
    CComPtr<IWorkingTableEntry> entry =
        RecordingEntry::Create(real, journal, RecordingEntry::WrapWith<RefusingLON, ILONInstruction>());
    IWorkingTableEntry* raw = entry;
    apptest::LogCapture log;
    EXPECT_FALSE(most->WriteToWorkTable(raw, 2024));
    EXPECT_NE(
        log.Lines().find("CVARDOLONBusInstruction::WriteToWorkTable - Failed to put LON-Bus value at position: 1"),
        std::string::npos);
    EXPECT_EQ(journal.Text().find("put_Instruction"), std::string::npos) << journal.Text();
}

TEST(LONInstructionTest, FilesKeepIdsAndClonesTakeNewOnes) {
    auto lon = Lon();
    apptest::LogCapture log;
    instructiontest::Read(*lon, "<NEUORONID>01 02 03 04 05 06</NEUORONID>"
                                "<VALUECONFIG ID=\"a\"><POSITION>0</POSITION><INDEX>Ab</INDEX>"
                                "<SNVTTYPE>SNVT_amp</SNVTTYPE><NAME>Strom</NAME></VALUECONFIG>"
                                "<VALUECONFIG><POSITION>1</POSITION></VALUECONFIG>"
                                "<VALUECONFIG ID=\"b\"><POSITION>1</POSITION><INDEX>3</INDEX></VALUECONFIG>");
    EXPECT_NE(log.Lines().find("CVARDOLONBusInstruction::AddValueConfig - Invalid value config id"), std::string::npos);
    EXPECT_EQ(lon->GetValueConfigCount(), 2);
    EXPECT_EQ(lon->GetNeuronId(), "01 02 03 04 05 06");
    ASSERT_NE(lon->GetValueConfigFromPosition("1"), nullptr);
    EXPECT_EQ(lon->GetValueConfigFromPosition("1")->GetId(), "b");
    EXPECT_EQ(lon->GetValueConfigWithIndex("aB"), lon->GetValueConfigWithId("a"));

    std::unique_ptr<CVARDOInstruction> clone(lon->Clone());
    auto& copy = dynamic_cast<CVARDOLONBusInstruction&>(*clone);
    EXPECT_EQ(copy.GetValueConfigCount(), 2);
    EXPECT_EQ(copy.GetValueConfigWithId("a"), nullptr);
    ASSERT_NE(copy.GetValueConfigFromPosition("0"), nullptr);
    EXPECT_EQ(copy.GetValueConfigFromPosition("0")->GetSnvtType(), "SNVT_amp");
    EXPECT_EQ(copy.GetValueConfigFromPosition("0")->GetName(), "Strom");

    auto read = Lon();
    instructiontest::ReadElement(*read, instructiontest::Written(*lon));
    EXPECT_EQ(instructiontest::Written(*read), instructiontest::Written(*lon));
    EXPECT_TRUE(read->RemoveValueConfigWithId("a"));
    EXPECT_FALSE(read->RemoveValueConfigWithId("a"));
}

} // namespace
