#include "app/model/instructions/CVARDOTimerInstruction.h"

#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOXml.h"

#include "afx/COleDateTime.h"
#include "com/CComVariant.h"

// In write order.
const CVARDOXmlField<CVARDOTimerInstruction> CVARDOTimerInstruction::kFields[9] = {
    {"TYPEDAY", kXmlMember<&CVARDOTimerInstruction::m_typeDay>},
    {"TYPEWEEK", kXmlMember<&CVARDOTimerInstruction::m_typeWeek>},
    {"MONDAY", kXmlElement<&CVARDOTimerInstruction::m_days, 0>},
    {"TUESDAY", kXmlElement<&CVARDOTimerInstruction::m_days, 1>},
    {"WEDNESDAY", kXmlElement<&CVARDOTimerInstruction::m_days, 2>},
    {"THURSDAY", kXmlElement<&CVARDOTimerInstruction::m_days, 3>},
    {"FRIDAY", kXmlElement<&CVARDOTimerInstruction::m_days, 4>},
    {"SATARDAY", kXmlElement<&CVARDOTimerInstruction::m_days, 5>},
    {"SUNDAY", kXmlElement<&CVARDOTimerInstruction::m_days, 6>},
};

namespace {

constexpr const char* kTimerWhere = "CVARDOTimerInstruction::WriteToWorkTable";
constexpr UINT kUnlimited = 33150;

LONG Day(bool on) {
    return on ? 1 : 0;
}

// The time of a start or end text as the server takes it; false, logged, for a text that reads
// as no date.
bool AddTime(ITimerInstruction& timer, const CString& text) {
    COleDateTime time;
    if (!time.ParseDateTime(text.GetString(), 0, LANG_USER_DEFAULT)) {
        vardo::LogFailure(CString(kTimerWhere) + " - Invalid date and time: \"" + text + "\"");
        return false;
    }
    CComVariant added;
    com::ThrowIfFailed(timer.AddTimer(CComVariant(static_cast<DATE>(time), VT_DATE), &added));
    return true;
}

} // namespace

CVARDOTimerInstruction::~CVARDOTimerInstruction() {
    RemoveAllTimers();
}

bool CVARDOTimerInstruction::AddTimer(CVARDOTimer* timer) {
    m_timers.Add(timer);
    return true;
}

CVARDOTimer* CVARDOTimerInstruction::getTimerWithId(CString id) const {
    return vardo::Guarded("CVARDOTimerInstruction::getTimerWithId", static_cast<CVARDOTimer*>(nullptr),
                          [&] { return m_timers.WithId(id); });
}

bool CVARDOTimerInstruction::RemoveTimerWithId(CString id) {
    return vardo::Guarded("CVARDOTimerInstruction::RemoveTimerWithId", false,
                          [&] { return m_timers.RemoveWithId(id); });
}

bool CVARDOTimerInstruction::RemoveAllTimers() {
    return vardo::Guarded("CVARDOTimerInstruction::RemoveAllTimers", false, [&] {
        m_timers.RemoveAll();
        return true;
    });
}

EN_TIMER_TYPE CVARDOTimerInstruction::GetTimerType() const {
    if (m_typeDay == m_typeWeek)
        return TIMER_UNKNOWN;
    return m_typeDay ? TIMER_SPECIALDAY : TIMER_WEEK;
}

CVARDOInstruction* CVARDOTimerInstruction::Clone() const {
    auto* clone = new CVARDOTimerInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOTimerInstruction::CopyFrom(const CVARDOTimerInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    RemoveAllTimers();
    for (int id = 1; id <= other.GetTimerCount(); ++id) {
        const CVARDOTimer* source = other.m_timers.AtPosition(id);
        if (source == nullptr) {
            vardo::LogFailure("CVARDOTimerInstruction::CopyFrom - Failed to get timer with ID: " +
                              vardo::DecimalText(id));
            continue;
        }
        auto* copy = new CVARDOTimer;
        copy->SetId(source->GetId());
        copy->SetDateTimeFrom(source->GetDateTimeFrom());
        copy->SetDateTimeTo(source->GetDateTimeTo());
        AddTimer(copy);
    }
    for (std::size_t day = 0; day < std::size(m_days); ++day)
        m_days[day] = other.m_days[day];
    m_typeDay = other.m_typeDay;
    m_typeWeek = other.m_typeWeek;
}

bool CVARDOTimerInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    CComPtr<IUnknown> object;
    com::ThrowIfFailed(entry->get_Instruction(&object));
    CComQIPtr<ITimerInstruction> timer(object);
    if (!timer) {
        vardo::LogFailure("CVARDOTimerInstruction::WriteToWorkTable - Failed to get time instruction interface");
        return false;
    }
    const EN_TIMER_TYPE type = GetTimerType();
    com::ThrowIfFailed(timer->RemoveAll());
    com::ThrowIfFailed(timer->SetTimerType(type));
    if (type != TIMER_UNKNOWN) {
        if (!FillTimes(*timer, type))
            return false;
        com::ThrowIfFailed(entry->put_Instruction(object));
    }
    return CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

bool CVARDOTimerInstruction::FillTimes(ITimerInstruction& timer, EN_TIMER_TYPE type) const {
    if (type == TIMER_WEEK) {
        // The server reports false only for a timer that is no week timer.
        CComVariant set;
        com::ThrowIfFailed(timer.SetWeekDays(Day(IsMonday()), Day(IsTuesday()), Day(IsWednesday()), Day(IsThursday()),
                                             Day(IsFriday()), Day(IsSaturday()), Day(IsSunday()), &set));
    }
    const CString unlimited = vardo::LoadText(kUnlimited);
    for (int id = 1; id <= GetTimerCount(); ++id) {
        const CVARDOTimer* interval = m_timers.AtPosition(id);
        if (interval == nullptr) {
            vardo::LogFailure(CString(kTimerWhere) + " - Failed to get timer with ID: " + vardo::DecimalText(id));
            return false;
        }
        if (!AddTime(timer, interval->GetDateTimeFrom()))
            return false;
        if (interval->GetDateTimeTo().CompareNoCase(unlimited) != 0 && !AddTime(timer, interval->GetDateTimeTo()))
            return false;
    }
    return true;
}

zuk::CXmlHandler* CVARDOTimerInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOTimerInstruction::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        if (getString(event) != "TIMER")
            return CVARDOXml::Child(kFields, event, *this);
        auto* timer = new CVARDOTimer;
        timer->SetId(getAttribute("ID", event).c_str());
        AddTimer(timer);
        return timer;
    });
}

bool CVARDOTimerInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOTimerInstruction::streamElement", false, [&] {
        return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1) &&
               m_timers.ForEachToWrite(
                   [&](const CVARDOTimer& timer) { return timer.streamElement(stream, "TIMER", depth + 1); });
    });
}
