// The vocabularies of the application object, row by row, in German and in a test language,
// in the TBQ edition and in the LBQ edition.
#include "AppTestSupport.h"

#include "afx/AfxResource.h"
#include "app/core/CVARDOManagerAppCore.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>

using apptest::G;

namespace {

struct Row {
    const char* key;
    UINT id; // 0: a fixed text
    const char* german;
};

enum class Language { German, Test };

class VocabularyTest : public testing::TestWithParam<std::tuple<CVARDOManagerAppCore::Edition, Language>> {
protected:
    void SetUp() override {
        if (english())
            m_app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_EN);
        ASSERT_EQ(m_app.GetLanguageIndex(),
                  english() ? CVARDOManagerAppCore::LANGUAGE_EN : CVARDOManagerAppCore::LANGUAGE_DE);
    }
    void TearDown() override {
        m_app.FreeLanguagesLibrary();
        AfxSetResourceHandle(AfxGetInstanceHandle());
    }

    bool english() const { return std::get<1>(GetParam()) == Language::Test; }
    bool tbq() const { return std::get<0>(GetParam()) == CVARDOManagerAppCore::TBQ; }

    // The text of the active language: the test library has "en-<number>" for every string.
    CString Shown(const Row& row) const {
        if (!english() || row.id == 0)
            return G(row.german);
        CString text;
        text.Format("en-%u", row.id);
        return text;
    }

    apptest::ScopedConfigHome m_config;
    CVARDOManagerAppCore m_app{std::get<0>(GetParam())};
};

// In list order, then the four keys that no list holds.
constexpr Row kCommandTypes[] = {
    {"DEF_READ_TEMP", 33027, "Temperaturfühler"},
    {"DEF_READ_AD", 33028, "AD-Wandler"},
    {"DEF_READ_COUNTER", 33029, "Zähler"},
    {"DEF_READ_STATE", 33030, "Status"},
    {"DEF_READ_MBUS", 33031, "M-Bus"},
    {"DEF_MBUS_SYNC", 33388, "M-Bus Application"},
    {"DEF_READ_MODBUS", 33032, "ModBus"},
    {"DEF_READ_FIELD", 33033, "Feld"},
    {"DEF_LONBUS", 33532, "LON-Bus"},
    {"DEF_CALCULATOR", 33034, "Rechner"},
    {"DEF_CALCULATOR_EXT", 57648, "Formel-Rechner"},
    {"DEF_TIMER", 33035, "Zeitprogramm"},
    {"DEF_SWITCH", 33036, "Relais"},
    {"DEF_HEATCOLDMETER", 33142, "Leistungsrechner"},
    {"DEF_HEATCOLDMETER_X", 33955, "Wärmemengenzähler"},
    {"DEF_STATEINTEGRATOR", 33145, "Statusintegral"},
    {"DEF_PEAKLOADOPTIMIZER", 33185, "Spitzenlastoptimierung"},
    {"DEF_MULTIFUNCTIONTIMER", 33274, "Multifunktionstimer"},
    {"DEF_MESSAGEONWORKING", 33037, "Systemüberwachung"},
    {"DEF_MESSAGEONDATA", 33039, "Daten versenden"},
    {"DEF_MESSAGEONCOND", 33038, "Nachricht Grenzwert"},
    {"DEF_SBUS", 33575, "SBus"},
    {"DEF_PID_CONTROL", 33576, "PID-Regler"},
    {"DEF_CLBUS", 33577, "EN 62056-21"},
    {"DEF_HX_CALC", 57647, "HX-Berechnung"},
    {"DEF_MODBUSTCP", 33920, "ModBus TCP"},
    {"DEF_VE24ANALOG", 33721, "VE24Analog"},
    {"DEF_VE24COUNTER", 33722, "VE24Zähler"},
    {"DEF_VE24SWITCH", 33723, "VE24Relais"},
    {"DEF_VE24STATE", 33724, "VE24Status"},
    {"DEF_WRITE_FIELD", 33317, "BACnet"},
    {"DEF_NETWORK_VARIABLE", 32787, "Netzwerkvariablen"},
    {"DEF_DATETIME_VARIABLE", 33593, "Globalzeit variable"},
    {"DEF_RELAY", 33036, "Relais"},
};

TEST_P(VocabularyTest, CommandTypesConvertBothWays) {
    for (const Row& row : kCommandTypes) {
        CString lower(row.key);
        lower.MakeLower();
        EXPECT_EQ(m_app.GetTypeFromDefinedCommandType(lower), Shown(row)) << row.key;
        const char* expected = CString(row.key) == "DEF_RELAY" ? "DEF_SWITCH" : row.key;
        EXPECT_EQ(m_app.GetDefinedCommandTypeFromType(Shown(row)), expected) << row.key;
    }
    const Row errorStates{"DEF_RELAY", 33592, "Fehlerstati"};
    EXPECT_EQ(m_app.GetDefinedCommandTypeFromType(Shown(errorStates)), "DEF_RELAY");
    for (const char* unknown : {"", "DEF_UNDEFINED", "DEF_READ_TEM"})
        EXPECT_EQ(m_app.GetTypeFromDefinedCommandType(unknown), "") << unknown;
    EXPECT_EQ(m_app.GetDefinedCommandTypeFromType(""), "DEF_UNDEFINED");
    // A German text is recognised only while German is active.
    EXPECT_EQ(m_app.GetDefinedCommandTypeFromType(G("Zähler")), english() ? "DEF_UNDEFINED" : "DEF_READ_COUNTER");
    EXPECT_EQ(m_app.GetDefinedCommandTypeFromType(G("VE24Zähler")), english() ? "DEF_UNDEFINED" : "DEF_VE24COUNTER");
}

TEST_P(VocabularyTest, CommandTypeListsAreParallelAndFollowTheEdition) {
    CStringArray keys;
    CStringArray texts;
    keys.Add("left over");
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(m_app.GetAllDefCommmandTypesAsCStringArray(keys));
        ASSERT_TRUE(m_app.GetAllCommmandTypesAsCStringArray(texts));
        const INT_PTR size = tbq() ? 30 : 26;
        ASSERT_EQ(keys.GetSize(), size);
        ASSERT_EQ(texts.GetSize(), size);
        for (INT_PTR i = 0; i < size; ++i) {
            EXPECT_EQ(keys[i], kCommandTypes[i].key);
            EXPECT_EQ(texts[i], Shown(kCommandTypes[i]));
        }
    }
}

constexpr Row kGroups[] = {
    {"", 0, ""},
    {"POWERCONSUMPTION", 33539, "Stromzähler"},
    {"HEATCONSUMPTION", 33540, "Wärme-/Brennstoffzähler"},
    {"WATERCONSUMPTION", 33541, "Wasserzähler"},
    {"COOLINGCONSUMPTION", 33542, "Kältezähler"},
    {"THEMPERATURESENSOR", 33543, "Temperaturfühler"},
    {"PYROMETER", 33544, "Pyranometer"},
    {"THEMPERATURECORRECTION", 33545, "Witterungsbereinigung"},
    {"COST", 33546, "Kosten"},
    {"WORKINGHOURS", 33547, "Betriebsstunden"},
    {"OTHERS", 33548, "Sonstiges"},
};

TEST_P(VocabularyTest, CommandGroupsByKeyTextAndNumber) {
    CStringArray keys;
    CStringArray texts;
    ASSERT_TRUE(m_app.GetAllDefCommmandGroupsAsCStringArray(keys));
    ASSERT_TRUE(m_app.GetAllCommmandGroupsAsCStringArray(texts));
    ASSERT_EQ(keys.GetSize(), 11);
    ASSERT_EQ(texts.GetSize(), 11);
    for (BYTE number = 0; number < 11; ++number) {
        const Row& row = kGroups[number];
        EXPECT_EQ(keys[number], row.key);
        EXPECT_EQ(texts[number], Shown(row));
        EXPECT_EQ(m_app.GetDefCommandGroupFromStringGroup(Shown(row)), row.key);
        EXPECT_EQ(m_app.GetCommandGroupNumberFromDefGroup(row.key), number);
        EXPECT_EQ(m_app.GetDefCommandGroupFromGroupNumber(number), row.key);
    }
    EXPECT_EQ(m_app.GetCommandGroupNumberFromDefGroup("others"), 10);
    EXPECT_EQ(m_app.GetCommandGroupNumberFromDefGroup("NOGROUP"), 48);
    for (BYTE number : {11, 255})
        EXPECT_EQ(m_app.GetDefCommandGroupFromGroupNumber(number), "");
    EXPECT_EQ(m_app.GetDefCommandGroupFromStringGroup("Unbekannt"), "");
}

TEST_P(VocabularyTest, CycleUnitsAndTheirDefaults) {
    const Row cycles[] = {{"DEF_MINUTES", 33040, "Minuten"},
                          {"DEF_SECONDS", 33041, "Sekunden"},
                          {"DEF_CHANGE_VALUE", 33341, "Wertänderung"}};
    const Row microCycles[] = {{"DEF_SECONDS", 33041, "Sekunden"}, {"DEF_MILLISECONDS", 33273, "Millisekunden"}};
    for (const Row& row : cycles)
        EXPECT_EQ(m_app.GetCycleDefTypeFromStringType(Shown(row)), row.key);
    for (const Row& row : microCycles)
        EXPECT_EQ(m_app.GetMicroCycleDefTypeFromStringType(Shown(row)), row.key);
    EXPECT_EQ(m_app.GetCycleDefTypeFromStringType("Stunden"), "DEF_MINUTES");
    EXPECT_EQ(m_app.GetMicroCycleDefTypeFromStringType("Stunden"), "DEF_SECONDS");
}

using TextToKey = CString (CVARDOManagerAppCore::*)(const CString&);

struct TextCase {
    TextToKey operation;
    Row row;     // the input is the row's shown text, or the key for key-to-text operations
    bool toText; // the operation gives the text of the row's key
};

TEST_P(VocabularyTest, InstructionSettingRows) {
    using A = CVARDOManagerAppCore;
    const TextCase cases[] = {
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_EMPTY", 0, " "}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_INVERT", 0, "!"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_LOGIC", 0, "?"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_SINUS", 33128, "Sin"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_COSINUS", 33129, "Cos"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_HYPERBOLICSINUS", 33130, "Sinh"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_HYPERBOLICCOSINUS", 33131, "Cosh"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_TANGENS", 33132, "Tan"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_HYPERBOLICTANGENS", 33133, "Tanh"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_RADICAL", 33134, "Wurzel"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_EXPONENT", 33135, "e"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_NATURAL_LOGARITHM", 33136, "Ln"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_LOGARITHM", 33137, "Log10"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_ABSOLUT", 33138, "Abs"}, false},
        {&A::GetCalcDefFunctionFromStringFunction, {"DEF_BOUNDARY", 33139, "rand"}, false},
        {&A::GetCalcDefTypeFromStringType, {"DEF_VALUE", 33127, "Wert"}, false},
        {&A::GetCalcDefTypeFromStringType, {"DEF_REFERENCE", 33378, "Referenz"}, false},
        {&A::GetCalcStringTypeFromDefType, {"DEF_VALUE", 33127, "Wert"}, true},
        {&A::GetCalcStringTypeFromDefType, {"DEF_REFERENCE", 33378, "Referenz"}, true},
        {&A::GetStartStateStringFromDefState, {"DEF_DIRECT", 33554, "Direkt"}, true},
        {&A::GetStartStateStringFromDefState, {"DEF_ON", 33480, "Ein"}, true},
        {&A::GetStartStateStringFromDefState, {"DEF_OFF", 33481, "Aus"}, true},
        {&A::GetSwitchModeStringFromDefMode, {"INSTANT_OFF", 33756, "Sofort Aus"}, true},
        {&A::GetSwitchModeStringFromDefMode, {"TOGGLE_ON_OFF", 33757, "Takten im Messzyklus"}, true},
        {&A::GetSwitchModeStringFromDefMode, {"ON_OFF", 33758, "Ein/Aus"}, true},
        {&A::GetFieldStringFromDefField, {"DEF_DAFAULT", 0, "Default"}, true},
        {&A::GetFieldStringFromDefField, {"DEF_FIELD1", 0, "Field 1"}, true},
        {&A::GetFieldStringFromDefField, {"DEF_FIELD2", 0, "Field 2"}, true},
        {&A::GetLineStringFromDefLine, {"DEF_NOLINE", 33207, "Kein"}, true},
        {&A::GetLineStringFromDefLine, {"DEF_EMAIL", 33208, "E-Mail"}, true},
        {&A::GetLineStringFromDefLine, {"DEF_TCPIP", 33209, "TCP/IP"}, true},
        {&A::GetLineStringFromDefLine, {"DEF_PHONE", 33210, "Telefon"}, true},
        {&A::GetLineStringFromDefLine, {"DEF_SMS", 33211, "SMS"}, true},
        {&A::GetAnalogKindStringFromDefKind, {"VOLTAGE", 33456, "Spannung"}, true},
        {&A::GetAnalogKindStringFromDefKind, {"CURRENT", 33455, "Strom"}, true},
    };
    for (const TextCase& test : cases) {
        CString lowerKey(test.row.key);
        lowerKey.MakeLower();
        if (test.toText)
            EXPECT_EQ((m_app.*test.operation)(lowerKey), Shown(test.row)) << test.row.key;
        else
            EXPECT_EQ((m_app.*test.operation)(Shown(test.row)), test.row.key) << test.row.key;
    }
}

TEST_P(VocabularyTest, TimerModesBothWaysWithTwoDefaults) {
    const Row modes[] = {
        {"DEF_START_DELAYED", 33275, "Ansprechverzögerung"},
        {"DEF_STOP_DELAYED", 33276, "Rückfallverzögerung"},
        {"DEF_STARTSTOP_DELAYED", 33277, "Ansprech- und Rückfallverzög."},
        {"DEF_CYCLE_PULSE", 33278, "Taktgeber"},
        {"DEF_START_PULSE", 33279, "Einschaltwischend"},
        {"DEF_STOP_PULSE", 33280, "Auschaltwischend"},
    };
    for (const Row& row : modes) {
        EXPECT_EQ(m_app.GetMultiTimerDefTypeFromStringType(Shown(row)), row.key);
        EXPECT_EQ(m_app.GetMultiTimerStringTypeFromDefType(row.key), Shown(row));
        EXPECT_EQ(m_app.GetMultiTimerStringFromDefType(row.key), Shown(row));
    }
    EXPECT_EQ(m_app.GetMultiTimerDefTypeFromStringType("Takt"), "DEF_START_DELAYED");
    EXPECT_EQ(m_app.GetMultiTimerStringTypeFromDefType("DEF_X"), Shown(modes[0]));
    EXPECT_EQ(m_app.GetMultiTimerStringFromDefType("DEF_X"), "");
}

TEST_P(VocabularyTest, OperatorsAreRecognisedOnlyAsWholeDisplayTexts) {
    struct Operator {
        char character;
        Row row;
    };
    const Operator operators[] = {
        {'+', {"DEF_PLUS", 33109, "plus"}},
        {'-', {"DEF_MINUS", 33110, "minus"}},
        {'/', {"DEF_DIVISION", 33111, "division"}},
        {'*', {"DEF_MULTIPLIKATION", 33112, "multiplikation"}},
        {'|', {"DEF_OR", 33118, "oder"}},
        {'&', {"DEF_AND", 33117, "und"}},
        {'^', {"DEF_HIGH", 33116, "exklusiv oder"}},
        {'>', {"DEF_GREATER", 33113, "ist größer"}},
        {'<', {"DEF_LESS", 33114, "ist kleiner"}},
        {'p', {"DEF_TOTHEPOWEROF", 33459, "hoch"}},
        {'=', {"DEF_IS_EQUAL", 33115, "ist gleich"}},
        {'?', {"DEF_CHOICE", 33141, "Auswahl"}},
    };
    for (const Operator& op : operators) {
        CString text = CString(op.character) + " " + Shown(op.row);
        EXPECT_EQ(m_app.GetCalcDefOperatorFromStringOperator(text.MakeUpper()), op.row.key) << op.row.key;
        EXPECT_EQ(m_app.GetCalcDefOperatorFromStringOperator(CString(op.character)), "DEF_EMPTY");
        EXPECT_EQ(m_app.GetCalcDefOperatorFromStringOperator(Shown(op.row)), "DEF_EMPTY");
    }
    EXPECT_EQ(m_app.GetCalcDefOperatorFromStringOperator(" "), "DEF_EMPTY");
}

TEST_P(VocabularyTest, FieldDeviceTypesAndPreCommandsByTextOrCode) {
    const CString counter = english() ? CString("c - en-33530 (16)") : G("c - Zähler (16)");
    const std::pair<CString, const char*> deviceTypes[] = {
        {"A", "DEF_ANALOG"},
        {"d", "DEF_DIGITAL_8"},
        {"D", "DEF_DIGITAL_16"},
        {"c", "DEF_COUNTER_16"},
        {"T", "DEF_TINY_CR"},
        {"S", "DEF_SONAR"},
        {"D - DIGITAL (8)", "DEF_DIGITAL_8"},
        {"d - digital (16)", "DEF_DIGITAL_16"},
        {counter, "DEF_COUNTER_16"},
        {"t - tiny-cr", "DEF_TINY_CR"},
        {"s - sonar", "DEF_SONAR"},
        {"C", "DEF_ANALOG"},
        {"s", "DEF_ANALOG"},
        {"", "DEF_ANALOG"},
    };
    for (const auto& [input, key] : deviceTypes)
        EXPECT_EQ(m_app.GetFieldDefDeviceTypeFromStringDeviceType(input), key) << input.GetString();

    const Row preCommands[] = {{"DEF_NEGATE_VALUE", 33361, "! - Negierung"},
                               {"DEF_LOGIG_VALUE", 103, "? - Logik"},
                               {"DEF_INTEGER_VALUE", 104, "I - Integer"},
                               {"DEF_FLOATING_VALUE", 105, "F - Fliesskomma"},
                               {"DEF_USEASIS_VALUE", 106, "   - 1:1"}};
    for (const Row& row : preCommands)
        EXPECT_EQ(m_app.GetFieldDefPreCommandFromStringPreCommand(Shown(row)), row.key) << row.key;
    const std::pair<const char*, const char*> codes[] = {{"!", "DEF_NEGATE_VALUE"},  {"?", "DEF_LOGIG_VALUE"},
                                                         {"i", "DEF_INTEGER_VALUE"}, {"f", "DEF_FLOATING_VALUE"},
                                                         {" ", "DEF_USEASIS_VALUE"}, {"", "DEF_USEASIS_VALUE"}};
    for (const auto& [code, key] : codes)
        EXPECT_EQ(m_app.GetFieldDefPreCommandFromStringPreCommand(code), key) << code;
}

TEST_P(VocabularyTest, AnalogRangesAndTimeProtocolsAreFixedTexts) {
    for (const char* range : {"0...10V", "0...5V", "0...1V", "0...20mA", "4...20mA"}) {
        CString lower(range);
        EXPECT_EQ(m_app.GetAnalogRangeStringFromRange(lower.MakeLower()), range);
    }
    EXPECT_EQ(m_app.GetAnalogRangeStringFromRange("0..10V"), "");
    EXPECT_EQ(m_app.GetAnalogKindStringFromDefKind("VOLT"), "");
    const std::pair<int, const char*> protocols[] = {{0, ""}, {1, "RFC-867"}, {2, "RFC-868"}, {3, "RFC-1305"}, {4, ""}};
    for (const auto& [number, text] : protocols)
        EXPECT_EQ(m_app.GetTimeProtocolStringFromProtocol(number), text);
    EXPECT_EQ(m_app.GetTimeZoneStringFromTimeZone(1), "");
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, VocabularyTest,
                         testing::Combine(testing::Values(CVARDOManagerAppCore::TBQ, CVARDOManagerAppCore::LBQ),
                                          testing::Values(Language::German, Language::Test)));

// The firmware number that the windowed application takes from its document's view.
class ConnectedApp : public CVARDOManagerAppCore {
public:
    int firmware = 2600;

protected:
    int GetConnectedFirmwareNumber() const override { return firmware; }
};

TEST(ModemNames, DependOnTheFirmwareNumberOfTwoTypes) {
    struct Case {
        BYTE type;
        const char* before2507;
        const char* from2507;
    };
    const Case cases[] = {
        {0, "Multitech ISDN", "Multitech ISDN"},           {1, "Multitech Analog", "Multitech Analog"},
        {2, "UNS/WAVECOM GSM", "UNS/WAVECOM GSM"},         {3, "Altec7020S GSM ", "Altec7020S GSM "},
        {4, "Multitech Bluetooth", "Multitech Bluetooth"}, {5, "Multitech Bluetooth", "Sierra Wireless V2.3"},
        {6, "Insys Cinterion GSM", "Insys Cinterion GSM"}, {7, "XM7400S GSM", "XM7400S GSM"},
        {8, "Nicht installiert", "Multitech Bluetooth"},   {9, "Nicht installiert", "Nicht installiert"},
        {255, "Nicht installiert", "Nicht installiert"},
    };
    apptest::ScopedConfigHome config;
    ConnectedApp app;
    for (const Case& test : cases) {
        app.firmware = 2506;
        EXPECT_EQ(app.GetModemStringFromModemType(test.type), test.before2507) << int(test.type);
        app.firmware = 2507;
        EXPECT_EQ(app.GetModemStringFromModemType(test.type), test.from2507) << int(test.type);
    }
    CVARDOManagerAppCore withoutDocument;
    EXPECT_EQ(withoutDocument.GetModemStringFromModemType(5), "Sierra Wireless V2.3");
}

// The language settings, both that of the program's profile and that of the server.
class LanguageTest : public testing::Test {
protected:
    void TearDown() override {
        m_app.FreeLanguagesLibrary();
        AfxSetResourceHandle(AfxGetInstanceHandle());
    }
    CString ProfileLanguage() const {
        return apptest::ReadUserText("Software\\ostrel\\Dodevovadiva-Rezozav\\Settings", "Language");
    }
    CString ServerLanguage() const {
        return apptest::ReadUserText("Software\\VARDO\\VARDOinterface\\Settings", "Language");
    }

    apptest::ScopedConfigHome m_config;
    CVARDOManagerAppCore m_app;
};

TEST_F(LanguageTest, CodesAndIndices) {
    const std::pair<const char*, int> codes[] = {{"DE", 1}, {"en", 0}, {"It", 3}, {"fr", 2}, {"XX", 1}, {"", 1}};
    for (const auto& [code, index] : codes)
        EXPECT_EQ(CVARDOManagerAppCore::GetLanguageIndexFromCode(code), index) << code;
    const std::pair<int, const char*> indices[] = {{0, "EN"}, {1, "DE"}, {2, "FR"}, {3, "IT"}, {4, "DE"}, {-1, "DE"}};
    for (const auto& [index, code] : indices)
        EXPECT_EQ(CVARDOManagerAppCore::GetLanguageCodeFromIndex(index), code) << index;
    EXPECT_EQ(m_app.GetLanguageFromProfile(), CVARDOManagerAppCore::LANGUAGE_DE);
}

TEST_F(LanguageTest, ALoadedLibraryBecomesTheResourceAndBothSettingsFollow) {
    m_app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_EN);
    EXPECT_EQ(m_app.GetLanguageIndex(), CVARDOManagerAppCore::LANGUAGE_EN);
    EXPECT_NE(m_app.GetLanguageResourceHandle(), AfxGetInstanceHandle());
    EXPECT_EQ(AfxGetResourceHandle(), m_app.GetLanguageResourceHandle());
    EXPECT_EQ(ProfileLanguage(), "EN");
    EXPECT_EQ(ServerLanguage(), "EN");
    EXPECT_EQ(m_app.GetLanguageFromProfile(), CVARDOManagerAppCore::LANGUAGE_EN);

    m_app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_DE);
    EXPECT_EQ(m_app.GetLanguageResourceHandle(), AfxGetInstanceHandle());
    EXPECT_EQ(m_app.GetTypeFromDefinedCommandType("DEF_READ_AD"), "AD-Wandler");
    EXPECT_EQ(ProfileLanguage(), "DE");
}

// The program falls back to German, the server is told the language asked for (it has its own texts).
TEST_F(LanguageTest, AMissingLibraryFallsBackToGermanAndStoresDE) {
    const std::pair<int, const char*> cases[] = {
        {CVARDOManagerAppCore::LANGUAGE_FR, "FR"}, {CVARDOManagerAppCore::LANGUAGE_IT, "IT"}, {7, "DE"}};
    for (const auto& [index, server] : cases) {
        m_app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_EN);
        ASSERT_EQ(ServerLanguage(), "EN");
        m_app.SetLanguage(index);
        EXPECT_EQ(m_app.GetLanguageIndex(), CVARDOManagerAppCore::LANGUAGE_DE) << index;
        EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle()) << index;
        EXPECT_EQ(ProfileLanguage(), "DE") << index;
        EXPECT_EQ(ServerLanguage(), server) << index;
        EXPECT_EQ(m_app.GetTypeFromDefinedCommandType("DEF_READ_COUNTER"), G("Zähler"));
    }
}

TEST(Editions, NamesFollowTheEditionTable) {
    struct Case {
        CVARDOManagerAppCore::Edition edition;
        const char* program;
        const char* product;
        const char* shortName;
        BOOL tbq;
        BOOL lbq;
    };
    const Case cases[] = {
        {CVARDOManagerAppCore::TBQ, "TBQ", "Dodevovadiva-Rezozav", "Davovizadeva", TRUE, FALSE},
        {CVARDOManagerAppCore::LBQ, "LBQ", "Lumo-Manager", "Lumo", FALSE, TRUE},
        {CVARDOManagerAppCore::VTM, "VTM", "Zevazidu-Zaderod", "Trovibox", FALSE, FALSE},
    };
    apptest::ScopedConfigHome config;
    for (const Case& test : cases) {
        CVARDOManagerAppCore app(test.edition);
        EXPECT_EQ(CVARDOManagerAppCore::GetApp(), &app);
        EXPECT_EQ(app.GetProgramFileName(), test.program);
        EXPECT_EQ(app.GetProductName(), test.product);
        EXPECT_EQ(app.GetProductShortName(), test.shortName);
        EXPECT_EQ(app.GetDeviceFamilyName(), test.shortName);
        EXPECT_EQ(app.IsTBQEdition(), test.tbq);
        EXPECT_EQ(app.IsLBQEdition(), test.lbq);
    }
    EXPECT_EQ(CVARDOManagerAppCore::GetApp(), nullptr);
}

TEST(Editions, ApplicationPathIsTheProgramFolderInItsOwnCase) {
    apptest::ScopedConfigHome config;
    CVARDOManagerAppCore app;
    CString path;
    ASSERT_TRUE(app.GetFullApplicationPath(path));
    EXPECT_EQ(path, CString(std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/"));
}

TEST(Editions, ApplicationPathKeepsUpperCaseLetters) {
    // This program once more, from a folder whose name has capitals, running the test above.
    apptest::TempFolder temp("app-path");
    const std::filesystem::path folder = std::filesystem::path(temp.Path()) / "Programme" / "TBQ";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file("/proc/self/exe", folder / "app_core_test");
    std::filesystem::permissions(folder / "app_core_test", std::filesystem::perms::owner_all);
    const std::string command =
        "'" + (folder / "app_core_test").string() +
        "' --gtest_filter=Editions.ApplicationPathIsTheProgramFolderInItsOwnCase >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
