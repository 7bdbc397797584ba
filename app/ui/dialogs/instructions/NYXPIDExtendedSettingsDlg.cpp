/*
 * Moves PID settings between an instruction, the dialog's members and its controls, driven by
 * three tables that pair a control with a getter and a setter. LoadValues fills members and
 * controls from the private clone, and UpdateData(FALSE) must follow it to show the members in the
 * edits. On the way back UpdateData(TRUE) has to succeed before WriteValues stores members and
 * control states in an instruction. The template handlers share m_templates: applying one changes
 * the clone at once, while saving one builds a scratch clone and writes the whole list to disk.
 */
#include "app/ui/dialogs/instructions/NYXPIDExtendedSettingsDlg.h"
#include "app/ui/framework/CVARDOFileFault.h"
#include "win/WinBase.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/MessageBox.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/NYXPIDInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"
#include "app/ui/dialogs/instructions/NYX_NEW_PID_Template.h"
#include "win/KnownFolders.h"
#include "zukcommon/CFileUtility.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Dlg = NYXPIDExtendedSettingsDlg;
using Pid = NYXPIDInstruction;

// The edits of real values with their fields; `ranged` ones are checked on reading.
struct PidRealField {
    // The edit control that DoDataExchange binds to the member.
    int control;
    // The dialog member that holds the value between control and instruction; LoadValues fills it
    // and WriteValues reads it.
    double Dlg::*member;
    double (Pid::*get)() const;
    void (Pid::*set)(double);
    // When false, minimum and maximum are ignored, so the 0, 0 in such rows is a filler and not a
    // range.
    bool ranged;
    double minimum;
    double maximum;
};
// A new real setting needs its member in the class and one row here; exchange, loading and writing
// then pick it up from the loops. A row with the wrong getter or setter compiles as well, since
// the signatures are alike.
constexpr PidRealField kPidRealFields[] = {
    {IDC_NYX_PIDX_MAX_DEVIATION, &Dlg::m_dMaxDeviation, &Pid::GetMaxMinOffsetUntilSecurity,
     &Pid::SetMaxMinOffsetUntilSecurity, false, 0, 0},
    {IDC_NYX_PIDX_TOTAL_FACTOR, &Dlg::m_dTotalFactor, &Pid::GetTotalFactor, &Pid::SetTotalFactor, false, 0, 0},
    {IDC_NYX_PIDX_P_FACTOR, &Dlg::m_dPFactor, &Pid::GetPFactor, &Pid::SetPFactor, false, 0, 0},
    {IDC_NYX_PIDX_I_FACTOR, &Dlg::m_dIFactor, &Pid::GetIFactor, &Pid::SetIFactor, false, 0, 0},
    {IDC_NYX_PIDX_D_FACTOR, &Dlg::m_dDFactor, &Pid::GetDFactor, &Pid::SetDFactor, false, 0, 0},
    {IDC_NYX_PIDX_OFF_POS, &Dlg::m_dOffPos, &Pid::GetOffPos, &Pid::SetOffPos, false, 0, 0},
    {IDC_NYX_PIDX_HYSTERESIS, &Dlg::m_dHysteresis, &Pid::GetHysteresis, &Pid::SetHysteresis, false, 0, 0},
    {IDC_NYX_PIDX_OVERRUN_POS, &Dlg::m_dOverrunPos, &Pid::GetOverrunPos, &Pid::SetOverrunPos, true, 0, 600},
    {IDC_NYX_PIDX_OFF_AND_IDLE_POS, &Dlg::m_dOffAndIdlePos, &Pid::GetOffAndIdlePos, &Pid::SetOffAndIdlePos, false, 0,
     0},
    {IDC_NYX_PIDX_SET_POINT_CHANGE, &Dlg::m_dSetPointChange, &Pid::GetSetPointChange, &Pid::SetSetPointChange, true, 0,
     100},
};

// The edits of whole numbers, each with its range.
struct PidIntField {
    // Unlike the real fields, a row here has no switch for the check: DoDataExchange tests its
    // range in each exchange.
    int control;
    int Dlg::*member;
    int (Pid::*get)() const;
    void (Pid::*set)(int);
    int minimum;
    int maximum;
};
// Both limits are accepted values: a start delay of 254 passes and 255 is refused. Where an edit
// holds an ID, the range is 0 to 65535, which is what 16 unsigned bits can hold.
constexpr PidIntField kPidIntFields[] = {
    {IDC_NYX_PIDX_START_ON_DELAY, &Dlg::m_nStartOnDelay, &Pid::GetStartOnDelay, &Pid::SetStartOnDelay, 0, 254},
    {IDC_NYX_PIDX_START_OFF_DELAY, &Dlg::m_nStartOffDelay, &Pid::GetStartOffDelay, &Pid::SetStartOffDelay, 0, 254},
    {IDC_NYX_PIDX_POSITION_FEEDBACK, &Dlg::m_nPositionFeedbackId, &Pid::GetPositionFeedbackId,
     &Pid::SetPositionFeedbackId, 0, 65535},
    {IDC_NYX_PIDX_OPEN_SWITCH, &Dlg::m_nOpenSwitchFeedbackId, &Pid::GetOpenSwitchFeedbackId,
     &Pid::SetOpenSwitchFeedbackId, 0, 65535},
    {IDC_NYX_PIDX_CLOSE_SWITCH, &Dlg::m_nCloseSwitchFeedbackId, &Pid::GetCloseSwitchFeedbackId,
     &Pid::SetCloseSwitchFeedbackId, 0, 65535},
    {IDC_NYX_PIDX_ANTI_RUST_PROTECTION, &Dlg::m_nAntiRustProtection, &Pid::GetAntiRustProtection,
     &Pid::SetAntiRustProtection, 0, 14},
    {IDC_NYX_PIDX_ANTI_RUST_RUN_TIME, &Dlg::m_nAntiRustRunTime, &Pid::GetAntiRustRunTime, &Pid::SetAntiRustRunTime, 0,
     1270},
    {IDC_NYX_PIDX_TRANSFER_FUNCTION, &Dlg::m_nTransferFunctionId, &Pid::GetTransferFunctionId,
     &Pid::SetTransferFunctionId, 0, 65535},
};

// The check boxes and the flags they hold. In "Unterschreitung Minimum" the box labelled
// "Max. Ventilposition" holds the ...TOMIN flag and "Min. Ventilposition" the ...TOMAX flag, the
// other way round from "Überschreitung Maximum": stored files and the device know the flags by
// these names, so the binding stays as it has always been.
struct PidCheck {
    // The check boxes have no dialog member: LoadValues sets the control itself and WriteValues
    // reads it back, so UpdateData does not touch them.
    int control;
    bool (Pid::*get)() const;
    void (Pid::*set)(bool);
};
constexpr PidCheck kPidChecks[] = {
    {IDC_NYX_PIDX_MAX_CHECK, &Pid::IsMaxSecurityCheckOn, &Pid::SetMaxSecurityCheckOn},
    {IDC_NYX_PIDX_MAX_ANCILLARY_OFF, &Pid::IsMaxSecurityAncillaryOff, &Pid::SetMaxSecurityAncillaryOff},
    {IDC_NYX_PIDX_MAX_MIN_POS, &Pid::IsMaxSecuritySetPointToMin, &Pid::SetMaxSecuritySetPointToMin},
    {IDC_NYX_PIDX_MAX_MAX_POS, &Pid::IsMaxSecuritySetPointToMax, &Pid::SetMaxSecuritySetPointToMax},
    {IDC_NYX_PIDX_MIN_CHECK, &Pid::IsMinSecurityCheckOn, &Pid::SetMinSecurityCheckOn},
    {IDC_NYX_PIDX_MIN_ANCILLARY_OFF, &Pid::IsMinSecurityAncillaryOff, &Pid::SetMinSecurityAncillaryOff},
    {IDC_NYX_PIDX_MIN_MAX_POS, &Pid::IsMinSecuritySetPointToMin, &Pid::SetMinSecuritySetPointToMin},
    {IDC_NYX_PIDX_MIN_MIN_POS, &Pid::IsMinSecuritySetPointToMax, &Pid::SetMinSecuritySetPointToMax},
    {IDC_NYX_PIDX_DRIVE_TO_OFF, &Pid::IsDriveToOffAndIdlePos, &Pid::SetDriveToOffAndIdlePos},
    {IDC_NYX_PIDX_DEBUG, &Pid::IsDebug, &Pid::SetDebug},
};

// A monitoring group: while its check is off nothing else in it applies, and of its two valve
// positions at most one can be chosen.
struct PidMonitoringGroup {
    // The box that switches the group; ApplyEnabling greys the other three while it is not ticked.
    int check;
    int ancillaryOff;
    // These two name the boxes by their labels, not by the flags behind them, because the mutual
    // exclusion concerns what the user sees.
    int minPos;
    int maxPos;
};
// Both rows follow the labels, so the crossed flag binding of the second group in kPidChecks has
// no effect on the enabling.
constexpr PidMonitoringGroup kPidMonitoringGroups[] = {
    {IDC_NYX_PIDX_MAX_CHECK, IDC_NYX_PIDX_MAX_ANCILLARY_OFF, IDC_NYX_PIDX_MAX_MIN_POS, IDC_NYX_PIDX_MAX_MAX_POS},
    {IDC_NYX_PIDX_MIN_CHECK, IDC_NYX_PIDX_MIN_ANCILLARY_OFF, IDC_NYX_PIDX_MIN_MIN_POS, IDC_NYX_PIDX_MIN_MAX_POS},
};

// The anti-seize types: code and text ("Aus", "nur Hilfsaggregat bewegen", "nur Regelventil
// bewegen", "Ventil und Hilfsaggregat bewegen").
constexpr UINT kPidAntiRustTexts[] = {IDS_VARDO_PID_ANTI_RUST_OFF, IDS_VARDO_PID_ANTI_RUST_AUXILIARY,
                                      IDS_VARDO_PID_ANTI_RUST_VALVE, IDS_VARDO_PID_ANTI_RUST_BOTH};
// The look-back list's first entry stands for 2 cycles, its last for 11.
constexpr int kPidLookbackFirst = 2;
// With the first entry at 2 this makes ten entries, indexes 0 to 9. The range has to match the
// entries of the list control, which this code selects from but does not fill.
constexpr int kPidLookbackLast = 11;
constexpr const char kPidTemplatesFile[] = "PID_Templates.xml";

// Builds the folder from the user's data path and the program's file name, cutting the extension's
// length off the end of that name. The result ends in a slash, so a file name can be appended
// directly. An empty result means that no data folder is known, and GetTemplatesWritePath then
// falls back to the program's folder.
CString PidUserTemplatesFolder() {
    const std::string data = win::KnownFolderPath(win::KnownFolder::Data);
    if (data.empty())
        return CString();
    const CVARDOFileSpec program(CVARDOFileSpec::FS_MODULE_FILE);
    const CString name = program.FileName();
    return CString(data.c_str()) + "/" + name.Left(name.GetLength() - program.Extension().GetLength()) + "/";
}

// The file name is appended without a separator, so this relies on the module folder's text ending
// in one.
CString PidProgramTemplatesPath() {
    return CVARDOFileSpec(CVARDOFileSpec::FS_MODULE_FOLDER).GetFullSpec() + kPidTemplatesFile;
}

} // namespace

// Controls whose state affects the enabling of others go straight to ApplyEnabling, which works
// out the whole state anew, so it need not know which one was clicked.
BEGIN_MESSAGE_MAP(NYXPIDExtendedSettingsDlg, CDialog)
ON_BN_CLICKED(IDC_NYX_PIDX_MAX_CHECK, ApplyEnabling)
ON_BN_CLICKED(IDC_NYX_PIDX_MAX_MIN_POS, ApplyEnabling)
ON_BN_CLICKED(IDC_NYX_PIDX_MAX_MAX_POS, ApplyEnabling)
ON_BN_CLICKED(IDC_NYX_PIDX_MIN_CHECK, ApplyEnabling)
ON_BN_CLICKED(IDC_NYX_PIDX_MIN_MIN_POS, ApplyEnabling)
ON_BN_CLICKED(IDC_NYX_PIDX_MIN_MAX_POS, ApplyEnabling)
ON_BN_CLICKED(IDC_NYX_PIDX_DRIVE_TO_OFF, ApplyEnabling)
ON_CBN_SELENDOK(IDC_NYX_PIDX_ANTI_RUST_TYPE, ApplyEnabling)
ON_BN_CLICKED(IDC_NYX_PIDX_POSITION_FEEDBACK_CHOOSE, OnChoosePositionFeedback)
ON_BN_CLICKED(IDC_NYX_PIDX_OPEN_SWITCH_CHOOSE, OnChooseOpenSwitch)
ON_BN_CLICKED(IDC_NYX_PIDX_CLOSE_SWITCH_CHOOSE, OnChooseCloseSwitch)
ON_BN_CLICKED(IDC_NYX_PIDX_TRANSFER_FUNCTION_CHOOSE, OnChooseTransferFunction)
ON_CBN_SELCHANGE(IDC_NYX_PIDX_TEMPLATES, OnTemplateChanged)
ON_BN_CLICKED(IDC_NYX_PIDX_APPLY_TEMPLATE, OnApplyTemplate)
ON_BN_CLICKED(IDC_NYX_PIDX_NEW_TEMPLATE, OnNewTemplate)
END_MESSAGE_MAP()

NYXPIDExtendedSettingsDlg::NYXPIDExtendedSettingsDlg(const NYXPIDInstruction& instruction, CWnd* pParent)
    : CDialog(IDD, pParent), m_pCopy(dynamic_cast<NYXPIDInstruction*>(instruction.Clone())) {}

// Defined here because the header only declares NYXPIDInstruction, and the unique_ptr needs the
// complete type to delete it.
NYXPIDExtendedSettingsDlg::~NYXPIDExtendedSettingsDlg() = default;

// Depends on the data folder being known, not on the file existing; SaveTemplates creates the
// folder when needed.
CString NYXPIDExtendedSettingsDlg::GetTemplatesWritePath() {
    const CString folder = PidUserTemplatesFolder();
    return folder.IsEmpty() ? PidProgramTemplatesPath() : folder + kPidTemplatesFile;
}

// Until the user's file exists, the list comes from the file beside the program. After the first
// save the user's file takes over. When no data folder is known, both branches give the same path.
CString NYXPIDExtendedSettingsDlg::GetTemplatesReadPath() {
    const CString user = GetTemplatesWritePath();
    return zuk::CFileUtility::existFile(user.GetString()) ? user : PidProgramTemplatesPath();
}

// Runs in both directions: UpdateData(TRUE) reads the edits into the members, UpdateData(FALSE)
// shows the members. A value that fails to parse or lies out of range ends the exchange and makes
// UpdateData return FALSE. Fields earlier in the tables have then already taken their new values,
// so callers must stop there and not use the members.
void NYXPIDExtendedSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (const PidRealField& field : kPidRealFields) {
        // The range check has to come directly after the exchange of the same control, because a
        // failed check puts the focus back on the control exchanged last.
        DDX_Text(pDX, field.control, this->*field.member);
        if (field.ranged)
            DDV_MinMaxDouble(pDX, this->*field.member, field.minimum, field.maximum);
    }
    for (const PidIntField& field : kPidIntFields) {
        DDX_Text(pDX, field.control, this->*field.member);
        DDV_MinMaxInt(pDX, this->*field.member, field.minimum, field.maximum);
    }
}

// Order matters: the base class sets up the dialog first, then the clone's values and the template
// names are loaded, and the final UpdateData(FALSE) replaces the zeros of the member defaults in
// the edits.
BOOL NYXPIDExtendedSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    vardo::Guarded("NYXPIDExtendedSettingsDlg::OnInitDialog", [&] {
        if (m_pCopy)
            LoadValues(*m_pCopy);
        // A missing file is the usual case before the first template: no list, nothing to log.
        const CString path = GetTemplatesReadPath();
        // Clearing first leaves an empty list when there is no file to open.
        m_templates.Clear();
        if (zuk::CFileUtility::existFile(path.GetString()))
            m_templates.OpenFromFile(path);
        // Names go in by ascending index, since ChosenTemplate uses the position in the box as the
        // index into m_templates. The box must keep that order, or a name would bring up another
        // template's values.
        if (auto* names = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PIDX_TEMPLATES)))
            for (int index = 0; index < m_templates.GetCount(); ++index)
                names->AddString(m_templates.GetAt(index)->GetName());
        // LoadValues has set the members for the edits but has not shown them; this does.
        UpdateData(FALSE);
    });
    return TRUE;
}

// Called at start and again after a template is applied, so it must work on controls that are
// already filled. The edits bound to members stay unchanged until the caller runs
// UpdateData(FALSE); check boxes, lists and the look-ahead text change at once.
void NYXPIDExtendedSettingsDlg::LoadValues(const NYXPIDInstruction& from) {
    for (const PidRealField& field : kPidRealFields)
        this->*field.member = (from.*field.get)();
    for (const PidIntField& field : kPidIntFields)
        this->*field.member = (from.*field.get)();
    for (const PidCheck& check : kPidChecks)
        CheckDlgButton(check.control, (from.*check.get)() ? BST_CHECKED : BST_UNCHECKED);
    auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PIDX_ANTI_RUST_TYPE));
    auto* lookbacks = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PIDX_LOOKBACK));
    if (types == nullptr || lookbacks == nullptr)
        return;
    // Without this a second call, after a template is applied, would list the types twice.
    types->ResetContent();
    for (int code = 0; code < static_cast<int>(std::size(kPidAntiRustTexts)); ++code) {
        const int index = types->AddString(vardo::LoadText(kPidAntiRustTexts[code]));
        // The code is kept as item data so that ChosenAntiRustType does not depend on the position
        // in the box.
        types->SetItemData(index, static_cast<DWORD_PTR>(code));
        // A stored type outside 0 to 3 matches no entry, so nothing is selected here.
        if (code == from.GetAntiRustType())
            types->SetCurSel(index);
    }
    SetDlgItemText(IDC_NYX_PIDX_LOOKAHEAD, vardo::DecimalText(from.GetLookahead()));
    // An index is the cycle count less 2: 5 cycles select index 3. Counts outside the list move to
    // the nearest end, so 1 becomes 2 (index 0) and 20 becomes 11 (index 9), and WriteValues
    // stores the moved value.
    const int lookback = std::clamp(from.GetLookback(), kPidLookbackFirst, kPidLookbackLast);
    lookbacks->SetCurSel(lookback - kPidLookbackFirst);
    // Comes last because it reads the check boxes and the chosen type set above.
    ApplyEnabling();
}

// The members are taken as they stand, so a successful UpdateData(TRUE) must come first. The
// target is the dialog's clone at OK and a scratch clone when a template is saved.
void NYXPIDExtendedSettingsDlg::WriteValues(NYXPIDInstruction& to) const {
    for (const PidRealField& field : kPidRealFields)
        (to.*field.set)(this->*field.member);
    for (const PidIntField& field : kPidIntFields)
        (to.*field.set)(this->*field.member);
    // The tick is read even from a greyed box, so switching a monitoring group off keeps the
    // choices made inside it.
    for (const PidCheck& check : kPidChecks)
        (to.*check.set)(IsDlgButtonChecked(check.control) == BST_CHECKED);
    // With no type selected the target keeps the one it has, which preserves a stored code that
    // the list does not know.
    if (const int type = ChosenAntiRustType(); type >= 0)
        to.SetAntiRustType(type);
    CString lookahead;
    GetDlgItemText(IDC_NYX_PIDX_LOOKAHEAD, lookahead);
    // Text that does not begin with a number gives 0; there is no range check on this field.
    to.SetLookahead(std::atoi(lookahead));
    auto* lookbacks = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PIDX_LOOKBACK));
    const int lookback = lookbacks != nullptr ? lookbacks->GetCurSel() : CB_ERR;
    // The reverse of LoadValues: index 3 gives 5 cycles. No selection gives 2.
    to.SetLookback(lookback == CB_ERR ? kPidLookbackFirst : lookback + kPidLookbackFirst);
}

// Callers have to tell -1 from 0, which is a real type, "Aus".
int NYXPIDExtendedSettingsDlg::ChosenAntiRustType() const {
    auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PIDX_ANTI_RUST_TYPE));
    const int index = types != nullptr ? types->GetCurSel() : CB_ERR;
    return index == CB_ERR ? -1 : static_cast<int>(types->GetItemData(index));
}

// The box's index goes to GetAt unchecked, including CB_ERR when nothing is chosen; callers test
// the result for null before using it.
const NYXPIDInstruction* NYXPIDExtendedSettingsDlg::ChosenTemplate() const {
    auto* names = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PIDX_TEMPLATES));
    return names != nullptr ? m_templates.GetAt(names->GetCurSel()) : nullptr;
}

// Derives the enabling from the current control states alone and changes no tick or value, so it
// can be called at any time once the controls exist.
void NYXPIDExtendedSettingsDlg::ApplyEnabling() {
    for (const PidMonitoringGroup& group : kPidMonitoringGroups) {
        const bool on = IsDlgButtonChecked(group.check) == BST_CHECKED;
        const bool minPos = IsDlgButtonChecked(group.minPos) == BST_CHECKED;
        const bool maxPos = IsDlgButtonChecked(group.maxPos) == BST_CHECKED;
        GetDlgItem(group.ancillaryOff)->EnableWindow(on ? TRUE : FALSE);
        // A ticked position greys its counterpart but stays enabled itself, so the user can untick
        // it and then choose the other. With the group on and the minimum ticked, the maximum is
        // greyed.
        GetDlgItem(group.minPos)->EnableWindow(on && !maxPos ? TRUE : FALSE);
        GetDlgItem(group.maxPos)->EnableWindow(on && !minPos ? TRUE : FALSE);
    }
    GetDlgItem(IDC_NYX_PIDX_OFF_AND_IDLE_POS)
        ->EnableWindow(IsDlgButtonChecked(IDC_NYX_PIDX_DRIVE_TO_OFF) == BST_CHECKED ? TRUE : FALSE);
    // Greys both anti-seize edits for type 0 as well as for -1, no selection.
    const BOOL moves = ChosenAntiRustType() > 0 ? TRUE : FALSE;
    GetDlgItem(IDC_NYX_PIDX_ANTI_RUST_PROTECTION)->EnableWindow(moves);
    GetDlgItem(IDC_NYX_PIDX_ANTI_RUST_RUN_TIME)->EnableWindow(moves);
}

// Lets the user pick a channel for one of the ID members. `id` refers to a member bound to an
// edit, so assigning it and refreshing the dialog shows the choice. Cancelling leaves it
// unchanged.
void NYXPIDExtendedSettingsDlg::Choose(int& id) {
    vardo::Guarded("NYXPIDExtendedSettingsDlg::Choose", [&] {
        // Takes over what has been typed so far; the UpdateData(FALSE) below would otherwise put
        // the old values back into the other edits. An invalid entry stops here, before the
        // chooser opens.
        if (!UpdateData(TRUE))
            return;
        CVARDOChoiceChannelDlg chooser;
        chooser.m_strID = vardo::DecimalText(id);
        if (chooser.DoModal() != IDOK)
            return;
        id = std::atoi(chooser.m_strID);
        UpdateData(FALSE);
    });
}

void NYXPIDExtendedSettingsDlg::OnChoosePositionFeedback() {
    Choose(m_nPositionFeedbackId);
}

void NYXPIDExtendedSettingsDlg::OnChooseOpenSwitch() {
    Choose(m_nOpenSwitchFeedbackId);
}

void NYXPIDExtendedSettingsDlg::OnChooseCloseSwitch() {
    Choose(m_nCloseSwitchFeedbackId);
}

void NYXPIDExtendedSettingsDlg::OnChooseTransferFunction() {
    Choose(m_nTransferFunctionId);
}

void NYXPIDExtendedSettingsDlg::OnTemplateChanged() {
    const NYXPIDInstruction* chosen = ChosenTemplate();
    // Clears the box when the choice leads to no template, so that no name stays visible beside an
    // empty description.
    if (chosen == nullptr)
        SendDlgItemMessage(IDC_NYX_PIDX_TEMPLATES, CB_SETCURSEL, static_cast<WPARAM>(-1));
    SetDlgItemText(IDC_NYX_PIDX_TEMPLATE_DESCRIPTION, chosen != nullptr ? chosen->GetDescription() : CString());
}

void NYXPIDExtendedSettingsDlg::OnApplyTemplate() {
    vardo::Guarded("NYXPIDExtendedSettingsDlg::OnApplyTemplate", [&] {
        const NYXPIDInstruction* chosen = ChosenTemplate();
        // A missing clone gets the same message as a missing choice, since neither leaves anything
        // to apply.
        if (chosen == nullptr || !m_pCopy) {
            AfxMessageBox(vardo::LoadText(IDS_VARDO_CHOOSE_VALID_TEMPLATE), MB_OK);
            return;
        }
        if ((m_pCopy->GetIFactor() > 0 || m_pCopy->GetPFactor() > 0) &&
            AfxMessageBox(vardo::LoadText(IDS_VARDO_OVERWRITE_CONFIGURATION_QUESTION), MB_YESNO) != IDYES)
            return;
        m_pCopy->CopySettingsFrom(*chosen);
        // Reloads from the clone and not from the template, so the dialog shows the values the
        // instruction now really has.
        LoadValues(*m_pCopy);
        UpdateData(FALSE);
        // Stays set for the rest of the dialog's life, even if the user edits the values
        // afterwards.
        m_bTemplateApplied = TRUE;
    });
}

// The template holds what the dialog shows: the typed values go into a scratch copy, so that the
// dialog's own copy still changes only at OK.
void NYXPIDExtendedSettingsDlg::OnNewTemplate() {
    vardo::Guarded("NYXPIDExtendedSettingsDlg::OnNewTemplate", [&] {
        if (!m_pCopy) {
            AfxMessageBox(vardo::LoadText(IDS_VARDO_INVALID_DATA), MB_OK);
            return;
        }
        // Invalid entries are reported before the user is asked for a name.
        if (!UpdateData(TRUE))
            return;
        NYX_NEW_PID_Template names;
        if (names.DoModal() != IDOK)
            return;
        // Cloning first carries over the settings that this dialog does not show; WriteValues then
        // replaces those it does.
        std::unique_ptr<NYXPIDInstruction> shown(dynamic_cast<NYXPIDInstruction*>(m_pCopy->Clone()));
        WriteValues(*shown);
        NYXPIDInstruction* made = m_templates.AddNewTemplate();
        made->CopyFrom(*shown);
        // Name and description are set after CopyFrom, so that copying cannot replace them with
        // those of the edited instruction.
        made->SetName(names.m_strName);
        made->SetDescription(names.m_strDescription);
        SaveTemplates();
    });
}

// Writes the whole list, not just the new entry. Templates that came from the file beside the
// program thereby get into the user's file, which GetTemplatesReadPath will prefer from then on.
void NYXPIDExtendedSettingsDlg::SaveTemplates() const {
    const CString path = GetTemplatesWritePath();
    const CString folder = CVARDOFileSpec(path).Directory();
    // Evaluated left to right: the folder is created only if it does not exist, and the file is
    // written only if the folder is there.
    if ((zuk::CFileUtility::existDirectory(folder.GetString()) ||
         zuk::CFileUtility::createDirectory(folder.GetString())) &&
        m_templates.SaveToFile(path))
        return;
    // Fetched before logging and text formatting, because their own system calls could replace the
    // error code.
    const DWORD cause = ::GetLastError();
    vardo::LogFailure("NYXPIDExtendedSettingsDlg::SaveTemplates - Failed to write " + path);
    CString text;
    text.Format(vardo::LoadText(IDS_VARDO_TEMPLATES_NOT_WRITTEN), path.GetString());
    AfxMessageBox(CVARDOFileFault::WithCause(text, cause), MB_OK);
}

// On an invalid entry the dialog stays open and the clone is untouched.
void NYXPIDExtendedSettingsDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_pCopy)
        WriteValues(*m_pCopy);
    // Ends the dialog directly, since the base class's OnOK would run the exchange and its checks
    // a second time.
    EndDialog(IDOK);
}
