/*
 * Shows the connection and device number and, on OK, puts a changed number into the connected
 * device's network attribute. Initialize remembers the starting number as text and fetches the
 * device from the view and the workspace from the document. OnOK compares against that text and
 * leaves the search for duplicates to TakeDeviceNumber, whose answer decides whether the dialog
 * closes. The opener has to set the view, the document and m_nId before the dialog starts.
 */
#include "app/ui/dialogs/workspace/CVARDONetworkPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOSubTroviboxCollection.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CVARDONetworkPropertyDlg, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_VARDO_NETWORK_DEVICE_NUMBER, OnChangeDeviceNumber)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
constexpr int kHighestDeviceNumber = 255;
} // namespace

CVARDONetworkPropertyDlg::CVARDONetworkPropertyDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_NETWORK_PROPERTY_DLG, pParent) {}

void CVARDONetworkPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_NETWORK_CONNECTION, m_strType);
}

BOOL CVARDONetworkPropertyDlg::OnInitDialog() {
    return vardo::Guarded("CVARDONetworkPropertyDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (Initialize())
            return TRUE;
        vardo::LogFailure("CVARDONetworkPropertyDlg::OnInitDialog - Failed to initialise dialog");
        return FALSE;
    });
}

BOOL CVARDONetworkPropertyDlg::Initialize() {
    return vardo::Guarded("CVARDONetworkPropertyDlg::Initialize", FALSE, [&]() -> BOOL {
        m_strId.Format("%d", m_nId);
        m_strInitialId = m_strId;
        // The view and the document may both be missing; the dialog still opens, and OnOK then
        // ends without storing a number.
        m_device = m_pView != nullptr ? m_pView->GetConnectedTroviBox() : NYXAutoRelease<CVARDOTroviBox>();
        m_pWorkSpace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        CWnd* number = GetDlgItem(IDC_VARDO_NETWORK_DEVICE_NUMBER);
        if (number == nullptr)
            return FALSE;
        number->EnableWindow(FALSE);
        number->SetWindowText(m_strId);
        return TRUE;
    });
}

void CVARDONetworkPropertyDlg::OnChangeDeviceNumber() {
    GetDlgItemText(IDC_VARDO_NETWORK_DEVICE_NUMBER, m_strId);
}

void CVARDONetworkPropertyDlg::OnOK() {
    // An exception still ends the dialog, as every unchanged number does.
    const bool end = vardo::Guarded("CVARDONetworkPropertyDlg::OnOK", true, [&] {
        GetDlgItemText(IDC_VARDO_NETWORK_DEVICE_NUMBER, m_strId);
        // Text that is no number becomes 0 and falls below the range. Starting from 12, "12" and
        // "300" end the dialog with the attribute untouched, while "7" goes on to
        // TakeDeviceNumber.
        m_nId = std::atoi(m_strId.GetString());
        if (m_strId.CompareNoCase(m_strInitialId) == 0 || m_nId < 1 || m_nId > kHighestDeviceNumber ||
            m_device.get() == nullptr || m_pWorkSpace == nullptr)
            return true;
        return TakeDeviceNumber();
    });
    // EndDialog is called directly, without the base class's OnOK; a taken number skips it and the
    // dialog stays open.
    if (end)
        EndDialog(IDOK);
}

// "Beenden" ends the dialog even when the standard handling throws.
void CVARDONetworkPropertyDlg::OnCancel() {
    const bool ended = vardo::Guarded("CVARDONetworkPropertyDlg::OnCancel", false, [&] {
        CVARDOBaseDlg::OnCancel();
        return true;
    });
    if (!ended)
        EndDialog(IDCANCEL);
}

// The connected device is held only while the dialog shows.
void CVARDONetworkPropertyDlg::OnDestroy() {
    vardo::Guarded("CVARDONetworkPropertyDlg::OnDestroy", [&] {
        // Assigning an empty holder gives up the device; the workspace is a plain pointer and is
        // just forgotten.
        m_device = NYXAutoRelease<CVARDOTroviBox>();
        m_pWorkSpace = nullptr;
    });
    CVARDOBaseDlg::OnDestroy();
}

// OnOK has checked that the device and the workspace are there. The parent holder must live as
// long as the siblings pointer, which comes out of it. With no parent or no collection there is
// nothing to compare with, so the dialog ends and the number is not stored.
bool CVARDONetworkPropertyDlg::TakeDeviceNumber() {
    const NYXAutoRelease<CVARDOTroviBox> parent = m_pWorkSpace->GetDeviceWithId(m_device->GetParentId());
    CVARDOSubTroviboxCollection* siblings = parent.get() != nullptr ? parent->GetSubTroviboxCollection() : nullptr;
    if (siblings == nullptr)
        return true;
    if (siblings->GetDeviceWithNetworkId(m_strId).get() == nullptr) {
        // A device without a network attribute also ends the dialog, with nothing stored.
        if (CVARDONetworkAttribute* attribute = m_device->GetNetworkAttribute())
            attribute->SetNetworkId(m_strId);
        return true;
    }
    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_DEVICE_NUMBER_TAKEN), this);
    return false;
}
