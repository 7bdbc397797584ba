// What the timer editor's two interval windows share: the editor they show, OK writing the
// control's intervals back into the editor's working intervals (Cancel leaves them), the
// control anchored over its placeholder with OK and Cancel at the bottom right, and size and
// place kept across openings. Each window makes and fills its own control.
#pragma once

#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOTimerDlg;

class CVARDOTimeIntervalDlgBase : public CVARDOResizableDlg {
protected:
    // `pEditor` is the parent and the editor whose intervals are shown; `className` names the
    // window in its log lines.
    CVARDOTimeIntervalDlgBase(UINT nIDTemplate, CVARDOTimerDlg* pEditor, const char* className);

    virtual CWnd& IntervalControl() = 0;
    // The control's intervals into the editor; FALSE keeps the window open.
    virtual BOOL WriteIntervals() = 0;
    void AnchorAndRestore(UINT placeholderId, const char* profileSection);
    CString Where(const char* operation) const;

    void OnOK() override;
    void OnCancel() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CVARDOTimerDlg* m_pEditor;

private:
    const char* m_className;
};
