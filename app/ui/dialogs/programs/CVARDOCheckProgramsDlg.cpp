/*
 * Asks how generated instructions are to be placed and matched, with answers that persist in the
 * application profile. Initialize loads the answers and sets the controls from them, the click
 * handlers keep the members current, and OnOK writes them back. Loading and saving walk the same
 * table, so one row there is enough to make another answer persistent.
 */
#include "app/ui/dialogs/programs/CVARDOCheckProgramsDlg.h"

#include "afxwin/docview/CWinApp.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

namespace {

constexpr const char* kCheckProgramsSection = "Settings";

// One answer and its profile value; the defaults are the members' initial values.
struct CheckProgramsSetting {
    // A pointer to member lets one loop read and write all answers. The fallback must equal the
    // member's initial value, since it replaces that value when the profile has no entry.
    int CVARDOCheckProgramsDlg::*answer;
    const char* key;
    int fallback;
};
constexpr CheckProgramsSetting kCheckProgramsSettings[] = {
    {&CVARDOCheckProgramsDlg::m_nCreateNewProgram, "CreateNewProgram", 1},
    {&CVARDOCheckProgramsDlg::m_nCheckForSameName, "CheckForSameName", 0},
    {&CVARDOCheckProgramsDlg::m_nCheckForSameType, "CheckForSameType", 0},
    {&CVARDOCheckProgramsDlg::m_nCheckForSameAddress, "CheckForSameAddress", 1}};

} // namespace

CVARDOCheckProgramsDlg::CVARDOCheckProgramsDlg(CWnd* pParent) : CVARDOBaseDlg(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CVARDOCheckProgramsDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_CHECK_NEW_PROGRAM, OnRadioNewProgram)
ON_BN_CLICKED(IDC_VARDO_CHECK_CURRENT_PROGRAM, OnRadioCurrentProgram)
ON_BN_CLICKED(IDC_VARDO_CHECK_SAME_NAME, OnCheckSameName)
ON_BN_CLICKED(IDC_VARDO_CHECK_SAME_TYPE, OnCheckSameType)
ON_BN_CLICKED(IDC_VARDO_CHECK_SAME_ADDRESS, OnCheckSameAddress)
END_MESSAGE_MAP()

BOOL CVARDOCheckProgramsDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCheckProgramsDlg::OnInitDialog", FALSE, [&] {
        CVARDOBaseDlg::OnInitDialog();
        // A failure is only logged; the dialog still opens, with whatever answers were set by
        // then.
        if (!Initialize())
            vardo::LogFailure("CVARDOCheckProgramsDlg::OnInitDialog - Failed to initialise dialog");
        return TRUE;
    });
}

BOOL CVARDOCheckProgramsDlg::Initialize() {
    return vardo::Guarded("CVARDOCheckProgramsDlg::Initialize", FALSE, [&] {
        // Without an application object the fallbacks are used: new program and same address on,
        // same name and same type off.
        CWinApp* app = AfxGetApp();
        for (const CheckProgramsSetting& setting : kCheckProgramsSettings)
            this->*setting.answer =
                app != nullptr ? static_cast<int>(app->GetProfileInt(kCheckProgramsSection, setting.key, setting.fallback))
                               : setting.fallback;
        ShowNewProgram();
        CheckDlgButton(IDC_VARDO_CHECK_SAME_NAME, m_nCheckForSameName == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_CHECK_SAME_TYPE, m_nCheckForSameType == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_CHECK_SAME_ADDRESS, m_nCheckForSameAddress == 1 ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    });
}

void CVARDOCheckProgramsDlg::ShowNewProgram() {
    // Both radio buttons are set from the one answer, so exactly one of them is checked. Only the
    // value 1 selects the new program; 0 selects the current one.
    CheckDlgButton(IDC_VARDO_CHECK_NEW_PROGRAM, m_nCreateNewProgram == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_CHECK_CURRENT_PROGRAM, m_nCreateNewProgram == 1 ? BST_UNCHECKED : BST_CHECKED);
}

// Turns the button state into an answer of 0 or 1; any state other than checked counts as 0.
int CVARDOCheckProgramsDlg::Checked(int id) const {
    return IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
}

void CVARDOCheckProgramsDlg::OnRadioNewProgram() {
    m_nCreateNewProgram = 1;
    ShowNewProgram();
}

void CVARDOCheckProgramsDlg::OnRadioCurrentProgram() {
    m_nCreateNewProgram = 0;
    ShowNewProgram();
}

void CVARDOCheckProgramsDlg::OnCheckSameName() {
    m_nCheckForSameName = Checked(IDC_VARDO_CHECK_SAME_NAME);
}

void CVARDOCheckProgramsDlg::OnCheckSameType() {
    m_nCheckForSameType = Checked(IDC_VARDO_CHECK_SAME_TYPE);
}

void CVARDOCheckProgramsDlg::OnCheckSameAddress() {
    m_nCheckForSameAddress = Checked(IDC_VARDO_CHECK_SAME_ADDRESS);
}

void CVARDOCheckProgramsDlg::OnOK() {
    // The dialog closes outside the guarded block, so a failure while writing the profile does not
    // keep it open. Without an application object nothing is saved, but the caller can still read
    // the answers.
    vardo::Guarded("CVARDOCheckProgramsDlg::OnOK", [&] {
        if (CWinApp* app = AfxGetApp())
            for (const CheckProgramsSetting& setting : kCheckProgramsSettings)
                app->WriteProfileInt(kCheckProgramsSection, setting.key, this->*setting.answer);
    });
    CVARDOBaseDlg::OnOK();
}
