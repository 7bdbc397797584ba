// The editor of a timer instruction (DEF_TIMER, template 231): a day or a week program, the
// weekdays of a week program and its switching intervals in a list whose cells are edited in
// place, or graphically in the day and week interval dialogs that "Ansicht" opens. Those
// dialogs, and the calendar and time-interval controls they host, read the edited instruction's
// intervals when they open and replace the editor's working intervals when they close with OK.
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CImageList.h"
#include "app/ui/controls/CVARDOTimerListCtrl.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"
#include "app/ui/framework/IVARDOTimerEditor.h"

class CVARDOTimerDlg : public CVARDOInstructionEditorDlg, public IVARDOTimerEditor {
public:
    enum { IDD = 231 };

    // No window: what the interval controls exchange with an editor, without its window.
    CVARDOTimerDlg();
    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOTimerDlg(CWnd* pParent);
    ~CVARDOTimerDlg() override;

    BOOL UpdateEditField();
    BOOL ReadEditField();
    // Writes the list into the instruction, then checks its intervals (CheckIntervals); the
    // first failing row is shown in a message box.
    BOOL TestProperty();

    BOOL RemoveAllTimers() override;
    // The intervals in row order must rise strictly: every end after its start, unless it is
    // "unbegrenzt", and every start after the previous row's end. FALSE at the first row (from
    // 0) that does not, with the message to show for it: 33153 for its start, 33152 for its
    // end. A text that is no date or time counts as 30.12.1899 00:00:00.
    static BOOL CheckIntervals(const CStringArray& starts, const CStringArray& ends, int& nRow, UINT& nMessageId);
    // Whether `end` is the open end "unbegrenzt", in any case.
    static bool IsUnlimited(const CString& end);

    CVARDOTimerListCtrl& GetList() { return m_listTimer; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRadioDay();
    void OnRadioWeek();
    void OnButtonNewTimer();
    void OnButtonTimerRemove();
    void OnClickTimer(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListNotify(NMHDR* pNMHDR, LRESULT* pResult);
    void OnButtonTimerView();
    void OnCheckWeekday(UINT nID);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();
    void InitTimerListCtrl();
    void FillListCtrlWithTimers();
    // The state without intervals: the type open, everything else disabled.
    void EmptyUpdate();
    // The type chosen: both radio buttons locked, "Neu" open, the weekdays as `week` says.
    void ShowType(bool week, bool clearDays);
    // The type the user chose: shown with cleared weekdays, kept and written at once.
    void SelectType(bool week);
    void ShowOpenType();
    void EnableWeekdays(bool enable);
    void Enable(int id, bool enable);
    void ReNumber();

    COleDateTime m_today;
    int m_days[7] = {};
    int m_nTypeDay = 0;
    int m_nTypeWeek = 0;
    CVARDOTimerListCtrl m_listTimer;
    CImageList m_rowHeight;
};
