/*
 * Takes a drive from the folder browser, checks that it can hold the file set, and writes the set
 * on request. OnButtonSelectflash finds the volume root and AcceptDrive stores its name and
 * figures, which ImagePrepare later compares to tell whether the card is empty. The writing is
 * left to CVARDOFlashCardFileSet, which gets this dialog as its progress sink and reports back
 * through the SetRange, Step, SetStatus and FileFailed overrides. A drive has to be accepted
 * before anything is written, and the figures are those of the moment it was chosen.
 */
#include "app/ui/dialogs/device/CVARDOPrepareFlashDlg.h"

#include "afxwin/dialogs/BrowseForFolder.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOFlashCardFileSet.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "win/Volume.h"

#include <cmath>
#include <cstdlib>

namespace {

// MB of 2^20 bytes, cut (not rounded) to two decimals: the hundredths are a 32-bit whole number.
double CardMBytes(DWORD sectorsPerCluster, DWORD bytesPerSector, DWORD clusters) {
    // The leading 1.0 makes the product a double, so large cards do not overflow 32 bits. 10485.76
    // is a hundredth of 2^20: 4 sectors of 512 bytes in 62000 clusters are 126976000 bytes, or
    // 12109.375 hundredths, which gives 121.09.
    const double hundredths = std::trunc(1.0 * sectorsPerCluster * bytesPerSector * clusters / 10485.76);
    return static_cast<std::uint32_t>(hundredths) / 100.0;
}

// The leading digits of a field's text, 0 when there are none.
int LeadingNumber(const CString& text) {
    return static_cast<int>(std::strtol(text.GetString(), nullptr, 10));
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOPrepareFlashDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_PREPARE_FLASH_SELECT, OnButtonSelectflash)
ON_BN_CLICKED(IDC_VARDO_PREPARE_FLASH_START, OnButtonStartPrepare)
ON_EN_CHANGE(IDC_VARDO_PREPARE_FLASH_USE, OnChangeEditUse)
END_MESSAGE_MAP()

CVARDOPrepareFlashDlg::CVARDOPrepareFlashDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_PREPARE_FLASH_DLG, pParent) {}

void CVARDOPrepareFlashDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_PREPARE_FLASH_PROGRESS, m_progress);
    DDX_Text(pDX, IDC_VARDO_PREPARE_FLASH_DRIVE, m_strDrive);
    DDX_Text(pDX, IDC_VARDO_PREPARE_FLASH_SIZE, m_dSize);
    DDX_Text(pDX, IDC_VARDO_PREPARE_FLASH_FREE, m_dFree);
    // The reservation is read as its leading digits, as while it is typed: an empty field is 0.
    CString use;
    // The number is formatted first, so that the same exchange fills the field when loading and
    // brings back its text when saving.
    use.Format("%d", m_nUse);
    DDX_Text(pDX, IDC_VARDO_PREPARE_FLASH_USE, use);
    if (pDX->m_bSaveAndValidate)
        m_nUse = LeadingNumber(use);
}

BOOL CVARDOPrepareFlashDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOPrepareFlashDlg::OnInitDialog", TRUE, [&] {
        CVARDOBaseDlg::OnInitDialog();
        return TRUE;
    });
}

void CVARDOPrepareFlashDlg::OnChangeEditUse() {
    CString text;
    GetDlgItemText(IDC_VARDO_PREPARE_FLASH_USE, text);
    m_nUse = LeadingNumber(text);
}

void CVARDOPrepareFlashDlg::OnButtonSelectflash() {
    vardo::Guarded("CVARDOPrepareFlashDlg::OnButtonSelectflash", [&] {
        CWnd* select = GetDlgItem(IDC_VARDO_PREPARE_FLASH_SELECT);
        select->EnableWindow(FALSE);
        char name[MAX_PATH] = {};
        // The title needs a variable of its own because BROWSEINFO keeps just the pointer to its
        // text.
        const CString title = vardo::LoadText(IDS_VARDO_PREPARE_FLASH_BROWSE_TITLE);
        BROWSEINFO info{};
        info.pszDisplayName = name;
        info.lpszTitle = title.GetString();
        // The path field takes a card's device or image file, which the tree does not show.
        info.ulFlags = BIF_DONTGOBELOWDOMAIN | BIF_EDITBOX;
        LPITEMIDLIST chosen = SHBrowseForFolder(&info);
        char path[MAX_PATH] = {};
        const BOOL found = chosen != nullptr && SHGetPathFromIDList(chosen, path);
        if (chosen != nullptr)
            ILFree(chosen);
        // A cancelled choice skips this block and keeps the drive accepted earlier.
        if (found && path[0] != '\0') {
            const CString root = win::VolumeRootOf(path).c_str();
            if (root.IsEmpty() || win::IsSystemVolume(root)) {
                CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_PREPARE_FLASH_DRIVE_C), this, IDS_VARDO_QUIT);
                m_strDrive.Empty();
                select->EnableWindow(TRUE);
                return;
            }
            AcceptDrive(root);
        }
        if (!m_strDrive.IsEmpty())
            GetDlgItem(IDC_VARDO_PREPARE_FLASH_START)->EnableWindow(TRUE);
        select->EnableWindow(TRUE);
    });
}

void CVARDOPrepareFlashDlg::AcceptDrive(const CString& root) {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    // The counts start at zero, so a failed query leaves defined values for the checks below.
    GetDiskFreeSpace(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters);
    char fileSystem[MAX_PATH] = {};
    // The first test that fails shows its message and leaves the drive and figures stored earlier
    // as they were. The file system name must be exactly FAT, so a volume reporting FAT32 is
    // turned away.
    if (GetDriveType(root) != DRIVE_REMOVABLE) {
        CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_PREPARE_FLASH_NOT_REMOVABLE), this, IDS_VARDO_QUIT);
    } else if (bytesPerSector != CVARDOFlashCardFileSet::kSectorBytes) {
        CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_PREPARE_FLASH_BAD_SECTORS), this, IDS_VARDO_QUIT);
    } else if (!GetVolumeInformation(root, nullptr, 0, nullptr, nullptr, nullptr, fileSystem, sizeof fileSystem) ||
               CString(fileSystem) != "FAT") {
        CString text;
        text.Format(vardo::LoadText(IDS_VARDO_PREPARE_FLASH_NOT_FAT), fileSystem);
        CVARDOMessageDlg::Tell(text, this, IDS_VARDO_QUIT);
    } else {
        m_strDrive = root;
        m_dSize = CardMBytes(sectorsPerCluster, bytesPerSector, totalClusters);
        m_dFree = CardMBytes(sectorsPerCluster, bytesPerSector, freeClusters);
        m_bAllClustersFree = freeClusters == totalClusters;
        UpdateData(FALSE);
    }
}

void CVARDOPrepareFlashDlg::OnButtonStartPrepare() {
    vardo::Guarded("CVARDOPrepareFlashDlg::OnButtonStartPrepare", [&] {
        CWnd* start = GetDlgItem(IDC_VARDO_PREPARE_FLASH_START);
        start->EnableWindow(FALSE);
        BOOL prepared = FALSE;
        {
            CWaitCursor wait;
            UpdateData(TRUE);
            prepared = vardo::Guarded("CVARDOPrepareFlashDlg::ImagePrepare", FALSE, [&] { return ImagePrepare(); });
            // ImagePrepare disables the dialog while it writes; an exception would skip its own
            // re-enabling, so it is done here again.
            EnableWindow(TRUE);
        }
        if (!prepared)
            vardo::LogFailure("CVARDOPrepareFlashDlg::OnButtonStartPrepare - Failed to prepare image flash");
        start->EnableWindow(TRUE);
    });
}

BOOL CVARDOPrepareFlashDlg::ImagePrepare() {
    CVARDOFlashCardPlan plan;
    // The plan is made before the checks since it also settles the reserved MB, which replace the
    // typed value. Whether the card is large enough is reported after the drive and emptiness
    // checks.
    const BOOL largeEnough = CVARDOFlashCardFileSet::MakePlan(m_nUse, m_dSize, plan);
    m_nUse = plan.m_nMBytesPerFile;
    if (m_strDrive.IsEmpty()) {
        vardo::LogFailure("CVARDOPrepareFlashDlg::ImagePrepare - Failed: no flash card drive chosen");
        return FALSE;
    }
    if (m_dFree != m_dSize || !m_bAllClustersFree) {
        CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_PREPARE_FLASH_NOT_EMPTY), this, IDS_VARDO_QUIT);
        return FALSE;
    }
    if (!largeEnough) {
        CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_PREPARE_FLASH_TOO_SMALL), this, IDS_VARDO_QUIT);
        return FALSE;
    }
    // The dialog takes no input during the writing, so a second start or a new drive choice cannot
    // interfere.
    EnableWindow(FALSE);
    // Cleared so that the message below cannot name a file from an earlier run.
    m_strFailedFile.Empty();
    const BOOL written = CVARDOFlashCardFileSet::Write(m_strDrive, plan, this);
    EnableWindow(TRUE);
    if (!written) {
        // The card is not ready: saying so beats the success message the device would fail on.
        CString text;
        text.Format(vardo::LoadText(IDS_VARDO_PREPARE_FLASH_WRITE_FAILED), m_strFailedFile.GetString());
        CVARDOMessageDlg::Tell(text, this, IDS_VARDO_QUIT);
        return FALSE;
    }
    CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_PREPARE_FLASH_DONE), this, IDS_VARDO_QUIT);
    return TRUE;
}

void CVARDOPrepareFlashDlg::SetRange(int upper) {
    // One step per unit of upper, so the bar is full after upper calls of Step.
    m_progress.SetRange32(0, upper);
    m_progress.SetStep(1);
    m_progress.SetPos(0);
}

// The writing runs without pumping messages, so the bar is painted at each step itself.
void CVARDOPrepareFlashDlg::Step() {
    m_progress.StepIt();
    m_progress.UpdateWindow();
}

void CVARDOPrepareFlashDlg::SetStatus(const CString& text) {
    SetDlgItemText(IDC_VARDO_PREPARE_FLASH_STATUS, text);
    // Painted at once for the same reason as the bar in Step.
    if (CWnd* status = GetDlgItem(IDC_VARDO_PREPARE_FLASH_STATUS))
        status->UpdateWindow();
}

void CVARDOPrepareFlashDlg::FileFailed(const CString& path) {
    m_strFailedFile = path;
}
