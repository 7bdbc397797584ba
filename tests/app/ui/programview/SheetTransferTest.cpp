// The sheets sent to the simulated device through the real server ("Programme testen"), made
// permanent there ("Programme speichern") and read back; the device's refusals as the simulator
// answers them, and the questions before a transfer.
#include "ProgramDeviceFixture.h"
#include "ProgramsXml.h"

#include "AppTestSupport.h"
#include "ProgramHandlers.h"
#include "SessionProgressWatch.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOThresholdSwitchInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/document/CVARDODrawObject.h"
#include "win/Clock.h"

#include <cstdlib>

namespace programviewtest {
namespace {

using programsxml::FirstDifference;
using programsxml::ProgramsXml;

constexpr std::uint16_t kWriteWhole = 18;
constexpr std::uint16_t kWritePart = 1018;
constexpr std::uint16_t kSaveToFlash = 17;

class SheetTransfer : public ProgramDeviceFixture {
protected:
    void SetUp() override {
        ProgramDeviceFixture::SetUp();
        model->GetConfigurationCollection()->GetTcpIp()->SetMacAddress("00:50:C2:11:22:33");
    }
    // The standard inputs on the first sheet, and a second program with a relay and a priority.
    void FillSheets() {
        ASSERT_TRUE(view->CreateStandardProgram());
        CString position = "2";
        ASSERT_TRUE(view->CreateProgram(position, TRUE));
        CVARDOWorkTable* second = programs().GetProgramWithPosition("2");
        ASSERT_NE(second, nullptr);
        second->SetName(apptest::G("Lüftung"));
        second->SetPriority("3");
        for (int cell : {20, 29}) {
            CVARDODrawObject* box = view->CreateNewInputWithTypeInRect("DEF_SWITCH", cell, TRUE);
            ASSERT_NE(box, nullptr);
            // The hysteresis in the form a read from the device gives it.
            auto* relay = dynamic_cast<CVARDOThresholdSwitchInstruction*>(
                programs().getEntryWithTableId(box->GetTableId())->GetInstruction());
            ASSERT_NE(relay, nullptr);
            relay->SetHysteresis("0.250");
            relay->SetLeadingAddress("0");
            relay->SetUpperId("0.000000");
            relay->SetLowerId("0.000000");
            // The device keeps no use flag of the lower border: a read gives it off.
            relay->SetLowerLimit(0);
        }
    }
    // The device's refusal of every table written, with `code`.
    void RefuseTables(std::uint16_t code) {
        for (std::uint16_t write : {kWriteWhole, kWritePart})
            device.SetHandler(write, [code](const sim::SimFrame&, sim::DeviceState&) {
                return std::optional<sim::SimReply>(sim::SimReply{code, {}});
            });
    }
    std::size_t TablesWritten() const { return Count(kWriteWhole) + Count(kWritePart); }
};

TEST_F(SheetTransfer, SentProgramsAreSavedAndReadBackAsTheyWere) {
    Connect(1412);
    FillSheets();
    const std::string sent = ProgramsXml(programs());
    const int entries = programs().CountEntries();
    ASSERT_GT(entries, 30);
    EXPECT_TRUE(view->TestAllProgramsInDevice());
    EXPECT_EQ(view->m_nUpload, 1);
    EXPECT_GT(TablesWritten(), 0u);
    EXPECT_FALSE(device.Requests().empty());
    // Saved: the device keeps the table in flash and nothing is left to save.
    EXPECT_EQ(view->SaveAllProgramsInDevice(), FALSE);
    EXPECT_EQ(Count(kSaveToFlash), 1u);
    device.WithState([](sim::DeviceState& state) {
        EXPECT_FALSE(state.records[sim::kSavedTableRecord].empty());
        EXPECT_EQ(state.records[sim::kSavedTableRecord], state.records[sim::kWorkingTableRecord]);
    });
    ASSERT_TRUE(view->RemoveAllProgramsFromView());
    ASSERT_EQ(programs().GetProgramCount(), 0);
    ASSERT_TRUE(view->ReadAllProgramsFromConnectedDevice());
    EXPECT_EQ(programs().CountEntries(), entries);
    EXPECT_EQ(FirstDifference(sent, ProgramsXml(programs())), "");
    EXPECT_EQ(programs().GetDeviceMacAddress(), "00:50:C2:11:22:33");
    EXPECT_EQ(programs().GetProgramWithPosition("2")->GetPriority(), "3");
}

// The save cannot be stopped: a unit slow to answer shows its progress, which says why.
TEST_F(SheetTransfer, ASlowSaveSaysWhyItCannotBeStopped) {
    Connect(1412);
    FillSheets();
    win::Clock::SetScale(1.0);
    device.InjectFault(kSaveToFlash, sim::Fault{sim::FaultKind::LateAnswer, 1, 1500});
    apptest::SessionProgressWatch watch(frame->m_pSessionProgress.get(), "SheetTransfer-unstoppable-progress", false);
    EXPECT_EQ(view->SaveAllProgramsInDevice(), FALSE);
    ASSERT_TRUE(watch.Shown()) << "the progress window never showed";
    EXPECT_NE(watch.Step().Find("nicht abbrechen"), -1) << watch.Step();
}

// The test run cannot be stopped either: its progress says how long it can last at most, as the
// server counts it from the link's time-outs, attempts and pauses for the tables sent.
TEST_F(SheetTransfer, ASlowTestRunSaysHowLongItCanLastAtMost) {
    Connect(1412);
    FillSheets();
    win::Clock::SetScale(1.0);
    for (std::uint16_t write : {kWriteWhole, kWritePart})
        device.InjectFault(write, sim::Fault{sim::FaultKind::LateAnswer, 1, 1500});
    apptest::SessionProgressWatch watch(frame->m_pSessionProgress.get(), "SheetTransfer-at-most-progress", false);
    EXPECT_TRUE(view->TestAllProgramsInDevice());
    ASSERT_TRUE(watch.Shown()) << "the progress window never showed";
    const CString step = watch.Step();
    EXPECT_NE(step.Find("nicht abbrechen"), -1) << step;
    const int at = step.Find(apptest::G("höchstens "));
    ASSERT_NE(at, -1) << step;
    const int minutes = std::atoi(step.Mid(at + apptest::G("höchstens ").GetLength()));
    EXPECT_GE(minutes, 4) << step;
    EXPECT_NE(step.Find("Minuten."), -1) << step;
}

TEST_F(SheetTransfer, TheShownRouterDroppedOnTheViewReadsItsProgramsAgain) {
    Connect(1412);
    FillSheets();
    ASSERT_TRUE(view->TestAllProgramsInDevice());
    const int entries = programs().CountEntries();
    auto* project = new CVARDOProject();
    doc.m_pWorkSpace->AddProject(project);
    auto* building = new CVARDOBuilding();
    project->AddBuilding(building);
    ASSERT_TRUE(building->AddDevice(model));
    // The sheets edited since the test run go: the device's programs come again.
    ASSERT_NE(view->CreateNewInputWithTypeInRect("DEF_SWITCH", 60, TRUE), nullptr);
    view->AddDevice(model->GetId());
    EXPECT_EQ(programs().CountEntries(), entries);
    EXPECT_EQ(programs().GetProgramWithPosition("2")->GetName(), apptest::G("Lüftung"));
    // An ID the workspace does not know changes nothing.
    apptest::LogCapture log;
    ASSERT_NE(view->CreateNewInputWithTypeInRect("DEF_SWITCH", 61, TRUE), nullptr);
    view->AddDevice("kein-geraet");
    EXPECT_EQ(programs().CountEntries(), entries + 1);
    EXPECT_NE(log.Lines().find("CVARDOManagerView::AddDevice - Failed to get device wit Id: kein-geraet"),
              std::string::npos);
}

TEST_F(SheetTransfer, NamesGoWithPrioritiesFromFirmware1412) {
    FillSheets();
    Connect(1411);
    ASSERT_TRUE(view->TestAllProgramsInDevice());
    const auto namesOnly = device.Requests();
    view->ConnectedUnit().m_nFirmwareVersion = 1412;
    ASSERT_TRUE(view->TestAllProgramsInDevice());
    const auto all = device.Requests();
    std::vector<std::uint16_t> first, second;
    for (std::size_t i = 0; i < all.size(); ++i)
        (i < namesOnly.size() ? first : second).push_back(all[i].code);
    // Each transfer names the programs once, and the two firmware numbers use two commands.
    EXPECT_NE(first, second);
    std::string names;
    device.WithState([&](sim::DeviceState& state) {
        const sim::Bytes& block = state.records[sim::kProgramNamesRecord];
        names.assign(block.begin(), block.end());
    });
    EXPECT_NE(names.find(std::string(apptest::G("Lüftung"))), std::string::npos);
}

TEST_F(SheetTransfer, TheDevicesRefusalsShowTheirMessages) {
    struct Case {
        std::uint16_t code;
        const char* text;
    };
    Connect(1412);
    FillSheets();
    for (const Case& c :
         {Case{0, "Anweisungsliste ist fehlgeschlagen"}, Case{static_cast<std::uint16_t>(-6), "reagiert nicht"},
          Case{static_cast<std::uint16_t>(-99), "Bei der Übertragung ist ein Fehler aufgetreten."}}) {
        RefuseTables(c.code);
        messages.clear();
        Answer(IDCANCEL);
        EXPECT_FALSE(view->TestAllProgramsInDevice()) << c.text;
        EXPECT_EQ(view->m_nUpload, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(apptest::G(c.text).GetString()), std::string::npos) << messages[0];
    }
}

TEST_F(SheetTransfer, FieldBusCommandsAlikeInTheirFirstFiveBytesAreNamedAndNothingIsSent) {
    Connect(1412);
    FillSheets();
    std::vector<CString> ids;
    for (int cell : {40, 41}) {
        CVARDODrawObject* box = view->CreateNewInputWithTypeInRect("DEF_READ_FIELD", cell, TRUE);
        ASSERT_NE(box, nullptr);
        CVARDOWorkTableEntry* entry = programs().getEntryWithTableId(box->GetTableId());
        entry->SetActive(1);
        auto* field = dynamic_cast<CVARDOFieldInstruction*>(entry->GetInstruction());
        ASSERT_NE(field, nullptr);
        field->SetWrite(1);
        field->SetCommand(cell == 40 ? "1040AB01" : "1040AB77");
        ids.push_back(box->GetTableId());
    }
    Answer(IDCANCEL);
    EXPECT_FALSE(view->TestAllProgramsInDevice());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(std::string("(ID: ") + ids[0].GetString() + "; " + ids[1].GetString() + "; )"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(TablesWritten(), 0u);
}

TEST_F(SheetTransfer, AnImageOverTheDevicesLimitIsRefusedAsTooBig) {
    Connect(1412);
    ASSERT_TRUE(view->CreateEmptyProgram());
    for (int program = 1; program <= 7; ++program) {
        CString position;
        position.Format("%i", program);
        ASSERT_TRUE(view->CreateProgram(position, TRUE));
        for (int cell = 0; cell < 104; ++cell)
            ASSERT_NE(view->CreateNewInputWithTypeInRect("DEF_SWITCH", cell, TRUE), nullptr);
    }
    Answer(IDCANCEL);
    EXPECT_FALSE(view->TestAllProgramsInDevice());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], apptest::G("Die Programmliste ist zu groß!").GetString());
    EXPECT_EQ(TablesWritten(), 0u);
}

TEST_F(SheetTransfer, QuestionsBeforeTheTransferStopItUnlessAnsweredYes) {
    Connect(1412);
    // An empty view: "Leeres Programm senden?"; Nein sends nothing.
    Answer(IDCANCEL);
    EXPECT_FALSE(view->TestAllProgramsInDevice());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Leeres Programm senden?");
    // Programs read from another device.
    FillSheets();
    programs().SetDeviceMacAddress("00:50:c2:99:99:99");
    Answer(IDCANCEL);
    EXPECT_FALSE(view->TestAllProgramsInDevice());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find(apptest::G("von einem anderen Gerät ausgelesen").GetString()), std::string::npos);
    EXPECT_EQ(TablesWritten(), 0u);
    // The same device, its MAC in other letter case, asks nothing.
    programs().SetDeviceMacAddress("00:50:c2:11:22:33");
    EXPECT_TRUE(view->TestAllProgramsInDevice());
}

TEST_F(SheetTransfer, ClosingKeepsTheProgramsWhenTheTransferFails) {
    Connect(1412);
    FillSheets();
    RefuseTables(0);
    Answer(IDOK);     // save the programs in the device?
    Answer(IDCANCEL); // the refusal
    view->SendMessage(WM_COMMAND, 32839, 0);
    EXPECT_EQ(programs().GetProgramCount(), 2);
    // Accepted and saved, they go.
    device.SetHandler(kWriteWhole, [](const sim::SimFrame& request, sim::DeviceState& state) {
        state.records[sim::kWorkingTableRecord] = request.payload;
        return std::optional<sim::SimReply>(sim::SimReply{1, {}});
    });
    device.SetHandler(kWritePart, &sim::WriteTablePart);
    Answer(IDOK);
    view->SendMessage(WM_COMMAND, 32839, 0);
    EXPECT_EQ(programs().GetProgramCount(), 0);
    EXPECT_EQ(Count(kSaveToFlash), 1u);
}

// The link drops while the table goes out (the table never reaches the unit): the user is told
// that the link was lost, where it went to and what is found there now, never that the unit
// refused; the programs stay tested-not, and closing keeps them in the view.
TEST_F(SheetTransfer, ALinkThatDropsMidTableIsToldAsLostAndTheViewKeepsItsPrograms) {
    Connect(1412);
    FillSheets();
    const std::string shown = ProgramsXml(programs());
    for (std::uint16_t write : {kWriteWhole, kWritePart})
        device.InjectFault(write, sim::Fault{sim::FaultKind::CutConnection, -1});
    messages.clear();
    Answer(IDCANCEL);
    EXPECT_FALSE(view->TestAllProgramsInDevice());
    EXPECT_EQ(view->m_nUpload, 0);
    ASSERT_EQ(messages.size(), 1u);
    const std::string place = "127.0.0.1, Port " + std::to_string(device.Port());
    EXPECT_NE(messages[0].find(apptest::G("Übertragung abgebrochen").GetString()), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(place), std::string::npos) << messages[0];
    EXPECT_EQ(messages[0].find("Antwort"), std::string::npos) << messages[0];
    EXPECT_EQ(FirstDifference(shown, ProgramsXml(programs())), "");
    EXPECT_EQ(Count(kSaveToFlash), 0u);
}

} // namespace
} // namespace programviewtest
