/*
 * Turns one instruction into the value text of its documentation record, with a separate writer
 * for each kind. Most writers chain Add calls on a temporary field list, so the order of the calls
 * is the order of the fields in the document, and the text is copied out before the temporary
 * ends. The calculator and timer writers walk numbered positions and join the groups themselves,
 * the controller's walks a table of labels and getters, and the extended calculator's passes a
 * server object to the formula formatter. No state is kept between calls. Where a coded mode, type
 * or protocol needs wording, the writer asks the application core for it.
 */
#include "app/ui/autodoc/CVARDOAutoDocLogicDetails.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOBaseInstruction.h"
#include "app/model/instructions/CVARDOCalcExFormatter.h"
#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "app/model/instructions/CVARDOThresholdSwitchInstruction.h"
#include "app/model/instructions/CVARDOTimer.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/model/instructions/NYXPIDInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/ui/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/framework/WeekDayTexts.h"

#include "com/_com_error.h"

namespace {

using LogicFields = CVARDOAutoDocFields;

// "Wert" for a constant, "Referenz" for a reference to another entry.
CString ValueOrReferenceLabel(bool isValue, UINT valueLabel) {
    // The flag picks only the label; the caller writes the same stored text as the value in both
    // cases.
    return vardo::LoadText(isValue ? valueLabel : IDS_VARDO_REFERENCE);
}

// Fixed words that do not follow the active language, unlike YesNo and OnOff.
CString TrueOrFalse(bool value) {
    return value ? "TRUE" : "FALSE";
}

// The timer's day flags in the order of vardo::kWeekDayTexts.
bool (CVARDOTimerInstruction::*const kTimerDayFlags[])() const = {
    &CVARDOTimerInstruction::IsMonday,   &CVARDOTimerInstruction::IsTuesday, &CVARDOTimerInstruction::IsWednesday,
    &CVARDOTimerInstruction::IsThursday, &CVARDOTimerInstruction::IsFriday,  &CVARDOTimerInstruction::IsSaturday,
    &CVARDOTimerInstruction::IsSunday};

// The three PidText overloads are chosen by the return type of the getter, so changing a getter's
// type changes how its setting is written. A type that fits none of them better than the others,
// such as long, does not compile.
CString PidText(int value) {
    return LogicFields::Number(value);
}

// Five digits after the point in every case: 0.5 becomes "0.50000".
CString PidText(double value) {
    return LogicFields::Fixed(value, 5);
}

// Needs its own overload: without it a bool would be promoted to int and pass through Number.
CString PidText(bool value) {
    return value ? "1" : "0";
}

// Gives each getter a plain function of one common signature, so that getters returning int,
// double or bool can stand in the same table. The getter must be const, because the instruction
// comes in as a const reference.
template <auto Getter> CString PidValue(const NYXPIDInstruction& pid) {
    return PidText((pid.*Getter)());
}

// One line of the controller's record: the label as printed and the function that reads and
// formats its setting.
struct PidRow {
    // The table splits a label after each hex escape, because an escape takes in every hex digit
    // that follows. Written in one piece, "\xFC" before "ckmeldung" would also swallow the c. The
    // compiler joins the pieces only after the escapes are resolved.
    const char* label;
    CString (*value)(const NYXPIDInstruction&);
};

// The controller's settings in the order of the documentation, under their fixed German names
// (code page 1252).
const PidRow kPidRows[] = {
    {"StartStopId", &PidValue<&NYXPIDInstruction::GetStartStopId>},
    {"SollwertId", &PidValue<&NYXPIDInstruction::GetSetPointId>},
    {"IstwertId", &PidValue<&NYXPIDInstruction::GetActualValueId>},
    {"TransferfunktionId", &PidValue<&NYXPIDInstruction::GetTransferFunctionId>},
    {"VentilAufId", &PidValue<&NYXPIDInstruction::GetValveOnId>},
    {"VentilZuId", &PidValue<&NYXPIDInstruction::GetValveOffId>},
    {"HilfsaggregatId", &PidValue<&NYXPIDInstruction::GetAncillaryId>},
    {"\xD6"
     "ffnerEndschalterR\xFC"
     "ckmeldung",
     &PidValue<&NYXPIDInstruction::GetOpenSwitchFeedbackId>},
    {"Schlie\xDF"
     "erEndschalterR\xFC"
     "ckmeldung",
     &PidValue<&NYXPIDInstruction::GetCloseSwitchFeedbackId>},
    {"PositionsR\xFC"
     "ckmeldung",
     &PidValue<&NYXPIDInstruction::GetPositionFeedbackId>},
    {"Max. Sollwert", &PidValue<&NYXPIDInstruction::GetMaxSetPointValue>},
    {"Min. Sollwert", &PidValue<&NYXPIDInstruction::GetMinSetPointValue>},
    {"Grenz\xFC"
     "berwachung - Max. Abweichung",
     &PidValue<&NYXPIDInstruction::GetMaxMinOffsetUntilSecurity>},
    {"PFaktor", &PidValue<&NYXPIDInstruction::GetPFactor>},
    {"IFaktor", &PidValue<&NYXPIDInstruction::GetIFactor>},
    {"DFaktor", &PidValue<&NYXPIDInstruction::GetDFactor>},
    {"GesamtFaktor", &PidValue<&NYXPIDInstruction::GetTotalFactor>},
    {"IntegralOffset", &PidValue<&NYXPIDInstruction::GetIntegralOffset>},
    {"Ventil Position Zu", &PidValue<&NYXPIDInstruction::GetOffPos>},
    {"Ventil Position Auf", &PidValue<&NYXPIDInstruction::GetOnPos>},
    {"Ventil Position \xDC"
     "berlauf",
     &PidValue<&NYXPIDInstruction::GetOverrunPos>},
    {"Hysteresis", &PidValue<&NYXPIDInstruction::GetHysteresis>},
    {"Sollwert \xC4"
     "nderung pro Zyklus in Prozent",
     &PidValue<&NYXPIDInstruction::GetSetPointChange>},
    {"Reglertyp", &PidValue<&NYXPIDInstruction::GetControllerType>},
    {"Rost Schutz Typ", &PidValue<&NYXPIDInstruction::GetAntiRustType>},
    {"Rost Schutz", &PidValue<&NYXPIDInstruction::GetAntiRustProtection>},
    {"Rost Schutz Laufzeit in Sekunden", &PidValue<&NYXPIDInstruction::GetAntiRustRunTime>},
    {"Debug", &PidValue<&NYXPIDInstruction::IsDebug>},
    {"Grenzwert\xFC"
     "berwachung Maximum - An",
     &PidValue<&NYXPIDInstruction::IsMaxSecurityCheckOn>},
    {"Grenzwert\xFC"
     "berwachung Maximum - Hilfsaggregat aus",
     &PidValue<&NYXPIDInstruction::IsMaxSecurityAncillaryOff>},
    {"Grenzwert\xFC"
     "berwachung Maximum - Ventilposition minimum",
     &PidValue<&NYXPIDInstruction::IsMaxSecuritySetPointToMin>},
    {"Grenzwert\xFC"
     "berwachung Maximum - Ventilposition maximum",
     &PidValue<&NYXPIDInstruction::IsMaxSecuritySetPointToMax>},
    {"Grenzwert\xFC"
     "berwachung Minimum - An",
     &PidValue<&NYXPIDInstruction::IsMinSecurityCheckOn>},
    {"Grenzwert\xFC"
     "berwachung Minimum - Hilfsaggregat aus",
     &PidValue<&NYXPIDInstruction::IsMinSecurityAncillaryOff>},
    {"Grenzwert\xFC"
     "berwachung Minimum - Ventilposition minimum",
     &PidValue<&NYXPIDInstruction::IsMinSecuritySetPointToMin>},
    {"Grenzwert\xFC"
     "berwachung Minimum - Ventilposition maximum",
     &PidValue<&NYXPIDInstruction::IsMinSecuritySetPointToMax>},
};

// The unit a multi-function timer counts its times in.
CString MultiTimerUnit(const CString& resolution) {
    // The names are compared without regard to case; a resolution other than these two is returned
    // unchanged and appears in the document as it is.
    if (resolution.CompareNoCase("DEF_SECONDS") == 0)
        return "s";
    if (resolution.CompareNoCase("DEF_MILLISECONDS") == 0)
        return "ms";
    return resolution;
}

// The first mode flag set names the optimiser's mode.
CString PeakOptimiserMode(const CVARDOPeakOptInstruction& optimiser) {
    // The order of the tests is the precedence: with both IsDirectlyOff and IsOnOff set, the
    // result is "INSTANT_OFF". With no flag set the name is empty, and PeakOptimiser passes that
    // empty name on to the core's text lookup.
    if (optimiser.IsDirectlyOff())
        return "INSTANT_OFF";
    if (optimiser.IsSynchronize())
        return "TOGGLE_ON_OFF";
    if (optimiser.IsOnOff())
        return "ON_OFF";
    return CString();
}

} // namespace

CString CVARDOAutoDocLogicDetails::Humidity(CVARDOManagerAppCore&, const CVARDOHxCalcInstruction& humidity) {
    // The air pressure stands under its ID label even when it is not a reference; only the field
    // after it tells which of the two it is. The labels and "True"/"False" are fixed English, not
    // texts of the active language.
    return LogicFields()
        .Add("Temperature Inside ID", humidity.GetTempInside())
        .Add("Humidity Inside ID", humidity.GetHumidityInside())
        .Add("Temperature Outside ID", humidity.GetTempOutside())
        .Add("Humidity Outside ID", humidity.GetHumidityOutside())
        .Add("Air-Pressure ID", humidity.GetSystemPress())
        .Add("Air-Pressure is reference", humidity.IsSystemPressId() ? "True" : "False")
        .Text();
}

CString CVARDOAutoDocLogicDetails::CalcEx(const NYXVARDOCalcExInstruction* instruction) {
    // A null instruction becomes an empty pointer here, so the one test below covers both a
    // missing instruction and an instruction without a server object.
    CComPtr<ICalculatorExInstruction> object =
        instruction != nullptr ? instruction->GetCalcExInterface() : CComPtr<ICalculatorExInstruction>();
    if (!object)
        return CString();
    // An object that cannot tell its terms leaves this record's value empty; the rest of the
    // document is still written.
    LONG count = 0;
    if (FAILED(object->get_TermCount(&count)))
        return CString();
    // Formatting begins at term 0 with the full term count. Nothing is caught here, so a
    // _com_error raised on the way reaches the caller.
    LONG position = 0;
    return LogicFields::Field("Formula", CVARDOCalcExFormatter::FormatCalcExTerm(object, position, count, false));
}

// Every operand after the first position is set off by ", ", whether or not the positions before
// it hold one.
CString CVARDOAutoDocLogicDetails::Calculator(CVARDOManagerAppCore&, const CVARDOCalculatorInstruction& calculator) {
    CString value;
    // k counts from 0 but the configurations are looked up by a text counting from 1, so k = 0
    // asks for "1".
    for (int k = 0; k < calculator.GetCountValueConfigs(); ++k) {
        const CVARDOCalcValueConfig* operand = calculator.getValueConfigWithIndex(LogicFields::Number(k + 1));
        // A position without an operand is skipped and the walk goes on, so gaps do not cut off
        // the operands behind them.
        if (operand == nullptr)
            continue;
        // Tests the position, not whether text was already written. With three positions and the
        // second one empty, the result is operand 1, ", ", operand 3; with the first one empty,
        // the text begins with ", ".
        if (k > 0)
            value += ", ";
        // Each operand gets its own field list, which then joins function, value and operator with
        // ", " as well. Operands and fields thus share one separator, and a new operand shows only
        // by the function label coming round again.
        value +=
            LogicFields()
                .Add(IDS_VARDO_FUNCTION, CVARDOCalculatorInstruction::GetFunctionDisplayText(operand->GetFunction()))
                .Add(ValueOrReferenceLabel(operand->GetType().CompareNoCase("DEF_VALUE") == 0, IDS_VARDO_COLUMN_VALUE),
                     operand->GetValue())
                .Add(IDS_VARDO_OPERATOR, CVARDOCalculatorInstruction::GetOperatorDisplayText(operand->GetOperator()))
                .Text();
    }
    return value;
}

// The head ends with one blank; the first period follows it directly, every later one after
// ", ", whether or not the periods before it exist.
CString CVARDOAutoDocLogicDetails::Timer(CVARDOManagerAppCore&, const CVARDOTimerInstruction& timer) {
    LogicFields head;
    // A day timer writes its type alone; the seven weekday fields appear only for a week timer.
    if (timer.IsTypeDay()) {
        head.Add(IDS_VARDO_TYPE, vardo::LoadText(IDS_VARDO_DAY));
    } else {
        head.Add(IDS_VARDO_TYPE, vardo::LoadText(IDS_VARDO_WEEK));
        // The same index reads the weekday text and the flag getter, so both tables must keep the
        // same day order and hold seven entries.
        for (int day = 0; day < 7; ++day)
            head.Add(vardo::kWeekDayTexts[day], LogicFields::YesNo((timer.*kTimerDayFlags[day])()));
    }
    // The blank is added even if no period follows, so a timer without periods ends in it.
    CString value = head.Text() + " ";
    for (int m = 0; m < timer.GetTimerCount(); ++m) {
        // Periods are looked up by a number counting from 1, as the calculator's operands are: m =
        // 0 asks for "1".
        const CVARDOTimer* period = timer.getTimerWithId(LogicFields::Number(m + 1));
        if (period == nullptr)
            continue;
        // Goes by position as in Calculator: if periods 1 and 3 exist, the text is the head, a
        // blank, period 1, ", " and period 3.
        if (m > 0)
            value += ", ";
        value += LogicFields()
                     .Add(IDS_VARDO_FROM, period->GetDateTimeFrom())
                     .Add(IDS_VARDO_TO, period->GetDateTimeTo())
                     .Text();
    }
    return value;
}

CString CVARDOAutoDocLogicDetails::ThresholdSwitch(CVARDOManagerAppCore&,
                                                   const CVARDOThresholdSwitchInstruction& threshold) {
    // Both limits are written whether or not they are switched on; the yes/no field before each
    // tells that. GetLowerValue and GetUpperValue are flags that choose the label, while the text
    // shown comes from GetLowerId and GetUpperId.
    return LogicFields()
        .Add(IDS_VARDO_LOWER_LIMIT, LogicFields::YesNo(threshold.IsLowerLimit()))
        .Add(ValueOrReferenceLabel(threshold.GetLowerValue(), IDS_VARDO_EXPORT_VALUE), threshold.GetLowerId())
        .Add(IDS_VARDO_UPPER_LIMIT, LogicFields::YesNo(threshold.IsUpperLimit()))
        .Add(ValueOrReferenceLabel(threshold.GetUpperValue(), IDS_VARDO_EXPORT_VALUE), threshold.GetUpperId())
        .Add(IDS_VARDO_HYSTERESIS, threshold.GetHysteresis())
        .Add(IDS_VARDO_LEADING_VALUE, threshold.GetLeadingAddress())
        .Add(IDS_VARDO_INVERT_OUTPUT, LogicFields::YesNo(threshold.IsOutputReverse()))
        .Text();
}

CString CVARDOAutoDocLogicDetails::HeatMeter(CVARDOManagerAppCore&, const CVARDOHCCounterInstruction& meter) {
    // The flags take two forms here: "HM" and "UseInput" are written as TRUE or FALSE, "PerHour"
    // as 1 or 0. Neither form depends on the active language.
    return LogicFields()
        .Add(IDS_VARDO_FLOW_TEMPERATURE, meter.GetFlowTempId())
        .Add(IDS_VARDO_RETURN_TEMPERATURE, meter.GetReturnTempId())
        .Add(IDS_VARDO_HEAT_CAPACITY, meter.GetHeatCapacity())
        .Add("HM", TrueOrFalse(meter.IsHeatMeter()))
        .Add("ID_Power", LogicFields::Number(meter.GetIdPower()))
        .Add("PerHour", LogicFields::Number(meter.IsPerHour() ? 1 : 0))
        .Add("UseInput", TrueOrFalse(meter.IsVirtualInput()))
        .Add("VirtInp", LogicFields::Number(meter.GetVirtualCounter()))
        .Text();
}

CString CVARDOAutoDocLogicDetails::PeakOptimiser(CVARDOManagerAppCore& app, const CVARDOPeakOptInstruction& optimiser) {
    // The optimiser's flags are first reduced to one mode name, which the core then turns into the
    // displayed text. The remaining settings are written as the instruction returns them, with no
    // unit added.
    return LogicFields()
        .Add(IDS_VARDO_TYPE, app.GetPeakOptModeText(PeakOptimiserMode(optimiser)))
        .Add(IDS_VARDO_COUNTER_INPUT, optimiser.GetInput())
        .Add(IDS_VARDO_PRIORITY, optimiser.GetPriority())
        .Add(IDS_VARDO_TARGET_POWER, optimiser.GetDayTariff())
        .Add(IDS_VARDO_TARGET_POWER_NIGHT, optimiser.GetNightTariff())
        .Add(IDS_VARDO_MIN_ON_TIME, optimiser.GetMinOnTime())
        .Add(IDS_VARDO_MIN_OFF_TIME, optimiser.GetMinOffTime())
        .Add(IDS_VARDO_MAX_OFF_TIME, optimiser.GetMaxOffTime())
        .Add(IDS_VARDO_RELEASE, optimiser.GetChannelId())
        .Text();
}

CString CVARDOAutoDocLogicDetails::MultiTimer(CVARDOManagerAppCore& app, const CVARDOMultiTimerInstruction& timer) {
    // The type label occurs three times: first for the timer's own type, then after T1 and after
    // T2 to tell whether that time is a value or a reference. Only the order links them, so each
    // must stay right behind its time. The unit follows the type text without a blank, as in "[s]"
    // for DEF_SECONDS.
    return LogicFields()
        .Add(IDS_VARDO_COLUMN_ID, timer.GetSignalId())
        .Add(IDS_VARDO_TYPE,
             app.GetMultiTimerTypeText(timer.GetType()) + "[" + MultiTimerUnit(timer.GetResolution()) + "]")
        .Add(IDS_VARDO_START_STATE, app.GetStartStatusText(timer.GetStartStatus()))
        .Add("T1", timer.GetTime1())
        .Add(IDS_VARDO_TYPE, ValueOrReferenceLabel(timer.IsTime1Id(), IDS_VARDO_EXPORT_VALUE))
        .Add("T2", timer.GetTime2())
        .Add(IDS_VARDO_TYPE, ValueOrReferenceLabel(timer.IsTime2Id(), IDS_VARDO_EXPORT_VALUE))
        .Text();
}

CString CVARDOAutoDocLogicDetails::Message(CVARDOManagerAppCore& app, const CVARDOBaseInstruction& message) {
    // Only the protocol is needed, which is why the base class is enough as the parameter type.
    return LogicFields::Field(IDS_VARDO_PROTOCOL, app.GetAlarmLineText(message.GetProtocol()));
}

CString CVARDOAutoDocLogicDetails::MessageOnCondition(CVARDOManagerAppCore& app,
                                                      const CVARDOMessageOnCondInstruction& message) {
    // Operator and threshold share one field, separated by a blank: ">" and "20" give "> 20".
    return LogicFields()
        .Add(IDS_VARDO_PROTOCOL, app.GetAlarmLineText(message.GetProtocol()))
        .Add(IDS_VARDO_COLUMN_ID, message.GetId())
        .Add(IDS_VARDO_TYPE, message.GetType())
        .Add(IDS_VARDO_OPERATOR, message.GetOperator() + " " + message.GetThreshold())
        .Add(IDS_VARDO_TEXT_FIELD, message.GetText())
        .Text();
}

CString CVARDOAutoDocLogicDetails::Pid(CVARDOManagerAppCore&, const NYXPIDInstruction& pid) {
    CString value;
    // Every line, the last included, brings its own line break, so this one record spans several
    // lines in the file and its closing separator starts a new one. The leading tab is fixed and
    // does not follow the separator chosen for the columns. A row added to the table appears here
    // without further change.
    for (const PidRow& row : kPidRows)
        value += "\t" + LogicFields::Field(row.label, row.value(pid)) + "\r\n";
    return value;
}
