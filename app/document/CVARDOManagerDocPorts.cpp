// The input and port settings of the device model sent to the connected device: analog inputs,
// temperature offsets, counter factors and readings, the CL-Bus register list, the direction of
// the digital ports 4 to 7, and the relays' start states.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/sidefiles/CVARDOCLBusObisKz.h"
#include "app/ui/dialogs/device/CVARDOPortsDefinitionDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

#include <array>
#include <cstdlib>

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

// The device's settings code of an analog input (the library's ADSettings), by type and range.
struct ADCode {
    const char* type;
    const char* range;
    int code;
};
constexpr ADCode kADCodes[] = {
    {"VOLTAGE", "0...10V", 0},  {"VOLTAGE", "0...5V", 1},    {"VOLTAGE", "0...1V", 2},
    {"CURRENT", "0...20mA", 8}, {"CURRENT", "4...20mA", 16},
};
constexpr int kDefaultADCode = 0;

using CounterValue = double (CVARDOCounter::*)() const;
constexpr std::array<CounterValue, kInputs> kCounterValues{
    &CVARDOCounter::GetInput1Value, &CVARDOCounter::GetInput2Value, &CVARDOCounter::GetInput3Value,
    &CVARDOCounter::GetInput4Value, &CVARDOCounter::GetInput5Value, &CVARDOCounter::GetInput6Value,
    &CVARDOCounter::GetInput7Value, &CVARDOCounter::GetInput8Value};

template <class Getter> CComVariant RoundedDoubles(Getter&& value) {
    zuk::CDoubleArray values;
    values.SetSize(kInputs);
    for (int i = 0; i < kInputs; ++i)
        values[i] = CVARDOManagerDoc::RoundToSixPlaces(value(i));
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromCDoubleArray(&array, values);
    return CVARDOManagerDoc::ArrayVariant(array, VT_R8);
}

CComVariant Bytes(const zuk::DString& bytes) {
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromDString(&array, bytes);
    return CVARDOManagerDoc::ArrayVariant(array, VT_UI1);
}

CComVariant Ints(const zuk::CIntArray& values) {
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, values);
    return CVARDOManagerDoc::ArrayVariant(array, VT_I4);
}

void ShowNotice(UINT text, UINT button) {
    CVARDOMessageDlg notice;
    notice.m_strText = vardo::LoadText(text);
    notice.m_bShowOk = FALSE;
    notice.m_strCancelText = vardo::LoadText(button);
    notice.DoModal();
}

bool AskOk(UINT text) {
    CVARDOMessageDlg question;
    question.m_strText = vardo::LoadText(text);
    return question.DoModal() == IDOK;
}

} // namespace

double CVARDOManagerDoc::RoundToSixPlaces(double value) {
    CString text;
    text.Format("%.6f", value);
    return std::atof(text);
}

int CVARDOManagerDoc::ADSettingsCode(const CString& type, const CString& range) {
    for (const ADCode& row : kADCodes)
        if (type.CompareNoCase(row.type) == 0 && range.CompareNoCase(row.range) == 0)
            return row.code;
    return kDefaultADCode;
}

zuk::DString CVARDOManagerDoc::UnitCodes(const std::function<CString(int)>& unit, int count) {
    zuk::DString codes;
    for (int i = 0; i < count; ++i) {
        CString text = unit(i);
        codes << GetUnitCodeFromString(text);
    }
    return codes;
}

BOOL CVARDOManagerDoc::SetADConverterSettingsForConnectedDevice(CVARDOADConverter* converter) {
    return RunDeviceOperation(kSetAD, converter, [&] {
        zuk::CIntArray codes;
        for (int i = 0; i < kInputs; ++i)
            codes.Add(ADSettingsCode(converter->GetInputType(i), converter->GetInputRange(i)));
        CComVariant settings = Ints(codes);
        CComVariant units = Bytes(UnitCodes([&](int i) { return converter->GetInputUnit(i); }, kInputs));
        if (!Answer([&](VARIANT* result) { return LiveConnection().SetADSettings(&settings, &units, result); })) {
            LogDeviceFailure(kSetAD.name, "Failed to set AD converter settings");
            return false;
        }
        CComVariant offsets = RoundedDoubles([&](int i) { return converter->GetInputOffset(i); });
        CComVariant slopes = RoundedDoubles([&](int i) { return converter->GetInputFactor(i); });
        if (!Answer([&](VARIANT* result) { return LiveConnection().SetADConversions(&offsets, &slopes, result); })) {
            LogDeviceFailure(kSetAD.name, "Failed to set AD converter conversions");
            return false;
        }
        return true;
    });
}

BOOL CVARDOManagerDoc::SetTempSensorSettingsForConnectedDevice(CVARDOTempSensor* sensor) {
    return RunDeviceOperation(kSetTemp, sensor, [&] {
        CComVariant offsets = RoundedDoubles([&](int i) { return sensor->GetInputCableOffset(i); });
        return Answer([&](VARIANT* result) { return LiveConnection().SetTempatureOffsets(&offsets, result); });
    });
}

BOOL CVARDOManagerDoc::SetCounterSettingsForConnectedDevice(CVARDOCounter* counter, BOOL sendReadings,
                                                            BOOL askForRestart) {
    return RunDeviceOperation(kSetCounters, counter, [&] {
        CComVariant factors = RoundedDoubles([&](int i) { return counter->GetInputFactor(i); });
        CComVariant units = Bytes(UnitCodes([&](int i) { return counter->GetInputUnit(i); }, kInputs));
        zuk::DString flags;
        for (const bool flag : {counter->IsInput1TypeTariff(), counter->IsInput3TypeTariff(),
                                counter->IsInput5TypeTariff(), counter->IsInput7TypeSynchron()})
            flags << static_cast<unsigned char>(flag ? 1 : 0);
        CComVariant tariffs = Bytes(flags);
        if (!Answer([&](VARIANT* result) {
                return LiveConnection().SetCounterFactors(&factors, &units, &tariffs, result);
            })) {
            ShowNotice(kTextCounterFactorsRefused, kTextOk);
            LogDeviceFailure(kSetCounters.name, "Failed to set counter factors");
            return false;
        }
        for (int i = 0; sendReadings && i < kInputs; ++i) {
            const bool written = Answer([&](VARIANT* result) {
                return LiveConnection().SetCounter(m_variant.FromLong(i),
                                                   m_variant.FromDouble((counter->*kCounterValues[i])()), result);
            });
            if (!written) {
                ShowNotice(kTextCounterFactorsRefused, kTextOk);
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
        CComVariant list;
        zuk::CVariantUtilities::VariantFromCStringArray(list, identifiers);
        if (Answer([&](VARIANT* result) { return LiveConnection().SetObisKzList(list, result); }))
            return true;
        ShowNotice(kTextObisListRefused, kTextQuit);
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
        CVARDOPortsDefinitionDlg dialog;
        int* const asOutput[kPorts] = {&dialog.m_nPort4, &dialog.m_nPort5, &dialog.m_nPort6, &dialog.m_nPort7};
        for (int i = 0; i < kPorts; ++i)
            *asOutput[i] = (ports[i].lVal & 0xFFFF) != 0 ? 1 : 0;
        if (dialog.DoModal() != IDOK || !AskOk(kTextPressF1Ports))
            return true;
        const auto flag = [&](int i) { return m_variant.FromBool(*asOutput[i] != 0 ? 1 : 0); };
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
    return RunDeviceOperation(kInitialStates, relay, [&] {
        zuk::CIntArray states;
        states.Add(relay->GetRelay1() ? 1 : 0);
        states.Add(relay->GetRelay2() ? 1 : 0);
        SAFEARRAY* array = nullptr;
        if (!zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, states) || array == nullptr)
            return false;
        CComVariant held = CVARDOManagerDoc::ArrayVariant(array, VT_I4);
        return Answer([&](VARIANT* result) { return LiveConnection().SetPortsInitialState(array, result); });
    });
}
