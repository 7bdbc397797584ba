// The input and port settings of the device model sent to the connected device: analog inputs,
// temperature offsets, counter factors and readings, the CL-Bus register list, the direction of
// the digital ports 4 to 7, and the relays' start states.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDOADConverterExchange.h"
#include "app/device/CVARDOCounterExchange.h"
#include "app/device/CVARDOObisCodesExchange.h"
#include "app/device/CVARDORelayExchange.h"
#include "app/device/CVARDOTempSensorExchange.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOADConverterFields.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/sidefiles/CVARDOCLBusObisKz.h"
#include "com/CComVariant.h"

#include <array>
#include <vector>

using Check = CVARDOManagerDoc::DeviceCheck;
using After = CVARDOManagerDoc::AfterException;
using Operation = CVARDOManagerDoc::DeviceOperation;

namespace {

constexpr int kInputs = 8;
constexpr int kCLBusRegisters = 32;
constexpr int kPorts = 4;

constexpr Operation kSetAD{"SetADConverterSettingsForConnectedDevice",
                           {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
                           nullptr,
                           false,
                           After::Keep};
constexpr Operation kSetTemp{"SetTempSensorSettingsForConnectedDevice",
                             {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
                             "Failed to set temp. sensor offsets",
                             false,
                             After::Keep};
constexpr Operation kSetCounters{"SetCounterSettingsForConnectedDevice",
                                 {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
                                 nullptr,
                                 false,
                                 After::Keep};
constexpr Operation kSetCLBus{"SetCLBusObisKzSettingsForConnectedDevice",
                              {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
                              nullptr,
                              false,
                              After::Keep};
constexpr Operation kPortsDefinition{
    "TroviboxPortsDefinition", {{{Check::Connection, "Invalid device connection"}}}, nullptr, false, After::Keep};
constexpr Operation kInitialStates{
    "SetForConnectedDevicePortsInitialState",
    {{{Check::Record, "Invalid relay"}, {Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid connection"}}},
    "Failed to set ports initial state",
    false,
    After::Drop};

using CounterValue = double (CVARDOCounter::*)() const;
constexpr std::array<CounterValue, kInputs> kCounterValues{
    &CVARDOCounter::GetInput1Value, &CVARDOCounter::GetInput2Value, &CVARDOCounter::GetInput3Value,
    &CVARDOCounter::GetInput4Value, &CVARDOCounter::GetInput5Value, &CVARDOCounter::GetInput6Value,
    &CVARDOCounter::GetInput7Value, &CVARDOCounter::GetInput8Value};

// Without the frame the notice goes unseen and the question counts as declined.
void ShowNotice(IVARDODocumentPrompts* prompts, UINT text, UINT button) {
    if (prompts != nullptr)
        prompts->ShowNotice(vardo::LoadText(text), vardo::LoadText(button));
}

bool AskOk(IVARDODocumentPrompts* prompts, UINT text) {
    return prompts != nullptr && prompts->AskQuestion(vardo::LoadText(text), CString(), CString());
}

} // namespace

double CVARDOManagerDoc::RoundToSixPlaces(double value) {
    return CVARDORecordExchange::SixPlaces(value);
}

int CVARDOManagerDoc::ADSettingsCode(const CString& type, const CString& range) {
    return CVARDOADConverterFields::SettingsCode(type, range);
}

BOOL CVARDOManagerDoc::SetADConverterSettingsForConnectedDevice(CVARDOADConverter* converter) {
    return RunDeviceOperation(kSetAD, converter, [&] {
        CVARDOADConverterExchange exchange(LiveConnection());
        if (!exchange.WriteSettings(*converter, [&](const CString& unit) { return GetUnitCodeFromString(unit); })) {
            LogDeviceFailure(kSetAD.name, "Failed to set AD converter settings");
            return false;
        }
        if (!exchange.WriteConversions(*converter)) {
            LogDeviceFailure(kSetAD.name, "Failed to set AD converter conversions");
            return false;
        }
        return true;
    });
}

BOOL CVARDOManagerDoc::SetTempSensorSettingsForConnectedDevice(CVARDOTempSensor* sensor) {
    return RunDeviceOperation(kSetTemp, sensor,
                              [&] { return CVARDOTempSensorExchange(LiveConnection()).Write(*sensor); });
}

BOOL CVARDOManagerDoc::SetCounterSettingsForConnectedDevice(CVARDOCounter* counter, BOOL sendReadings,
                                                            BOOL askForRestart) {
    return RunDeviceOperation(kSetCounters, counter, [&] {
        CVARDOCounterExchange exchange(LiveConnection());
        if (!exchange.Write(*counter, [&](const CString& unit) { return GetUnitCodeFromString(unit); })) {
            ShowNotice(Prompts(), kTextCounterFactorsRefused, kTextOk);
            LogDeviceFailure(kSetCounters.name, "Failed to set counter factors");
            return false;
        }
        for (int i = 0; sendReadings && i < kInputs; ++i) {
            if (!exchange.WriteValue(i, (counter->*kCounterValues[i])())) {
                ShowNotice(Prompts(), kTextCounterFactorsRefused, kTextOk);
                LogDeviceFailure(kSetCounters.name, "Failed to set counter values");
                return false;
            }
        }
        if (askForRestart)
            AskForRestart(CString(), CString());
        return true;
    });
}

BOOL CVARDOManagerDoc::SetCLBusObisKzSettingsForConnectedDevice(CVARDOCLBusObisKz* registers) {
    return RunDeviceOperation(kSetCLBus, registers, [&] {
        CStringArray identifiers;
        for (WORD i = 0; i < kCLBusRegisters; ++i)
            identifiers.Add(registers->GetRegister(i));
        if (CVARDOObisCodesExchange(LiveConnection()).WriteCodes(identifiers))
            return true;
        ShowNotice(Prompts(), kTextObisListRefused, kTextQuit);
        return false;
    });
}

BOOL CVARDOManagerDoc::TroviboxPortsDefinition() {
    return RunDeviceOperation(kPortsDefinition, this, [&] {
        CComVariant ports[kPorts];
        if (!Answer([&](VARIANT* result) {
                return LiveConnection().ReadPortConfig(&ports[0], &ports[1], &ports[2], &ports[3], result);
            })) {
            LogDeviceFailure(kPortsDefinition.name, "Failed to read device ports definition");
            return false;
        }
        std::array<bool, kPorts> asOutput{};
        for (int i = 0; i < kPorts; ++i)
            asOutput[i] = (ports[i].lVal & 0xFFFF) != 0;
        IVARDODocumentPrompts* prompts = Prompts();
        if (prompts == nullptr || !prompts->AskPortDirections(asOutput) || !AskOk(prompts, kTextPressF1Ports))
            return true;
        const auto flag = [&](int i) { return m_variant.FromBool(asOutput[i] ? 1 : 0); };
        if (!Answer([&](VARIANT* result) {
                return LiveConnection().SetPortConfig(flag(0), flag(1), flag(2), flag(3), result);
            })) {
            LogDeviceFailure(kPortsDefinition.name, "Failed to set device ports definition");
            return false;
        }
        AskForRestart(CString(), CString());
        return true;
    });
}

BOOL CVARDOManagerDoc::SetForConnectedDevicePortsInitialState(CVARDORelay* relay) {
    return RunDeviceOperation(kInitialStates, relay,
                              [&] { return CVARDORelayExchange(LiveConnection()).Write(*relay); });
}
