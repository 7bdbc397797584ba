#include "app/ui/frame/autodoc/CVARDOAutoDocCalibrationSection.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/frame/autodoc/AutoDocTexts.h"
#include "app/ui/frame/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/frame/autodoc/CVARDOAutoDocOutput.h"

namespace {

using CalibrationFields = CVARDOAutoDocFields;

constexpr int kCalibrationInputs = 8;
constexpr int kCalibrationRelays = 2;

// "<label> <index>", the inputs numbered from 0.
CString CalibrationTag(UINT label, int index) {
    return vardo::LoadText(label) + " " + CalibrationFields::Number(index);
}

// Inputs 1, 3 and 5 may count a tariff, input 7 synchronise; the others count plainly.
UINT CounterType(const CVARDOCounter& counters, int input) {
    const bool set = counters.IsInputTypeSet(input) != FALSE;
    switch (input) {
    case 1:
    case 3:
    case 5:
        return set ? autodoc::kTariff : autodoc::kNone;
    case 7:
        return set ? autodoc::kSynchronous : autodoc::kNone;
    default:
        return autodoc::kNone;
    }
}

// One record per input (or relay) below `count` on tab `tab`, tagged "<label> <index>", with the
// value `value` gives for the index.
template <class Value> void WriteNumbered(CVARDOAutoDocOutput& output, UINT tab, UINT label, int count, Value value) {
    const CString area = vardo::LoadText(autodoc::kCalibration);
    const CString tabText = vardo::LoadText(tab);
    for (int k = 0; k < count; ++k)
        output.WriteRecord({area, tabText, CalibrationTag(label, k), value(k)});
}

} // namespace

bool CVARDOAutoDocCalibrationSection::Write(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device) {
    const CVARDOCalibrationCollection* calibration = device.GetCalibrationCollection();
    if (calibration == nullptr) {
        vardo::LogFailure("CMainFrame::OnDeviceAutoDocumentation - Failed to get calibration collection from "
                          "connected device");
        return false;
    }
    if (const CVARDOTempSensor* sensors = calibration->GetTempSensor())
        WriteTemperatures(output, *sensors);
    if (const CVARDOADConverter* converter = calibration->GetADConverter())
        WriteAnalogInputs(output, *converter);
    if (const CVARDOCounter* counters = calibration->GetCounter())
        WriteCounters(output, *counters);
    if (calibration->GetState() != nullptr)
        WriteStates(output);
    if (const CVARDORelay* relays = calibration->GetRelay())
        WriteRelays(output, *relays);
    return true;
}

void CVARDOAutoDocCalibrationSection::WriteTemperatures(CVARDOAutoDocOutput& output, const CVARDOTempSensor& sensors) {
    WriteNumbered(output, autodoc::kTemperatureSensor, autodoc::kInput, kCalibrationInputs, [&](int k) {
        return CalibrationFields::Field(autodoc::kOffset, CalibrationFields::Fixed(sensors.GetInputOffset(k), 6));
    });
}

void CVARDOAutoDocCalibrationSection::WriteAnalogInputs(CVARDOAutoDocOutput& output,
                                                        const CVARDOADConverter& converter) {
    WriteNumbered(output, autodoc::kAnalogConverter, autodoc::kInput, kCalibrationInputs, [&](int k) {
        return CalibrationFields()
            .Add(autodoc::kType, m_app.GetAnalogTypeText(converter.GetInputType(k)))
            .Add(autodoc::kRange, converter.GetInputRange(k))
            .Add(autodoc::kUnit, converter.GetInputUnit(k))
            .Add(autodoc::kOffset, CalibrationFields::Fixed(converter.GetInputOffset(k), 6))
            .Add(autodoc::kSlope, CalibrationFields::Fixed(converter.GetInputFactor(k), 6))
            .Text();
    });
}

void CVARDOAutoDocCalibrationSection::WriteCounters(CVARDOAutoDocOutput& output, const CVARDOCounter& counters) {
    WriteNumbered(output, autodoc::kCounter, autodoc::kInput, kCalibrationInputs, [&](int k) {
        return CalibrationFields()
            .Add(autodoc::kType, vardo::LoadText(CounterType(counters, k)))
            .Add(autodoc::kUnit, counters.GetInputUnit(k))
            .Add(autodoc::kFactor, CalibrationFields::Fixed(counters.GetInputFactor(k), 6))
            .Text();
    });
}

// A state input has nothing to calibrate: its value column stays empty.
void CVARDOAutoDocCalibrationSection::WriteStates(CVARDOAutoDocOutput& output) {
    WriteNumbered(output, autodoc::kStatus, autodoc::kInput, kCalibrationInputs, [](int) { return CString(); });
}

void CVARDOAutoDocCalibrationSection::WriteRelays(CVARDOAutoDocOutput& output, const CVARDORelay& relays) {
    WriteNumbered(output, autodoc::kRelay, autodoc::kRelay, kCalibrationRelays, [&](int r) {
        return CalibrationFields::Field(autodoc::kStartState, CalibrationFields::OnOff(relays.GetStartState(r)));
    });
}
