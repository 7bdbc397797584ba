// The instruction editor embedded below the page's fields: which command type gets which editor,
// how it is made, bound to the entry, filled, read back, checked and removed.
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOCLBusConfigDlg.h"
#include "app/ui/dialogs/instructions/CVARDOCalcConfigDlg.h"
#include "app/ui/dialogs/instructions/CVARDOHCCounterDlg.h"
#include "app/ui/dialogs/instructions/CVARDOMessageOnCondDlg.h"
#include "app/ui/dialogs/instructions/CVARDOPeakOptimizationDlg.h"
#include "app/ui/dialogs/instructions/CVARDOSendDataDlg.h"
#include "app/ui/dialogs/instructions/CVARDOSystemMonitoringDlg.h"
#include "app/ui/dialogs/instructions/NYXDlgHxCalc.h"
#include "app/ui/dialogs/buses/CVARDOFieldDlg.h"
#include "app/ui/dialogs/buses/CVARDOWriteFieldDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24AnalogDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24CounterDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24RelayDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24StateDlg.h"
#include "app/ui/dialogs/buses/CVARDOLONBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOSBusConfigDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusSyncDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusTCPDlg.h"
#include "app/ui/dialogs/instructions/CVARDOMultiTimerDlg.h"
#include "app/ui/dialogs/instructions/CVARDOStatusDlg.h"
#include "app/ui/dialogs/instructions/CVARDOStatusIntegrateDlg.h"
#include "app/ui/dialogs/instructions/CVARDOSwitchDlg.h"
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"
#include "app/ui/dialogs/instructions/NYXCalcEXDlg.h"
#include "app/ui/dialogs/instructions/NYXPIDControllerDlg.h"
#include "app/ui/framework/LoggedSteps.h"

namespace {

using Page = CVARDOInputMainPropPage;

// The page's calls on the editor of one slot; the editors' own members are not virtual.
struct EditorSlotCalls {
    // Makes the editor and puts it into its slot without looking at what is there, so the slot
    // must be empty.
    void (*create)(Page& page);
    // Null while the slot is empty; SetEditor relies on this before it hands out the other calls.
    CDialog* (*window)(const Page& page);
    // FALSE only where the editor's refusal counts (a cancelled warning keeps the sheet open).
    BOOL (*read)(Page& page);
    // The editor's check; null for an editor without one.
    int (*test)(Page& page);
    // Must accept an empty slot, as RemoveAllInstruction calls it for editors that were never
    // made.
    void (*remove)(Page& page);
};

// `extra`: what the editor's constructor takes after the page (the heat/cold meter's variant).
template <class Editor, Editor* Page::*slot, int... extra> struct EditorSlot {
    // The slot is a template argument, so each editor and page member pair gets its own plain
    // functions that fit the table. Members of this template are compiled when used: an editor
    // without TestProperty works as long as its row does not refer to Test.
    static void Create(Page& page) {
        // The editor gets the page's own entry pointer, so both work on the same entry. It is set
        // before UpdateEditField, which fills the fields. With an extra value of 1 the constructor
        // call becomes Editor(&page, 1).
        page.*slot = new Editor(&page, extra...);
        (page.*slot)->m_pEntry = page.m_pEntry;
        (page.*slot)->UpdateEditField();
    }
    static CDialog* Window(const Page& page) { return page.*slot; }
    static BOOL Read(Page& page) {
        (page.*slot)->ReadEditField();
        // The editor's own answer is dropped here; ReadCounted is the variant that passes it on.
        return TRUE;
    }
    static BOOL ReadCounted(Page& page) { return (page.*slot)->ReadEditField() ? TRUE : FALSE; }
    static int Test(Page& page) { return (page.*slot)->TestProperty(); }
    // Off the frame first, so that nothing of it is painted over the next editor.
    static void Remove(Page& page) {
        Editor* editor = page.*slot;
        // The two heat/cold meter rows share one slot, so a full removal comes here twice for it;
        // the second call finds null and stops.
        if (editor == nullptr)
            return;
        if (editor->m_hWnd != nullptr) {
            editor->MoveWindow(CRect(0, 0, 0, 0), TRUE);
            // The window is destroyed while the editor object is still complete, before its
            // destructor runs. The page owns the object and deletes it next, so an editor class
            // must not delete itself when its window goes.
            editor->DestroyWindow();
        }
        delete editor;
        // SetEditor takes a null slot as "no editor"; a stale pointer would be used by the next
        // read or check.
        page.*slot = nullptr;
    }
};

// The initialisers follow the member order of EditorSlotCalls. Create and Remove have the same
// signature, so swapping them would still compile.
template <class Editor, Editor* Page::*slot, int... extra> constexpr EditorSlotCalls kChecked = {
    &EditorSlot<Editor, slot, extra...>::Create, &EditorSlot<Editor, slot, extra...>::Window,
    &EditorSlot<Editor, slot, extra...>::Read, &EditorSlot<Editor, slot, extra...>::Test,
    &EditorSlot<Editor, slot, extra...>::Remove};

// The null check makes TestEditorProperty answer kNoEditorCheck for these editors.
template <class Editor, Editor* Page::*slot, int... extra> constexpr EditorSlotCalls kUnchecked = {
    &EditorSlot<Editor, slot, extra...>::Create, &EditorSlot<Editor, slot, extra...>::Window,
    &EditorSlot<Editor, slot, extra...>::Read, nullptr, &EditorSlot<Editor, slot, extra...>::Remove};

// An editor with nothing to load or read: the frame alone.
template <class Editor, Editor* Page::*slot> struct FrameSlot {
    // UpdateEditField is left out, so the editor class need not have one.
    static void Create(Page& page) {
        page.*slot = new Editor(&page);
        (page.*slot)->m_pEntry = page.m_pEntry;
    }
    static BOOL Read(Page&) { return TRUE; }
};

// Window and Remove come from EditorSlot, as they need nothing of the editor beyond being a dialog
// with a window.
template <class Editor, Editor* Page::*slot> constexpr EditorSlotCalls kFrameOnly = {
    &FrameSlot<Editor, slot>::Create, &EditorSlot<Editor, slot>::Window, &FrameSlot<Editor, slot>::Read, nullptr,
    &EditorSlot<Editor, slot>::Remove};

// Checked, and its ReadEditField's refusal stops the sheet's OK.
template <class Editor, Editor* Page::*slot> constexpr EditorSlotCalls kCheckedRead = {
    &EditorSlot<Editor, slot>::Create, &EditorSlot<Editor, slot>::Window, &EditorSlot<Editor, slot>::ReadCounted,
    &EditorSlot<Editor, slot>::Test, &EditorSlot<Editor, slot>::Remove};

// One row ties a type name to its editor and to the value-change controls. The two are
// independent: DEF_READ_TEMP allows the value change but has no editor.
struct InputEditorRow {
    const char* typeName;
    // The value-change radio and its threshold edit.
    bool valueChange;
    // Null where the editor class is not part of the program yet: the type then has no editor.
    const EditorSlotCalls* calls;
};

// Command types and their editors, first equal row.
constexpr InputEditorRow kInputEditors[] = {
    {"DEF_READ_TEMP", true, nullptr},
    {"DEF_READ_AD", true, nullptr},
    {"DEF_READ_COUNTER", false, nullptr},
    {"DEF_READ_STATE", false, &kUnchecked<CVARDOStatusDlg, &Page::m_pStatusDlg>},
    {"DEF_READ_MBUS", false, &kUnchecked<CVARDOMBusDlg, &Page::m_pMBusDlg>},
    {"DEF_SBUS", true, &kChecked<CVARDOSBusConfigDlg, &Page::m_pSBusConfigDlg>},
    {"DEF_PID_CONTROL", false, &kChecked<NYXPIDControllerDlg, &Page::m_pPIDControllerDlg>},
    {"DEF_CLBUS", false, &kChecked<CVARDOCLBusConfigDlg, &Page::m_pCLBusConfigDlg>},
    {"DEF_MBUS_SYNC", false, &kChecked<CVARDOMBusSyncDlg, &Page::m_pMBusSyncDlg>},
    {"DEF_READ_MODBUS", false, &kCheckedRead<CVARDOModBusDlg, &Page::m_pModBusDlg>},
    {"DEF_MODBUSTCP", false, &kCheckedRead<CVARDOModBusTCPDlg, &Page::m_pModBusTCPDlg>},
    {"DEF_READ_FIELD", false, &kChecked<CVARDOFieldDlg, &Page::m_pFieldDlg>},
    {"DEF_WRITE_FIELD", false, &kChecked<CVARDOWriteFieldDlg, &Page::m_pWriteFieldDlg>},
    {"DEF_LONBUS", true, &kChecked<CVARDOLONBusDlg, &Page::m_pLONBusDlg>},
    {"DEF_HX_CALC", true, &kChecked<NYXDlgHxCalc, &Page::m_pHxCalcDlg>},
    {"DEF_CALCULATOR", true, &kChecked<CVARDOCalcConfigDlg, &Page::m_pCalcConfigDlg>},
    {"DEF_CALCULATOR_EXT", true, &kChecked<NYXCalcEXDlg, &Page::m_pCalcEXDlg>},
    {"DEF_TIMER", false, &kChecked<CVARDOTimerDlg, &Page::m_pTimerDlg>},
    {"DEF_SWITCH", false, &kUnchecked<CVARDOSwitchDlg, &Page::m_pSwitchDlg>},
    {"DEF_HEATCOLDMETER", false, &kUnchecked<CVARDOHCCounterDlg, &Page::m_pHCCounterDlg, 0>},
    {"DEF_HEATCOLDMETER_X", false, &kUnchecked<CVARDOHCCounterDlg, &Page::m_pHCCounterDlg, 1>},
    {"DEF_STATEINTEGRATOR", false, &kUnchecked<CVARDOStatusIntegrateDlg, &Page::m_pStatusIntegrateDlg>},
    {"DEF_PEAKLOADOPTIMIZER", false, &kUnchecked<CVARDOPeakOptimizationDlg, &Page::m_pPeakOptimizationDlg>},
    {"DEF_MULTIFUNCTIONTIMER", false, &kUnchecked<CVARDOMultiTimerDlg, &Page::m_pMultiTimerDlg>},
    {"DEF_MESSAGEONWORKING", false, &kUnchecked<CVARDOSystemMonitoringDlg, &Page::m_pSystemMonitoringDlg>},
    {"DEF_MESSAGEONDATA", false, &kUnchecked<CVARDOSendDataDlg, &Page::m_pSendDataDlg>},
    {"DEF_MESSAGEONCOND", false, &kChecked<CVARDOMessageOnCondDlg, &Page::m_pMessageOnCondDlg>},
    {"DEF_VE24ANALOG", false, &kUnchecked<CVARDOIO24AnalogDlg, &Page::m_pIO24AnalogDlg>},
    {"DEF_VE24COUNTER", false, &kUnchecked<CVARDOIO24CounterDlg, &Page::m_pIO24CounterDlg>},
    {"DEF_VE24SWITCH", false, &kUnchecked<CVARDOIO24RelayDlg, &Page::m_pIO24RelayDlg>},
    {"DEF_VE24STATE", false, &kFrameOnly<CVARDOIO24StateDlg, &Page::m_pIO24StateDlg>},
};

// Case does not matter in the comparison. Null means a type not listed, which callers treat as a
// normal case; a returned row points into the constant table and stays valid.
const InputEditorRow* FindEditorRow(const CString& typeName) {
    for (const InputEditorRow& row : kInputEditors)
        if (typeName.CompareNoCase(row.typeName) == 0)
            return &row;
    return nullptr;
}

// The calls of the current type's editor when its slot is set.
const EditorSlotCalls* SetEditor(const Page& page) {
    const InputEditorRow* row = FindEditorRow(page.m_strTypeName);
    // The slot is tested as well as the row, because the type name may name an editor that has not
    // been created. Callers can then use the result without a null test of the slot.
    if (row == nullptr || row->calls == nullptr || row->calls->window(page) == nullptr)
        return nullptr;
    return row->calls;
}

} // namespace

BOOL CVARDOInputMainPropPage::CreateInstruction() {
    return vardo::Guarded("CVARDOInputMainPropPage::CreateInstruction", FALSE, [&]() -> BOOL {
        if (m_pEntry == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::CreateInstruction - Invalid working table entry");
            return FALSE;
        }
        // Old editors go before the new one is made, since create overwrites the slot and the
        // former editor would be lost with its window still on the page. If removal fails, nothing
        // new is made.
        if (!vardo::CheckedStep(RemoveAllInstruction(), "CVARDOInputMainPropPage::CreateInstruction",
                                "Failed to remove all instruction"))
            return FALSE;
        const InputEditorRow* row = FindEditorRow(m_strTypeName);
        // A type without a row is no failure; the value-change controls then stay as they were.
        if (row == nullptr)
            return TRUE;
        // This also runs for rows without an editor, so DEF_READ_AD enables radio and threshold
        // edit and the method still returns TRUE.
        EnableControls({IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE, IDC_VARDO_INPUT_VALUE_CHANGE}, row->valueChange);
        if (row->calls != nullptr)
            row->calls->create(*this);
        return TRUE;
    });
}

// The page keeps ownership, and the pointer is invalid after the next RemoveAllInstruction or
// CreateInstruction.
CDialog* CVARDOInputMainPropPage::GetEditorWindow() const {
    const EditorSlotCalls* calls = SetEditor(*this);
    return calls != nullptr ? calls->window(*this) : nullptr;
}

void CVARDOInputMainPropPage::MoveEditorOntoFrame() {
    // Without an editor nothing is moved. SWP_NOZORDER makes the null window argument irrelevant,
    // and SWP_SHOWWINDOW shows the editor in the same call that places it.
    if (CDialog* editor = GetEditorWindow())
        editor->SetWindowPos(nullptr, m_rectEditorFrame.left, m_rectEditorFrame.top, m_rectEditorFrame.Width(),
                             m_rectEditorFrame.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
}

BOOL CVARDOInputMainPropPage::ReadEditorFields() {
    const EditorSlotCalls* calls = SetEditor(*this);
    // No editor counts as read, so such types do not hold up the sheet. FALSE from the editor
    // itself can come from the two kCheckedRead rows, DEF_READ_MODBUS and DEF_MODBUSTCP.
    return calls != nullptr ? calls->read(*this) : TRUE;
}

int CVARDOInputMainPropPage::TestEditorProperty() {
    const EditorSlotCalls* calls = SetEditor(*this);
    // kNoEditorCheck covers both cases, no editor at all and an editor without a check; the caller
    // cannot tell them apart.
    return calls != nullptr && calls->test != nullptr ? calls->test(*this) : kNoEditorCheck;
}

BOOL CVARDOInputMainPropPage::RemoveAllInstruction() {
    return vardo::Guarded("CVARDOInputMainPropPage::RemoveAllInstruction", FALSE, [&]() -> BOOL {
        // All rows are visited, not just that of the current type, because m_strTypeName may have
        // changed since the editor was made.
        for (const InputEditorRow& row : kInputEditors)
            if (row.calls != nullptr)
                row.calls->remove(*this);
        return TRUE;
    });
}

// A peak-load consumer's priorities are the measuring cycles in one storage cycle (15 min of
// 180 s, 60 min of 300 s), and its power is counted in the unit of that pair.
void CVARDOInputMainPropPage::ScalePeakLoadEditor(BOOL hourly) {
    // The slot is empty while another type is shown, and there is then nothing to scale.
    if (m_pPeakOptimizationDlg == nullptr)
        return;
    // 60 minutes are 3600 seconds, divided by 300 gives 12 priorities; 15 minutes are 900 seconds,
    // divided by 180 gives 5. These counts have to change together with the cycle pairs in
    // SetPeakLoadCycles.
    m_pPeakOptimizationDlg->SetPriorityCount(hourly ? 12 : 5);
    m_pPeakOptimizationDlg->SetPowerUnit(hourly ? "m^3/h" : "kW");
}
