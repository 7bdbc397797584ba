// A device's two global timer tables: the week table (which device timer takes which value at
// which time on which days) and the special-day table. Persisted as the device's GLOBAL_TIMER
// element and as a file of its own (root GLOBALTIMERS); sent to and read from the device as the
// server's GlobalTimerTable object and as two parallel arrays of day codes and dates.
//
// Both tables are positional by INDEX "1" to the line count. Before anything is handed to the
// device every line must hold one of those positions, so that no line is silently left out.
#pragma once

#include "app/records/CVARDOAppInfo.h"
#include "app/programs/CVARDODayTimerValueConfigCollection.h"
#include "app/programs/CVARDOWeekTimerValueConfigCollection.h"

#include "com/CComPtr.h"
#include "com/SafeArray.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <memory>

class CVARDOGlobalTimer : public zuk::CXmlHandler {
public:
    CVARDOGlobalTimer();
    ~CVARDOGlobalTimer() override;
    CVARDOGlobalTimer(const CVARDOGlobalTimer&) = delete;
    CVARDOGlobalTimer& operator=(const CVARDOGlobalTimer&) = delete;

    // Device timers 1 to 20 are the TIMERIDs 65020 to 65039.
    static constexpr long kFirstTimerId = 65020;
    static constexpr long kLastTimerId = 65039;
    // The server's week table holds no more positions than this.
    static constexpr int kMaxWeekLines = 153;

    // Empty tables.
    bool Initialize();

    // The header record written as APPINFO and read from it; not owned, never cleared.
    void SetAppInfo(CVARDOAppInfo* appInfo) { m_appInfo = appInfo; }
    void SetApplicationInfo(CVARDOAppInfo* appInfo) { SetAppInfo(appInfo); }

    bool RemoveAllTimers();
    bool RemoveAllWeekTimers();
    bool RemoveAllDayTimers();
    // The table owns the line on success; a refused line stays the caller's.
    bool AddWeekValueConfig(CVARDOWeekTimerValueConfig* line);
    bool AddDayValueConfig(CVARDODayTimerValueConfig* line);
    bool RemoveWeekTimerWithId(CString id);
    bool RemoveDayTimerWithId(CString id);
    CVARDOWeekTimerValueConfig* GetWeekValueConfigWithId(CString id) const;
    CVARDODayTimerValueConfig* GetDayValueConfigWithId(CString id) const;
    CVARDOWeekTimerValueConfig* GetWeekValueConfigWithIndex(CString index) const;
    CVARDODayTimerValueConfig* GetDayValueConfigWithIndex(CString index) const;
    int GetWeekTimerCount() const { return m_weekTimers->GetCount(); }
    int GetDayTimerCount() const { return m_dayTimers->GetCount(); }
    int GetWeekValueConfigCount() const { return GetWeekTimerCount(); }
    int GetDayValueConfigCount() const { return GetDayTimerCount(); }
    // The NAME of a week line of that TIMERID; empty when none.
    CString GetNameFromProgramWithId(int timerId) const;

    // Replaces the week table by the content of the device's table, which the record keeps.
    bool SetWeekGlobalTimerTable(CComPtr<IGlobalTimerTable> table);
    // The server table filled from the week table (created on first need, then refilled); null
    // when a line cannot be sent as it is or the server refuses a value, after a log line.
    CComPtr<IGlobalTimerTable> GetWeekGlobalTimerTable();
    // Replaces the day table by the device's arrays of dates and day codes (the caller's).
    bool SetDayTimerTableAsSafeArray(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable);
    // New arrays of dates and day codes from the day table, for the caller to destroy; both
    // null when a line cannot be sent as it is.
    bool GetDayTimerTableAsSafeArrays(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable) const;

    // Replaces both tables by a timer file's; a file that does not read changes nothing and
    // gives false.
    bool OpenFromFile(CString path);
    bool SaveToFile(CString path) const;

    // APPINFO, GLOBAL_WEEK_TIMERS (which first empties the week table) and GLOBAL_DAY_TIMERS
    // (the day table); any other child is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

private:
    zuk::CXmlHandler* Child(const StartElementEvent& event);
    bool ReadWeekPosition(IGlobalTimerTable& table, int position);
    bool CanSendWeekLines() const;
    bool CanSendDayLines() const;
    bool FillWeekPosition(IGlobalTimerTable& table, int position, const CVARDOWeekTimerValueConfig& line) const;
    bool CreateServerTable();

    CVARDOAppInfo* m_appInfo = nullptr;
    CComPtr<IGlobalTimerTable> m_serverTable;
    std::unique_ptr<CVARDODayTimerValueConfigCollection> m_dayTimers;
    std::unique_ptr<CVARDOWeekTimerValueConfigCollection> m_weekTimers;
};
