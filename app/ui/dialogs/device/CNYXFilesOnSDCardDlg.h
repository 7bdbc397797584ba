// The files in the image area of the device's micro-SD card: copies from the PC and deletions are
// marked in the grid and carried out together on "OK"; a card file is copied to the PC at once.
#pragma once

#include "app/ui/framework/CTroviListX.h"

#include "zukcommon/CVariantUtilities.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/ole/EventSinkMap.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <vector>

class CNYXFilesOnSDCardDlg : public CDialog {
public:
    enum { IDD = 694 };
    // The image area of a prepared card; the free-space bar runs over it.
    static constexpr int kFileAreaBytes = 1966080;

    // One marked change, tied to its grid row by the row's id.
    class CFilesToDo {
    public:
        enum Action { kDelete = 0, kCopy = 1 };
        CString m_strName;
        CString m_strSourcePath;
        CString m_strRowId;
        int m_nSize = 0;
        int m_nRow = 0;
        int m_nAction = kDelete;
    };

    CNYXFilesOnSDCardDlg(CComPtr<IVardoConnection> connection, CWnd* pParent = nullptr);

    // The card's file table into the name and size lists; false when it could not be read.
    bool ReadTheFat();
    // The free space left once the pending changes are carried out.
    int FreeSpaceAfterChanges() const;
    // A copy of the PC file at `path` marked in `row`; false, marking nothing, without the room.
    bool MarkCopy(long row, const CString& path);

    const std::vector<CFilesToDo>& GetPendingChanges() const { return m_toDo; }
    CTroviListX& GetGrid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnButtonHelp();
    void ButtonPressedTrovilistxctrl1(LONG row, LONG column, BOOL* result);
    void EntryDeleteTrovilistxctrl1(LONG row, BOOL* result);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

    CStringArray m_fileNames;
    zuk::CIntArray m_fileSizes;
    int m_nFreeSpace = 0;
    std::vector<CFilesToDo> m_toDo;
    CTroviListX m_grid;
    CProgressCtrl m_freeSpaceBar;
    CString m_strFreeSpace;

private:
    CComPtr<IVardoConnection> m_pConnection;

    void InitGrid();
    void AddFileRow(const CString& name, int size);
    void UpdateFreeSpace();
    void CopyToPC(const CString& name);
    // The changes in the order they go to the card: deletions, then copies; a deletion of a name
    // that a copy writes again is left to the copy, which replaces the file only once it is whole.
    std::vector<CFilesToDo> ChangesToCarryOut() const;
    bool CarryOut(const CFilesToDo& change);
    static CString ChangeList(const std::vector<CFilesToDo>& changes, std::size_t from, std::size_t to);
};
