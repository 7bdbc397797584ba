// The switching, timing and state kinds read from the device: digital state and state
// integration, the timer with its intervals, the threshold switch and the VE24 module's states,
// relay, analog input and counters.
#include "app/device/CVARDOInstructionReadout.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/model/instructions/CVARDOIO24RelayInstruction.h"
#include "app/model/instructions/CVARDOIO24StateInstruction.h"
#include "app/model/instructions/CVARDOStateInstruction.h"
#include "app/model/instructions/CVARDOStateIntegrateInstruction.h"
#include "app/model/instructions/CVARDOSwitchInstruction.h"
#include "app/model/instructions/CVARDOTimer.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

#include <memory>
#include <stdexcept>

namespace {

constexpr int kVE24Counters = 24;
constexpr long kLocaleGerman = 1031;

// One border of a threshold switch: a table ID (the value truncated) or a value.
struct Border {
    bool address = false;
    CString id;
    CString name;
};

Border ReadBorder(const VARIANT& isAddress, const VARIANT& value, IWorkingTableSet* table) {
    Border border;
    border.address = isAddress.boolVal != 0;
    if (border.address) {
        const long id = static_cast<long>(value.fltVal);
        border.id = vardo::DecimalText(id);
        border.name = CVARDOInstructionReadout::ReferencedLabel(table, id, true);
    } else {
        border.id = vardo::FloatText(value.fltVal, 6);
    }
    return border;
}

// The threshold switch (100) and the VE24 relay (197) over their two interfaces.
template <class Device, class Model>
bool CopyThresholdSwitch(const CVARDOInstructionReadout::InstructionSource& source,
                         const CVARDOInstructionReadout::KindTexts& texts) {
    CComPtr<Device> device = CVARDOInstructionReadout::DeviceInstructionOf<Device>(source, texts);
    if (!device)
        return false;
    CComVariant invert, hysteresis, leading;
    com::ThrowIfFailed(device->get_InvertLogik(&invert));
    com::ThrowIfFailed(device->get_Hysteresis(&hysteresis));
    com::ThrowIfFailed(hysteresis.ChangeType(VT_R8));
    com::ThrowIfFailed(device->get_LeadingAddress(&leading));
    com::ThrowIfFailed(leading.ChangeType(VT_I4));
    CComVariant upperUse, upperIsAddress, upperValue, lowerIsAddress, lowerValue;
    com::ThrowIfFailed(device->GetUpperBorder(&upperUse, &upperIsAddress, &upperValue));
    com::ThrowIfFailed(device->GetLowerBorder(&lowerIsAddress, &lowerValue));
    const Border upper = ReadBorder(upperIsAddress, upperValue, source.table);
    const Border lower = ReadBorder(lowerIsAddress, lowerValue, source.table);
    // The device holds a float, which the conversion to VT_R8 kept exactly.
    const CString hysteresisText = vardo::FloatText(static_cast<float>(hysteresis.dblVal), 3);
    auto* model = CVARDOInstructionReadout::ModelInstructionOf<Model>(source, texts);
    if (model == nullptr)
        return false;
    model->SetUpperId(upper.id);
    model->SetUpperName(upper.name);
    model->SetUpperLimit(upperUse.boolVal != 0 ? 1 : 0);
    model->SetUpperAddress(upper.address ? 1 : 0);
    model->SetUpperValue(upper.address ? 0 : 1);
    model->SetLowerId(lower.id);
    model->SetLowerName(lower.name);
    model->SetLowerLimit(0);
    model->SetLowerAddress(lower.address ? 1 : 0);
    model->SetLowerValue(lower.address ? 0 : 1);
    model->SetHysteresis(hysteresisText);
    model->SetLeadingAddress(vardo::DecimalText(leading.lVal));
    model->SetLeadingName(CVARDOInstructionReadout::ReferencedLabel(source.table, leading.lVal, true));
    model->SetOutputReverse(invert.boolVal != 0 ? 1 : 0);
    return true;
}

template <class Device, class Model>
bool CopyInvert(const CVARDOInstructionReadout::InstructionSource& source,
                const CVARDOInstructionReadout::KindTexts& texts) {
    CComPtr<Device> device = CVARDOInstructionReadout::DeviceInstructionOf<Device>(source, texts);
    if (!device)
        return false;
    CComVariant invert;
    com::ThrowIfFailed(device->get_Invert(&invert));
    const bool inverted = CVARDOVariant().ToBool(invert);
    auto* model = CVARDOInstructionReadout::ModelInstructionOf<Model>(source, texts);
    if (model == nullptr)
        return false;
    model->SetInvert(inverted);
    return true;
}

} // namespace

BOOL CVARDOInstructionReadout::FormatTimerTimes(BOOL dateTimer, const zuk::CDateTime& start, const zuk::CDateTime& end,
                                                CString& startText, CString& endText) {
    const auto format = [&](const zuk::CDateTime& time) {
        if (dateTimer)
            return time.Format(kLocaleGerman, 0);
        CString text;
        text.Format("%s:%s:%s", static_cast<LPCSTR>(vardo::TwoDigitText(time.GetHour())),
                    static_cast<LPCSTR>(vardo::TwoDigitText(time.GetMinute())),
                    static_cast<LPCSTR>(vardo::TwoDigitText(time.GetSecond())));
        return text;
    };
    startText = format(start);
    endText = format(end);
    return TRUE;
}

bool CVARDOInstructionReadout::CopyStateInstruction(const InstructionSource& source, const KindTexts& texts) {
    return CopyInvert<IStateInstruction, CVARDOStateInstruction>(source, texts);
}

bool CVARDOInstructionReadout::CopyStateIntegrateInstruction(const InstructionSource& source, const KindTexts& texts) {
    return CopyInvert<IStateIntegrateInstruction, CVARDOStateIntegrateInstruction>(source, texts);
}

bool CVARDOInstructionReadout::CopySwitchInstruction(const InstructionSource& source, const KindTexts& texts) {
    return CopyThresholdSwitch<ISwitchInstruction, CVARDOSwitchInstruction>(source, texts);
}

bool CVARDOInstructionReadout::CopyVE24RelayInstruction(const InstructionSource& source, const KindTexts& texts) {
    return CopyThresholdSwitch<IIO24SwitchInstruction, CVARDOIO24RelayInstruction>(source, texts);
}

bool CVARDOInstructionReadout::CopyTimerInstruction(const InstructionSource& source, const KindTexts& texts) {
    CComPtr<ITimerInstruction> device = DeviceInstructionOf<ITimerInstruction>(source, texts);
    if (!device)
        return false;
    EN_TIMER_TYPE type{};
    com::ThrowIfFailed(device->GetTimerType(&type));
    const bool dateTimer = static_cast<int>(type) == 2;
    const bool weekTimer = static_cast<int>(type) == 1;
    LONG days[7] = {};
    if (weekTimer) {
        CComVariant result;
        com::ThrowIfFailed(
            device->GetWeekDays(&days[0], &days[1], &days[2], &days[3], &days[4], &days[5], &days[6], &result));
    }
    auto* model = ModelInstructionOf<CVARDOTimerInstruction>(source, texts);
    if (model == nullptr)
        return false;
    CComVariant countVariant;
    com::ThrowIfFailed(device->GetTimerCount(&countVariant));
    com::ThrowIfFailed(countVariant.ChangeType(VT_I4));
    const long count = countVariant.lVal;
    int interval = 0;
    for (long position = 0; position < count; position += 2) {
        CComVariant from, to;
        com::ThrowIfFailed(device->GetTimerAt(CVARDOVariant().FromLong(position), &from));
        const bool open = position + 1 > count - 1;
        if (!open)
            com::ThrowIfFailed(device->GetTimerAt(CVARDOVariant().FromLong(position + 1), &to));
        const zuk::CDateTime start(from.date);
        const zuk::CDateTime end(open ? from.date : to.date);
        CString startText, endText;
        FormatTimerTimes(dateTimer ? TRUE : FALSE, start, end, startText, endText);
        if (open)
            endText = vardo::LoadText(CVARDOInstructionReadout::kTextUnlimited);
        auto timer = std::make_unique<CVARDOTimer>();
        timer->SetId(vardo::DecimalText(interval + 1));
        timer->SetDateTimeFrom(startText);
        timer->SetDateTimeTo(endText);
        if (model->AddTimer(timer.get()))
            timer.release();
        ++interval;
    }
    void (CVARDOTimerInstruction::*const setDay[])(bool) = {
        &CVARDOTimerInstruction::SetMonday,    &CVARDOTimerInstruction::SetTuesday,
        &CVARDOTimerInstruction::SetWednesday, &CVARDOTimerInstruction::SetThursday,
        &CVARDOTimerInstruction::SetFriday,    &CVARDOTimerInstruction::SetSaturday,
        &CVARDOTimerInstruction::SetSunday};
    for (int day = 0; day < 7; ++day)
        (model->*setDay[day])(weekTimer && days[day] == 1);
    model->SetTypeDay(dateTimer);
    model->SetTypeWeek(weekTimer);
    return true;
}

bool CVARDOInstructionReadout::CopyVE24StateInstruction(const InstructionSource& source, const KindTexts& texts) {
    return DeviceInstructionOf<IIO24StateInstruction>(source, texts) &&
           ModelInstructionOf<CVARDOIO24StateInstruction>(source, texts) != nullptr;
}

bool CVARDOInstructionReadout::CopyVE24AnalogInstruction(const InstructionSource& source, const KindTexts& texts) {
    CComPtr<IIO24DAInstruction> device = DeviceInstructionOf<IIO24DAInstruction>(source, texts);
    if (!device)
        return false;
    CComVariant signalType, signal;
    com::ThrowIfFailed(device->get_DAType(&signalType));
    com::ThrowIfFailed(device->get_ID_Source(&signal));
    com::ThrowIfFailed(signal.ChangeType(VT_I4));
    const CString type = signalType.bVal == 'U' ? "0...10V" : "0...20mA";
    auto* model = ModelInstructionOf<CVARDOIO24AnalogInstruction>(source, texts);
    if (model == nullptr)
        return false;
    model->SetType(type);
    model->SetSignalId(vardo::DecimalText(signal.lVal));
    model->SetSignalName(ReferencedLabel(source.table, signal.lVal, false));
    return true;
}

bool CVARDOInstructionReadout::CopyVE24CounterInstruction(const InstructionSource& source, const KindTexts& texts) {
    CComPtr<IIO24CounterInstruction> device = DeviceInstructionOf<IIO24CounterInstruction>(source, texts);
    if (!device)
        return false;
    CComVariant activeVariant, unitsVariant;
    CComBSTR namesText;
    if (FAILED(device->GetActiveCounters(&activeVariant, &unitsVariant, &namesText))) {
        LogInstructionFailure("Failed to get active counters");
        return false;
    }
    auto* model = ModelInstructionOf<CVARDOIO24CounterInstruction>(source, texts);
    if (model == nullptr)
        return false;
    zuk::DString units;
    if ((unitsVariant.vt & VT_ARRAY) == 0 ||
        !zuk::CVariantUtilities::DStringFromSafeArray(units, unitsVariant.parray)) {
        LogInstructionFailure("get units failed");
        return false;
    }
    zuk::CIntArray active;
    if ((activeVariant.vt & VT_ARRAY) == 0 ||
        !zuk::CVariantUtilities::CIntArrayFromSafeArray(active, activeVariant.parray)) {
        LogInstructionFailure("get activeArray failed");
        return false;
    }
    CStringArray names;
    CVARDOConversions().SplitString(CString(namesText.m_str), ";", names);
    if (active.GetSize() != kVE24Counters || names.GetSize() != kVE24Counters || units.laenge() != kVE24Counters) {
        LogInstructionFailure("Failed to get ve24 counters properties");
        return false;
    }
    if (source.root == nullptr)
        throw std::runtime_error("no root object for the counters' units");
    CStringArray unitTexts;
    for (int channel = 0; channel < kVE24Counters; ++channel) {
        CComBSTR unit;
        com::ThrowIfFailed(
            source.root->GetUnit(CVARDOVariant().FromUnitCode(static_cast<BYTE>(units[channel])), &unit));
        unitTexts.Add(CString(unit.m_str));
    }
    if (!model->SetActiveCountersProperties(names, active, unitTexts)) {
        LogInstructionFailure("Failed to set ve24 counter properties");
        return false;
    }
    return true;
}
