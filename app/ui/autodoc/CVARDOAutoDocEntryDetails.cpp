/*
 * Describes one instruction as a text of labelled fields, with the description chosen by a type
 * name. Describe looks the name up in kDetailKinds and calls the writer stored with it. Apart from
 * the extended calculator, that writer is an instance of AutoDocKind, which checks the class of
 * the instruction and then calls a describing function, either one from here or one from
 * CVARDOAutoDocLogicDetails. An empty optional from the writer means that there are no details,
 * and Describe turns it into false. The describing functions here share one signature so that they
 * fit as template arguments, which is why they take the application core even where they do not
 * use it.
 */
#include "app/ui/autodoc/CVARDOAutoDocEntryDetails.h"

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
#include "app/ui/Resource.h"
#include "app/ui/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/autodoc/CVARDOAutoDocLogicDetails.h"

#include <optional>

namespace {

using Fields = CVARDOAutoDocFields;

// The VE24 modules have 24 counters and 24 states.
constexpr int kVE24Inputs = 24;

// Serves both DEF_READ_STATE and DEF_STATEINTEGRATOR: the parameter is a class that both
// instructions can be passed as, and the inversion flag is all that is documented of either.
CString AutoDocInvertedInput(CVARDOManagerAppCore&, const CVARDOInvertedInputInstruction& instruction) {
    return Fields::Field(IDS_VARDO_INVERT_SIGNAL, Fields::YesNo(instruction.IsInvert()));
}

// The port needs the application core to become display text; address, page and baud rate are
// passed on as the instruction returns them.
CString AutoDocMbus(CVARDOManagerAppCore& app, const CVARDOMbusInstruction& mbus) {
    Fields fields;
    fields.Add(IDS_VARDO_TYPE, vardo::LoadText(mbus.IsPrimary() ? IDS_VARDO_PRIMARY : IDS_VARDO_SECONDARY))
        .Add(IDS_VARDO_ADDRESS, mbus.GetAddress())
        .Add(IDS_VARDO_PORT, app.GetFieldStringFromDefField(mbus.GetPort()))
        .Add(IDS_VARDO_HKV_PAGE, mbus.GetPage())
        .Add(IDS_VARDO_BAUD, mbus.GetBaud())
        .Add(IDS_VARDO_SYNCHRONISED, Fields::YesNo(mbus.IsSynchronise()));
    // On the M-Bus, manufacturer, version and medium are parts of a secondary address. A primary
    // address has no such parts, so the three fields are left out instead of being shown empty.
    if (!mbus.IsPrimary())
        fields.Add(IDS_VARDO_HKV_MANUFACTURER, mbus.GetManufacturer())
            .Add(IDS_VARDO_COLUMN_VERSION, mbus.GetVersion())
            .Add(IDS_VARDO_HKV_MEDIUM, mbus.GetMedium());
    return fields.Text();
}

CString AutoDocMbusSync(CVARDOManagerAppCore& app, const CVARDOMbusSyncInstruction& sync) {
    return Fields()
        .Add("A", sync.GetA())
        .Add("C", sync.GetC())
        .Add(IDS_VARDO_BAUD, sync.GetBaud())
        .Add(IDS_VARDO_PORT, app.GetFieldStringFromDefField(sync.GetPort()))
        .Add("CI", sync.GetCI())
        .Add(IDS_VARDO_DATA_TAB, sync.GetUserData())
        .Text();
}

// The pre-command is a number here and has to be converted, and the inversion value is compared
// with 0 to give a yes or no. The other values go into the fields as the getters return them.
CString AutoDocModbus(CVARDOManagerAppCore&, const CVARDOModBusInstruction& modbus) {
    return Fields()
        .Add(IDS_VARDO_PRE_COMMAND, Fields::Number(modbus.GetPreCommand()))
        .Add(IDS_VARDO_HYSTERESIS, modbus.GetHysteresis())
        .Add(IDS_VARDO_FUNCTION, modbus.GetFunction())
        .Add(IDS_VARDO_ADDRESS, modbus.GetAddress())
        .Add(IDS_VARDO_WORD_COUNT, modbus.GetWordSize())
        .Add(IDS_VARDO_PARAMETER_INDEX, modbus.GetParameterIndex())
        .Add(IDS_VARDO_BAUD, modbus.GetBaud())
        .Add(IDS_VARDO_PARITY, modbus.GetParity())
        .Add(IDS_VARDO_TRANSPORT_LAYER, modbus.GetTransportLayer())
        .Add(IDS_VARDO_INVERSE_DATA, Fields::YesNo(modbus.IsInvertedValue() != 0))
        .Text();
}

// Reading leaves out the pre-command, which only writing sends.
CString AutoDocField(CVARDOManagerAppCore&, const CVARDOFieldInstruction& field) {
    Fields fields;
    fields.Add(IDS_VARDO_DEVICE_TYPE, CVARDOFieldInstruction::GetDeviceTypeText(field.GetDeviceType()))
        .Add(IDS_VARDO_TYPE, vardo::LoadText(field.IsWrite() ? IDS_VARDO_WRITE : IDS_VARDO_READ))
        .Add(IDS_VARDO_BAUD, field.GetBaud());
    // The chain is split here so that the pre-command can stand between baud rate and command. For
    // a read the command follows the baud rate directly.
    if (field.IsWrite())
        fields.Add(IDS_VARDO_PRE_COMMAND, CVARDOFieldInstruction::GetPreCommandText(field.GetPreCommand()));
    return fields.Add(IDS_VARDO_COMMAND, field.GetCommand())
        .Add(IDS_VARDO_HYSTERESIS, field.GetHysteresis())
        .Add(IDS_VARDO_EXPECTED_RESULT, field.GetExpectedResult())
        .Add(IDS_VARDO_CHECKSUM, Fields::YesNo(field.IsChecksum()))
        .Text();
}

CString AutoDocLon(CVARDOManagerAppCore&, const CVARDOLONBusInstruction& lon) {
    return Fields::Field(IDS_VARDO_NEURON_ID, lon.GetNeuronId());
}

// Labels written as literals appear unchanged in the document, while those given as an id come
// from the text resources.
CString AutoDocSBus(CVARDOManagerAppCore&, const CVARDOSBusInstructionConfig& sbus) {
    return Fields()
        .Add(IDS_VARDO_BAUD, sbus.GetBaud())
        .Add("Mode", sbus.GetMode())
        .Add("Cmd", sbus.GetPcdCmd())
        .Add("Adr", sbus.GetPcdAdr())
        .Add("Register", sbus.GetPcdReg())
        .Add(IDS_VARDO_HYSTERESIS, sbus.GetHysteresis())
        .Add("DataCnt", sbus.GetDataCnt())
        .Add("PreCmd", sbus.GetPreCmd())
        .Text();
}

// The password field is kept to show that the instruction has one, but it holds the mask and the
// password is not read.
CString AutoDocClBus(CVARDOManagerAppCore&, const CVARDOCLBusInstruction& clbus) {
    return Fields()
        .Add(IDS_VARDO_ADDRESS, clbus.GetClAdr())
        .Add(IDS_VARDO_PASSWORD, Fields::Masked())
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
    return Fields().Add(IDS_VARDO_TYPE, analog.GetType()).Add(IDS_VARDO_LEADING_VALUE, analog.GetSignalId()).Text();
}

// The inputs of a VE24 module in index order: every input after the first index is set off by
// one blank, whether or not the indexes before it hold one.
template <class Instruction, class Input, Input* (Instruction::*InputAt)(int) const>
CString AutoDocVE24Inputs(CVARDOManagerAppCore&, const Instruction& instruction) {
    // One template covers counters and states: the getter for an index is a template argument, so
    // the table below can name a finished function for each module. When no index holds an input
    // the text stays empty.
    CString value;
    for (int index = 0; index < kVE24Inputs; ++index) {
        const Input* input = (instruction.*InputAt)(index);
        if (input == nullptr)
            continue;
        // The test looks at the index, not at what has been written. Inputs at 0 and 3 give two
        // groups with one blank between them; if the first input is at 2, the text begins with the
        // blank.
        if (index > 0)
            value += " ";
        value += Fields()
                     .Add(IDS_VARDO_IO24_COLUMN_INPUT, input->GetIndex())
                     .Add(IDS_VARDO_IO24_COLUMN_FLASH, Fields::YesNo(input->IsFlash()))
                     .Add(IDS_VARDO_COLUMN_NAME, input->GetName())
                     .Add(IDS_VARDO_COLUMN_UNIT, input->GetUnit())
                     .Text();
    }
    return value;
}

using KindWriter = std::optional<CString> (*)(CVARDOManagerAppCore&, CVARDOInstruction*);

// The kinds whose instruction is of class `Kind`: an instruction of another class has no record.
template <class Kind, auto Describe>
std::optional<CString> AutoDocKind(CVARDOManagerAppCore& app, CVARDOInstruction* instruction) {
    // The cast gives null for an instruction of another class and for a null pointer alike, so
    // both end without a record. The type name alone does not prove the class, and the describing
    // function relies on it.
    const auto* kind = dynamic_cast<const Kind*>(instruction);
    if (kind == nullptr)
        return std::nullopt;
    // An empty text still makes a filled optional, for instance from AutoDocVE24Inputs for a
    // module without inputs. That counts as a record without text, not as a missing one.
    return Describe(app, *kind);
}

// The extended calculator writes its record in any case, empty without a formula object.
std::optional<CString> AutoDocCalcEx(CVARDOManagerAppCore&, CVARDOInstruction* instruction) {
    // The result of the cast is passed on untested, so CalcEx receives null when the instruction
    // is of another class. AutoDocKind would stop at that point, which is why this kind has a
    // writer of its own.
    return CVARDOAutoDocLogicDetails::CalcEx(dynamic_cast<const NYXVARDOCalcExInstruction*>(instruction));
}

// Ties a type name to its writer. The writers take the base class pointer, so functions for quite
// different instruction classes fit into one table.
struct DetailKind {
    const char* typeName;
    KindWriter write;
};

using Logic = CVARDOAutoDocLogicDetails;

// Searched from the top, and the first matching name wins, so a name belongs here only once. Names
// are compared whole, so DEF_CALCULATOR does not catch DEF_CALCULATOR_EXT in whichever order they
// stand. Several names may share a describing function, as the two heat meters do, or DEF_SWITCH
// and DEF_VE24SWITCH, whose classes differ. A new kind needs a line with the class its
// instructions really have; with a wrong class the cast fails and the entry has no details.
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

// An unknown type name and an instruction of the wrong class both give false, and the caller's
// value then keeps its old content. A caller must therefore look at the result before using the
// value.
bool CVARDOAutoDocEntryDetails::Describe(CVARDOManagerAppCore& app, const CString& typeName,
                                         CVARDOInstruction* instruction, CString& value) {
    for (const DetailKind& kind : kDetailKinds) {
        // Upper and lower case do not matter, so def_timer finds DEF_TIMER, but the names must
        // agree over their full length.
        if (typeName.CompareNoCase(kind.typeName) != 0)
            continue;
        const std::optional<CString> details = kind.write(app, instruction);
        if (details)
            value = *details;
        // The search ends at the matching name, with or without details. The optional decides the
        // result, not the length of the text, so true can come with an empty value.
        return details.has_value();
    }
    return false;
}
