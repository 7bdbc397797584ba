// "Flash Karte vorbereiten": writes the memory card's file set onto an empty FAT card in a drive
// of the PC, without any device. The drive is a folder on a mounted card (its mount point) or a
// card device or image file chosen by its path; a system volume is refused as drive C was.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "app/ui/dialogs/device/CVARDOFlashCardProgress.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOPrepareFlashDlg : public CVARDOBaseDlg, protected CVARDOFlashCardProgress {
public:
    explicit CVARDOPrepareFlashDlg(CWnd* pParent = nullptr);

    // The accepted drive's root, its capacity and free space in MB cut to two decimals, and the
    // MB to reserve for logged data.
    CString m_strDrive;
    double m_dSize = 0;
    double m_dFree = 0;
    int m_nUse = 0;
    CProgressCtrl m_progress;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnButtonSelectflash();
    void OnButtonStartPrepare();
    BOOL ImagePrepare();
    void OnChangeEditUse();
    // Checks the drive's type, sector size and file system; shows it when they pass.
    void AcceptDrive(const CString& root);

    // The writing's progress.
    void SetRange(int upper) override;
    void Step() override;
    void SetStatus(const CString& text) override;
    void FileFailed(const CString& path) override;

    DECLARE_MESSAGE_MAP()

private:
    // The file the last writing could not create, write or close; empty when none.
    CString m_strFailedFile;
    // Every cluster of the accepted drive was free: a file smaller than the hundredth of a MB
    // that the figures show still makes the card not empty.
    bool m_bAllClustersFree = false;
};
