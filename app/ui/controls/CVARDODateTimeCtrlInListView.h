// The timer list's in-place editor over one cell: a date and a time for a day timer, a time of
// day for a week timer. Every change is written back to the list at once, as an end-of-label-
// edit notification carrying the cell's new text; the editor closes when it loses the focus.
#pragma once

#include "app/ui/controls/CVARDODateTimeCtrl.h"

class CVARDODateTimeCtrlInListView : public CVARDODateTimeCtrl {
public:
    CVARDODateTimeCtrlInListView(const CString& text, const CString& leftText, int row, int column,
                                 const COleDateTime& start, BOOL dayTimer);

    BOOL OnDateTimeChangeNotify(NMHDR* pNMHDR, LRESULT* pResult) override;
    BOOL SetChange();
    // The cell text of a value: the date and time of locale 1031 for a day timer, else HH:MM:SS.
    static CString CellText(const COleDateTime& value, BOOL dayTimer);

    static const char* const kDayFormat;
    static const char* const kWeekFormat;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()

private:
    CString m_text;
    CString m_leftText;
    int m_row;
    int m_column;
    BOOL m_dayTimer;
    COleDateTime m_start;
};
