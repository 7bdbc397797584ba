// The current values on the boxes of the sheet, read from the simulated device's value table
// (command 247) through the real server: the command and its dialog, the cyclic reading on the
// fast clock, Escape, a failing entry, and a sheet rebuilt while a reading pumps messages.
#include "ProgramDeviceFixture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/document/CVARDODrawObject.h"
#include "win/Clock.h"

#include <atomic>
#include <map>

namespace programviewtest {
namespace {

constexpr std::uint16_t kEntryValueCode = 247;
constexpr UINT kCurrentValueCommand = 32879;
constexpr UINT kAllProgramsRefresh = 33597;

class CurrentValues : public ProgramDeviceFixture {
protected:
    void SetUp() override {
        ProgramDeviceFixture::SetUp();
        Connect();
        ASSERT_TRUE(view->CreateStandardProgram());
        CString second = "2";
        ASSERT_TRUE(view->CreateProgram(second, TRUE));
        ASSERT_NE(view->CreateNewInputWithTypeInRect("DEF_SWITCH", 3, TRUE), nullptr);
        view->SelectFirstProgramItem();
        // Every entry of the first program has a value but entry 5.
        device.WithState([](sim::DeviceState& state) {
            for (std::uint16_t id = 1; id <= 33; ++id)
                if (id != 5)
                    state.entryValues[id] = sim::EntryValue{id * 1.5, false};
        });
    }
    // The entry boxes of the sheet `sheet` by table ID.
    std::map<CString, CVARDODrawObject*> Boxes(int sheet) {
        std::map<CString, CVARDODrawObject*> boxes;
        auto* objects = doc.GetObjects();
        for (POSITION at = objects->GetHeadPosition(); at != nullptr;) {
            CVARDODrawObject* object = objects->GetNext(at);
            if (object->GetObjectType() == "TYPE_INPUT" && object->GetProgramIndex() == sheet)
                boxes[object->GetTableId()] = object;
        }
        return boxes;
    }
    // The current-value dialog answered with the choice `button`.
    void Choose(int button) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [button](HWND dialog) {
            ::SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(button),
                          reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
            ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
    }
};

TEST_F(CurrentValues, AllReadsEveryBoxOfTheActiveProgramOncePerTickAndEscapeStops) {
    win::Clock::SetScale(50.0);
    // The display starts switched on: the first use switches it off without asking.
    view->SendMessage(WM_COMMAND, kCurrentValueCommand, 0);
    EXPECT_FALSE(view->m_bCurrentValues);
    EXPECT_EQ(Count(kEntryValueCode), 0u);
    Choose(IDC_VARDO_CURRENT_VALUE_ALL);
    view->SendMessage(WM_COMMAND, kCurrentValueCommand, 0);
    EXPECT_TRUE(view->m_bCurrentValues);
    EXPECT_EQ(view->ConnectedUnit().m_nValueInterval, 5);
    EXPECT_NE(view->ConnectedUnit().m_valueTimer, nullptr);
    EXPECT_EQ(Count(kEntryValueCode), 32u);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return Count(kEntryValueCode) >= 64; }, 10000));
    std::map<std::string, int> readings;
    for (const sim::Bytes& request : Received(kEntryValueCode))
        ++readings[std::string(request.begin(), request.end())];
    EXPECT_EQ(readings.size(), 32u);
    EXPECT_EQ(readings.count("33"), 0u);
    auto boxes = Boxes(0);
    double second = 3.0;
    EXPECT_EQ(boxes["2"]->GetValue(), doc.GetValueFormatFromType(boxes["2"]->GetCommandType(), second));
    EXPECT_TRUE(boxes["2"]->IsValueValid());
    EXPECT_EQ(boxes["5"]->GetValue(), "Fehler");
    EXPECT_FALSE(boxes["5"]->IsValueValid());
    // The box of the other program keeps its text.
    EXPECT_NE(Boxes(1).begin()->second->GetValue(), "Fehler");
    ::PostMessage(view->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return view->ConnectedUnit().m_valueTimer == nullptr; }, 5000));
    EXPECT_TRUE(view->m_bCurrentValues);
    EXPECT_FALSE(view->ConnectedUnit().m_bCyclicValues);
    const std::size_t stopped = Count(kEntryValueCode);
    const DWORD start = ::GetTickCount();
    afxwin::testing::RunUntil([&] { return ::GetTickCount() - start > 12000u; }, 2000);
    EXPECT_EQ(Count(kEntryValueCode), stopped);
}

TEST_F(CurrentValues, CancellingTheDialogLeavesTheDisplayOffWithoutTimer) {
    view->SendMessage(WM_COMMAND, kCurrentValueCommand, 0);
    responder.Expect(afxwin::ModalKind::Dialog, IDCANCEL);
    view->SendMessage(WM_COMMAND, kCurrentValueCommand, 0);
    EXPECT_FALSE(view->m_bCurrentValues);
    EXPECT_EQ(view->ConnectedUnit().m_valueTimer, nullptr);
    EXPECT_EQ(Count(kEntryValueCode), 0u);
}

TEST_F(CurrentValues, ASheetRebuiltInsideAReadingsPumpEndsTheWalkCleanly) {
    // After the third reading the device's answer is followed by a queued "Alle Programme
    // aktualisieren", which the reading's pump runs: every box of the sheet is made anew.
    std::atomic<int> answered{0};
    HWND window = view->m_hWnd;
    device.SetHandler(kEntryValueCode, [&answered, window](const sim::SimFrame&, sim::DeviceState&) {
        if (++answered == 3)
            ::PostMessage(window, WM_COMMAND, kAllProgramsRefresh, 0);
        return std::optional<sim::SimReply>(sim::SimReply{1, sim::Bytes{0, 0, 0x80, 0x3F}});
    });
    view->UpdateForSelectedProgramCommandsValueFromDevice();
    // Every entry was read once; the boxes made by the rebuild took the values read after it,
    // those of the first three entries were made after their reading.
    EXPECT_EQ(Count(kEntryValueCode), 32u);
    auto boxes = Boxes(0);
    ASSERT_EQ(boxes.size(), 32u);
    double one = 1.0;
    const CString read = doc.GetValueFormatFromType(boxes["32"]->GetCommandType(), one);
    EXPECT_EQ(boxes["32"]->GetValue(), read);
    EXPECT_EQ(boxes["4"]->GetValue(), doc.GetValueFormatFromType(boxes["4"]->GetCommandType(), one));
    EXPECT_NE(boxes["1"]->GetValue(), doc.GetValueFormatFromType(boxes["1"]->GetCommandType(), one));
}

// The check before the OPC server file is written answers for the connected device alone and
// leaves the device unasked.
TEST_F(CurrentValues, TheOpcFileCheckHoldsForAConnectedDeviceAndLogsWithoutOne) {
    const std::size_t requests = device.Requests().size();
    {
        apptest::LogCapture log;
        EXPECT_TRUE(view->SaveToOPCServerFileConnectedTrovibox(""));
        EXPECT_EQ(log.Lines().find("Invalid connected trovibox"), std::string::npos);
    }
    const auto connected = view->GetConnectedTroviBox();
    view->SetConnectedTroviBox(decltype(view->GetConnectedTroviBox())());
    apptest::LogCapture log;
    EXPECT_FALSE(view->SaveToOPCServerFileConnectedTrovibox("ignored"));
    EXPECT_NE(log.Lines().find("CVARDOManagerView::SaveToOPCServerFileConnectedTrovibox - Invalid connected trovibox"),
              std::string::npos);
    view->SetConnectedTroviBox(connected);
    EXPECT_EQ(device.Requests().size(), requests);
}

} // namespace
} // namespace programviewtest
