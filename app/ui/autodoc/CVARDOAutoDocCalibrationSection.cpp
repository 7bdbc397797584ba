/*
 * Turns the calibration data of a device into text records of four columns: area, tab, tag and
 * value. Write fetches the calibration collection and hands each record it finds there to the
 * writer for its kind; an absent one is skipped without a log line. The writers differ only in
 * tab, label, count and the lambda that renders the value of one index, because WriteNumbered runs
 * the loop and writes the records. Nothing is collected first, so the order of the calls in Write
 * is the order in which the output receives the records.
 */
#include "app/ui/autodoc/CVARDOAutoDocCalibrationSection.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/Resource.h"
#include "app/ui/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/autodoc/CVARDOAutoDocOutput.h"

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
    // The same flag means something different per input: when set, it gives the tariff text for
    // input 3 and the synchronous text for input 7, and it changes nothing for input 2.
    const bool set = counters.IsInputTypeSet(input) != FALSE;
    switch (input) {
    case 1:
    case 3:
    case 5:
        return set ? IDS_VARDO_TARIFF : IDS_VARDO_NONE;
    case 7:
        return set ? IDS_VARDO_SYNCHRONOUS : IDS_VARDO_NONE;
    default:
        return IDS_VARDO_NONE;
    }
}

// One record per input (or relay) below `count` on tab `tab`, tagged "<label> <index>", with the
// value `value` gives for the index.
template <class Value> void WriteNumbered(CVARDOAutoDocOutput& output, UINT tab, UINT label, int count, Value value) {
    // Area and tab text are the same for the whole run, so they are loaded once ahead of the loop;
    // only tag and value depend on k.
    const CString area = vardo::LoadText(IDS_VARDO_CALIBRATION_TAB);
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
    // Each getter can return null. Testing the pointer here lets the writers take references and
    // do without checks of their own.
    if (const CVARDOTempSensor* sensors = calibration->GetTempSensor())
        WriteTemperatures(output, *sensors);
    if (const CVARDOADConverter* converter = calibration->GetADConverter())
        WriteAnalogInputs(output, *converter);
    if (const CVARDOCounter* counters = calibration->GetCounter())
        WriteCounters(output, *counters);
    // The state record is only tested for presence. Nothing is read from it, so WriteStates gets
    // no pointer.
    if (calibration->GetState() != nullptr)
        WriteStates(output);
    if (const CVARDORelay* relays = calibration->GetRelay())
        WriteRelays(output, *relays);
    // Also true when the collection holds none of the five records and nothing was written.
    return true;
}

void CVARDOAutoDocCalibrationSection::WriteTemperatures(CVARDOAutoDocOutput& output, const CVARDOTempSensor& sensors) {
    // The lambda may capture by reference because WriteNumbered calls it only before it returns
    // and does not keep it.
    WriteNumbered(output, IDS_VARDO_TEMPERATURE_SENSOR, IDS_VARDO_IO24_COLUMN_INPUT, kCalibrationInputs, [&](int k) {
        return CalibrationFields::Field(IDS_VARDO_OFFSET, CalibrationFields::Fixed(sensors.GetInputOffset(k), 6));
    });
}

void CVARDOAutoDocCalibrationSection::WriteAnalogInputs(CVARDOAutoDocOutput& output,
                                                        const CVARDOADConverter& converter) {
    WriteNumbered(output, IDS_VARDO_ANALOG_CONVERTER, IDS_VARDO_IO24_COLUMN_INPUT, kCalibrationInputs, [&](int k) {
        // The type goes through the application core to become text, the one use of m_app in this
        // section; range and unit are passed on as the converter returns them.
        return CalibrationFields()
            .Add(IDS_VARDO_TYPE, m_app.GetAnalogTypeText(converter.GetInputType(k)))
            .Add(IDS_VARDO_MEASURING_RANGE, converter.GetInputRange(k))
            .Add(IDS_VARDO_COLUMN_UNIT, converter.GetInputUnit(k))
            .Add(IDS_VARDO_OFFSET, CalibrationFields::Fixed(converter.GetInputOffset(k), 6))
            .Add(IDS_VARDO_SLOPE, CalibrationFields::Fixed(converter.GetInputFactor(k), 6))
            .Text();
    });
}

void CVARDOAutoDocCalibrationSection::WriteCounters(CVARDOAutoDocOutput& output, const CVARDOCounter& counters) {
    WriteNumbered(output, IDS_VARDO_COUNTER, IDS_VARDO_IO24_COLUMN_INPUT, kCalibrationInputs, [&](int k) {
        return CalibrationFields()
            .Add(IDS_VARDO_TYPE, vardo::LoadText(CounterType(counters, k)))
            .Add(IDS_VARDO_COLUMN_UNIT, counters.GetInputUnit(k))
            .Add(IDS_VARDO_IO24_COLUMN_FACTOR, CalibrationFields::Fixed(counters.GetInputFactor(k), 6))
            .Text();
    });
}

// A state input has nothing to calibrate: its value column stays empty.
void CVARDOAutoDocCalibrationSection::WriteStates(CVARDOAutoDocOutput& output) {
    WriteNumbered(output, IDS_VARDO_STATE, IDS_VARDO_IO24_COLUMN_INPUT, kCalibrationInputs,
                  [](int) { return CString(); });
}

void CVARDOAutoDocCalibrationSection::WriteRelays(CVARDOAutoDocOutput& output, const CVARDORelay& relays) {
    // The relay text serves both as tab and as label of the tag. The relays count from 0 here, so
    // the tags end in 0 and 1, whereas the error states of the configuration section label the
    // same count R1 and R2.
    WriteNumbered(output, IDS_VARDO_RELAY_COLUMN, IDS_VARDO_RELAY_COLUMN, kCalibrationRelays, [&](int r) {
        return CalibrationFields::Field(IDS_VARDO_START_STATE, CalibrationFields::OnOff(relays.GetStartState(r)));
    });
}
