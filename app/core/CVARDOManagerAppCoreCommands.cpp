// Command types, command groups and the units of an entry's cycle.
#include "app/core/CVARDOManagerAppCore.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"

#include <iterator>
#include <span>

using vardo::VocabularyRow;

namespace {

// Key to display text, in the order of the lists; the lists end at kListedTypes, or at
// kListedTypesTBQ in the TBQ edition.
constexpr VocabularyRow kCommandTypes[] = {
    {"DEF_READ_TEMP", 33027},          // Temperaturfühler
    {"DEF_READ_AD", 33028},            // AD-Wandler
    {"DEF_READ_COUNTER", 33029},       // Zähler
    {"DEF_READ_STATE", 33030},         // Status
    {"DEF_READ_MBUS", 33031},          // M-Bus
    {"DEF_MBUS_SYNC", 33388},          // M-Bus Application
    {"DEF_READ_MODBUS", 33032},        // ModBus
    {"DEF_READ_FIELD", 33033},         // Feld
    {"DEF_LONBUS", 33532},             // LON-Bus
    {"DEF_CALCULATOR", 33034},         // Rechner
    {"DEF_CALCULATOR_EXT", 57648},     // Formel-Rechner
    {"DEF_TIMER", 33035},              // Zeitprogramm
    {"DEF_SWITCH", 33036},             // Relais
    {"DEF_HEATCOLDMETER", 33142},      // Leistungsrechner
    {"DEF_HEATCOLDMETER_X", 33955},    // Wärmemengenzähler
    {"DEF_STATEINTEGRATOR", 33145},    // Statusintegral
    {"DEF_PEAKLOADOPTIMIZER", 33185},  // Spitzenlastoptimierung
    {"DEF_MULTIFUNCTIONTIMER", 33274}, // Multifunktionstimer
    {"DEF_MESSAGEONWORKING", 33037},   // Systemüberwachung
    {"DEF_MESSAGEONDATA", 33039},      // Daten versenden
    {"DEF_MESSAGEONCOND", 33038},      // Nachricht Grenzwert
    {"DEF_SBUS", 33575},               // SBus
    {"DEF_PID_CONTROL", 33576},        // PID-Regler
    {"DEF_CLBUS", 33577},              // EN 62056-21
    {"DEF_HX_CALC", 57647},            // HX-Berechnung
    {"DEF_MODBUSTCP", 33920},          // ModBus TCP
    {"DEF_VE24ANALOG", 33721},         // VE24Analog
    {"DEF_VE24COUNTER", 33722},        // VE24Zähler
    {"DEF_VE24SWITCH", 33723},         // VE24Relais
    {"DEF_VE24STATE", 33724},          // VE24Status
    {"DEF_WRITE_FIELD", 33317},        // BACnet
    {"DEF_NETWORK_VARIABLE", 32787},   // Netzwerkvariablen
    {"DEF_DATETIME_VARIABLE", 33593},  // Globalzeit variable
    {"DEF_RELAY", 33036},              // Relais
};
constexpr std::size_t kListedTypes = 26;
constexpr std::size_t kListedTypesTBQ = 30;

// Display text to key, in the order the texts are tested: where two texts are equal in the
// active language, the earlier row wins. "Relais" leads to DEF_SWITCH, "Fehlerstati" to DEF_RELAY.
constexpr VocabularyRow kCommandTypeRecognition[] = {
    {"DEF_READ_TEMP", 33027},
    {"DEF_READ_AD", 33028},
    {"DEF_READ_COUNTER", 33029},
    {"DEF_READ_STATE", 33030},
    {"DEF_READ_MBUS", 33031},
    {"DEF_MBUS_SYNC", 33388},
    {"DEF_READ_MODBUS", 33032},
    {"DEF_MODBUSTCP", 33920},
    {"DEF_READ_FIELD", 33033},
    {"DEF_WRITE_FIELD", 33317},
    {"DEF_LONBUS", 33532},
    {"DEF_CALCULATOR_EXT", 57648},
    {"DEF_CALCULATOR", 33034},
    {"DEF_TIMER", 33035},
    {"DEF_SWITCH", 33036},
    {"DEF_HEATCOLDMETER", 33142},
    {"DEF_HEATCOLDMETER_X", 33955},
    {"DEF_STATEINTEGRATOR", 33145},
    {"DEF_PEAKLOADOPTIMIZER", 33185},
    {"DEF_MULTIFUNCTIONTIMER", 33274},
    {"DEF_MESSAGEONWORKING", 33037},
    {"DEF_MESSAGEONDATA", 33039},
    {"DEF_MESSAGEONCOND", 33038},
    {"DEF_VE24ANALOG", 33721},
    {"DEF_VE24COUNTER", 33722},
    {"DEF_VE24SWITCH", 33723},
    {"DEF_VE24STATE", 33724},
    {"DEF_NETWORK_VARIABLE", 32787},
    {"DEF_DATETIME_VARIABLE", 33593},
    {"DEF_RELAY", 33592},
    {"DEF_SBUS", 33575},
    {"DEF_PID_CONTROL", 33576},
    {"DEF_CLBUS", 33577},
    {"DEF_HX_CALC", 57647},
};

// Numbered by position; position 0, the empty key, stands for no group.
constexpr VocabularyRow kCommandGroups[] = {
    {"", 0, ""},
    {"POWERCONSUMPTION", 33539},       // Stromzähler
    {"HEATCONSUMPTION", 33540},        // Wärme-/Brennstoffzähler
    {"WATERCONSUMPTION", 33541},       // Wasserzähler
    {"COOLINGCONSUMPTION", 33542},     // Kältezähler
    {"THEMPERATURESENSOR", 33543},     // Temperaturfühler
    {"PYROMETER", 33544},              // Pyranometer
    {"THEMPERATURECORRECTION", 33545}, // Witterungsbereinigung
    {"COST", 33546},                   // Kosten
    {"WORKINGHOURS", 33547},           // Betriebsstunden
    {"OTHERS", 33548},                 // Sonstiges
};
constexpr BYTE kUnknownGroupNumber = 48;

constexpr VocabularyRow kCycleUnits[] = {
    {"DEF_MINUTES", 33040},      // Minuten
    {"DEF_SECONDS", 33041},      // Sekunden
    {"DEF_CHANGE_VALUE", 33341}, // Wertänderung
};

enum class Side { Key, Text };

// Empties the array and fills it with one side of the rows.
void FillList(std::span<const VocabularyRow> rows, Side side, CStringArray& list) {
    list.RemoveAll();
    list.SetSize(static_cast<INT_PTR>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        list.SetAt(static_cast<INT_PTR>(i), side == Side::Key ? CString(rows[i].key) : vardo::DisplayText(rows[i]));
}

std::span<const VocabularyRow> ListedTypes(BOOL tbqEdition) {
    return std::span(kCommandTypes).first(tbqEdition ? kListedTypesTBQ : kListedTypes);
}

} // namespace

CString CVARDOManagerAppCore::GetTypeFromDefinedCommandType(const CString& key) {
    return vardo::Guarded("CVARDOManagerApp::GetTypeFromDefinedCommandType", CString(),
                          [&] { return vardo::TextOfKey(kCommandTypes, key, CString()); });
}

CString CVARDOManagerAppCore::GetDefinedCommandTypeFromType(const CString& text) {
    return vardo::KeyOfText(kCommandTypeRecognition, text, "DEF_UNDEFINED");
}

BOOL CVARDOManagerAppCore::GetAllDefCommmandTypesAsCStringArray(CStringArray& keys) {
    return vardo::Guarded("CVARDOManagerApp::GetAllDefCommmandTypesAsCStringArray", FALSE, [&]() -> BOOL {
        FillList(ListedTypes(IsTBQEdition()), Side::Key, keys);
        return TRUE;
    });
}

BOOL CVARDOManagerAppCore::GetAllCommmandTypesAsCStringArray(CStringArray& texts) {
    return vardo::Guarded("CVARDOManagerApp::GetAllCommmandTypesAsCStringArray", FALSE, [&]() -> BOOL {
        FillList(ListedTypes(IsTBQEdition()), Side::Text, texts);
        return TRUE;
    });
}

BOOL CVARDOManagerAppCore::GetAllDefCommmandGroupsAsCStringArray(CStringArray& keys) {
    return vardo::Guarded("CVARDOManagerApp::GetAllDefCommmandGroupsAsCStringArray", FALSE, [&]() -> BOOL {
        FillList(kCommandGroups, Side::Key, keys);
        return TRUE;
    });
}

BOOL CVARDOManagerAppCore::GetAllCommmandGroupsAsCStringArray(CStringArray& texts) {
    return vardo::Guarded("CVARDOManagerApp::GetAllCommmandGroupsAsCStringArray", FALSE, [&]() -> BOOL {
        FillList(kCommandGroups, Side::Text, texts);
        return TRUE;
    });
}

CString CVARDOManagerAppCore::GetDefCommandGroupFromStringGroup(const CString& text) {
    return vardo::KeyOfText(kCommandGroups, text, CString());
}

BYTE CVARDOManagerAppCore::GetCommandGroupNumberFromDefGroup(const CString& key) {
    for (std::size_t i = 0; i < std::size(kCommandGroups); ++i) {
        if (key.CompareNoCase(kCommandGroups[i].key) == 0)
            return static_cast<BYTE>(i);
    }
    return kUnknownGroupNumber;
}

CString CVARDOManagerAppCore::GetDefCommandGroupFromGroupNumber(const BYTE& number) {
    return number < std::size(kCommandGroups) ? CString(kCommandGroups[number].key) : CString();
}

CString CVARDOManagerAppCore::GetCycleDefTypeFromStringType(const CString& text) {
    return vardo::KeyOfText(kCycleUnits, text, "DEF_MINUTES");
}

CString CVARDOManagerAppCore::GetMicroCycleDefTypeFromStringType(const CString& text) {
    return vardo::KeyOfText(vardo::MicroCycleUnits(), text, "DEF_SECONDS");
}
