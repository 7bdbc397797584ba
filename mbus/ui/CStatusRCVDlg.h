// The transfer status window of the M-Bus masters (template 215 of this library): a progress
// bar, one line of text and a cancel button, shown while a long operation runs on the GUI
// thread, whose messages it pumps at every update so that the program's windows keep working.
// Called from another thread it works on the window through the GUI thread and pumps nothing.
// A process without a window application gets no window: the operations then run as with show
// false.
#pragma once

#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/dialogs/CDialog.h"
#include "mbus/ITransferStatus.h"

class CStatusRCVDlg : public CDialog, public ITransferStatus {
public:
    explicit CStatusRCVDlg(CWnd* pParent = nullptr);
    ~CStatusRCVDlg() override;

    void InitStatusDlg(bool show, int minimum, int maximum) override;
    bool UpdateProgress(int position, const CString& text) override;
    void DeleteStatusDlg() override;
    // Translates and dispatches every message waiting in the calling thread's queue.
    void ProcessMessageQue();

    CProgressCtrl m_progress;
    bool m_bShow = false;
    bool m_bCancel = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    void OnNcDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void Init(bool show, int minimum, int maximum, bool pump);
    bool Update(int position, const CString& text, bool pump);
    void Delete();

    CWnd* m_pOwner;
};
