// Leaving the page: the fields and the editor into the entry copy, the checks on OK, the copy into
// its program in place of the stored entry, the Test button, and what Cancel and close release.
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOIO24RelayInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOModBusTCPTestDlg.h"
#include "app/ui/dialogs/programs/CVARDOSelectedInputsPropertyDlg.h"
#include "app/ui/dialogs/bustests/CVARDOCLBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOCalculatorTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOChannelTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOFieldBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOHeatColdTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOIO24CounterTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOIO24StateTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOLonBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOMBusApplicationTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOMBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOModBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOMsgOnCondTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOSBusTestDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

#include <memory>

namespace {

constexpr const char* kVoltageOutput = "0...10V";

// The test dialog of a type, and the data it gets (A to E).
enum class EntryTest {
    None,
    ChannelRead,       // CVARDOChannelTestDlg, read channel (A)
    MBus,              // CVARDOMBusTestDlg
    MBusApplication,   // CVARDOMBusApplicationTestDlg
    ModBus,            // CVARDOModBusTestDlg
    ModBusTCP,         // CVARDOModBusTCPTestDlg
    FieldBus,          // CVARDOFieldBusTestDlg
    LonBus,            // CVARDOLonBusTestDlg
    Calculator,        // CVARDOCalculatorTestDlg (B)
    HeatCold,          // CVARDOHeatColdTestDlg
    MsgOnCond,         // CVARDOMsgOnCondTestDlg (C)
    ChannelAnalogOut,  // CVARDOChannelTestDlg, output (D)
    IO24Counter,       // CVARDOIO24CounterTestDlg
    ChannelRelayOut,   // CVARDOChannelTestDlg, output (E)
    IO24State,         // CVARDOIO24StateTestDlg
    SBus,              // CVARDOSBusTestDlg
    CLBus,             // CVARDOCLBusTestDlg
};

// When the test dialog opens: always, after the editor's check passed, or when it gave exactly 1.
enum class TestGate { Always, AfterCheck, CheckIsOne };

struct EntryProtocolRow {
    const char* typeName;
    bool readBack;
    bool checkOnOK;
    EntryTest test;
    TestGate gate;
};

using T = EntryTest;
using G = TestGate;

constexpr EntryProtocolRow kEntryProtocol[] = {
    {"DEF_READ_TEMP", false, false, T::ChannelRead, G::Always},
    {"DEF_READ_AD", false, false, T::ChannelRead, G::Always},
    {"DEF_READ_COUNTER", false, false, T::ChannelRead, G::Always},
    {"DEF_READ_STATE", true, false, T::ChannelRead, G::Always},
    {"DEF_READ_MBUS", true, false, T::MBus, G::Always},
    {"DEF_MBUS_SYNC", true, true, T::MBusApplication, G::AfterCheck},
    {"DEF_READ_MODBUS", true, true, T::ModBus, G::AfterCheck},
    {"DEF_MODBUSTCP", true, true, T::ModBusTCP, G::AfterCheck},
    {"DEF_READ_FIELD", true, true, T::FieldBus, G::AfterCheck},
    {"DEF_WRITE_FIELD", true, true, T::None, G::Always},
    {"DEF_LONBUS", true, true, T::LonBus, G::Always},
    {"DEF_HX_CALC", true, true, T::None, G::Always},
    {"DEF_CALCULATOR_EXT", true, true, T::Calculator, G::CheckIsOne},
    {"DEF_CALCULATOR", true, true, T::Calculator, G::CheckIsOne},
    {"DEF_TIMER", true, true, T::None, G::Always},
    {"DEF_SWITCH", true, false, T::None, G::Always},
    {"DEF_HEATCOLDMETER", true, false, T::HeatCold, G::Always},
    {"DEF_HEATCOLDMETER_X", true, false, T::HeatCold, G::Always},
    {"DEF_STATEINTEGRATOR", true, false, T::None, G::Always},
    {"DEF_PEAKLOADOPTIMIZER", true, false, T::None, G::Always},
    {"DEF_MULTIFUNCTIONTIMER", true, false, T::None, G::Always},
    {"DEF_MESSAGEONWORKING", true, false, T::None, G::Always},
    {"DEF_MESSAGEONDATA", true, false, T::None, G::Always},
    {"DEF_MESSAGEONCOND", true, true, T::MsgOnCond, G::Always},
    {"DEF_VE24ANALOG", true, false, T::ChannelAnalogOut, G::Always},
    {"DEF_VE24COUNTER", true, false, T::IO24Counter, G::Always},
    {"DEF_VE24SWITCH", true, false, T::ChannelRelayOut, G::Always},
    {"DEF_VE24STATE", false, false, T::IO24State, G::Always},
    {"DEF_SBUS", true, true, T::SBus, G::AfterCheck},
    {"DEF_PID_CONTROL", true, true, T::None, G::Always},
    {"DEF_CLBUS", true, true, T::CLBus, G::AfterCheck},
};

// A bus test gets the entry itself, then opens modally over the page.
template <class Dialog> void OpenBusTest(CWnd* page, CVARDOWorkTableEntry* entry) {
    Dialog test(page);
    test.m_pEntry = entry;
    test.DoModal();
}

// The entry under test and the three texts the test dialog heads with.
void GiveEntry(CVARDOEntryTestDlg& test, CVARDOWorkTableEntry* entry) {
    test.m_pTestEntry = entry;
    test.m_strTableId = entry->GetId();
    test.m_strName = entry->GetName();
    test.m_strUnit = entry->GetUnit();
}

const EntryProtocolRow* FindProtocolRow(const CString& typeName) {
    for (const EntryProtocolRow& row : kEntryProtocol)
        if (typeName.CompareNoCase(row.typeName) == 0)
            return &row;
    return nullptr;
}

// The base handler under the guard of `where`, run again after a failure so that the sheet still
// closes.
template <class Handler> void ClosingHandler(const char* where, Handler handler) {
    if (!vardo::Guarded(where, false, [&] {
            handler();
            return true;
        }))
        handler();
}

} // namespace

BOOL CVARDOInputMainPropPage::OnUpdateEditField() {
    return vardo::Guarded("CVARDOInputMainPropPage::OnUpdateEditField", FALSE, [&]() -> BOOL {
        OnChangeEditInputName();
        OnChangeEditInputAddress();
        OnEditChangeComboInputUnit();
        OnEditChangeComboInputCycle();
        OnChangeEditInputValueChange();
        OnEditChangeComboInputMicroCycle();
        const EntryProtocolRow* row = FindProtocolRow(m_strTypeName);
        return row != nullptr && row->readBack ? ReadEditorFields() : TRUE;
    });
}

BOOL CVARDOInputMainPropPage::RefuseField(UINT fieldName) {
    CString text;
    text.Format(vardo::LoadText(IDS_VARDO_FIELD_EMPTY), static_cast<LPCSTR>(vardo::LoadText(fieldName)));
    CVARDOMessageDlg::Tell(text, nullptr, IDS_VARDO_QUIT);
    return FALSE;
}

BOOL CVARDOInputMainPropPage::TestInstructionProperty() {
    return vardo::Guarded("CVARDOInputMainPropPage::TestInstructionProperty", FALSE, [&]() -> BOOL {
        if (!OnUpdateEditField())
            return FALSE;
        const CString name = m_name.GetValueText();
        const CString cycle = m_cycle.GetValueText();
        const CString microCycle = m_microCycle.GetValueText();
        CString threshold;
        m_valueChange.GetWindowText(threshold);
        const BOOL microSeconds = IsDlgButtonChecked(IDC_VARDO_INPUT_MICROCYCLE_SECONDS) == BST_CHECKED;
        const BOOL microMilliSeconds = IsDlgButtonChecked(IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS) == BST_CHECKED;
        const BOOL valueChange = IsDlgButtonChecked(IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE) == BST_CHECKED;
        if (name.IsEmpty())
            return RefuseField(IDS_VARDO_COLUMN_NAME);
        if (microCycle.IsEmpty() && (microSeconds || microMilliSeconds))
            return RefuseField(IDS_VARDO_MEASURING_CYCLE);
        if (valueChange && threshold.IsEmpty())
            return RefuseField(IDS_VARDO_VALUE_CHANGE);
        if (!valueChange && cycle.IsEmpty())
            return RefuseField(IDS_VARDO_STORAGE_CYCLE);
        const BOOL minutes = IsDlgButtonChecked(IDC_VARDO_INPUT_CYCLE_MINUTES) == BST_CHECKED;
        if (!valueChange && !CVARDOSelectedInputsPropertyDlg::IsCycleAllowed(cycle, minutes, microCycle, microSeconds)) {
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_MEASURING_CYCLE_TOO_SHORT), nullptr, IDS_VARDO_QUIT);
            return FALSE;
        }
        if (!CanCommit())
            return FALSE;
        const EntryProtocolRow* row = FindProtocolRow(m_strTypeName);
        if (row == nullptr || !row->checkOnOK)
            return TRUE;
        const int check = TestEditorProperty();
        return check == kNoEditorCheck || check != 0;
    });
}

// The program's entry is removed before the copy goes in, and the program refuses a copy it
// cannot index: an OK that could only lose the element keeps the sheet open instead.
BOOL CVARDOInputMainPropPage::CanCommit() const {
    if (m_pEntry == nullptr || m_pPrograms == nullptr)
        return TRUE;
    CVARDOWorkTable* program = m_strProgramId.IsEmpty() ? nullptr : m_pPrograms->GetProgramWithId(m_strProgramId);
    if (program == nullptr) {
        vardo::LogFailure("CVARDOInputMainPropPage::TestInstructionProperty - Failed to get program with ID: " +
                          m_strProgramId);
        return FALSE;
    }
    if (m_strTableId.IsEmpty() || program->GetId().IsEmpty() || m_pEntry->GetId().IsEmpty() ||
        m_pEntry->GetUniqueId().IsEmpty()) {
        vardo::LogFailure("CVARDOInputMainPropPage::TestInstructionProperty - Entry cannot be stored with table ID: " +
                          m_strTableId);
        return FALSE;
    }
    return TRUE;
}

BOOL CVARDOInputMainPropPage::SetNewEntry() {
    return vardo::Guarded("CVARDOInputMainPropPage::SetNewEntry", FALSE, [&]() -> BOOL {
        if (m_pEntry == nullptr || m_pPrograms == nullptr || m_bEntryCommitted)
            return TRUE;
        if (!FindProgram("CVARDOInputMainPropPage::SetNewEntry"))
            return FALSE;
        // The stored entry as it was, to put back should the program refuse the copy.
        CVARDOWorkTableEntry* stored = m_pProgram->GetEntryWithTableId(m_strTableId);
        std::unique_ptr<CVARDOWorkTableEntry> kept(stored != nullptr ? stored->Clone() : nullptr);
        if (!m_pProgram->RemoveEntry(m_strTableId)) {
            vardo::LogFailure("CVARDOInputMainPropPage::SetNewEntry - Failed to remove entry with table ID: " +
                              m_strTableId);
            return FALSE;
        }
        if (m_pProgram->AddEntry(m_pEntry)) {
            m_bEntryCommitted = TRUE;
            return TRUE;
        }
        vardo::LogFailure("CVARDOInputMainPropPage::SetNewEntry - Failed to add entry with table ID: " + m_strTableId);
        if (kept && m_pProgram->AddEntry(kept.get()))
            kept.release();
        delete m_pEntry;
        m_pEntry = nullptr;
        return FALSE;
    });
}

BOOL CVARDOInputMainPropPage::TestEntry() {
    return vardo::Guarded("CVARDOInputMainPropPage::TestEntry", FALSE, [&]() -> BOOL {
        if (m_pEntry == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::TestEntry - Invalid program entry");
            return FALSE;
        }
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::TestEntry - Invalid main view");
            return FALSE;
        }
        if (!m_pView->GetConnectedTroviBox()) {
            vardo::LogFailure("CVARDOInputMainPropPage::TestEntry - Failed to get connected device");
            return FALSE;
        }
        OnUpdateEditField();
        const EntryProtocolRow* row = FindProtocolRow(m_pEntry->GetTypeName());
        if (row == nullptr || row->test == EntryTest::None)
            return TRUE;
        if (row->gate != TestGate::Always) {
            const int check = TestEditorProperty();
            const bool passed = row->gate == TestGate::CheckIsOne ? check == 1 : check != 0;
            if (check == kNoEditorCheck || !passed)
                return TRUE;
        }
        OpenEntryTest(static_cast<int>(row->test));
        return TRUE;
    });
}

// The entry's fields as the test dialogs of the device's own inputs and outputs take them.
void CVARDOInputMainPropPage::OpenChannelTest(int mode, const CString& sourceId, int outputKind) {
    CVARDOChannelTestDlg test(this, mode);
    test.m_strCommandType = m_pEntry->GetTypeName();
    test.m_strAddress = m_pEntry->GetAddress();
    test.m_strTableId = m_pEntry->GetId();
    test.m_strName = m_pEntry->GetName();
    test.m_strUnit = m_pEntry->GetUnit();
    test.m_strSourceId = sourceId;
    test.m_nOutputKind = outputKind;
    test.DoModal();
}

void CVARDOInputMainPropPage::OpenEntryTest(int test) {
    switch (static_cast<EntryTest>(test)) {
    case EntryTest::ChannelRead:
        OpenChannelTest(CVARDOChannelTestDlg::kReadMode, CString(), 0);
        break;
    case EntryTest::ChannelAnalogOut: {
        const auto* analog = dynamic_cast<const CVARDOIO24AnalogInstruction*>(m_pEntry->GetInstruction());
        OpenChannelTest(CVARDOChannelTestDlg::kOutputMode, analog != nullptr ? analog->GetSignalId() : CString(),
                        analog != nullptr && analog->GetType().CompareNoCase(kVoltageOutput) != 0 ? 1 : 0);
        break;
    }
    case EntryTest::ChannelRelayOut: {
        const auto* relay = dynamic_cast<const CVARDOIO24RelayInstruction*>(m_pEntry->GetInstruction());
        OpenChannelTest(CVARDOChannelTestDlg::kOutputMode, relay != nullptr ? relay->GetLeadingAddress() : CString(),
                        0);
        break;
    }
    case EntryTest::Calculator: {
        CVARDOCalculatorTestDlg calculator(this);
        GiveEntry(calculator, m_pEntry);
        calculator.DoModal();
        break;
    }
    case EntryTest::MBus:
        OpenBusTest<CVARDOMBusTestDlg>(this, m_pEntry);
        break;
    case EntryTest::MBusApplication:
        OpenBusTest<CVARDOMBusApplicationTestDlg>(this, m_pEntry);
        break;
    case EntryTest::ModBus:
        OpenBusTest<CVARDOModBusTestDlg>(this, m_pEntry);
        break;
    case EntryTest::ModBusTCP:
        OpenBusTest<CVARDOModBusTCPTestDlg>(this, m_pEntry);
        break;
    case EntryTest::FieldBus:
        OpenBusTest<CVARDOFieldBusTestDlg>(this, m_pEntry);
        break;
    case EntryTest::LonBus:
        OpenBusTest<CVARDOLonBusTestDlg>(this, m_pEntry);
        break;
    case EntryTest::HeatCold:
        OpenBusTest<CVARDOHeatColdTestDlg>(this, m_pEntry);
        break;
    case EntryTest::IO24Counter:
        OpenBusTest<CVARDOIO24CounterTestDlg>(this, m_pEntry);
        break;
    case EntryTest::IO24State:
        OpenBusTest<CVARDOIO24StateTestDlg>(this, m_pEntry);
        break;
    case EntryTest::SBus:
        OpenBusTest<CVARDOSBusTestDlg>(this, m_pEntry);
        break;
    case EntryTest::CLBus:
        OpenBusTest<CVARDOCLBusTestDlg>(this, m_pEntry);
        break;
    case EntryTest::MsgOnCond: {
        CVARDOMsgOnCondTestDlg message(this);
        GiveEntry(message, m_pEntry);
        message.m_strAddress = m_pEntry->GetAddress();
        message.DoModal();
        break;
    }
    default:
        break;
    }
}

BOOL CVARDOInputMainPropPage::ReturnAllInstruction() {
    return vardo::Guarded("CVARDOInputMainPropPage::ReturnAllInstruction", FALSE, [&]() -> BOOL {
        if (m_pEntry != nullptr && !m_bEntryCommitted) {
            delete m_pEntry;
            m_pEntry = nullptr;
        }
        return TRUE;
    });
}

void CVARDOInputMainPropPage::OnDestroy() {
    vardo::Guarded("CVARDOInputMainPropPage::OnDestroy", [&] {
        m_typePicture.DeleteObject();
        if (RemoveAllInstruction()) {
            m_arrTypeNames.RemoveAll();
            m_arrTypeKeys.RemoveAll();
            m_arrUnits.RemoveAll();
            m_arrMinuteValues.RemoveAll();
            m_arrSecondValues.RemoveAll();
            m_arrMilliSecondValues.RemoveAll();
        } else {
            vardo::LogFailure("CVARDOInputMainPropPage::OnDestroy - Failed to remove all instruction");
        }
    });
    CVARDOBasePropPage::OnDestroy();
}

void CVARDOInputMainPropPage::OnOK() {
    ClosingHandler("CVARDOInputMainPropPage::OnOK", [this] { CVARDOBasePropPage::OnOK(); });
}

void CVARDOInputMainPropPage::OnCancel() {
    ClosingHandler("CVARDOInputMainPropPage::OnCancel", [this] { CVARDOBasePropPage::OnCancel(); });
}

void CVARDOInputMainPropPage::OnClose() {
    if (!zuk::Guarded("CVARDOInputMainPropPage::OnClose - Unknown exception caught", false, [&] {
            CVARDOBasePropPage::OnClose();
            return true;
        }))
        CVARDOBasePropPage::OnClose();
}
