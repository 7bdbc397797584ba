// The setting vocabularies of instructions and devices.
#include "app/core/CVARDOManagerAppCore.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"

using vardo::CodedRow;
using vardo::VocabularyRow;

namespace {

constexpr VocabularyRow kStartStates[] = {
    {"DEF_DIRECT", 33554}, // Direkt
    {"DEF_ON", 33480},     // Ein
    {"DEF_OFF", 33481},    // Aus
};

constexpr VocabularyRow kSwitchModes[] = {
    {"INSTANT_OFF", 33756},   // Sofort Aus
    {"TOGGLE_ON_OFF", 33757}, // Takten im Messzyklus
    {"ON_OFF", 33758},        // Ein/Aus
};

constexpr VocabularyRow kMBusFields[] = {
    {"DEF_DAFAULT", 0, "Default"},
    {"DEF_FIELD1", 0, "Field 1"},
    {"DEF_FIELD2", 0, "Field 2"},
};

constexpr VocabularyRow kAnalogKinds[] = {
    {"VOLTAGE", 33456}, // Spannung
    {"CURRENT", 33455}, // Strom
};

// A range is its own key.
constexpr VocabularyRow kAnalogRanges[] = {
    {"0...10V", 0, "0...10V"},   {"0...5V", 0, "0...5V"},     {"0...1V", 0, "0...1V"},
    {"0...20mA", 0, "0...20mA"}, {"4...20mA", 0, "4...20mA"},
};

struct ModemName {
    UINT beforeFirmware2507;
    UINT fromFirmware2507;
};

// By modem type; every other type is "Nicht installiert".
constexpr ModemName kModemNames[] = {
    {33057, 33057}, // Multitech ISDN
    {33058, 33058}, // Multitech Analog
    {33059, 33059}, // UNS/WAVECOM GSM
    {33313, 33313}, // "Altec7020S GSM " (with its blank)
    {33146, 33146}, // Multitech Bluetooth
    {33146, 33921}, // Multitech Bluetooth, Sierra Wireless V2.3
    {33060, 33060}, // Insys Cinterion GSM
    {33829, 33829}, // XM7400S GSM
    {33056, 33146}, // Nicht installiert, Multitech Bluetooth
};
constexpr UINT kModemNotInstalled = 33056;
constexpr int kNewerModemFirmware = 2507;

struct TimeProtocol {
    int number;
    const char* text;
};

constexpr TimeProtocol kTimeProtocols[] = {
    {1, "RFC-867"},
    {2, "RFC-868"},
    {3, "RFC-1305"},
};

} // namespace

CString CVARDOManagerAppCore::GetCalcDefFunctionFromStringFunction(const CString& text) {
    return vardo::Guarded("CVARDOManagerApp::GetCalcDefFunctionFromStringFunction", CString("DEF_EMPTY"),
                          [&] { return vardo::KeyOfText(vardo::CalcFunctions(), text, "DEF_EMPTY"); });
}

CString CVARDOManagerAppCore::GetCalcDefOperatorFromStringOperator(const CString& text) {
    return vardo::Guarded("CVARDOManagerApp::GetCalcDefOperatorFromStringOperator", CString("DEF_EMPTY"),
                          [&] { return vardo::KeyOfText(vardo::CalcOperators(), text, "DEF_EMPTY"); });
}

CString CVARDOManagerAppCore::GetCalcDefTypeFromStringType(const CString& text) {
    return vardo::Guarded("CVARDOManagerApp::GetCalcDefTypeFromStringType", CString("DEF_VALUE"),
                          [&] { return vardo::KeyOfText(vardo::CalcOperandKinds(), text, "DEF_VALUE"); });
}

CString CVARDOManagerAppCore::GetCalcStringTypeFromDefType(const CString& key) {
    return vardo::Guarded("CVARDOManagerApp::GetCalcStringTypeFromDefType", CString(), [&] {
        return vardo::TextOfKey(vardo::CalcOperandKinds(), key, vardo::DisplayText(vardo::CalcOperandKinds()[0]));
    });
}

CString CVARDOManagerAppCore::GetFieldDefDeviceTypeFromStringDeviceType(const CString& text) {
    return vardo::Guarded("CVARDOManagerApp::GetFieldDefDeviceTypeFromStringDeviceType", CString("DEF_ANALOG"),
                          [&] { return vardo::KeyOfTextOrCode(vardo::FieldDeviceTypes(), text, true, "DEF_ANALOG"); });
}

CString CVARDOManagerAppCore::GetFieldDefPreCommandFromStringPreCommand(const CString& text) {
    return vardo::Guarded(
        "CVARDOManagerApp::GetFieldDefPreCommandFromStringPreCommand", CString("DEF_USEASIS_VALUE"),
        [&] { return vardo::KeyOfTextOrCode(vardo::FieldPreCommands(), text, false, "DEF_USEASIS_VALUE"); });
}

CString CVARDOManagerAppCore::GetMultiTimerDefTypeFromStringType(const CString& text) {
    return vardo::Guarded("CVARDOManagerApp::GetMultiTimerDefTypeFromStringType", CString("DEF_START_DELAYED"),
                          [&] { return vardo::KeyOfText(vardo::MultiTimerModes(), text, "DEF_START_DELAYED"); });
}

CString CVARDOManagerAppCore::GetMultiTimerStringTypeFromDefType(const CString& key) {
    return vardo::Guarded("CVARDOManagerApp::GetMultiTimerStringTypeFromDefType", CString(), [&] {
        return vardo::TextOfKey(vardo::MultiTimerModes(), key, vardo::DisplayText(vardo::MultiTimerModes()[0]));
    });
}

CString CVARDOManagerAppCore::GetMultiTimerStringFromDefType(const CString& key) {
    return vardo::TextOfKey(vardo::MultiTimerModes(), key, CString());
}

CString CVARDOManagerAppCore::GetStartStateStringFromDefState(const CString& key) {
    return vardo::TextOfKey(kStartStates, key, CString());
}

CString CVARDOManagerAppCore::GetSwitchModeStringFromDefMode(const CString& key) {
    return vardo::TextOfKey(kSwitchModes, key, CString());
}

CString CVARDOManagerAppCore::GetFieldStringFromDefField(const CString& key) {
    return vardo::TextOfKey(kMBusFields, key, CString());
}

CString CVARDOManagerAppCore::GetLineStringFromDefLine(const CString& key) {
    return vardo::TextOfKey(vardo::MessageLines(), key, CString());
}

CString CVARDOManagerAppCore::GetAnalogKindStringFromDefKind(const CString& key) {
    return vardo::TextOfKey(kAnalogKinds, key, CString());
}

CString CVARDOManagerAppCore::GetAnalogRangeStringFromRange(const CString& range) {
    return vardo::TextOfKey(kAnalogRanges, range, CString());
}

CString CVARDOManagerAppCore::GetModemStringFromModemType(const BYTE& type) {
    if (type >= std::size(kModemNames))
        return vardo::LoadText(kModemNotInstalled);
    const ModemName& name = kModemNames[type];
    const bool newer = GetConnectedFirmwareNumber() >= kNewerModemFirmware;
    return vardo::LoadText(newer ? name.fromFirmware2507 : name.beforeFirmware2507);
}

CString CVARDOManagerAppCore::GetTimeProtocolStringFromProtocol(int protocol) {
    for (const TimeProtocol& row : kTimeProtocols) {
        if (row.number == protocol)
            return row.text;
    }
    return CString();
}

CString CVARDOManagerAppCore::GetTimeZoneStringFromTimeZone(int) {
    return CString();
}
