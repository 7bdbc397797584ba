/*
 * Shows the general fields of one program entry and embeds below them the instruction editor of
 * the entry's command type. OnInitDialog picks the editor by type name from a table of factories,
 * each wrapping a dialog class behind the same small interface. Leaving the page reads and checks
 * the editor; OK then copies the edited entry over the stored one with the same unique ID. The
 * editor holds a raw pointer to the caller's entry, so that entry must outlive it.
 */
#include "app/ui/pages/CVARDOInputMainPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/dialogs/CVARDOCalcConfigDlg.h"
#include "app/ui/dialogs/CVARDOCommandReferencesDlg.h"
#include "app/ui/dialogs/CVARDOHCCounterDlg.h"
#include "app/ui/dialogs/CVARDOMultiTimerDlg.h"
#include "app/ui/dialogs/CVARDOStatusDlg.h"
#include "app/ui/dialogs/CVARDOStatusIntegrateDlg.h"
#include "app/ui/dialogs/CVARDOSwitchDlg.h"
#include "app/ui/dialogs/CVARDOTimerDlg.h"
#include "app/ui/dialogs/NYXCalcEXDlg.h"
#include "app/ui/dialogs/NYXDlgHxCalc.h"
#include "app/ui/dialogs/CVARDOMessageOnCondDlg.h"
#include "app/ui/dialogs/CVARDOPeakOptimizationDlg.h"
#include "app/ui/dialogs/CVARDOSendDataDlg.h"
#include "app/ui/dialogs/CVARDOSystemMonitoringDlg.h"
#include "app/ui/dialogs/NYXPIDControllerDlg.h"

namespace {

// The editor area below the page's fields, in dialog units.
constexpr RECT kInputPageEditorArea = {4, 126, 229, 228};

// Adapts a dialog class to the page's editor interface without a common base for these calls: a
// dialog with m_pEntry, UpdateEditField and ReadEditField fits. The dialog is a member and lives
// as long as the wrapper.
template <class Dialog> class InputPageEditor : public CVARDOInputMainPropPage::Editor {
public:
    template <class... Extra> explicit InputPageEditor(CWnd* page, Extra... extra) : m_dialog(page, extra...) {}
    CDialog& Window() override { return m_dialog; }
    void Update(CVARDOWorkTableEntry* entry) override {
        m_dialog.m_pEntry = entry;
        m_dialog.UpdateEditField();
    }
    void Read() override { m_dialog.ReadEditField(); }
    BOOL Test() override {
        // Decided at compile time: a dialog without an accessible TestProperty still compiles and
        // passes as valid, so renaming that method silently drops the check instead of breaking
        // the build.
        if constexpr (requires(Dialog & dialog) { dialog.TestProperty(); })
            return m_dialog.TestProperty() ? TRUE : FALSE;
        return TRUE;
    }

private:
    Dialog m_dialog;
};

template <class Dialog> std::unique_ptr<CVARDOInputMainPropPage::Editor> MakeInputPageEditor(CWnd* page) {
    return std::make_unique<InputPageEditor<Dialog>>(page);
}

// The heat/cold meter editor of the plain type (0) or of the one with a virtual counter (1).
template <int Variant> std::unique_ptr<CVARDOInputMainPropPage::Editor> MakeHeatColdMeterEditor(CWnd* page) {
    return std::make_unique<InputPageEditor<CVARDOHCCounterDlg>>(page, Variant);
}

// Plain function pointers let the table be constexpr; a type that needs extra constructor
// arguments gets a factory of its own, as the heat/cold meter does.
struct InputPageEditorKind {
    const char* typeName;
    std::unique_ptr<CVARDOInputMainPropPage::Editor> (*make)(CWnd* page);
};

constexpr UINT kNoReferencesText = 36140;
constexpr UINT kFinishText = 33561; // "Beenden"

// The command types whose entries have an editor of their own.
constexpr InputPageEditorKind kInputPageEditors[] = {
    {"DEF_READ_STATE", &MakeInputPageEditor<CVARDOStatusDlg>},
    {"DEF_STATEINTEGRATOR", &MakeInputPageEditor<CVARDOStatusIntegrateDlg>},
    {"DEF_CALCULATOR_EXT", &MakeInputPageEditor<NYXCalcEXDlg>},
    {"DEF_SWITCH", &MakeInputPageEditor<CVARDOSwitchDlg>},
    {"DEF_MULTIFUNCTIONTIMER", &MakeInputPageEditor<CVARDOMultiTimerDlg>},
    {"DEF_CALCULATOR", &MakeInputPageEditor<CVARDOCalcConfigDlg>},
    {"DEF_TIMER", &MakeInputPageEditor<CVARDOTimerDlg>},
    {"DEF_PID_CONTROL", &MakeInputPageEditor<NYXPIDControllerDlg>},
    {"DEF_HX_CALC", &MakeInputPageEditor<NYXDlgHxCalc>},
    {"DEF_MESSAGEONDATA", &MakeInputPageEditor<CVARDOSendDataDlg>},
    {"DEF_MESSAGEONWORKING", &MakeInputPageEditor<CVARDOSystemMonitoringDlg>},
    {"DEF_MESSAGEONCOND", &MakeInputPageEditor<CVARDOMessageOnCondDlg>},
    {"DEF_PEAKLOADOPTIMIZER", &MakeInputPageEditor<CVARDOPeakOptimizationDlg>},
    {"DEF_HEATCOLDMETER", &MakeHeatColdMeterEditor<0>},
    {"DEF_HEATCOLDMETER_X", &MakeHeatColdMeterEditor<1>},
};

} // namespace

CVARDOInputMainPropPage::CVARDOInputMainPropPage(BOOL bHelp)
    : CVARDOBasePropPage(IDD_VARDO_INPUT_MAIN_PAGE), m_bHelp(bHelp) {}

CVARDOInputMainPropPage::~CVARDOInputMainPropPage() = default;

void CVARDOInputMainPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_INPUT_TYPE_NAME, m_strTypeName);
    DDX_Text(pDX, IDC_VARDO_INPUT_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_INPUT_UNIT, m_strUnit);
    DDX_Text(pDX, IDC_VARDO_INPUT_ADDRESS, m_strAddress);
    DDX_Check(pDX, IDC_VARDO_INPUT_ACTIVE, m_bActive);
    DDX_Check(pDX, IDC_VARDO_INPUT_FLASH, m_bFlash);
    DDX_Check(pDX, IDC_VARDO_INPUT_REFERENCED, m_bReferenced);
}

BEGIN_MESSAGE_MAP(CVARDOInputMainPropPage, CVARDOBasePropPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CVARDOInputMainPropPage::OnInitDialog() {
    // The base call comes first because CreateEditor needs the page's window, both as the editor's
    // parent and for MapDialogRect.
    const BOOL result = CVARDOBasePropPage::OnInitDialog();
    vardo::Guarded("CVARDOInputMainPropPage::OnInitDialog", [&] { CreateEditor(m_strTypeName); });
    return result;
}

void CVARDOInputMainPropPage::CreateEditor(const CString& typeName) {
    // The old editor goes even when no row matches, so a type without an editor leaves the area
    // empty.
    RemoveEditor();
    for (const InputPageEditorKind& kind : kInputPageEditors) {
        // Whole names are compared, ignoring case: "def_timer" finds DEF_TIMER, while
        // DEF_CALCULATOR doesn't match DEF_CALCULATOR_EXT, so the order of the rows doesn't
        // matter.
        if (typeName.CompareNoCase(kind.typeName) != 0)
            continue;
        m_editor = kind.make(this);
        CRect area(kInputPageEditorArea);
        // Turns dialog units into pixels for the page's font; in dialog units the area is 229 - 4
        // = 225 wide and 228 - 126 = 102 high.
        MapDialogRect(&area);
        m_editor->Window().SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                                        SWP_NOZORDER | SWP_SHOWWINDOW);
        m_editor->Update(m_pEntry);
        ScalePeakLoadEditor();
        return;
    }
}

// A peak-load consumer's priorities are the measuring cycles in one storage cycle (15 min of
// 180 s, 60 min of 300 s), and its power is counted in the unit of that pair.
void CVARDOInputMainPropPage::ScalePeakLoadEditor() {
    auto* peak = dynamic_cast<CVARDOPeakOptimizationDlg*>(&m_editor->Window());
    if (peak == nullptr)
        return;
    // A cycle of "60" gives 3600 s / 300 s = 12 priorities; any other text, or a missing entry,
    // gives 900 s / 180 s = 5.
    const bool hourly = m_pEntry != nullptr && m_pEntry->GetCycle() == "60";
    peak->SetPriorityCount(hourly ? 12 : 5);
    peak->SetUnitText(hourly ? "m^3/h" : "kW");
}

void CVARDOInputMainPropPage::RemoveEditor() {
    if (!m_editor)
        return;
    CDialog& window = m_editor->Window();
    if (window.m_hWnd != nullptr) {
        window.MoveWindow(CRect(0, 0, 0, 0));
        // The window is destroyed while the dialog object is still whole, so its own message
        // handlers can run; in the destructor the derived part would already be gone.
        window.DestroyWindow();
    }
    m_editor.reset();
}

BOOL CVARDOInputMainPropPage::OnKillActive() {
    return vardo::Guarded("CVARDOInputMainPropPage::OnKillActive", FALSE, [&]() -> BOOL {
        if (m_editor) {
            // Read comes before Test so that the check sees what the user has just typed. A failed
            // check returns before the base call and keeps the page active.
            m_editor->Read();
            if (!m_editor->Test())
                return FALSE;
        }
        return CVARDOBasePropPage::OnKillActive();
    });
}

void CVARDOInputMainPropPage::OnOK() {
    // The sheet asks the active page through OnKillActive before it applies, so the editor has
    // been read by now. The base call runs whether or not an entry was stored.
    vardo::Guarded("CVARDOInputMainPropPage::OnOK", [&] { StoreEntry(); });
    CVARDOBasePropPage::OnOK();
}

// The caller owns the copy it handed over; the program's entry with the same unique ID takes its
// values, and stays the object that the view and the boxes hold.
void CVARDOInputMainPropPage::StoreEntry() {
    if (m_pPrograms == nullptr || m_pEntry == nullptr)
        return;
    // The lookup goes by unique ID, not by m_strTableId; when the collection has no such entry,
    // that is logged and none is added.
    CVARDOWorkTableEntry* stored = m_pPrograms->getEntryWithId(m_pEntry->GetUniqueId());
    if (stored == nullptr) {
        vardo::LogFailure("CVARDOInputMainPropPage::OnOK - Failed to get entry with unique ID: " +
                          m_pEntry->GetUniqueId());
        return;
    }
    stored->CopyFrom(*m_pEntry);
}

void CVARDOInputMainPropPage::OnDestroy() {
    // WM_DESTROY reaches a parent before its children are destroyed, so the editor's window still
    // exists here and can be taken down in order.
    RemoveEditor();
    CVARDOBasePropPage::OnDestroy();
}

void CVARDOInputMainPropPage::SetAddress(const CString& address) {
    m_strAddress = address;
    // Before the page has a window only the member is set; the first data exchange then puts it
    // into the field.
    if (m_hWnd != nullptr)
        SetDlgItemText(IDC_VARDO_INPUT_ADDRESS, address);
    SetAddressInfoText();
}

void CVARDOInputMainPropPage::SetUnit(const CString& unit) {
    m_strUnit = unit;
    if (m_hWnd != nullptr)
        SetDlgItemText(IDC_VARDO_INPUT_UNIT, unit);
}

// The address information line is the element page's own work; until it stands there is no
// text to rebuild.
void CVARDOInputMainPropPage::SetAddressInfoText() {}

void CVARDOInputMainPropPage::UpdateAddressInfoText() {}

void CVARDOInputMainPropPage::OnButtonSearchReferences() {
    vardo::Guarded("CVARDOInputMainPropPage::OnButtonSearchReferences", [&] {
        // Built before the search because its map receives the result; when the map stays empty, a
        // message dialog with OK alone is shown instead.
        CVARDOCommandReferencesDlg references(this);
        if (m_pPrograms == nullptr ||
            !m_pPrograms->GetAllReferencedCommandsForEntryWithId(m_strTableId, &references.m_mapReferencedCommands)) {
            vardo::LogFailure(
                "CVARDOInputMainPropPage::OnButtonSearchReferences - Failed to get all references for entry with ID: " +
                m_strTableId);
            return;
        }
        if (references.m_mapReferencedCommands.GetCount() == 0) {
            CVARDOMessageDlg message(this);
            message.m_strText = vardo::LoadText(kNoReferencesText);
            message.m_strOkText = vardo::LoadText(kFinishText);
            message.m_bShowCancel = FALSE;
            message.DoModal();
            return;
        }
        references.DoModal();
    });
}
