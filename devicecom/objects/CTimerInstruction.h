// The timer instruction (entry kind 51): switching times, either times of day on chosen weekdays
// (a week timer, 2-byte entries in 2-second steps) or absolute date-times (a special-day timer,
// 4-byte entries in the device clock).
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ProgramInterfaces.h"

class CTimerInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                          public CComCoClass<CTimerInstruction, &CLSID_TimerInstruction>,
                          public IDispatchImpl<ITimerInstruction>,
                          public CInstruction {
public:
    BEGIN_COM_MAP(CTimerInstruction)
    COM_INTERFACE_ENTRY(ITimerInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(SetTimerType)(EN_TIMER_TYPE enType) override;
    STDMETHOD(GetTimerType)(EN_TIMER_TYPE* enType) override;
    STDMETHOD(SetTimerCount)(VARIANT Count, VARIANT* pResult) override;
    STDMETHOD(GetTimerCount)(VARIANT* Size) override;
    STDMETHOD(SetTimerAt)(VARIANT pos, VARIANT DateTime, VARIANT* bResult) override;
    STDMETHOD(GetTimerAt)(VARIANT pos, VARIANT* DateTime) override;
    STDMETHOD(AddTimer)(VARIANT DateTime, VARIANT* bResult) override;
    STDMETHOD(RemoveTimer)(VARIANT pos, VARIANT* bResult) override;
    STDMETHOD(SetWeekDays)(LONG Mo, LONG Tu, LONG We, LONG Th, LONG Fr, LONG Sa, LONG Su, VARIANT* bResult) override;
    STDMETHOD(GetWeekDays)
    (LONG* Mo, LONG* Tu, LONG* We, LONG* Th, LONG* Fr, LONG* Sa, LONG* Su, VARIANT* bResult) override;
    STDMETHOD(RemoveAll)() override;
    STDMETHOD(get_Invert)(VARIANT* pVal) override;
    STDMETHOD(put_Invert)(VARIANT newVal) override;

private:
    // Bytes of one entry for the timer's type; 0 while it has none.
    LONG EntryBytes() const;
    LONG EntryCount() const;
    bool IsEntry(std::int32_t position) const { return position >= 0 && position < EntryCount(); }
    // Resizes to `count` entries; false (logged) without a type or for a negative count.
    bool ResizeEntries(std::int32_t count);
    // Writes entry `position`; false (logged) for a bad index or time of day.
    bool WriteEntry(std::int32_t position, DATE dateTime);
    void ClearEntries();
    static void WriteResult(VARIANT* result, bool success);

    BYTE m_head = 0;
    zuk::DString m_entries;
    EN_TIMER_TYPE m_type = TIMER_UNKNOWN;
};
