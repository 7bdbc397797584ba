// The calculation and metering kinds read from the device: the calculator with its operand
// lines, the heat/cold meter and the peak-load optimisation, and the calculator's function
// names. Operand positions are 1-based and operator positions 0-based in the device interface.
#include "app/device/CVARDOInstructionReadout.h"

#include "app/core/NumberText.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <memory>

namespace {

// The device value converted as the read-out's words say: "as integer", "as float".
long CalcAsInteger(CComVariant value) {
    com::ThrowIfFailed(value.ChangeType(VT_I4));
    return value.lVal;
}

float CalcAsFloat(CComVariant value) {
    com::ThrowIfFailed(value.ChangeType(VT_R4));
    return value.fltVal;
}

template <class Device> CComVariant CalcProperty(Device& device, HRESULT (Device::*getter)(VARIANT*)) {
    CComVariant value;
    com::ThrowIfFailed((device.*getter)(&value));
    return value;
}

// The model's name of an operator character, through its display text.
CString OperatorName(char op) {
    CVARDOManagerAppCore* app = CVARDOManagerAppCore::GetApp();
    if (app == nullptr)
        return "DEF_EMPTY";
    return app->GetCalcDefOperatorFromStringOperator(CVARDOInstructionReadout::GetOperatorText(op));
}

} // namespace

CString CVARDOInstructionReadout::GetOperatorText(char op) {
    // The calculator's operator rows begin their display pattern with the operator character.
    for (const vardo::VocabularyRow& row : vardo::CalcOperators())
        if (row.stringId != 0 && row.pattern != nullptr && row.pattern[0] == op)
            return vardo::DisplayText(row);
    return CString();
}

CString CVARDOInstructionReadout::GetCalcDefFunctionFromVardoLibFunction(int function) {
    static const char* const kFunctions[] = {"DEF_SINUS",
                                             "DEF_HYPERBOLICSINUS",
                                             "DEF_COSINUS",
                                             "DEF_HYPERBOLICCOSINUS",
                                             "DEF_TANGENS",
                                             "DEF_HYPERBOLICTANGENS",
                                             "DEF_RADICAL",
                                             "DEF_EXPONENT",
                                             "DEF_NATURAL_LOGARITHM",
                                             "DEF_LOGARITHM",
                                             "DEF_ABSOLUT",
                                             "DEF_BOUNDARY",
                                             "DEF_INVERT",
                                             "DEF_LOGIC"};
    if (function < 1 || function > static_cast<int>(std::size(kFunctions)))
        return "DEF_EMPTY";
    return kFunctions[function - 1];
}

bool CVARDOInstructionReadout::CopyCalculatorInstruction(const InstructionSource& source, const KindTexts& texts) {
    CComPtr<ICalculatorInstruction> device = DeviceInstructionOf<ICalculatorInstruction>(source, texts);
    if (!device)
        return false;
    auto* model = ModelInstructionOf<CVARDOCalculatorInstruction>(source, texts);
    if (model == nullptr)
        return false;
    const long count = CalcAsInteger(CalcProperty(*device, &ICalculatorInstruction::get_OperantsCount));
    for (long index = 0; index < count; ++index) {
        auto line = std::make_unique<CVARDOCalcValueConfig>();
        CComVariant value, reference;
        EN_CALC_FUNC function{};
        com::ThrowIfFailed(device->GetValue(CVARDOVariant().FromLong(index + 1), &value, &reference, &function));
        const bool referenced = reference.boolVal != 0;
        const CString valueText = referenced ? vardo::DecimalText(value.lVal) : vardo::FloatText(value.fltVal, 6);
        CString op = "DEF_EMPTY";
        if (index < count - 1) {
            CComVariant character;
            com::ThrowIfFailed(device->get_Operator(CVARDOVariant().FromLong(index), &character));
            com::ThrowIfFailed(character.ChangeType(VT_UI1));
            op = OperatorName(static_cast<char>(character.bVal));
        }
        line->SetIndex(vardo::DecimalText(index + 1));
        line->SetType(referenced ? "DEF_REFERENCE" : "DEF_VALUE");
        line->SetValue(valueText);
        line->SetFunction(GetCalcDefFunctionFromVardoLibFunction(static_cast<int>(function)));
        line->SetOperator(op);
        if (model->AddValueConfig(line.get()))
            line.release();
    }
    return true;
}

bool CVARDOInstructionReadout::CopyHeatColdMeterInstruction(const InstructionSource& source, const KindTexts& texts) {
    CComPtr<IHeatColdMeterInstruction> device = DeviceInstructionOf<IHeatColdMeterInstruction>(source, texts);
    if (!device)
        return false;
    const CString capacity =
        vardo::FloatText(CalcAsFloat(CalcProperty(*device, &IHeatColdMeterInstruction::get_Cp)), 8);
    const long flowId = CalcAsInteger(CalcProperty(*device, &IHeatColdMeterInstruction::get_FlowTemperatureID));
    const long returnId = CalcAsInteger(CalcProperty(*device, &IHeatColdMeterInstruction::get_ReturnTemperatureID));
    auto* model = ModelInstructionOf<CVARDOHCCounterInstruction>(source, texts);
    if (model == nullptr)
        return false;
    model->SetHeatCapacity(capacity);
    model->SetFlowTempId(vardo::DecimalText(flowId));
    model->SetReturnTempId(vardo::DecimalText(returnId));
    model->SetIdPower(CalcProperty(*device, &IHeatColdMeterInstruction::get_IDCurentPower).uiVal);
    model->SetVirtualCounter(CalcProperty(*device, &IHeatColdMeterInstruction::get_VirtualCounter).uiVal);
    model->SetPerHour(CalcProperty(*device, &IHeatColdMeterInstruction::get_perHour).boolVal != 0);
    // The device's own flag: taken from the entry's kind, a read-out sent back would change it.
    model->SetHeatMeter(CalcProperty(*device, &IHeatColdMeterInstruction::get_HeatMeter).boolVal != 0);
    model->SetVirtualInput(CalcProperty(*device, &IHeatColdMeterInstruction::get_UseVirtualCounter).boolVal != 0);
    model->SetCurrentPower(CalcProperty(*device, &IHeatColdMeterInstruction::get_CurrentPower).boolVal != 0 ? "TRUE"
                                                                                                            : "FALSE");
    model->SetFlowTempName(ReferencedLabel(source.table, flowId, true));
    model->SetReturnTempName(ReferencedLabel(source.table, returnId, true));
    return true;
}

bool CVARDOInstructionReadout::CopyPeakLoadInstruction(const InstructionSource& source, const KindTexts& texts) {
    CComPtr<IPeakLoadInstruction> device = DeviceInstructionOf<IPeakLoadInstruction>(source, texts);
    if (!device)
        return false;
    CComBSTR modeText;
    com::ThrowIfFailed(device->get_Type(&modeText));
    const CString mode(modeText.m_str);
    const bool directlyOff = mode.IsEmpty() || mode.CompareNoCase("INSTANT_OFF") == 0;
    const bool synchronize = !directlyOff && mode.CompareNoCase("TOGGLE_ON_OFF") == 0;
    const bool onOff = !directlyOff && !synchronize && mode.CompareNoCase("ON_OFF") == 0;
    const long channel = CalcAsInteger(CalcProperty(*device, &IPeakLoadInstruction::get_ID_Enable));
    const CString channelName = ReferencedLabel(source.table, channel, false);
    const CString input = vardo::DecimalText(CalcAsInteger(CalcProperty(*device, &IPeakLoadInstruction::get_Counter)));
    const CString dayTariff =
        vardo::FloatText(CalcAsFloat(CalcProperty(*device, &IPeakLoadInstruction::get_HT_Target)), 3);
    const CString nightTariff =
        vardo::FloatText(CalcAsFloat(CalcProperty(*device, &IPeakLoadInstruction::get_NT_Target)), 3);
    const CString priority =
        vardo::DecimalText(CalcAsInteger(CalcProperty(*device, &IPeakLoadInstruction::get_Priority)));
    const CString minOn =
        vardo::DecimalText(CalcAsInteger(CalcProperty(*device, &IPeakLoadInstruction::get_MinOnTime)));
    const CString minOff =
        vardo::DecimalText(CalcAsInteger(CalcProperty(*device, &IPeakLoadInstruction::get_MinOffTime)));
    const CString maxOff =
        vardo::DecimalText(CalcAsInteger(CalcProperty(*device, &IPeakLoadInstruction::get_MaxOffTime)));
    auto* model = ModelInstructionOf<CVARDOPeakOptInstruction>(source, texts);
    if (model == nullptr)
        return false;
    model->SetInput(input);
    model->SetDayTariff(dayTariff);
    model->SetNightTariff(nightTariff);
    model->SetPriority(priority);
    model->SetChannelId(vardo::DecimalText(channel));
    model->SetChannelName(channelName);
    model->SetMinOnTime(minOn);
    model->SetMinOffTime(minOff);
    model->SetMaxOffTime(maxOff);
    model->SetDirectlyOff(directlyOff);
    model->SetSynchronize(synchronize);
    model->SetOnOff(onOff);
    return true;
}
