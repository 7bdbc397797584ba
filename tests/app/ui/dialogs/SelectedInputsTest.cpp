// The settings given to several selected entries at once, on the editor host's program: the
// cycle rule, the typed cycles with their corrections, the refusals at OK, the M-Bus port panel
// with bus entries, the restricted log-in, the entries put back when one cannot be changed, and
// the group of one entry.
#include "EditorHost.h"

#include "DialogTestSupport.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOGroupChoiceDlg.h"
#include "app/ui/dialogs/programs/CVARDOSelectedInputsPropertyDlg.h"
#include "app/ui/dialogs/instructions/NYXCommandPropertyMBusEx.h"
#include "win/WinUser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using editorhost::EditorHost;

std::atomic<int> g_beeps{0};
void CountBeep(DWORD, DWORD) {
    ++g_beeps;
}

struct CycleCase {
    const char* cycle;
    BOOL minutes;
    const char* microCycle;
    BOOL microSeconds;
    BOOL allowed;
};

TEST(SelectedInputsCycleRule, TheStorageCycleMayNotBeShorterThanTheMeasuringCycle) {
    const CycleCase cases[] = {
        {"1", TRUE, "60", TRUE, TRUE},     {"1", TRUE, "61", TRUE, FALSE},   {"5", FALSE, "900", FALSE, TRUE},
        {"5", FALSE, "6000", FALSE, FALSE}, {"5", FALSE, "5999", FALSE, TRUE}, {"60", FALSE, "60", TRUE, TRUE},
        {"0", FALSE, "1", TRUE, FALSE},    {"0", TRUE, "0", TRUE, TRUE},
    };
    for (const CycleCase& each : cases)
        EXPECT_EQ(CVARDOSelectedInputsPropertyDlg::IsCycleAllowed(each.cycle, each.minutes, each.microCycle,
                                                                  each.microSeconds),
                  each.allowed)
            << each.cycle << (each.minutes ? " min, " : " s, ") << each.microCycle << (each.microSeconds ? " s" : " ms");
}

class SelectedInputs : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        previousSink = win::SetBeepSink(&CountBeep);
        g_beeps = 0;
    }
    void TearDown() override {
        win::SetBeepSink(previousSink);
        EditorHost::TearDown();
    }
    // The dialog on `entries`, driven by `drive` while it is up; what DoModal returned.
    INT_PTR Open(std::vector<CVARDOWorkTableEntry*> entries, std::function<void(HWND)> drive) {
        responder.ExpectDriven(ModalKind::Dialog, std::move(drive));
        CVARDOSelectedInputsPropertyDlg dialog(std::move(entries));
        return dialog.DoModal();
    }
    static CVARDOSelectedInputsPropertyDlg& Dialog(HWND window) {
        return *dynamic_cast<CVARDOSelectedInputsPropertyDlg*>(CWnd::FromHandlePermanent(window));
    }
    // Types `text` into the field of the editable combo `id`, replacing what it shows.
    static void TypeInCombo(HWND dialog, int id, const char* text) {
        auto* combo = qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(::GetDlgItem(dialog, id)));
        ASSERT_NE(combo, nullptr);
        combo->lineEdit()->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(text));
    }
    static void Click(HWND dialog, int id) {
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
    }
    static void ClickRadio(HWND dialog, int id) {
        ::SendMessage(::GetDlgItem(dialog, id), BM_SETCHECK, BST_CHECKED, 0);
        Click(dialog, id);
    }
    // The next message dialog must say `text`; it is closed with its one button, "Beenden".
    void ExpectMessage(const CString& text) {
        responder.ExpectDriven(ModalKind::Dialog, [this, text](HWND box) {
            EXPECT_EQ(dialogtest::Text(box, IDC_VARDO_MESSAGE_TEXT), text);
            EXPECT_EQ(dialogtest::Text(box, IDCANCEL), "Beenden");
            ++messages;
            ::SendMessage(box, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
    }
    static int Height(HWND window) {
        CRect rect;
        ::GetWindowRect(window, &rect);
        return rect.Height();
    }

    win::BeepSink previousSink = nullptr;
    int messages = 0;
};

TEST_F(SelectedInputs, TemperatureInputsGetTheTypedCyclesAfterTheChecks) {
    CVARDOWorkTableEntry* first = AddEntry("DEF_READ_TEMP", "1", "Vorlauf");
    CVARDOWorkTableEntry* second = AddEntry("DEF_READ_TEMP", "2", "Ruecklauf");
    const INT_PTR result = Open({first, second}, [&](HWND window) {
        EXPECT_TRUE(::IsWindowVisible(window));
        EXPECT_EQ(Dialog(window).GetPortChooser(), nullptr);
        for (int id : {IDC_VARDO_SELECTED_INPUTS_ACTIVE, IDC_VARDO_SELECTED_INPUTS_FLASH,
                       IDC_VARDO_SELECTED_INPUTS_MINUTES, IDC_VARDO_SELECTED_INPUTS_SECONDS,
                       IDC_VARDO_SELECTED_INPUTS_VALUE_CHANGE, IDC_VARDO_SELECTED_INPUTS_CYCLE,
                       IDC_VARDO_SELECTED_INPUTS_MICROCYCLE, IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS,
                       IDC_VARDO_SELECTED_INPUTS_MILLISECONDS, IDC_VARDO_SELECTED_INPUTS_AVERAGE, IDOK})
            EXPECT_TRUE(dialogtest::Enabled(window, id)) << id;
        EXPECT_FALSE(dialogtest::Enabled(window, IDC_VARDO_SELECTED_INPUTS_THRESHOLD));
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_SELECTED_INPUTS_THRESHOLD), "0.000");
        EXPECT_TRUE(dialogtest::Checked(window, IDC_VARDO_SELECTED_INPUTS_MINUTES));
        EXPECT_TRUE(dialogtest::Checked(window, IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS));
        EXPECT_FALSE(dialogtest::Checked(window, IDC_VARDO_SELECTED_INPUTS_MILLISECONDS));
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_SELECTED_INPUTS_CYCLE), "1");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_SELECTED_INPUTS_MICROCYCLE), "0");

        // A fifth digit over 32700 and a letter are taken out again, each with a beep.
        TypeInCombo(window, IDC_VARDO_SELECTED_INPUTS_CYCLE, "40000");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_SELECTED_INPUTS_CYCLE), "4000");
        EXPECT_EQ(g_beeps, 1);
        TypeInCombo(window, IDC_VARDO_SELECTED_INPUTS_CYCLE, "1x");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_SELECTED_INPUTS_CYCLE), "1");
        EXPECT_EQ(g_beeps, 2);

        // 61 seconds of measuring do not fit into a storage cycle of one minute; the typed value
        // stays through a change of the unit and back.
        TypeInCombo(window, IDC_VARDO_SELECTED_INPUTS_MICROCYCLE, "61");
        ClickRadio(window, IDC_VARDO_SELECTED_INPUTS_MILLISECONDS);
        EXPECT_FALSE(dialogtest::Enabled(window, IDC_VARDO_SELECTED_INPUTS_AVERAGE));
        EXPECT_FALSE(dialogtest::Checked(window, IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS));
        ClickRadio(window, IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS);
        EXPECT_TRUE(dialogtest::Enabled(window, IDC_VARDO_SELECTED_INPUTS_AVERAGE));
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_SELECTED_INPUTS_MICROCYCLE), "61");
        ExpectMessage(vardo::LoadText(33712));
        Click(window, IDOK);
        EXPECT_EQ(messages, 1);
        EXPECT_FALSE(first->IsActive()) << "nothing is written before the checks pass";

        TypeInCombo(window, IDC_VARDO_SELECTED_INPUTS_MICROCYCLE, "60");
        ::SendMessage(::GetDlgItem(window, IDC_VARDO_SELECTED_INPUTS_ACTIVE), BM_SETCHECK, BST_CHECKED, 0);
        ::SendMessage(::GetDlgItem(window, IDC_VARDO_SELECTED_INPUTS_AVERAGE), BM_SETCHECK, BST_CHECKED, 0);
        afxwin::testing::SaveScreenshot(window, "CVARDOSelectedInputsPropertyDlg-inputs");
        Click(window, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(messages, 1);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime midnight(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    for (CVARDOWorkTableEntry* entry : {first, second}) {
        EXPECT_TRUE(entry->IsActive());
        EXPECT_FALSE(entry->IsFlash());
        EXPECT_TRUE(entry->IsAverage());
        EXPECT_EQ(entry->GetCycle(), "1");
        EXPECT_EQ(entry->GetTypeCycle(), "DEF_MINUTES");
        EXPECT_EQ(entry->GetMicroCycle(), "60");
        EXPECT_EQ(entry->GetTypeMicroCycle(), "DEF_SECONDS");
        EXPECT_EQ(entry->GetValueChange(), "0.000");
        EXPECT_DOUBLE_EQ(entry->GetStartTime().GetDATE(), static_cast<DATE>(midnight));
    }
}

TEST_F(SelectedInputs, WithAnMBusEntryThePortPanelGivesTheMeterItsPortAndCycle) {
    CVARDOWorkTableEntry* input = AddEntry("DEF_READ_TEMP", "1", "Vorlauf");
    CVARDOWorkTableEntry* meter = AddEntry("DEF_READ_MBUS", "2", "Zaehler");
    ASSERT_NE(dynamic_cast<CVARDOMbusInstruction*>(meter->GetInstruction()), nullptr);
    int plainHeight = 0;
    Open({input}, [&](HWND window) {
        plainHeight = Height(window);
        Click(window, IDCANCEL);
    });
    const INT_PTR result = Open({input, meter}, [&](HWND window) {
        NYXCommandPropertyMBusEx* panel = Dialog(window).GetPortChooser();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(::IsWindowVisible(panel->m_hWnd));
        EXPECT_EQ(Height(window), plainHeight + panel->GetSize().cy + 5);
        for (int id : {IDC_VARDO_SELECTED_INPUTS_VALUE_CHANGE, IDC_VARDO_SELECTED_INPUTS_MILLISECONDS})
            EXPECT_FALSE(dialogtest::Enabled(window, id)) << id;
        for (int id : {IDC_VARDO_SELECTED_INPUTS_AVERAGE, IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS,
                       IDC_VARDO_SELECTED_INPUTS_MICROCYCLE})
            EXPECT_TRUE(dialogtest::Enabled(window, id)) << id;
        // The panel lies below the settings' frame, which grew around it, and above the buttons.
        CRect frame, chooser, ok;
        ::GetWindowRect(::GetDlgItem(window, IDC_VARDO_SELECTED_INPUTS_FRAME), &frame);
        ::GetWindowRect(panel->m_hWnd, &chooser);
        ::GetWindowRect(::GetDlgItem(window, IDOK), &ok);
        EXPECT_EQ(chooser.bottom + 5, frame.bottom);
        EXPECT_LT(chooser.bottom, ok.top);
        CComboBox* port = dynamic_cast<CComboBox*>(panel->GetDlgItem(IDC_NYX_MBUSEX_PORT));
        ASSERT_NE(port, nullptr);
        port->SetCurSel(1);
        panel->SendMessage(WM_COMMAND, MAKELONG(IDC_NYX_MBUSEX_PORT, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(port->m_hWnd));
        ClickRadio(window, IDC_VARDO_SELECTED_INPUTS_SECONDS);
        TypeInCombo(window, IDC_VARDO_SELECTED_INPUTS_CYCLE, "30");
        TypeInCombo(window, IDC_VARDO_SELECTED_INPUTS_MICROCYCLE, "10");
        ::SendMessage(::GetDlgItem(window, IDC_VARDO_SELECTED_INPUTS_FLASH), BM_SETCHECK, BST_CHECKED, 0);
        // Tab goes on from the start time into the panel, and from the panel to OK.
        HWND startTime = ::GetDlgItem(window, IDC_VARDO_SELECTED_INPUTS_START_TIME);
        ::SetFocus(startTime);
        QTest::keyClick(afxwin::testing::WidgetOf(startTime), Qt::Key_Tab);
        EXPECT_TRUE(::GetFocus() == panel->m_hWnd || ::GetParent(::GetFocus()) == panel->m_hWnd);
        QTest::keyClick(afxwin::testing::WidgetOf(::GetFocus()), Qt::Key_Tab);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, IDOK));
        afxwin::testing::SaveScreenshot(window, "CVARDOSelectedInputsPropertyDlg-mbus");
        Click(window, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    for (const char* tableId : {"1", "2"}) {
        const std::string xml = EntryXml(tableId);
        EXPECT_NE(xml.find("<CYCLE>30</CYCLE>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<MICROCYCLE>10</MICROCYCLE>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<TYPECYCLE>DEF_SECONDS</TYPECYCLE>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<FLASH>TRUE</FLASH>"), std::string::npos) << xml;
    }
    const auto* instruction = dynamic_cast<CVARDOMbusInstruction*>(meter->GetInstruction());
    EXPECT_EQ(instruction->GetPort(), "DEF_FIELD1");
    EXPECT_EQ(instruction->GetCycle(), "30");
    const std::string meterXml = EntryXml("2");
    const std::string instructionXml = meterXml.substr(std::min(meterXml.find("<INSTRUCTION"), meterXml.size()));
    EXPECT_NE(instructionXml.find("<PORT>DEF_FIELD1</PORT>"), std::string::npos) << meterXml;
    EXPECT_NE(instructionXml.find("<CYCLE>30</CYCLE>"), std::string::npos) << meterXml;
}

TEST_F(SelectedInputs, AGuestCannotSetTheProperties) {
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    ASSERT_TRUE(ConnectTcpIp("gast"));
    programView->SetConnectedTroviBox(model);
    programView->ConnectedUnit().m_nFirmwareVersion = devicedoc::kFirmware;
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    CVARDOWorkTableEntry* input = AddEntry("DEF_READ_TEMP", "1", "Vorlauf");
    const INT_PTR result = Open({input}, [&](HWND window) {
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        EXPECT_TRUE(dialogtest::Enabled(window, IDCANCEL));
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Without the program's document the dialog cannot be set up: it says so and ends, not hidden.
TEST_F(SelectedInputs, AFailedSetUpShowsTheMessageAndCancels) {
    CVARDOWorkTableEntry* input = AddEntry("DEF_READ_TEMP", "1", "Vorlauf");
    app.SetDocument(nullptr);
    ExpectMessage(vardo::LoadText(36981));
    CVARDOSelectedInputsPropertyDlg dialog({input});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    app.SetDocument(&doc);
    EXPECT_EQ(messages, 1);
}

// An entry that cannot be changed undoes the ones changed before it, and the dialog stays open.
TEST_F(SelectedInputs, AFailedEntryPutsTheOthersBackAndKeepsTheDialogOpen) {
    CVARDOWorkTableEntry* input = AddEntry("DEF_READ_TEMP", "1", "Vorlauf");
    input->SetCycle("15");
    input->SetTypeCycle("DEF_SECONDS");
    const INT_PTR result = Open({input, nullptr}, [&](HWND window) {
        ::SendMessage(::GetDlgItem(window, IDC_VARDO_SELECTED_INPUTS_ACTIVE), BM_SETCHECK, BST_CHECKED, 0);
        ExpectMessage(vardo::LoadText(36980));
        Click(window, IDOK);
        EXPECT_EQ(messages, 1);
        EXPECT_TRUE(::IsWindowVisible(window));
        EXPECT_FALSE(input->IsActive());
        EXPECT_EQ(input->GetCycle(), "15");
        EXPECT_EQ(input->GetTypeCycle(), "DEF_SECONDS");
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(input->GetCycle(), "15");
}

TEST_F(SelectedInputs, TheGroupChoiceOpensOnTheEntrysGroupAndReturnsTheChosenKey) {
    const CString cost = vardo::LoadText(33546);
    const struct {
        const char* current;
        int shown;
    } openings[] = {{"", 0}, {"cost", 8}, {"NOSUCHGROUP", -1}};
    for (const auto& opening : openings) {
        CVARDOGroupChoiceDlg dialog;
        dialog.m_strGroup = opening.current;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
            auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(window, IDC_VARDO_GROUP_CHOICE_TYPE)));
            EXPECT_EQ(combo->GetCount(), 11);
            EXPECT_EQ(combo->GetCurSel(), opening.shown) << opening.current;
            combo->SetCurSel(combo->FindStringExact(-1, cost));
            ::SendMessage(window, WM_COMMAND, MAKELONG(IDC_VARDO_GROUP_CHOICE_TYPE, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(combo->m_hWnd));
            if (opening.shown == 0)
                afxwin::testing::SaveScreenshot(window, "CVARDOGroupChoiceDlg");
            Click(window, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strGroup, "COST");
    }
}

} // namespace
