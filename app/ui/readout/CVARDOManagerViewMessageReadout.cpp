// The message kinds read from the device: system monitoring, message on condition and send
// data, each with the line the device sends over.
#include "app/core/NumberText.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOSendDataInstruction.h"
#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

// The kinds that carry only their line.
template <class Device, class Model>
bool CopyMessageLine(const CVARDOManagerView::InstructionSource& source, const CVARDOManagerView::KindTexts& texts) {
    // The device's line is read before the model's instruction is asked for, so a failed device
    // call leaves the protocol in the model as it was.
    CComPtr<Device> device = CVARDOManagerView::DeviceInstructionOf<Device>(source, texts);
    if (!device)
        return false;
    EN_LINE_TYPE line{};
    com::ThrowIfFailed(device->get_LineType(&line));
    const CString protocol = CVARDOManagerView::GetLineTypeDefName(static_cast<int>(line));
    auto* model = CVARDOManagerView::ModelInstructionOf<Model>(source, texts);
    if (model == nullptr)
        return false;
    model->SetProtocol(protocol);
    return true;
}

} // namespace

// The two interfaces and the two model classes are paired by these template arguments alone; the
// copying is the same for system monitoring and send data.
bool CVARDOManagerView::CopySystemMonitoringInstruction(const InstructionSource& source, const KindTexts& texts) {
    return CopyMessageLine<IMsgOnWorkingInstruction, CVARDOSystemMonitoringInstruction>(source, texts);
}

bool CVARDOManagerView::CopySendDataInstruction(const InstructionSource& source, const KindTexts& texts) {
    return CopyMessageLine<IMsgOnDataInstruction, CVARDOSendDataInstruction>(source, texts);
}

// Everything is read from the device first and written to the model in one run at the end, so an
// exception from a device call cannot leave a mix of old and new values in the model.
bool CVARDOManagerView::CopyMessageOnCondInstruction(const InstructionSource& source, const KindTexts& texts) {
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
    // The conversion must come before fltVal is read below: a threshold delivered as a double 21.5
    // would otherwise be read from the wrong member of the VARIANT.
    com::ThrowIfFailed(threshold.ChangeType(VT_R4));
    com::ThrowIfFailed(device->get_MessageTxt(&text));
    com::ThrowIfFailed(device->get_CompareOperator(&compare));
    com::ThrowIfFailed(device->get_LineType(&line));
    com::ThrowIfFailed(device->get_Severity(&severity));
    CString id, thresholdText, op;
    id.Format("%i", static_cast<int>(valueId.lVal));
    thresholdText = vardo::FloatText(threshold.fltVal, 3);
    // The operator arrives as a character code and is stored as a text of one character: code 62
    // becomes ">".
    op.Format("%c", static_cast<char>(compare.bVal));
    auto* model = ModelInstructionOf<CVARDOMessageOnCondInstruction>(source, texts);
    if (model == nullptr)
        return false;
    model->SetId(id);
    model->SetThreshold(thresholdText);
    model->SetOperator(op);
    model->SetText(CString(text.m_str));
    model->SetProtocol(GetLineTypeDefName(static_cast<int>(line)));
    model->SetType(GetSeverityText(static_cast<int>(severity)));
    // VARIANT_TRUE is -1, not 1, so the flag is compared with 0.
    model->SetWorkingOrder(workingOrder.boolVal != 0 ? "W" : "-");
    return true;
}
