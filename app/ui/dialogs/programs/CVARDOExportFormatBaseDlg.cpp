/*
 * Lets the user choose the separator, the precision and the decimal mark of an export. InitFormat
 * fills the lists and sets controls and members to the same defaults, and needs the combo boxes
 * already bound by DoDataExchange. The two decimal check boxes act as opposites through
 * FollowDecimalMark, which updates the flags at each click, whereas the separator and precision
 * texts are read only in OnOK.
 */
#include "app/ui/dialogs/programs/CVARDOExportFormatBaseDlg.h"

#include "afxwin/window/WinUserCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"

namespace {

// The separators and precisions the lists offer, in their order.
constexpr UINT kExportSeparators[] = {IDS_VARDO_READFLASH_SEPARATOR_TAB, IDS_VARDO_READFLASH_SEPARATOR_SEMICOLON,
                                      IDS_VARDO_READFLASH_SEPARATOR_SPACE};
constexpr const char* kExportPrecisions[] = {"0", "1", "2", "3", "4", "5", "6"};
// An index into kExportPrecisions that equals the number shown only because the list starts at "0"
// and has no gaps.
constexpr int kDefaultPrecision = 6;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOExportFormatBaseDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_EXPORT_COMMA, OnClickComma)
ON_BN_CLICKED(IDC_VARDO_EXPORT_POINT, OnClickPoint)
END_MESSAGE_MAP()

CVARDOExportFormatBaseDlg::CVARDOExportFormatBaseDlg(UINT nIDTemplate, CWnd* pParent)
    : CVARDOBaseDlg(nIDTemplate, pParent) {}

void CVARDOExportFormatBaseDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_EXPORT_SEPARATOR, m_separator);
    DDX_Control(pDX, IDC_VARDO_EXPORT_PRECISION, m_precision);
}

BOOL CVARDOExportFormatBaseDlg::InitFormat(const char* where) {
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        CVARDOComboTexts::Fill(m_separator, kExportSeparators);
        CVARDOComboTexts::Fill(m_precision, kExportPrecisions);
        m_separator.SetCurSel(0);
        m_precision.SetCurSel(kDefaultPrecision);
        m_strSeparator = vardo::LoadText(kExportSeparators[0]);
        m_strPrecision = kExportPrecisions[kDefaultPrecision];
        m_bDecimalComma = 1;
        m_bDecimalPoint = 0;
        CheckDlgButton(IDC_VARDO_EXPORT_COMMA, BST_CHECKED);
        CheckDlgButton(IDC_VARDO_EXPORT_POINT, BST_UNCHECKED);
        return TRUE;
    });
}

// Keeps exactly one mark set. Unchecking the comma gives clickedFlag 0 and otherFlag 1 and checks
// the point, so a click can never clear both. CheckDlgButton sends no BN_CLICKED, so the other
// handler does not run in turn.
void CVARDOExportFormatBaseDlg::FollowDecimalMark(int clicked, int other, int& clickedFlag, int& otherFlag) {
    const UINT state = IsDlgButtonChecked(clicked);
    // An indeterminate state names neither mark, so flags and boxes stay as they were.
    if (state != BST_CHECKED && state != BST_UNCHECKED)
        return;
    const bool checked = state == BST_CHECKED;
    clickedFlag = checked ? 1 : 0;
    otherFlag = checked ? 0 : 1;
    CheckDlgButton(other, checked ? BST_UNCHECKED : BST_CHECKED);
}

void CVARDOExportFormatBaseDlg::OnClickComma() {
    FollowDecimalMark(IDC_VARDO_EXPORT_COMMA, IDC_VARDO_EXPORT_POINT, m_bDecimalComma, m_bDecimalPoint);
}

void CVARDOExportFormatBaseDlg::OnClickPoint() {
    FollowDecimalMark(IDC_VARDO_EXPORT_POINT, IDC_VARDO_EXPORT_COMMA, m_bDecimalPoint, m_bDecimalComma);
}

void CVARDOExportFormatBaseDlg::OnOK() {
    // GetCurSel returns -1 without a selection; the member then keeps its earlier text, after
    // InitFormat the default.
    if (const int separator = m_separator.GetCurSel(); separator >= 0)
        m_separator.GetLBText(separator, m_strSeparator);
    if (const int precision = m_precision.GetCurSel(); precision >= 0)
        m_precision.GetLBText(precision, m_strPrecision);
    EndDialog(IDOK);
}
