#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"

#include "afx/COleDateTime.h"
#include "afxwin/window/MessageBox.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOTimer.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDODayTimeIntervalDlg.h"
#include "app/ui/dialogs/instructions/CVARDOWeekTimeIntervalDlg.h"
#include "zukcommon/CDateTime.h"

namespace {

constexpr const char* kTimerRowKind = "TIMER";
constexpr const char* kWeekStart = "00:00:00";
constexpr LCID kGermanLocale = 1031;

// The weekday boxes, Monday to Sunday, with the instruction's flags.
struct TimerWeekday {
    int box;
    bool (CVARDOTimerInstruction::*get)() const;
    void (CVARDOTimerInstruction::*set)(bool);
};
constexpr TimerWeekday kTimerWeekdays[7] = {
    {IDC_VARDO_TIMER_MONDAY, &CVARDOTimerInstruction::IsMonday, &CVARDOTimerInstruction::SetMonday},
    {IDC_VARDO_TIMER_TUESDAY, &CVARDOTimerInstruction::IsTuesday, &CVARDOTimerInstruction::SetTuesday},
    {IDC_VARDO_TIMER_WEDNESDAY, &CVARDOTimerInstruction::IsWednesday, &CVARDOTimerInstruction::SetWednesday},
    {IDC_VARDO_TIMER_THURSDAY, &CVARDOTimerInstruction::IsThursday, &CVARDOTimerInstruction::SetThursday},
    {IDC_VARDO_TIMER_FRIDAY, &CVARDOTimerInstruction::IsFriday, &CVARDOTimerInstruction::SetFriday},
    {IDC_VARDO_TIMER_SATURDAY, &CVARDOTimerInstruction::IsSaturday, &CVARDOTimerInstruction::SetSaturday},
    {IDC_VARDO_TIMER_SUNDAY, &CVARDOTimerInstruction::IsSunday, &CVARDOTimerInstruction::SetSunday},
};

CVARDOTimer* NewTimer(const CString& id, const CString& start, const CString& end) {
    auto* timer = new CVARDOTimer;
    timer->SetId(id);
    timer->SetDateTimeFrom(start);
    timer->SetDateTimeTo(end);
    return timer;
}

COleDateTime TimerIntervalTime(const CString& text) {
    COleDateTime time;
    if (!time.ParseDateTime(text))
        time = COleDateTime(0.0);
    return time;
}

} // namespace

CVARDOTimerDlg::CVARDOTimerDlg() : CVARDOInstructionEditorDlg(IDD, nullptr, "CVARDOTimerDlg") {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_today.SetDate(now.GetYear(), now.GetMonth(), now.GetDay());
}

CVARDOTimerDlg::CVARDOTimerDlg(CWnd* pParent) : CVARDOTimerDlg() {
    Create(IDD, pParent);
}

CVARDOTimerDlg::~CVARDOTimerDlg() {
    CVARDOTimerDlg::RemoveAllTimers();
}

BOOL CVARDOTimerDlg::RemoveAllTimers() {
    return vardo::Guarded("CVARDOTimerDlg::RemoveAllTimers", FALSE, [&] {
        DeleteTimers(m_timers);
        return TRUE;
    });
}

bool CVARDOTimerDlg::IsUnlimited(const CString& end) {
    return end.CompareNoCase(vardo::LoadText(IDS_VARDO_UNLIMITED)) == 0;
}

BOOL CVARDOTimerDlg::CheckIntervals(const CStringArray& starts, const CStringArray& ends, int& nRow, UINT& nMessageId) {
    const auto endOf = [&](int row) { return row < ends.GetSize() ? ends[row] : CString(); };
    for (int row = 0; row < starts.GetSize(); ++row) {
        const COleDateTime start = TimerIntervalTime(starts[row]);
        if (row > 0 && TimerIntervalTime(endOf(row - 1)) >= start) {
            nRow = row;
            nMessageId = IDS_VARDO_INVALID_START_TIME;
            return FALSE;
        }
        if (!IsUnlimited(endOf(row)) && start >= TimerIntervalTime(endOf(row))) {
            nRow = row;
            nMessageId = IDS_VARDO_INVALID_END_TIME;
            return FALSE;
        }
    }
    return TRUE;
}

BEGIN_MESSAGE_MAP(CVARDOTimerDlg, CVARDOInstructionEditorDlg)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_TIMER_DAY, OnRadioDay)
ON_BN_CLICKED(IDC_VARDO_TIMER_WEEK, OnRadioWeek)
ON_BN_CLICKED(IDC_VARDO_TIMER_NEW, OnButtonNewTimer)
ON_BN_CLICKED(IDC_VARDO_TIMER_REMOVE, OnButtonTimerRemove)
ON_BN_CLICKED(IDC_VARDO_TIMER_VIEW, OnButtonTimerView)
ON_CONTROL_RANGE(BN_CLICKED, IDC_VARDO_TIMER_MONDAY, IDC_VARDO_TIMER_SUNDAY, OnCheckWeekday)
ON_NOTIFY(NM_CLICK, IDC_VARDO_TIMER_LIST, OnClickTimer)
ON_NOTIFY(CVARDOTimerListCtrl::kDeleteNotification, IDC_VARDO_TIMER_LIST, OnListNotify)
END_MESSAGE_MAP()

int CVARDOTimerDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOInstructionEditorDlg::OnCreate(lpCreateStruct) == -1)
        return -1;
    return vardo::Guarded("CVARDOTimerDlg::OnCreate", -1, [&] {
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SHOWSELALWAYS;
        if (!m_listTimer.Create(style, CRect(0, 0, 0, 0), this, IDC_VARDO_TIMER_LIST))
            return -1;
        m_listTimer.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
        m_listTimer.SetFont(GetFont());
        m_listTimer.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // The images are never drawn: they give every row the height of the time editor.
        m_rowHeight.Create(24, 24, ILC_COLOR4, 10, 10);
        m_listTimer.SetImageList(&m_rowHeight, LVSIL_SMALL);
        m_listTimer.m_notifyWindow = this;
        return 0;
    });
}

BOOL CVARDOTimerDlg::OnInitDialog() {
    CVARDOInstructionEditorDlg::OnInitDialog();
    vardo::Guarded("CVARDOTimerDlg::OnInitDialog", [&] {
        CWnd* placeholder = GetDlgItem(IDC_VARDO_TIMER_PLACEHOLDER);
        CRect place;
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
        placeholder->ShowWindow(SW_HIDE);
        if (m_listTimer.m_hWnd != nullptr) {
            m_listTimer.MoveWindow(place);
            InitTimerListCtrl();
            FillListCtrlWithTimers();
        }
        EmptyUpdate();
    });
    return TRUE;
}

void CVARDOTimerDlg::InitTimerListCtrl() {
    CRect list;
    m_listTimer.GetWindowRect(&list);
    const int width = list.Width() - 3;
    const int number = width * 1 / 21;
    const int from = width * 10 / 21;
    m_listTimer.InsertColumn(0, vardo::LoadText(IDS_VARDO_NUMBER), LVCFMT_CENTER, number);
    m_listTimer.InsertColumn(1, vardo::LoadText(IDS_VARDO_FROM), LVCFMT_CENTER, from);
    m_listTimer.InsertColumn(2, vardo::LoadText(IDS_VARDO_TO), LVCFMT_CENTER, width - number - from - 2);
    // A list view takes the first column's format only after insertion.
    LVCOLUMN format{};
    format.mask = LVCF_FMT;
    format.fmt = LVCFMT_CENTER;
    m_listTimer.SetColumn(0, &format);
}

void CVARDOTimerDlg::Enable(int id, bool enable) {
    GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
}

void CVARDOTimerDlg::EnableWeekdays(bool enable) {
    for (const TimerWeekday& day : kTimerWeekdays)
        Enable(day.box, enable);
}

void CVARDOTimerDlg::EmptyUpdate() {
    ShowOpenType();
    for (int id : {IDC_VARDO_TIMER_REMOVE, IDC_VARDO_TIMER_VIEW})
        Enable(id, false);
    for (const TimerWeekday& day : kTimerWeekdays)
        CheckDlgButton(day.box, BST_UNCHECKED);
    EnableWeekdays(false);
}

// A day program leaves its weekday flags as stored unless `clearDays`: only a week program
// shows them.
void CVARDOTimerDlg::ShowType(bool week, bool clearDays) {
    CheckDlgButton(IDC_VARDO_TIMER_DAY, week ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_VARDO_TIMER_WEEK, week ? BST_CHECKED : BST_UNCHECKED);
    Enable(IDC_VARDO_TIMER_DAY, false);
    Enable(IDC_VARDO_TIMER_WEEK, false);
    Enable(IDC_VARDO_TIMER_NEW, true);
    for (int i = 0; i < 7; ++i) {
        if (clearDays)
            m_days[i] = 0;
        if (clearDays || week)
            CheckDlgButton(kTimerWeekdays[i].box, m_days[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    EnableWeekdays(week);
    m_listTimer.m_dayTimer = week ? FALSE : TRUE;
}

// Neither type stored: the type choice is open and no row can be added.
void CVARDOTimerDlg::ShowOpenType() {
    CheckDlgButton(IDC_VARDO_TIMER_DAY, BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_TIMER_WEEK, BST_UNCHECKED);
    Enable(IDC_VARDO_TIMER_DAY, true);
    Enable(IDC_VARDO_TIMER_WEEK, true);
    Enable(IDC_VARDO_TIMER_NEW, false);
}

bool CVARDOTimerDlg::InitValues() {
    m_pTimerInstruction = EntryInstruction<CVARDOTimerInstruction>("Failed to get timer instruction");
    if (m_pTimerInstruction == nullptr)
        return false;
    RemoveAllTimers();
    for (int number = 1; number <= m_pTimerInstruction->GetTimerCount(); ++number) {
        const CVARDOTimer* timer = m_pTimerInstruction->getTimerWithId(vardo::DecimalText(number));
        if (timer == nullptr)
            continue;
        CString end = timer->GetDateTimeTo();
        COleDateTime parsed;
        if (parsed.ParseDateTime(timer->GetDateTimeFrom()) && !parsed.ParseDateTime(end))
            end = vardo::LoadText(IDS_VARDO_UNLIMITED);
        m_timers.SetAt(timer->GetId(), NewTimer(timer->GetId(), timer->GetDateTimeFrom(), end));
    }
    if (!m_timers.IsEmpty())
        Enable(IDC_VARDO_TIMER_VIEW, true);
    return true;
}

BOOL CVARDOTimerDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOTimerDlg::UpdateEditField", FALSE, [&] {
        TakeConnectedDevice();
        if (!InitValues())
            return FALSE;
        m_nTypeDay = m_pTimerInstruction->IsTypeDay() ? 1 : 0;
        m_nTypeWeek = m_pTimerInstruction->IsTypeWeek() ? 1 : 0;
        for (int i = 0; i < 7; ++i)
            m_days[i] = (m_pTimerInstruction->*kTimerWeekdays[i].get)() ? 1 : 0;
        if (m_nTypeDay != m_nTypeWeek)
            ShowType(m_nTypeWeek != 0, false);
        else if (m_nTypeDay == 0)
            ShowOpenType();
        FillListCtrlWithTimers();
        return TRUE;
    });
}

void CVARDOTimerDlg::FillListCtrlWithTimers() {
    m_listTimer.DeleteAllItems();
    for (int row = 0; row < m_timers.GetCount(); ++row) {
        const CString key = vardo::DecimalText(row + 1);
        CVARDOTimer* timer = nullptr;
        if (!m_timers.Lookup(key, timer) || timer == nullptr) {
            LogEditorFailure("FillListCtrlWithTimers", "FAiled to get timer with ID: " + key);
            return;
        }
        m_listTimer.AddItem(row, key, kTimerRowKind, key);
        m_listTimer.SetItemText(row, 1, timer->GetDateTimeFrom());
        m_listTimer.SetItemText(row, 2, timer->GetDateTimeTo());
    }
    if (m_timers.IsEmpty())
        EmptyUpdate();
}

BOOL CVARDOTimerDlg::ReadEditField() {
    return vardo::Guarded("CVARDOTimerDlg::ReadEditField", FALSE, [&] {
        if (m_listTimer.m_hWnd == nullptr || m_pTimerInstruction == nullptr)
            return FALSE;
        m_pTimerInstruction->RemoveAllTimers();
        for (int row = 0; row < m_listTimer.GetItemCount(); ++row)
            m_pTimerInstruction->AddTimer(NewTimer(vardo::DecimalText(row + 1), m_listTimer.GetItemText(row, 1),
                                                   m_listTimer.GetItemText(row, 2)));
        for (int i = 0; i < 7; ++i)
            (m_pTimerInstruction->*kTimerWeekdays[i].set)(m_days[i] != 0);
        m_pTimerInstruction->SetTypeDay(m_nTypeDay != 0);
        m_pTimerInstruction->SetTypeWeek(m_nTypeWeek != 0);
        return TRUE;
    });
}

BOOL CVARDOTimerDlg::TestProperty() {
    return vardo::Guarded("CVARDOTimerDlg::TestProperty", FALSE, [&] {
        if (!ReadEditField())
            return FALSE;
        CStringArray starts;
        CStringArray ends;
        for (int number = 1; number <= m_pTimerInstruction->GetTimerCount(); ++number) {
            const CVARDOTimer* timer = m_pTimerInstruction->getTimerWithId(vardo::DecimalText(number));
            if (timer == nullptr) {
                LogEditorFailure("TestProperty", "Failed to get timer with ID: " + vardo::DecimalText(number));
                return FALSE;
            }
            starts.Add(timer->GetDateTimeFrom());
            ends.Add(timer->GetDateTimeTo());
        }
        int row = 0;
        UINT messageId = 0;
        if (CheckIntervals(starts, ends, row, messageId))
            return TRUE;
        CString message;
        message.Format(vardo::LoadText(messageId), vardo::DecimalText(row + 1).GetString(),
                       (messageId == IDS_VARDO_INVALID_START_TIME ? starts[row] : ends[row]).GetString());
        AfxMessageBox(message, MB_OK);
        return FALSE;
    });
}

void CVARDOTimerDlg::OnOK() {
    ReadEditField();
    PressSheetOK();
}

void CVARDOTimerDlg::SelectType(bool week) {
    ShowType(week, true);
    m_nTypeDay = week ? 0 : 1;
    m_nTypeWeek = week ? 1 : 0;
    if (m_pTimerInstruction != nullptr) {
        m_pTimerInstruction->SetTypeDay(!week);
        m_pTimerInstruction->SetTypeWeek(week);
    }
}

void CVARDOTimerDlg::OnRadioDay() {
    vardo::Guarded("CVARDOTimerDlg::OnRadioDay", [&] { SelectType(false); });
}

void CVARDOTimerDlg::OnRadioWeek() {
    vardo::Guarded("CVARDOTimerDlg::OnRadioWeek", [&] { SelectType(true); });
}

void CVARDOTimerDlg::OnCheckWeekday(UINT nID) {
    for (int i = 0; i < 7; ++i)
        if (kTimerWeekdays[i].box == static_cast<int>(nID))
            m_days[i] = IsChecked(nID) ? 1 : 0;
}

void CVARDOTimerDlg::OnButtonNewTimer() {
    vardo::Guarded("CVARDOTimerDlg::OnButtonNewTimer", [&] {
        const int row = m_listTimer.GetItemCount();
        const CString id = vardo::DecimalText(row + 1);
        m_listTimer.AddItem(row, id, kTimerRowKind, id);
        const CString start =
            m_listTimer.m_dayTimer ? zuk::CDateTime(m_today.m_dt).Format(kGermanLocale, 0) : CString(kWeekStart);
        const CString end = vardo::LoadText(IDS_VARDO_UNLIMITED);
        m_listTimer.SetItemText(row, 1, start);
        m_listTimer.SetItemText(row, 2, end);
        CVARDOTimer* previous = nullptr;
        if (row > 0 && m_timers.Lookup(vardo::DecimalText(row), previous) && previous != nullptr &&
            IsUnlimited(m_listTimer.GetItemText(row - 1, 2))) {
            previous->SetDateTimeTo(start);
            m_listTimer.SetItemText(row - 1, 2, start);
        }
        Enable(IDC_VARDO_TIMER_VIEW, true);
        m_timers.SetAt(id, NewTimer(id, start, end));
    });
}

void CVARDOTimerDlg::OnClickTimer(NMHDR*, LRESULT* pResult) {
    vardo::Guarded("CVARDOTimerDlg::OnClickTimer", [&] {
        const int clicked = m_listTimer.m_lastClickedRow;
        if (clicked == -1 || m_listTimer.m_lastClickedColumn == -1)
            return;
        for (int row = 0; row < m_listTimer.GetItemCount(); ++row)
            if (row != clicked)
                m_listTimer.SetSubItemSelectedState(row, 0, FALSE);
        m_listTimer.Invalidate();
        Enable(IDC_VARDO_TIMER_REMOVE, m_listTimer.GetSelectedCount() > 0);
    });
    if (pResult != nullptr)
        *pResult = 0;
}

void CVARDOTimerDlg::OnListNotify(NMHDR*, LRESULT* pResult) {
    OnButtonTimerRemove();
    if (pResult != nullptr)
        *pResult = 0;
}

void CVARDOTimerDlg::OnButtonTimerRemove() {
    vardo::Guarded("CVARDOTimerDlg::OnButtonTimerRemove", [&] {
        for (POSITION position = m_listTimer.GetFirstSelectedItemPosition(); position != nullptr;
             position = m_listTimer.GetFirstSelectedItemPosition()) {
            const int row = m_listTimer.GetNextSelectedItem(position);
            const CString key = m_listTimer.GetItemID(row);
            CVARDOTimer* timer = nullptr;
            if (m_timers.Lookup(key, timer)) {
                delete timer;
                m_timers.RemoveKey(key);
            }
            m_listTimer.DeleteItem(row);
        }
        ReNumber();
        if (m_listTimer.GetItemCount() == 0)
            EmptyUpdate();
        Enable(IDC_VARDO_TIMER_REMOVE, false);
    });
}

// The rows and the working intervals keyed by position again, "1" to n.
void CVARDOTimerDlg::ReNumber() {
    TimerMap renumbered;
    for (int row = 0; row < m_listTimer.GetItemCount(); ++row) {
        const CString key = vardo::DecimalText(row + 1);
        CVARDOTimer* timer = nullptr;
        if (m_timers.Lookup(m_listTimer.GetItemID(row), timer) && timer != nullptr) {
            timer->SetId(key);
            renumbered.SetAt(key, timer);
        }
        m_listTimer.SetItemText(row, 0, key);
        m_listTimer.SetNewItemID(row, key);
    }
    m_timers.RemoveAll();
    for (POSITION position = renumbered.GetStartPosition(); position != nullptr;) {
        CString key;
        CVARDOTimer* timer = nullptr;
        renumbered.GetNextAssoc(position, key, timer);
        m_timers.SetAt(key, timer);
    }
}

void CVARDOTimerDlg::OnButtonTimerView() {
    vardo::Guarded("CVARDOTimerDlg::OnButtonTimerView", [&] {
        if (!TestProperty())
            return;
        INT_PTR result = IDCANCEL;
        if (m_nTypeWeek != 0) {
            CVARDOWeekTimeIntervalDlg intervals(this);
            result = intervals.DoModal();
        } else {
            CVARDODayTimeIntervalDlg intervals(this);
            result = intervals.DoModal();
        }
        if (result == IDOK)
            FillListCtrlWithTimers();
    });
}

void CVARDOTimerDlg::OnDestroy() {
    if (!RemoveAllTimers()) {
        LogEditorFailure("OnDestroy", "Failed to remove all timers");
        return;
    }
    if (m_listTimer.m_hWnd != nullptr)
        m_listTimer.DeleteAllItems();
    CVARDOInstructionEditorDlg::OnDestroy();
}
