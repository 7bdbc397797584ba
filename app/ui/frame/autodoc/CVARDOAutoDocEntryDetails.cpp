#include "app/ui/frame/autodoc/CVARDOAutoDocEntryDetails.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOIO24Counter.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/model/instructions/CVARDOIO24RelayInstruction.h"
#include "app/model/instructions/CVARDOIO24State.h"
#include "app/model/instructions/CVARDOIO24StateInstruction.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/model/instructions/CVARDOSendDataInstruction.h"
#include "app/model/instructions/CVARDOStateInstruction.h"
#include "app/model/instructions/CVARDOStateIntegrateInstruction.h"
#include "app/model/instructions/CVARDOSwitchInstruction.h"
#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/model/instructions/NYXPIDInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/ui/frame/autodoc/AutoDocTexts.h"
#include "app/ui/frame/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/frame/autodoc/CVARDOAutoDocLogicDetails.h"

#include <optional>

namespace {

using Fields = CVARDOAutoDocFields;

// The VE24 modules have 24 counters and 24 states.
constexpr int kVE24Inputs = 24;

CString AutoDocInvertedInput(CVARDOManagerAppCore&, const CVARDOInvertedInputInstruction& instruction) {
    return Fields::Field(autodoc::kInvertSignal, Fields::YesNo(instruction.IsInvert()));
}

CString AutoDocMbus(CVARDOManagerAppCore& app, const CVARDOMbusInstruction& mbus) {
    Fields fields;
    fields.Add(autodoc::kType, vardo::LoadText(mbus.IsPrimary() ? autodoc::kPrimary : autodoc::kSecondary))
        .Add(autodoc::kAddress, mbus.GetAddress())
        .Add(autodoc::kPort, app.GetFieldStringFromDefField(mbus.GetPort()))
        .Add(autodoc::kPage, mbus.GetPage())
        .Add(autodoc::kBaud, mbus.GetBaud())
        .Add(autodoc::kSynchronised, Fields::YesNo(mbus.IsSynchronise()));
    if (!mbus.IsPrimary())
        fields.Add(autodoc::kManufacturer, mbus.GetManufacturer())
            .Add(autodoc::kVersion, mbus.GetVersion())
            .Add(autodoc::kMedium, mbus.GetMedium());
    return fields.Text();
}

CString AutoDocMbusSync(CVARDOManagerAppCore& app, const CVARDOMbusSyncInstruction& sync) {
    return Fields()
        .Add("A", sync.GetA())
        .Add("C", sync.GetC())
        .Add(autodoc::kBaud, sync.GetBaud())
        .Add(autodoc::kPort, app.GetFieldStringFromDefField(sync.GetPort()))
        .Add("CI", sync.GetCI())
        .Add(autodoc::kData, sync.GetUserData())
        .Text();
}

CString AutoDocModbus(CVARDOManagerAppCore&, const CVARDOModBusInstruction& modbus) {
    return Fields()
        .Add(autodoc::kPreCommand, Fields::Number(modbus.GetPreCommand()))
        .Add(autodoc::kHysteresis, modbus.GetHysteresis())
        .Add(autodoc::kFunction, modbus.GetFunction())
        .Add(autodoc::kAddress, modbus.GetAddress())
        .Add(autodoc::kWordCount, modbus.GetWordSize())
        .Add(autodoc::kParameterIndex, modbus.GetParameterIndex())
        .Add(autodoc::kBaud, modbus.GetBaud())
        .Add(autodoc::kParity, modbus.GetParity())
        .Add(autodoc::kTransportLayer, modbus.GetTransportLayer())
        .Add(autodoc::kInverseData, Fields::YesNo(modbus.IsInvertedValue() != 0))
        .Text();
}

// Reading leaves out the pre-command, which only writing sends.
CString AutoDocField(CVARDOManagerAppCore&, const CVARDOFieldInstruction& field) {
    Fields fields;
    fields.Add(autodoc::kDeviceType, CVARDOFieldInstruction::GetDeviceTypeText(field.GetDeviceType()))
        .Add(autodoc::kType, vardo::LoadText(field.IsWrite() ? autodoc::kWrite : autodoc::kRead))
        .Add(autodoc::kBaud, field.GetBaud());
    if (field.IsWrite())
        fields.Add(autodoc::kPreCommand, CVARDOFieldInstruction::GetPreCommandText(field.GetPreCommand()));
    return fields.Add(autodoc::kCommand, field.GetCommand())
        .Add(autodoc::kHysteresis, field.GetHysteresis())
        .Add(autodoc::kExpectedResult, field.GetExpectedResult())
        .Add(autodoc::kChecksum, Fields::YesNo(field.IsChecksum()))
        .Text();
}

CString AutoDocLon(CVARDOManagerAppCore&, const CVARDOLONBusInstruction& lon) {
    return Fields::Field(autodoc::kNeuronId, lon.GetNeuronId());
}

CString AutoDocSBus(CVARDOManagerAppCore&, const CVARDOSBusInstructionConfig& sbus) {
    return Fields()
        .Add(autodoc::kBaud, sbus.GetBaud())
        .Add("Mode", sbus.GetMode())
        .Add("Cmd", sbus.GetPcdCmd())
        .Add("Adr", sbus.GetPcdAdr())
        .Add("Register", sbus.GetPcdReg())
        .Add(autodoc::kHysteresis, sbus.GetHysteresis())
        .Add("DataCnt", sbus.GetDataCnt())
        .Add("PreCmd", sbus.GetPreCmd())
        .Text();
}

CString AutoDocClBus(CVARDOManagerAppCore&, const CVARDOCLBusInstruction& clbus) {
    return Fields()
        .Add(autodoc::kAddress, clbus.GetClAdr())
        .Add(autodoc::kPassword, Fields::Masked())
        .Add("OBIS-KZ", clbus.GetClReg())
        .Add("U1", clbus.GetU1())
        .Add("I1", clbus.GetI1())
        .Add("U2", clbus.GetU2())
        .Add("I2", clbus.GetI2())
        .Add("Lastgang", clbus.GetClLastGang())
        .Add("Letzte Datum", clbus.GetClLastDate())
        .Add("ErrCnt", clbus.GetErrCnt())
        .Text();
}

CString AutoDocVE24Analog(CVARDOManagerAppCore&, const CVARDOIO24AnalogInstruction& analog) {
    return Fields().Add(autodoc::kType, analog.GetType()).Add(autodoc::kLeadingValue, analog.GetSignalId()).Text();
}

// The inputs of a VE24 module in index order: every input after the first index is set off by
// one blank, whether or not the indexes before it hold one.
template <class Instruction, class Input, Input* (Instruction::*InputAt)(int) const>
CString AutoDocVE24Inputs(CVARDOManagerAppCore&, const Instruction& instruction) {
    CString value;
    for (int index = 0; index < kVE24Inputs; ++index) {
        const Input* input = (instruction.*InputAt)(index);
        if (input == nullptr)
            continue;
        if (index > 0)
            value += " ";
        value += Fields()
                     .Add(autodoc::kInput, input->GetIndex())
                     .Add(autodoc::kInputFlash, Fields::YesNo(input->IsFlash()))
                     .Add(autodoc::kName, input->GetName())
                     .Add(autodoc::kUnit, input->GetUnit())
                     .Text();
    }
    return value;
}

using KindWriter = std::optional<CString> (*)(CVARDOManagerAppCore&, CVARDOInstruction*);

// The kinds whose instruction is of class `Kind`: an instruction of another class has no record.
template <class Kind, auto Describe>
std::optional<CString> AutoDocKind(CVARDOManagerAppCore& app, CVARDOInstruction* instruction) {
    const auto* kind = dynamic_cast<const Kind*>(instruction);
    if (kind == nullptr)
        return std::nullopt;
    return Describe(app, *kind);
}

// The extended calculator writes its record in any case, empty without a formula object.
std::optional<CString> AutoDocCalcEx(CVARDOManagerAppCore&, CVARDOInstruction* instruction) {
    return CVARDOAutoDocLogicDetails::CalcEx(dynamic_cast<const NYXVARDOCalcExInstruction*>(instruction));
}

struct DetailKind {
    const char* typeName;
    KindWriter write;
};

using Logic = CVARDOAutoDocLogicDetails;

const DetailKind kDetailKinds[] = {
    {"DEF_READ_STATE", &AutoDocKind<CVARDOStateInstruction, AutoDocInvertedInput>},
    {"DEF_READ_MBUS", &AutoDocKind<CVARDOMbusInstruction, AutoDocMbus>},
    {"DEF_MBUS_SYNC", &AutoDocKind<CVARDOMbusSyncInstruction, AutoDocMbusSync>},
    {"DEF_READ_MODBUS", &AutoDocKind<CVARDOModBusInstruction, AutoDocModbus>},
    {"DEF_READ_FIELD", &AutoDocKind<CVARDOFieldInstruction, AutoDocField>},
    {"DEF_LONBUS", &AutoDocKind<CVARDOLONBusInstruction, AutoDocLon>},
    {"DEF_HX_CALC", &AutoDocKind<CVARDOHxCalcInstruction, Logic::Humidity>},
    {"DEF_CALCULATOR_EXT", &AutoDocCalcEx},
    {"DEF_CALCULATOR", &AutoDocKind<CVARDOCalculatorInstruction, Logic::Calculator>},
    {"DEF_TIMER", &AutoDocKind<CVARDOTimerInstruction, Logic::Timer>},
    {"DEF_SWITCH", &AutoDocKind<CVARDOSwitchInstruction, Logic::ThresholdSwitch>},
    {"DEF_HEATCOLDMETER", &AutoDocKind<CVARDOHCCounterInstruction, Logic::HeatMeter>},
    {"DEF_HEATCOLDMETER_X", &AutoDocKind<CVARDOHCCounterInstruction, Logic::HeatMeter>},
    {"DEF_STATEINTEGRATOR", &AutoDocKind<CVARDOStateIntegrateInstruction, AutoDocInvertedInput>},
    {"DEF_PEAKLOADOPTIMIZER", &AutoDocKind<CVARDOPeakOptInstruction, Logic::PeakOptimiser>},
    {"DEF_MULTIFUNCTIONTIMER", &AutoDocKind<CVARDOMultiTimerInstruction, Logic::MultiTimer>},
    {"DEF_MESSAGEONWORKING", &AutoDocKind<CVARDOSystemMonitoringInstruction, Logic::Message>},
    {"DEF_MESSAGEONDATA", &AutoDocKind<CVARDOSendDataInstruction, Logic::Message>},
    {"DEF_MESSAGEONCOND", &AutoDocKind<CVARDOMessageOnCondInstruction, Logic::MessageOnCondition>},
    {"DEF_SBUS", &AutoDocKind<CVARDOSBusInstructionConfig, AutoDocSBus>},
    {"DEF_PID_CONTROL", &AutoDocKind<NYXPIDInstruction, Logic::Pid>},
    {"DEF_CLBUS", &AutoDocKind<CVARDOCLBusInstruction, AutoDocClBus>},
    {"DEF_VE24ANALOG", &AutoDocKind<CVARDOIO24AnalogInstruction, AutoDocVE24Analog>},
    {"DEF_VE24SWITCH", &AutoDocKind<CVARDOIO24RelayInstruction, Logic::ThresholdSwitch>},
    {"DEF_VE24COUNTER",
     &AutoDocKind<CVARDOIO24CounterInstruction, AutoDocVE24Inputs<CVARDOIO24CounterInstruction, CVARDOIO24Counter,
                                                                  &CVARDOIO24CounterInstruction::GetCounterAt>>},
    {"DEF_VE24STATE",
     &AutoDocKind<CVARDOIO24StateInstruction, AutoDocVE24Inputs<CVARDOIO24StateInstruction, CVARDOIO24State,
                                                                &CVARDOIO24StateInstruction::GetStateAt>>},
};

} // namespace

bool CVARDOAutoDocEntryDetails::Describe(CVARDOManagerAppCore& app, const CString& typeName,
                                         CVARDOInstruction* instruction, CString& value) {
    for (const DetailKind& kind : kDetailKinds) {
        if (typeName.CompareNoCase(kind.typeName) != 0)
            continue;
        const std::optional<CString> details = kind.write(app, instruction);
        if (details)
            value = *details;
        return details.has_value();
    }
    return false;
}
