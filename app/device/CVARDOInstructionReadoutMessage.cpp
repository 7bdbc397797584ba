// The message kinds read from the device: system monitoring, message on condition and send
// data, each with the line the device sends over.
#include "app/device/CVARDOInstructionReadout.h"

#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOSendDataInstruction.h"
#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

// The kinds that carry only their line.
template <class Device, class Model>
bool CopyMessageLine(const CVARDOInstructionReadout::InstructionSource& source,
                     const CVARDOInstructionReadout::KindTexts& texts) {
    CComPtr<Device> device = CVARDOInstructionReadout::DeviceInstructionOf<Device>(source, texts);
    if (!device)
        return false;
    EN_LINE_TYPE line{};
    com::ThrowIfFailed(device->get_LineType(&line));
    const CString protocol = CVARDOBaseInstruction::GetProtocolOfLineType(static_cast<int>(line));
    auto* model = CVARDOInstructionReadout::ModelInstructionOf<Model>(source, texts);
    if (model == nullptr)
        return false;
    model->SetProtocol(protocol);
    return true;
}

} // namespace

bool CVARDOInstructionReadout::CopySystemMonitoringInstruction(const InstructionSource& source,
                                                               const KindTexts& texts) {
    return CopyMessageLine<IMsgOnWorkingInstruction, CVARDOSystemMonitoringInstruction>(source, texts);
}

bool CVARDOInstructionReadout::CopySendDataInstruction(const InstructionSource& source, const KindTexts& texts) {
    return CopyMessageLine<IMsgOnDataInstruction, CVARDOSendDataInstruction>(source, texts);
}

bool CVARDOInstructionReadout::CopyMessageOnCondInstruction(const InstructionSource& source, const KindTexts& texts) {
    CComPtr<IMsgOnCondInstruction> device = DeviceInstructionOf<IMsgOnCondInstruction>(source, texts);
    if (!device)
        return false;
    CComVariant valueId, workingOrder, threshold, compare;
    CComBSTR text;
    EN_LINE_TYPE line{};
    EN_SEVERITY_LEVEL severity{};
    com::ThrowIfFailed(device->get_ValueID(&valueId));
    com::ThrowIfFailed(device->get_WorkingOrder(&workingOrder));
    com::ThrowIfFailed(device->get_Treshhold(&threshold));
    com::ThrowIfFailed(threshold.ChangeType(VT_R4));
    com::ThrowIfFailed(device->get_MessageTxt(&text));
    com::ThrowIfFailed(device->get_CompareOperator(&compare));
    com::ThrowIfFailed(device->get_LineType(&line));
    com::ThrowIfFailed(device->get_Severity(&severity));
    CString id, thresholdText, op;
    id = vardo::DecimalText(static_cast<int>(valueId.lVal));
    thresholdText = vardo::FloatText(threshold.fltVal, 3);
    op.Format("%c", static_cast<char>(compare.bVal));
    auto* model = ModelInstructionOf<CVARDOMessageOnCondInstruction>(source, texts);
    if (model == nullptr)
        return false;
    model->SetId(id);
    model->SetThreshold(thresholdText);
    model->SetOperator(op);
    model->SetText(CString(text.m_str));
    model->SetProtocol(CVARDOBaseInstruction::GetProtocolOfLineType(static_cast<int>(line)));
    model->SetType(CVARDOMessageOnCondInstruction::GetSeverityText(static_cast<int>(severity)));
    model->SetWorkingOrder(workingOrder.boolVal != 0 ? "W" : "-");
    return true;
}
