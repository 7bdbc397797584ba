// Page 7 of the configuration sheet, "Zeitprogramm/Sondertage": the connected device's global
// timer table as two grids, the week list (switching lines of the timers 65020 to 65039) and the
// special-day list. The page edits copies of the device record's lines in two maps of its own and
// hands copies back when the edits are taken over; it reads and writes the device through the
// view and the document, and exchanges the table with global timer files (.gtt).
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/ole/EventSinkMap.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "zukcommon/CDateTime.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class CTroviListXRow;
class CVARDOGlobalTimer;
class CVARDOWeekTimerValueConfig;
class CVARDODayTimerValueConfig;

class CVARDOGlobalTimerPropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(CVARDOGlobalTimerPropPage)
public:
    static constexpr int kWeekColumns = 18;
    static constexpr int kDayColumns = 6;
    static constexpr int kMaxWeekRows = 150;
    static constexpr int kMaxDayRows = 100;
    // The device offers the table from this firmware number on.
    static constexpr int kFirstFirmware = 2032;

    // The grids' column widths for a grid window `width` pixels wide: the weights over 49 (week)
    // and 20 (day) of the width less 10 and 15, the last column the rest less 2.
    static std::array<int, kWeekColumns> WeekColumnWidths(int width);
    static std::array<int, kDayColumns> DayColumnWidths(int width);
    // Where ResizeListCtrl puts the grids and the six buttons in a client area `client`, from the
    // first client rectangle and the grids' first rectangles.
    struct Layout {
        CRect week, day;
        CRect import, exportFile, sort, reset, read, fill;
    };
    static Layout PageLayout(const CRect& first, const CRect& firstWeek, const CRect& firstDay, const CRect& client);
    // The date a new special day after `last` gets: the next day, the first of the next month
    // after the month's last day.
    static zuk::CDateTime NextSpecialDay(const zuk::CDateTime& last);

    CVARDOGlobalTimerPropPage();

    // The sheet's protocol. keep TRUE: timers the page already shows stay.
    virtual BOOL ResetActive(BOOL bKeep);
    virtual BOOL EmptyPage();
    virtual BOOL UpdateEditField();

    CTroviListX& GetWeekGrid() { return m_weekList; }
    CTroviListX& GetDayGrid() { return m_dayList; }
    int GetWeekCount() const { return static_cast<int>(m_weekMap.size()); }
    int GetDayCount() const { return static_cast<int>(m_dayMap.size()); }
    CVARDOWeekTimerValueConfig* GetWeekValueConfigWithId(const CString& id) const;
    CVARDODayTimerValueConfig* GetDayValueConfigWithId(const CString& id) const;
    CVARDOWeekTimerValueConfig* GetWeekValueConfigWithIndex(const CString& index) const;
    CVARDODayTimerValueConfig* GetDayValueConfigWithIndex(const CString& index) const;
    CVARDOWeekTimerValueConfig* GetWeekValueConfigWithTimerId(long timerId) const;
    BOOL GetAllWeekValueConfigsWithTimerId(long timerId, std::vector<CVARDOWeekTimerValueConfig*>& lines) const;
    BOOL GetAllDayValueConfigs(std::vector<CVARDODayTimerValueConfig*>& lines) const;
    // The clash lookups of the edits and of the whole-table checks; virtual so that a test can
    // make a check fail.
    virtual CVARDOWeekTimerValueConfig* GetWeekValueConfigWithTime(long timerId, const zuk::CDateTime& time,
                                                                   const CString& index) const;
    virtual CVARDODayTimerValueConfig* GetDayValueConfigWithDate(const zuk::CDateTime& date,
                                                                 const CString& index) const;
    BOOL GetNameOfWeekValueConfigWithTimerId(int row, long timerId, CString& name) const;
    CString GetDayTypeFromId(int typeId) const;
    int GetDayTypeIdFromType(const CString& type) const;

    // Sorting and the whole-table checks. A check answers TRUE when it found and showed a
    // conflict, and also when it could not look: an unchecked table must not go out.
    BOOL SortingAllValueConfigs();
    BOOL SortingAllWeekValueConfigPerIdAndTime();
    BOOL SortingAllDayValueConfigPerTime();
    static int CompareWeekValueConfigTime(const CVARDOWeekTimerValueConfig* a, const CVARDOWeekTimerValueConfig* b);
    static int CompareDayValueConfigDate(const CVARDODayTimerValueConfig* a, const CVARDODayTimerValueConfig* b);
    BOOL CheckAllWeekValueConfigsWithSameTimerIdForSameTime();
    BOOL CheckAllDayValueConfigsForSameDay();

    // The buttons.
    void OnButtonRead();
    void OnButtonFill();
    void OnButtonReset();
    void OnButtonExport();
    void OnButtonImport();
    void OnButtonSort();

    // The grids' events.
    void OnWeekRowInserted(LONG row, BOOL* result);
    void OnWeekNewEntry(BOOL* result);
    void OnWeekEntryDelete(LONG row, BOOL* result);
    void OnWeekItemEditBegin(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnWeekItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnWeekEntryDownEnd(LONG row, BOOL* result);
    void OnWeekEntryUpEnd(LONG row, BOOL* result);
    void OnWeekEntryCopyEnd(LONG row, BOOL* result);
    void OnDayRowInserted(LONG row, BOOL* result);
    void OnDayNewEntry(BOOL* result);
    void OnDayEntryDelete(LONG row, BOOL* result);
    void OnDayItemEditBegin(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnDayItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnDayEntryDownEnd(LONG row, BOOL* result);
    void OnDayEntryUpEnd(LONG row, BOOL* result);
    void OnDayEntryCopyEnd(LONG row, BOOL* result);

    CTroviListX m_weekList;
    CTroviListX m_dayList;
    CButton m_read;
    CButton m_fill;
    CButton m_import;
    CButton m_export;
    CButton m_reset;
    CButton m_sort;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

    BOOL Initialize();
    BOOL InitListCtrl();
    BOOL InitWeekListCtrl();
    BOOL InitDayListCtrl();
    BOOL ResizeListCtrl();
    void CheckButtonStatus();

    BOOL SetForAllWeekValuesConfigWithSameTimerIdNewName(int row, long timerId, const CString& name);
    BOOL RemoveWeekValuesConfigWithId(const CString& id);
    BOOL RemoveDayValuesConfigWithId(const CString& id);
    BOOL RemoveAllWeekValueConfig();
    BOOL RemoveAllDayValueConfig();
    BOOL RemoveGlobalTimerTable();
    BOOL UpdateWeekRowEntryWithValueConfig(IDispatch* row, const CVARDOWeekTimerValueConfig* line);
    BOOL UpdateDayRowEntryWithValueConfig(IDispatch* row, const CVARDODayTimerValueConfig* line);
    BOOL AddWeekEntry(CVARDOWeekTimerValueConfig* line);
    BOOL AddDayEntry(CVARDODayTimerValueConfig* line);
    void ReWeekNum();
    void ReDayNum();

    BOOL UpdateActive();
    BOOL InitValues();
    BOOL GlobalTimerRead();
    BOOL UpdateValues();
    BOOL UpdateWeekValues();
    BOOL UpdateDayValues();
    BOOL SetWeekValuesConfig();
    BOOL SetDayValuesConfig();
    BOOL Read();
    BOOL ExportGlobalTimerInFile();
    // `opened` tells whether a file was read: a cancelled dialog changes nothing.
    BOOL OpenGlobalTimerFromFile(bool& opened);

    std::array<CString, 6> m_timerNames;
    std::array<CString, 13> m_dayTypeNames;
    std::array<CString, 7> m_weekdayNames;
    std::array<CString, 7> m_weekdayLetters;
    CVARDOGlobalTimer* m_pGlobalTimer = nullptr;
    CRect m_firstClient;
    CRect m_firstWeek;
    CRect m_firstDay;
    std::map<CString, std::unique_ptr<CVARDODayTimerValueConfig>> m_dayMap;
    std::map<CString, std::unique_ptr<CVARDOWeekTimerValueConfig>> m_weekMap;

private:
    // A line's INDEX, and every number shown as "%i".
    static CString IndexText(int number);
    // Clones of the device record's lines, taken before the record is emptied for a new read,
    // and put back when that read fails.
    struct RecordCopy {
        std::vector<std::unique_ptr<CVARDOWeekTimerValueConfig>> week;
        std::vector<std::unique_ptr<CVARDODayTimerValueConfig>> day;
    };
    RecordCopy CopyOfRecord() const;
    // The record's lines of one kind (week or day) cloned in INDEX order; a line missing or not
    // cloned is left out.
    template <class Kind>
    std::vector<std::unique_ptr<typename Kind::Line>> CloneRecordLines() const;
    // Clones of the record's lines of one kind into the page's `lines`, each shown through `add`.
    template <class Kind, class Lines>
    void ShowRecordLines(Lines& lines, BOOL (CVARDOGlobalTimerPropPage::*add)(typename Kind::Line*));
    // Empties the record's lines of one kind and hands it clones of the page's `lines`; FALSE
    // without a record or a view.
    template <class Kind, class Lines> BOOL HandOverLines(const Lines& lines);
    // A cancelled dialog leaves `path` empty.
    CString ChooseTimerFile(BOOL open, const char* folderKey, DWORD flags);
    void RestoreRecord(RecordCopy& copy);
    void StopRedraw();
    void Redraw();
    bool ProceedWithTimerWithinLimit(CTroviListX& grid, int limit, LONG copyRow, BOOL* result);
    CString TimerFilter() const;
    void RememberFolder(const char* key, const CString& path);
    bool NumberWeekLines();
    // The rows of `grid` numbered 1, 2, ... with their lines' INDEX; stops, logged under `where`
    // (`noRow` when a row is missing), at the first row, ID or line missing.
    template <class Line>
    void RenumberRows(CTroviListX& grid, const char* where, const char* noRow,
                      Line* (CVARDOGlobalTimerPropPage::*find)(const CString&) const);
    template <class Line>
    BOOL AddEntry(CTroviListX& grid, const char* where, Line* line,
                  BOOL (CVARDOGlobalTimerPropPage::*update)(IDispatch*, const Line*));
    // Removes row `row` of `grid` and its line once the user agrees; `notRemoved` is logged with
    // the ID when `remove` does not find the line.
    void DeleteEntry(CTroviListX& grid, LONG row, BOOL* result, const char* where, const char* notRemoved,
                     BOOL (CVARDOGlobalTimerPropPage::*remove)(const CString&),
                     void (CVARDOGlobalTimerPropPage::*renumber)());
    // The line an edit of `shown` changes; nullptr, logged under `where` (`noLine` with the ID when
    // the line is missing), when the row, its ID or its line is missing, and when there is no value.
    template <class Line>
    Line* EditedLine(CTroviListXRow& shown, const VARIANT* value, BOOL* result, const char* where, const char* noLine,
                     Line* (CVARDOGlobalTimerPropPage::*find)(const CString&) const);
    // The rows of `grid` rewritten in order from the lines of INDEX 1, 2, ...; false, logged under
    // `where`, at the first row or line missing or row not rewritten.
    template <class Line>
    bool RewriteRows(CTroviListX& grid, const char* where,
                     Line* (CVARDOGlobalTimerPropPage::*find)(const CString&) const,
                     BOOL (CVARDOGlobalTimerPropPage::*rewrite)(IDispatch*, const Line*));
};
