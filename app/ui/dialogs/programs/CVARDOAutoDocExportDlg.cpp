/*
 * Collects a column separator and five on/off parts for the documentation export. OnInitDialog
 * first resets everything through Inialize and then lets CheckButtonState derive the OK button
 * from the boxes. After that each click on a part rereads all boxes into the switches, and each
 * separator choice copies its text. The array of box IDs and the array returned by Switches are
 * matched by position, so both must change together.
 */
#include "app/ui/dialogs/programs/CVARDOAutoDocExportDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"

namespace {

// The separators the list offers, in its order.
constexpr UINT kAutoDocSeparators[] = {IDS_VARDO_READFLASH_SEPARATOR_TAB, IDS_VARDO_READFLASH_SEPARATOR_SEMICOLON,
                                       IDS_VARDO_READFLASH_SEPARATOR_SPACE};

// The check boxes of the parts, in the order of the switches.
constexpr int kAutoDocParts[] = {IDC_VARDO_AUTO_DOC_PROGRAMS, IDC_VARDO_AUTO_DOC_CONFIGURATION,
                                 IDC_VARDO_AUTO_DOC_CALIBRATION, IDC_VARDO_AUTO_DOC_NETWORK_VARIABLES,
                                 IDC_VARDO_AUTO_DOC_GLOBAL_VARIABLES};

} // namespace

// The range entry catches clicks of every control ID from the programs box to the global variables
// box, so the five box IDs must lie in that span and other buttons must stay out of it.
BEGIN_MESSAGE_MAP(CVARDOAutoDocExportDlg, CVARDOBaseDlg)
ON_CBN_SELCHANGE(IDC_VARDO_AUTO_DOC_SEPARATOR, OnSelchangeSeparator)
ON_CONTROL_RANGE(BN_CLICKED, IDC_VARDO_AUTO_DOC_PROGRAMS, IDC_VARDO_AUTO_DOC_GLOBAL_VARIABLES, OnClickPart)
END_MESSAGE_MAP()

CVARDOAutoDocExportDlg::CVARDOAutoDocExportDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_AUTO_DOC_EXPORT_DLG, pParent) {}

void CVARDOAutoDocExportDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_AUTO_DOC_SEPARATOR, m_separator);
}

BOOL CVARDOAutoDocExportDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOAutoDocExportDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        // The base call comes first because its data exchange binds m_separator, which Inialize
        // fills.
        CVARDOBaseDlg::OnInitDialog();
        if (!Inialize()) {
            vardo::LogFailure("CVARDOAutoDocExportDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        if (!CheckButtonState()) {
            vardo::LogFailure("CVARDOAutoDocExportDlg::OnInitDialog - Failed to check OK button state");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOAutoDocExportDlg::Inialize() {
    return vardo::Guarded("CVARDOAutoDocExportDlg::Inialize", FALSE, [&]() -> BOOL {
        CVARDOComboTexts::Fill(m_separator, kAutoDocSeparators);
        // Selecting by code sends no CBN_SELCHANGE, so the handler is called by hand; otherwise
        // m_strSeparator would not hold the first entry's text until the user changed it.
        m_separator.SetCurSel(0);
        OnSelchangeSeparator();
        // Every opening starts with all parts chosen, whatever the last one left.
        const std::array<int*, 5> switches = Switches();
        for (std::size_t part = 0; part < switches.size(); ++part) {
            *switches[part] = 1;
            CheckDlgButton(kAutoDocParts[part], BST_CHECKED);
        }
        return TRUE;
    });
}

BOOL CVARDOAutoDocExportDlg::CheckButtonState() {
    return vardo::Guarded("CVARDOAutoDocExportDlg::CheckButtonState", FALSE, [&]() -> BOOL {
        // The array holds pointers to the members, so writing through it changes the dialog's
        // switches. With only the programs box cleared they become 0, 1, 1, 1, 1 and OK stays
        // enabled; with all five cleared anySet stays false and OK is disabled.
        const std::array<int*, 5> switches = Switches();
        bool anySet = false;
        for (std::size_t part = 0; part < switches.size(); ++part) {
            // A box's third state is no choice: its switch stays as it was.
            const UINT state = IsDlgButtonChecked(kAutoDocParts[part]);
            if (state == BST_CHECKED || state == BST_UNCHECKED)
                *switches[part] = state == BST_CHECKED ? 1 : 0;
            anySet = anySet || *switches[part] != 0;
        }
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(anySet ? TRUE : FALSE);
        return TRUE;
    });
}

std::array<int*, 5> CVARDOAutoDocExportDlg::Switches() {
    return {&m_bPrograms, &m_bConfiguration, &m_bCalibration, &m_bNetworkVariables, &m_bGlobalVariables};
}

void CVARDOAutoDocExportDlg::OnSelchangeSeparator() {
    vardo::Guarded("CVARDOAutoDocExportDlg::OnSelchangeSeparator", [&] {
        const int selected = m_separator.GetCurSel();
        // GetCurSel returns a negative value without a selection; the last separator text is then
        // kept.
        if (selected >= 0)
            m_separator.GetLBText(selected, m_strSeparator);
    });
}

// Any part's box: all five are read again.
void CVARDOAutoDocExportDlg::OnClickPart(UINT /*part*/) {
    vardo::Guarded("CVARDOAutoDocExportDlg::OnClickPart", [&] { CheckButtonState(); });
}
