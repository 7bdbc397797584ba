// The whole read-out, the configuration read-out and the page refresh of a simulated device
// holding a known configuration and a program with a command of every kind the instruction
// read-out dispatches; the model is compared with what the device holds, and a read-out that
// fails part-way keeps exactly what the driver's order says.
#include "DeviceReadoutFixture.h"
#include "ProgramHandlers.h"
#include "SessionProgressWatch.h"

#include "afxwin/controls/CStatic.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTime.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/model/instructions/CVARDOBaseInstruction.h"
#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "app/model/instructions/CVARDOStateInstruction.h"
#include "app/model/instructions/CVARDOStateIntegrateInstruction.h"
#include "app/model/instructions/CVARDOThresholdSwitchInstruction.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDOSwitchInstruction.h"
#include "app/model/instructions/CVARDOTimer.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "win/Clock.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>

namespace devicereadout {
namespace {

// Every code the instruction read-out dispatches, and one it passes over.
constexpr int kKinds[] = {3,  5,  10, 11, 12,  13,  14,  20,  28,  50,  51,  52,  53,  54,
                          56, 57, 58, 59, 100, 101, 121, 122, 123, 196, 197, 198, 199, 4};

template <class Instruction> Instruction& InstructionOf(CVARDOWorkTableEntry& entry) {
    return *dynamic_cast<Instruction*>(entry.GetInstruction());
}

std::string Blanked(const std::string& xml) {
    return std::regex_replace(xml, std::regex(" (ID|UNICUEID) = \"[^\"]*\""), " $1 = \"~\"");
}

std::string InstructionXml(const CVARDOWorkTableEntry& entry) {
    std::ostringstream stream;
    if (entry.GetInstruction() != nullptr) {
        EXPECT_TRUE(entry.GetInstruction()->streamElement(stream, "INSTRUCTION", 0));
    }
    return Blanked(stream.str());
}

// The collection's XML; the value lines of an instruction take identifiers of their own when
// copied, which are blanked.
std::string CollectionXml(const CVARDOWorkTableCollection& programs) {
    std::ostringstream stream;
    EXPECT_TRUE(programs.streamElement(stream, "PROGRAMS", 0));
    return std::regex_replace(stream.str(), std::regex(" ID = \"[0-9a-f]{24}-[0-9a-f]{16}\""), " ID = \"~\"");
}

// The settings the read-out converts, in the form the model keeps them (thresholds with three
// decimals, calculator values with six, switch borders as "%f"), so that a command read back
// equals its source. Entry 10 (a state input, "Befehl 3") is what the references point to.
void Configure(int kind, CVARDOWorkTableEntry& entry) {
    constexpr const char* kLabel = "Befehl 3 [kWh]";
    switch (kind) {
    case 3:
        entry.SetUnit("kWh");
        InstructionOf<CVARDOStateInstruction>(entry).SetInvert(true);
        break;
    case 5:
        InstructionOf<CVARDOStateIntegrateInstruction>(entry).SetInvert(true);
        break;
    case 12:
        InstructionOf<CVARDOModBusTCPInstruction>(entry).SetIpAddress("10.0.0.40");
        break;
    case 50: {
        auto& calculator = InstructionOf<CVARDOCalculatorInstruction>(entry);
        const char* const lines[][5] = {{"1", "DEF_REFERENCE", "10", "DEF_EMPTY", "DEF_PLUS"},
                                        {"2", "DEF_VALUE", "2.500000", "DEF_SINUS", "DEF_MULTIPLIKATION"},
                                        {"3", "DEF_VALUE", "-1.250000", "DEF_EMPTY", "DEF_EMPTY"}};
        for (const auto& fields : lines) {
            auto* line = new CVARDOCalcValueConfig;
            line->SetIndex(fields[0]);
            line->SetType(fields[1]);
            line->SetValue(fields[2]);
            line->SetFunction(fields[3]);
            line->SetOperator(fields[4]);
            EXPECT_TRUE(calculator.AddValueConfig(line));
        }
        break;
    }
    case 51: {
        auto& timer = InstructionOf<CVARDOTimerInstruction>(entry);
        timer.SetTypeWeek(true);
        timer.SetMonday(true);
        timer.SetWednesday(true);
        auto* interval = new CVARDOTimer;
        interval->SetId("1");
        interval->SetDateTimeFrom("06:30:00");
        interval->SetDateTimeTo("08:00:00");
        EXPECT_TRUE(timer.AddTimer(interval));
        break;
    }
    case 52:
    case 56: {
        auto& meter = InstructionOf<CVARDOHCCounterInstruction>(entry);
        meter.SetHeatCapacity("1.25000000");
        meter.SetFlowTempId("10");
        meter.SetReturnTempId("10");
        meter.SetFlowTempName(kLabel);
        meter.SetReturnTempName(kLabel);
        meter.SetIdPower(5);
        meter.SetVirtualCounter(2);
        meter.SetPerHour(true);
        meter.SetHeatMeter(kind == 56);
        meter.SetVirtualInput(true);
        meter.SetCurrentPower("TRUE");
        break;
    }
    case 53: {
        auto& peak = InstructionOf<CVARDOPeakOptInstruction>(entry);
        peak.SetInput("3");
        peak.SetPriority("2");
        peak.SetDayTariff("12.500");
        peak.SetNightTariff("8.250");
        peak.SetMinOnTime("60");
        peak.SetMinOffTime("120");
        peak.SetMaxOffTime("900");
        peak.SetChannelId("10");
        peak.SetChannelName("Befehl 3");
        peak.SetDirectlyOff(false);
        peak.SetSynchronize(true);
        peak.SetOnOff(false);
        break;
    }
    case 100:
    case 197: {
        auto& threshold = dynamic_cast<CVARDOThresholdSwitchInstruction&>(*entry.GetInstruction());
        threshold.SetHysteresis("0.500");
        threshold.SetLeadingAddress("10");
        threshold.SetLeadingName(kLabel);
        threshold.SetUpperId("21.500000");
        threshold.SetUpperName("");
        threshold.SetUpperLimit(1);
        threshold.SetUpperValue(1);
        threshold.SetUpperAddress(0);
        threshold.SetLowerId("10");
        threshold.SetLowerName(kLabel);
        threshold.SetLowerLimit(0);
        threshold.SetLowerValue(0);
        threshold.SetLowerAddress(1);
        threshold.SetOutputReverse(1);
        break;
    }
    case 121:
    case 123:
        dynamic_cast<CVARDOBaseInstruction&>(*entry.GetInstruction()).SetProtocol("DEF_TCPIP");
        break;
    case 122: {
        auto& message = InstructionOf<CVARDOMessageOnCondInstruction>(entry);
        message.SetId("10");
        message.SetThreshold("12.500");
        message.SetOperator("<");
        message.SetText("Zu kalt");
        message.SetProtocol("DEF_TCPIP");
        message.SetType(CVARDOManagerView::GetSeverityText(2));
        message.SetWorkingOrder("W");
        break;
    }
    case 198: {
        auto& analog = InstructionOf<CVARDOIO24AnalogInstruction>(entry);
        analog.SetType("0...10V");
        analog.SetSignalId("10");
        analog.SetSignalName("Befehl 3");
        break;
    }
    default:
        break;
    }
}

// The kinds whose copy this read-out does itself; the others are read by their readers or copy
// themselves, each with tests of its own.
bool CopiedHere(int kind) {
    for (const int copied : {3, 5, 50, 51, 52, 53, 56, 100, 121, 122, 123, 196, 197, 198})
        if (kind == copied)
            return true;
    return false;
}

// The known program: one command of each kind in the cells of sheet 0, with settings of their
// own where the read-out converts them.
std::vector<std::unique_ptr<CVARDOWorkTableEntry>> KnownCommands() {
    std::vector<std::unique_ptr<CVARDOWorkTableEntry>> commands;
    int cell = 0;
    for (const int kind : kKinds) {
        auto entry = std::make_unique<CVARDOWorkTableEntry>(kind);
        CString text;
        text.Format("%i", 10 + cell);
        entry->SetId(text);
        entry->SetXPosition(cell % 8);
        entry->SetYPosition(cell / 8);
        entry->SetZPosition(0);
        entry->SetLCDPosition(1);
        text.Format("Befehl %i", kind);
        entry->SetName(text);
        entry->SetTypeCycle("DEF_MINUTES");
        entry->SetCycle("15");
        entry->SetActive(1);
        entry->SetFlash(cell % 2);
        ++cell;
        Configure(kind, *entry);
        commands.push_back(std::move(entry));
    }
    return commands;
}

class WholeReadout : public DeviceReadout {
protected:
    void SetUp() override {
        DeviceReadout::SetUp();
        known = KnownCommands();
        Connect();
        WriteKnownConfiguration();
        WriteKnownProgram();
        device.ClearFaults();
    }

    // The known program into the device through the server's working table, with its page
    // names and priorities.
    void WriteKnownProgram() {
        CComPtr<IWorkingTableSet> set;
        ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        for (const auto& command : known) {
            CComPtr<IWorkingTableEntry> server;
            ASSERT_EQ(set->Add(static_cast<WorkingTableType>(command->getWorkTableType()), &server), S_OK);
            ASSERT_EQ(server->put_FirmwareVersion(CComVariant(kFirmware)), S_OK);
            EXPECT_TRUE(command->FillWorkingTableEntry(server, kFirmware)) << command->GetName().GetString();
        }
        CComVariant written;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTable(set, &written), S_OK);
        CStringArray names;
        names.SetSize(16);
        names[0] = "Heizung";
        zuk::CIntArray priorities;
        for (int page = 0; page < 16; ++page)
            priorities.Add(page == 0 ? 3 : 0);
        CComVariant nameList;
        zuk::CVariantUtilities::VariantFromCStringArray(nameList, names);
        SAFEARRAY* priorityList = nullptr;
        zuk::CVariantUtilities::SafeArrayFromCIntArray(&priorityList, priorities);
        CComVariant result;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTableNamesWithPriorities(&nameList, priorityList, &result), S_OK);
        SafeArrayDestroy(priorityList);
    }

    std::vector<std::unique_ptr<CVARDOWorkTableEntry>> known;
};

TEST_F(WholeReadout, ReadsEverySettingAndTheProgramIntoTheModel) {
    ASSERT_TRUE(view->ReadAllFromConnectedDevice());
    EXPECT_TRUE(Model().IsReadComplete());
    // Settings of each group, as the device holds them.
    CVARDOConfigurationCollection& configuration = *Model().GetConfigurationCollection();
    EXPECT_EQ(configuration.GetTcpIp()->GetHostName(), "trv-keller");
    EXPECT_EQ(configuration.GetRouter()->GetPort(), "5020");
    EXPECT_EQ(configuration.GetEmailTargets()->GetLoginPassword(), "Geheim-7");
    EXPECT_EQ(configuration.GetTime()->GetSntp2(), "ntp2.anlage.de");
    EXPECT_DOUBLE_EQ(Model().GetCalibrationCollection()->GetCounter()->GetInput8Factor(), 7.5);

    // The program: page 0 is read into position "16", which the sheets' rebuild then numbers
    // "1" as the only program; named and prioritised as the device says, with every command.
    CVARDOWorkTableCollection* programs = Model().GetWorkTableCollection();
    ASSERT_NE(programs, nullptr);
    ASSERT_EQ(programs->GetProgramCount(), 1);
    CVARDOWorkTable* program = programs->GetProgramWithPosition("1");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->GetName(), "Heizung");
    EXPECT_EQ(program->GetPriority(), "3");
    for (const auto& command : known) {
        CVARDOWorkTableEntry* read = program->getEntryWithTableId(command->GetId());
        ASSERT_NE(read, nullptr) << command->GetName().GetString();
        EXPECT_EQ(read->getWorkTableType(), command->getWorkTableType());
        EXPECT_EQ(read->GetName(), command->GetName());
        EXPECT_EQ(read->GetXPosition(), command->GetXPosition());
        EXPECT_EQ(read->GetYPosition(), command->GetYPosition());
        EXPECT_EQ(read->GetZPosition(), 0);
        EXPECT_EQ(read->IsFlash(), command->IsFlash()) << command->GetName().GetString();
        ASSERT_NE(read->GetInstruction(), nullptr) << command->GetName().GetString();
        if (CopiedHere(command->getWorkTableType())) {
            EXPECT_EQ(InstructionXml(*read), InstructionXml(*command)) << command->GetName().GetString();
        }
    }
    // The commands stored in flash have their channels.
    for (const auto& command : known) {
        const CString key = Model().GetId() + "::" + command->GetId();
        EXPECT_EQ(Model().getChannelWithId(key) != nullptr, command->IsFlash()) << key.GetString();
    }
    // The device model holds a copy of what the view shows, every persisted value of it.
    EXPECT_EQ(CollectionXml(*programs), CollectionXml(*view->GetWorkTableCollection()));

    EXPECT_NE(programs, view->GetWorkTableCollection());
}

} // namespace
} // namespace devicereadout
namespace devicereadout {
namespace {

// The position of the first request of each code in `codes`, in the order of `wanted`.
std::vector<std::ptrdiff_t> FirstPositions(const std::vector<std::uint16_t>& codes, std::initializer_list<int> wanted) {
    std::vector<std::ptrdiff_t> positions;
    for (const int code : wanted) {
        const auto found = std::find(codes.begin(), codes.end(), code);
        positions.push_back(found == codes.end() ? -1 : found - codes.begin());
    }
    return positions;
}

TEST_F(WholeReadout, AsksTheDeviceInTheDriversOrderAndSkipsTheGatedStepsBelow2032) {
    const std::size_t before = device.Requests().size();
    ASSERT_TRUE(view->ReadAllFromConnectedDevice());
    std::vector<std::uint16_t> codes = Codes();
    codes.erase(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(before));
    // Names, working table, IP, router, e-mail, TCP/IP and telephone targets, clock, time
    // servers, global timers, modem, information, counter factors, OBIS list, counter readings,
    // temperature offsets, analog settings and conversions, states, error behaviour, network
    // variables, RSS feed.
    const std::vector<std::ptrdiff_t> positions =
        FirstPositions(codes, {514, 1019, 122, 130, 545, 517, 516, 118, 515, 521, 510,
                               102, 501,  527, 31,  506, 505, 507, 35,  542, 40,  536});
    for (std::size_t step = 0; step < positions.size(); ++step) {
        ASSERT_GE(positions[step], 0) << "step " << step;
        if (step > 0) {
            EXPECT_GT(positions[step], positions[step - 1]) << "step " << step;
        }
    }

    view->ConnectedUnit().m_nFirmwareVersion = 2031;
    WriteKnownErrorBehaviour();
    const std::size_t second = device.Requests().size();
    ASSERT_TRUE(view->ReadAllFromConnectedDevice());
    codes = Codes();
    codes.erase(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(second));
    for (const int timerTable : {521, 534, 535, 524, 522, 542})
        EXPECT_EQ(std::count(codes.begin(), codes.end(), timerTable), 0) << timerTable;
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 518), 1) << "the status outputs instead";
    EXPECT_TRUE(Model().IsReadComplete());
}

} // namespace
} // namespace devicereadout

namespace devicereadout {
namespace {

// A read-out that fails at the counter factors, after a model that already held a program and
// settings of its own.
class FailedReadout : public WholeReadout {
protected:
    void SetUp() override {
        WholeReadout::SetUp();
        CVARDOCalibrationCollection& calibration = *Model().GetCalibrationCollection();
        calibration.GetCounter()->SetInput1Factor(9.75);
        calibration.GetTempSensor()->SetInput1CableOffset(4.5);
        calibration.GetADConverter()->SetInput1Unit("alt");
        auto* programs = new CVARDOWorkTableCollection;
        auto* program = new CVARDOWorkTable("1", programs);
        program->SetName("Vorher");
        auto* entry = new CVARDOWorkTableEntry(program, 3);
        entry->SetId("77");
        entry->SetName("Alter Eingang");
        entry->SetXPosition(2);
        entry->SetYPosition(1);
        entry->SetZPosition(0);
        EXPECT_TRUE(program->AddEntry(entry));
        EXPECT_TRUE(programs->AddProgram(program));
        Model().setWorkTableCollection(programs);
        Model().SetReadFromDevice(true);
        before = CollectionXml(*programs);
    }

    // Answers the message dialog that comes up, keeping its text.
    void ExpectMessage() {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            messages.push_back(MessageText(dialog));
            ::EndDialog(dialog, IDCANCEL);
        });
    }

    void ExpectKeptAndRestored() {
        CVARDOConfigurationCollection& configuration = *Model().GetConfigurationCollection();
        CVARDOCalibrationCollection& calibration = *Model().GetCalibrationCollection();
        // Steps 9 to 18 wrote the device's values.
        EXPECT_EQ(configuration.GetTcpIp()->GetHostName(), "trv-keller");
        EXPECT_EQ(configuration.GetRouter()->GetSpeed(), "19200");
        EXPECT_EQ(configuration.GetTime()->GetSntp1(), "ntp1.anlage.de");
        EXPECT_EQ(configuration.GetModem()->GetBaud(), "9600");
        EXPECT_EQ(configuration.GetInfo()->GetInfoText4(), "V2.5.17");
        // The failing step and those after it left the model's values.
        EXPECT_DOUBLE_EQ(calibration.GetCounter()->GetInput1Factor(), 9.75);
        EXPECT_DOUBLE_EQ(calibration.GetTempSensor()->GetInput1CableOffset(), 4.5);
        EXPECT_EQ(calibration.GetADConverter()->GetInput1Unit(), "alt");
        EXPECT_EQ(CollectionXml(*Model().GetWorkTableCollection()), before);
        EXPECT_FALSE(Model().IsReadComplete());
        // The view shows the model's programs again, not an empty sheet.
        ASSERT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 1);
        EXPECT_EQ(view->GetWorkTableCollection()->GetProgramWithPosition("1")->GetName(), "Vorher");
        EXPECT_EQ(tabs().GetItemCount(), 1);
        EXPECT_NE(doc.GetObjectWithTableId("77"), nullptr);
    }

    std::string before;
};

// The message names the area and tells a refusal (with the unit's reply code) from an accepted
// answer the program cannot read.
TEST_F(FailedReadout, AStepTheDeviceRefusesOrAnswersUnreadablyKeepsTheEarlierStepsAndNamesTheArea) {
    struct Case {
        sim::SimReply reply;
        const char* cause;
    };
    const Case cases[] = {
        {sim::SimReply{0, {}}, "Das Ger\xE4t hat die Anfrage abgelehnt (R\xFC"
                               "ckmeldung 0)."},
        {sim::SimReply{static_cast<std::uint16_t>(-7), {}}, "Das Ger\xE4t hat die Anfrage abgelehnt (R\xFC"
                                                            "ckmeldung -7)."},
        {sim::SimReply{1, {0x01, 0x02, 0x03}}, "Das Ger\xE4t hat die Anfrage angenommen, aber so beantwortet, dass "
                                               "das Programm die Antwort nicht lesen kann."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        device.SetHandler(501, [reply = c.reply](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(reply);
        });
        ExpectMessage();
        EXPECT_FALSE(view->ReadAllFromConnectedDevice());
        ExpectKeptAndRestored();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0],
                  std::string("Der Bereich \x84Z\xE4hlerfaktoren\x93 konnte nicht vom Ger\xE4t gelesen werden. Die "
                              "Einstellungen im Arbeitsbereich stammen nicht vollst\xE4ndig vom Ger\xE4t.\r\n") +
                      c.cause);
        messages.clear();
    }
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "FailedReadout-restored-programs");
}

// A device that no longer answers, or a link that is cut, ends the connection: the user is told
// that once, with where the link went to, what is found there now and which area was being read.
TEST_F(FailedReadout, ADeviceThatStopsAnsweringIsToldAsTheEndedConnection) {
    for (const sim::FaultKind fault : {sim::FaultKind::NoAnswer, sim::FaultKind::CutConnection}) {
        SCOPED_TRACE(static_cast<int>(fault));
        if (!doc.m_bConnected)
            Connect();
        device.InjectFault(501, sim::Fault{fault, -1});
        ExpectMessage();
        EXPECT_FALSE(view->ReadAllFromConnectedDevice());
        ExpectKeptAndRestored();
        ASSERT_EQ(messages.size(), 1u);
        const std::string port = std::to_string(device.Port());
        EXPECT_EQ(messages.back(), "Die Verbindung zum Ger\xE4t wurde beendet!\r\nDie Verbindung zum Ger\xE4t unter "
                                   "127.0.0.1, Port " +
                                       port +
                                       " ist abgebrochen: das Ger\xE4t nimmt Verbindungen an, hat die Anfrage aber "
                                       "nicht beantwortet.\r\nVorgang: Vom Ger\xE4t wird gelesen: Z\xE4hlerfaktoren");
        messages.clear();
        device.ClearFaults();
    }
}

// A slow link: the window answers, the progress names the area under way, and Cancel ends the
// read-out within a second with the view, the device model and the document as before.
TEST_F(FailedReadout, ASlowReadoutShowsItsAreaAndCancelLeavesEverythingAsBefore) {
    win::Clock::SetScale(1.0);
    for (const std::uint16_t slow : {514, 1019})
        device.InjectFault(slow, sim::Fault{sim::FaultKind::LateAnswer, 1, 700});
    view->ShowDeviceProgramsAgain();
    const CComPtr<IWorkingTableSet> set = doc.GetWorkingTableSet();
    const std::size_t requests = device.Requests().size();
    BOOL read = TRUE;
    apptest::SessionProgressWatch::Clock::time_point returnedAt;
    {
        apptest::SessionProgressWatch watch(frame->m_pSessionProgress.get(), "FailedReadout-slow-readout-progress");
        read = view->ReadAllFromConnectedDevice();
        returnedAt = apptest::SessionProgressWatch::Clock::now();
        ASSERT_TRUE(watch.Cancelled()) << "the progress window never showed; ticks " << watch.Ticks() << " window "
                                       << (frame->m_pSessionProgress->m_hWnd != nullptr);
        EXPECT_LT(returnedAt - watch.CancelledAt(), std::chrono::seconds(1));
        EXPECT_GE(watch.Ticks(), 10);
        EXPECT_FALSE(watch.TickedOffThread());
        EXPECT_NE(watch.Step().Find("Programme"), -1) << watch.Step();
    }
    EXPECT_FALSE(read);
    EXPECT_TRUE(messages.empty()) << "a cancel is no failure to report";
    EXPECT_EQ(Count(122), 0u) << "no area after the cancel was read";
    EXPECT_GT(device.Requests().size(), requests);
    EXPECT_EQ(static_cast<IWorkingTableSet*>(doc.GetWorkingTableSet()), static_cast<IWorkingTableSet*>(set));
    EXPECT_EQ(CollectionXml(*Model().GetWorkTableCollection()), before);
    EXPECT_EQ(CollectionXml(*view->GetWorkTableCollection()), before);
    EXPECT_NE(doc.GetObjectWithTableId("77"), nullptr);
    EXPECT_TRUE(Model().IsReadComplete()) << "the flag of the last complete read stays";
    EXPECT_DOUBLE_EQ(Model().GetCalibrationCollection()->GetCounter()->GetInput1Factor(), 9.75);
    EXPECT_EQ(frame->m_pSessionProgress->m_hWnd, nullptr);
}

// A unit that stops answering: "Abbrechen" or Esc in the progress window ends the wait of the
// exchange under way at once, not at the link's time-out; the cancel is no lost link and no
// refusal, the workspace is left as it was (nothing edited to ask about), and the next read-out
// reads.
TEST_F(FailedReadout, AbbrechenOrEscEndsTheWaitForASilentUnitAndTheNextReadOutReads) {
    win::Clock::SetScale(1.0);
    using Clock = apptest::SessionProgressWatch::Clock;
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Esc" : "Abbrechen");
        view->ShowDeviceProgramsAgain();
        // The workspace saved: a read-out that changed nothing leaves nothing edited to ask about.
        doc.SetModifiedFlag(FALSE);
        const std::string kept = CollectionXml(*Model().GetWorkTableCollection());
        device.InjectFault(501, sim::Fault{sim::FaultKind::NoAnswer, -1});
        BOOL read = TRUE;
        {
            apptest::SessionProgressWatch watch(frame->m_pSessionProgress.get(), "FailedReadout-silent-unit-cancel",
                                                true, byEscape);
            read = view->ReadAllFromConnectedDevice();
            const Clock::time_point returnedAt = Clock::now();
            ASSERT_TRUE(watch.Cancelled()) << "the progress window never showed";
            EXPECT_LT(returnedAt - watch.CancelledAt(), std::chrono::seconds(2)) << "the wait went on after the stop";
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(messages.empty()) << "a cancel is neither a lost link nor a refusal";
        EXPECT_TRUE(doc.m_bConnected);
        EXPECT_EQ(CollectionXml(*Model().GetWorkTableCollection()), kept);
        EXPECT_EQ(frame->m_pSessionProgress->m_hWnd, nullptr);
        device.ClearFaults();
        EXPECT_TRUE(view->ReadAllFromConnectedDevice()) << "the read-out after the cancel";
        EXPECT_TRUE(messages.empty());
    }
}

// Programs edited in the view and not sent: the read-out asks, "Nein" keeps them and reads
// nothing, "Ja" reads.
TEST_F(FailedReadout, EditedProgramsAreAskedForAndNoKeepsThem) {
    view->ShowDeviceProgramsAgain();
    view->GetWorkTableCollection()->GetProgramWithPosition("1")->SetName("Bearbeitet");
    doc.SetModifiedFlag(TRUE);
    const std::string edited = CollectionXml(*view->GetWorkTableCollection());
    const std::size_t requests = device.Requests().size();
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        messages.push_back(MessageText(dialog));
        ::EndDialog(dialog, IDCANCEL);
    });
    EXPECT_FALSE(view->ReadAllFromConnectedDevice());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Geladene Programme zur\xFC"
                               "cksetzen?"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(device.Requests().size(), requests) << "nothing was read";
    EXPECT_EQ(CollectionXml(*view->GetWorkTableCollection()), edited);

    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND dialog) { ::EndDialog(dialog, IDOK); });
    EXPECT_TRUE(view->ReadAllFromConnectedDevice());
    EXPECT_NE(CollectionXml(*view->GetWorkTableCollection()), edited);
}

// Connecting another unit takes the sheet read from the last one away, asking first when it was
// edited; the same unit's sheet, and programs from a file, stay.
TEST_F(FailedReadout, TheSheetOfAnotherUnitGoesOnConnectAndAnEditedOneOnlyWhenTheUserSaysSo) {
    view->ShowDeviceProgramsAgain();
    Model().GetConfigurationCollection()->GetTcpIp()->SetMacAddress("00 50 C2 00 00 07");
    view->GetWorkTableCollection()->SetDeviceMacAddress("00 50 c2 00 00 07");
    EXPECT_TRUE(view->TakeAwayProgramsOfOtherUnit(model));
    EXPECT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 1) << "the same unit";
    view->GetWorkTableCollection()->SetDeviceMacAddress("");
    EXPECT_TRUE(view->TakeAwayProgramsOfOtherUnit(model));
    EXPECT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 1) << "programs from a file";

    view->GetWorkTableCollection()->SetDeviceMacAddress("00 1A 2B 3C 4D 5E");
    view->GetWorkTableCollection()->GetProgramWithPosition("1")->SetName("Bearbeitet");
    doc.SetModifiedFlag(TRUE);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND dialog) { ::EndDialog(dialog, IDCANCEL); });
    EXPECT_FALSE(view->TakeAwayProgramsOfOtherUnit(model));
    EXPECT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 1) << "\"Nein\" keeps the edited programs";

    doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(view->TakeAwayProgramsOfOtherUnit(model));
    EXPECT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 0);
    EXPECT_EQ(doc.GetObjectWithTableId("77"), nullptr);
}

} // namespace
} // namespace devicereadout

namespace devicereadout {
namespace {

TEST_F(WholeReadout, TheConfigurationReadOutReadsTheConstantsAndLeavesProgramsAndFlag) {
    Model().SetReadFromDevice(true);
    const CVARDOWorkTableCollection* programs = Model().GetWorkTableCollection();
    const std::size_t before = device.Requests().size();
    ASSERT_TRUE(view->ReadConfigurationFromConnectedDevice());
    std::vector<std::uint16_t> codes = Codes();
    codes.erase(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(before));
    // The global values (the constants) are read; programs, information, clock, states and
    // network variables are not.
    EXPECT_NE(std::find(codes.begin(), codes.end(), 523), codes.end());
    for (const int notRead : {1019, 514, 102, 118, 35, 40})
        EXPECT_EQ(std::count(codes.begin(), codes.end(), notRead), 0) << notRead;
    EXPECT_TRUE(Model().IsReadComplete());
    EXPECT_EQ(Model().GetWorkTableCollection(), programs);
    EXPECT_EQ(Model().GetConfigurationCollection()->GetEmailTargets()->GetEmailTo2(), "b@anlage.de");
}

// The right-hand tab window of the main frame with one page labelled `label`, active.
class RefreshReadout : public WholeReadout {
protected:
    void Show(const char* label) {
        if (tabWindow.m_hWnd == nullptr) {
            ASSERT_TRUE(tabWindow.Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 300, 200), frame, 4711));
        }
        tabWindow.RemoveAllItems(FALSE);
        pages.push_back(std::make_unique<CStatic>());
        ASSERT_TRUE(pages.back()->Create("", WS_CHILD, CRect(0, 0, 10, 10), &tabWindow));
        ASSERT_NE(tabWindow.addTab(pages.back().get(), label, nullptr), nullptr);
        tabWindow.SetActivePane(0, FALSE);
    }
    void TearDown() override {
        tabWindow.DestroyWindow();
        WholeReadout::TearDown();
    }
    CVARDOTabWnd tabWindow;
    std::vector<std::unique_ptr<CStatic>> pages;
};

TEST_F(RefreshReadout, TheActiveTabsLabelDecidesWhatIsRead) {
    Model().SetReadFromDevice(true);
    Show("Programmierung");
    std::size_t before = device.Requests().size();
    ASSERT_TRUE(view->UpdateFromConnectedDeviceCurrentPage(&tabWindow));
    std::vector<std::uint16_t> codes = Codes();
    codes.erase(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_NE(std::find(codes.begin(), codes.end(), 1019), codes.end()) << "the working table";
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 122), 0) << "no settings";
    EXPECT_FALSE(Model().IsReadComplete()) << "cleared and left cleared";
    EXPECT_EQ(view->GetWorkTableCollection()->GetProgramWithPosition("1")->GetName(), "Heizung");

    Show("tabelle");
    ASSERT_TRUE(view->UpdateFromConnectedDeviceCurrentPage(&tabWindow));
    EXPECT_EQ(Frame().table.read, 1) << "compared without regard to case";

    Show("Zeichnung");
    before = device.Requests().size();
    EXPECT_TRUE(view->UpdateFromConnectedDeviceCurrentPage(&tabWindow));
    EXPECT_EQ(device.Requests().size(), before) << "no device access";
    // The network variables have no form view in the program yet.
    Show("Netzwerkvariablen");
    EXPECT_FALSE(view->UpdateFromConnectedDeviceCurrentPage(&tabWindow));
    EXPECT_FALSE(view->UpdateFromConnectedDeviceCurrentPage(nullptr));
}

// A unit that is gone when a read-out starts: the ended connection is told once, with the
// read-out's name, whichever command started it.
TEST_F(RefreshReadout, AUnitGoneWhenAReadoutStartsIsToldWithTheReadoutsName) {
    const struct {
        const char* command;
        std::function<BOOL()> read;
        const char* area;
    } cases[] = {
        {"Programme lesen", [&] { return view->ReadAllProgramsFromConnectedDevice(); }, "Programme"},
        {"Aktualisieren",
         [&] {
             Show("Programmierung");
             return view->UpdateFromConnectedDeviceCurrentPage(&tabWindow);
         },
         "Programme"},
        {"Aktualisieren alle Eigenschaften", [&] { return view->ReadAllFromConnectedDevice(); }, "Programme"},
        {"Konfiguration und Kalibrierung sichern", [&] { return view->ReadConfigurationFromConnectedDevice(); },
         "IP-Einstellungen"},
    };
    const std::uint16_t port = device.Port();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        if (!doc.m_bConnected) {
            ASSERT_TRUE(device.Start(port));
            Connect();
        }
        Model().SetReadFromDevice(true);
        device.Stop();
        messages.clear();
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            messages.push_back(MessageText(dialog));
            ::EndDialog(dialog, IDCANCEL);
        });
        EXPECT_FALSE(c.read());
        ASSERT_EQ(messages.size(), 1u);
        const std::string& text = messages.front();
        EXPECT_EQ(text.rfind("Die Verbindung zum Ger\xE4t wurde beendet!\r\n", 0), 0u) << text;
        const std::string named = std::string("\r\nVorgang: Vom Ger\xE4t wird gelesen: ") + c.area;
        ASSERT_GE(text.size(), named.size()) << text;
        EXPECT_EQ(text.substr(text.size() - named.size()), named) << text;
        EXPECT_FALSE(doc.m_bConnected);
    }
}

TEST_F(WholeReadout, AnEmptyDeviceAsksAndYesGivesTheStandardProgram) {
    CComPtr<IWorkingTableSet> empty;
    ASSERT_EQ(empty.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    CComVariant written;
    ASSERT_EQ(doc.m_pConnection->SetWorkingTable(empty, &written), S_OK);
    // A device that never got program names gives none.
    device.WithState([](sim::DeviceState& state) { state.records.erase(sim::kProgramNamesRecord); });
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        messages.push_back(MessageText(dialog));
        ::EndDialog(dialog, IDOK);
    });
    ASSERT_TRUE(view->ReadAllFromConnectedDevice());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Das gelesene Programm ist leer! Wollen Sie f\xFCr das erste Programm Standard Anweisungen "
                           "anlegen?");
    ASSERT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 1);
    EXPECT_GT(view->GetWorkTableCollection()->GetProgramWithPosition("1")->GetEntryCount(), 0);
    EXPECT_TRUE(Model().IsReadComplete());
}

TEST_F(WholeReadout, TheErrorBehaviourIsReadFromTheStatusOutputsBelow2407AndFromItsBlockFrom2407) {
    CVARDOErrorState& state = *Model().GetConfigurationCollection()->GetErrorState();
    state.SetCheckTcpIp2(true);
    view->ConnectedUnit().m_nFirmwareVersion = 2406;
    WriteKnownErrorBehaviour();
    std::size_t before = Count(518);
    ASSERT_TRUE(view->GetFromConnectedDeviceErrorState());
    EXPECT_EQ(Count(518), before + 1);
    EXPECT_EQ(state.GetDurationRelay1(), "30");
    EXPECT_TRUE(state.IsHardwareErrorRelay1());
    EXPECT_TRUE(state.IsWarningsRelay2());
    EXPECT_TRUE(state.IsCheckTcpIp2()) << "the message targets are not read below 2407";
    EXPECT_FALSE(state.IsCheckEmail1());

    view->ConnectedUnit().m_nFirmwareVersion = 2407;
    before = Count(542);
    ASSERT_TRUE(view->GetFromConnectedDeviceErrorState());
    EXPECT_EQ(Count(542), before + 1);
    EXPECT_TRUE(state.IsCheckEmail1());
    EXPECT_TRUE(state.IsCheckModem3());
    EXPECT_FALSE(state.IsCheckTcpIp2());
    EXPECT_EQ(state.GetMBusRetries(), 4);
    EXPECT_EQ(state.GetAliveMsgsPDay(), 2);
    EXPECT_EQ(state.GetDurationRelay2(), "46");
}

} // namespace
} // namespace devicereadout

namespace devicereadout {
namespace {

// A device added to the view gets its programs laid out from the table the caller read; its
// read-from-device flag stays as it was.
TEST_F(WholeReadout, ANewlyAddedDeviceShowsTheProgramsTheCallerRead) {
    ASSERT_TRUE(doc.ReadWorkingTableSet());
    const std::size_t tableReads = Count(1019);
    ASSERT_TRUE(view->InitialiseConnectedDevice());
    EXPECT_EQ(Count(1019), tableReads) << "the table is not read again";
    EXPECT_FALSE(Model().IsReadComplete());
    ASSERT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 1);
    EXPECT_EQ(view->GetWorkTableCollection()->GetProgramWithPosition("1")->GetName(), "Heizung");
    EXPECT_EQ(tabs().GetItemCount(), 1);
}

TEST_F(WholeReadout, TheConnectedDeviceIsKnownByItsIdInAnyCase) {
    int accepted = -1;
    CString id = Model().GetId();
    id.MakeUpper();
    view->CheckTroviBoxId(id, &accepted);
    EXPECT_EQ(accepted, TRUE);
    view->CheckTroviBoxId("ein-anderes-geraet", &accepted);
    EXPECT_EQ(accepted, FALSE);
    view->SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox>());
    view->CheckTroviBoxId(id, &accepted);
    EXPECT_EQ(accepted, FALSE);
}

} // namespace
} // namespace devicereadout
