// The time switch of a device program (type 51): switching intervals that are special days or
// repeat every week on the chosen weekdays. The intervals' texts become dates only when the
// server's TimerInstruction object is filled; a text that does not read as a date is refused
// there.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOTimer.h"
#include "app/model/instructions/CVARDOValueList.h"

#include "zukcommon/CXmlBool.h"

class CVARDOTimerInstruction : public CVARDOInstruction {
public:
    CVARDOTimerInstruction() = default;
    ~CVARDOTimerInstruction() override;

    // Takes the interval and stores it under its id, replacing one of the same id.
    bool AddTimer(CVARDOTimer* timer);
    int GetTimerCount() const { return m_timers.Count(); }
    CVARDOTimer* getTimerWithId(CString id) const;
    bool RemoveTimerWithId(CString id);
    bool RemoveAllTimers();

    // TIMER_SPECIALDAY or TIMER_WEEK when exactly that flag is set; TIMER_UNKNOWN otherwise.
    EN_TIMER_TYPE GetTimerType() const;

    CVARDOInstruction* Clone() const override;
    // A timer of neither type or of both is stored nowhere, and that is no failure.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // The flags and copies of the intervals with the ids 1 to n.
    void CopyFrom(const CVARDOTimerInstruction& other);

    bool IsTypeDay() const { return m_typeDay; }
    void SetTypeDay(bool on) { m_typeDay = on; }
    bool IsTypeWeek() const { return m_typeWeek; }
    void SetTypeWeek(bool on) { m_typeWeek = on; }
    bool IsMonday() const { return m_days[0]; }
    void SetMonday(bool on) { m_days[0] = on; }
    bool IsTuesday() const { return m_days[1]; }
    void SetTuesday(bool on) { m_days[1] = on; }
    bool IsWednesday() const { return m_days[2]; }
    void SetWednesday(bool on) { m_days[2] = on; }
    bool IsThursday() const { return m_days[3]; }
    void SetThursday(bool on) { m_days[3] = on; }
    bool IsFriday() const { return m_days[4]; }
    void SetFriday(bool on) { m_days[4] = on; }
    bool IsSaturday() const { return m_days[5]; }
    void SetSaturday(bool on) { m_days[5] = on; }
    bool IsSunday() const { return m_days[6]; }
    void SetSunday(bool on) { m_days[6] = on; }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    // The flags, then the intervals by id 1 to n, then any others.
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOTimerInstruction> kFields[9];

    // The weekdays (for a week timer) and the times of the intervals 1 to n.
    bool FillTimes(ITimerInstruction& timer, EN_TIMER_TYPE type) const;

    zuk::CXmlBool m_typeDay;
    zuk::CXmlBool m_typeWeek;
    // Monday to Sunday.
    zuk::CXmlBool m_days[7];
    CVARDOValueList<CVARDOTimer> m_timers;
};
