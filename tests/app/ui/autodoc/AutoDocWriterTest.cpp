// The document writer over the fixture device: the whole document against its golden files, the
// rules each line shows, the separators, the sections chosen, and what stays of an existing
// document when a document cannot be written whole.
#include "AutoDocFixture.h"

#include "AppTestSupport.h"

#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOGuestPassword.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDOTime.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/ui/autodoc/CVARDOAutoDocLogicDetails.h"
#include "app/ui/autodoc/CVARDOAutoDocWriter.h"
#include "com/CComObject.h"
#include "com/CComObjectRootEx.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "app/ui/framework/CVARDOExportText.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using autodoctest::ReadBytes;
using autodoctest::WriteBytes;

// A view that counts the selection of its first program item and may fail it.
class SelectingView : public CVARDOManagerView {
public:
    void SelectFirstProgramItem() override {
        // Counted before the throw, so a failing selection is counted as well.
        ++selections;
        if (fails)
            throw std::runtime_error("the view failed");
    }
    int selections = 0;
    bool fails = false;
};

// The enciphered texts of a record's secrets, as the record writes them to a file.
template <class Record> std::vector<std::string> StoredSecrets(const Record& record, const char* element) {
    std::ostringstream stored;
    // The record is written to memory in the form it has in a file, so the stored text comes from
    // the record's own code and not from a copy kept in the test.
    record.streamElement(stored, "RECORD", 0);
    const std::string text = stored.str();
    // The capture needs at least one character and stops at the next tag, so an empty element
    // yields no match and no empty string gets into the search.
    const std::regex value(std::string("<") + element + ">([^<]+)</" + element + ">");
    std::vector<std::string> secrets;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), value); match != std::sregex_iterator(); ++match)
        secrets.push_back((*match)[1]);
    // An empty list would let the caller's search pass without having looked for anything, so it
    // counts as a failure here.
    EXPECT_FALSE(secrets.empty()) << element << " in " << text;
    return secrets;
}

class AutoDocWriterTest : public ::testing::Test {
protected:
    // Takes a pointer to the member of the one section wanted. For m_nCalibration the five
    // switches become 0, 0, 1, 0, 0, while the separator keeps its default.
    CVARDOAutoDocOptions Only(int CVARDOAutoDocOptions::*section) {
        CVARDOAutoDocOptions options;
        for (int CVARDOAutoDocOptions::*each :
             {&CVARDOAutoDocOptions::m_nPrograms, &CVARDOAutoDocOptions::m_nConfiguration,
              &CVARDOAutoDocOptions::m_nCalibration, &CVARDOAutoDocOptions::m_nNetworkVariables,
              &CVARDOAutoDocOptions::m_nGlobalVariables})
            options.*each = each == section ? 1 : 0;
        return options;
    }
    // The document of the fixture device with `options`, as UTF-8 for the comparisons of lines.
    std::string Document(const CVARDOAutoDocOptions& options = CVARDOAutoDocOptions()) {
        // Written without a view, so no program item is selected. Each call replaces the document
        // of the call before, since all of them use the same path.
        CVARDOAutoDocWriter writer(&app, nullptr);
        EXPECT_TRUE(writer.Write(path.c_str(), options, device.get()));
        return win::Cp1252ToUtf8(ReadBytes(path));
    }

    // Members are constructed in this order and destroyed in reverse. The configuration home has
    // to be there before the application, the application before the device, which takes it when
    // initialised, and the folder before the path made from it.
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    CVARDOManagerApp app;
    NYXAutoRelease<CVARDOTroviBox> device = autodoctest::MakeFixtureDevice();
    apptest::TempFolder folder{"vardo_autodoc"};
    std::string path = folder.Path("Anlage.txt");
};

TEST_F(AutoDocWriterTest, TheFixtureDeviceIsWrittenAsItsGoldenFileWithEitherSeparator) {
    // Both cases write to the same path, so the second run also shows that an existing document is
    // replaced completely.
    const struct {
        const char* choice;
        const char* golden;
    } cases[] = {{"Tab", "fixture-tab.golden.txt"}, {"Strichpunkt", "fixture-semicolon.golden.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        CVARDOAutoDocOptions options;
        options.m_strSeparator = c.choice;
        CVARDOAutoDocWriter writer(&app, nullptr);
        ASSERT_TRUE(writer.Write(path.c_str(), options, device.get()));
        // Compares raw bytes without conversion, so the code page and the line ends count as well.
        // When the output changes on purpose, both golden files have to follow.
        EXPECT_EQ(ReadBytes(path), ReadBytes(std::string(autodoctest::kFixtureFolder) + c.golden));
    }
}

TEST_F(AutoDocWriterTest, NoPasswordPinOrLogInPasswordReachesTheDocumentInAnyForm) {
    CVARDOAutoDocOptions options;
    options.m_strSeparator = "Leerzeichen";
    CVARDOAutoDocWriter(&app, nullptr).Write(path.c_str(), options, device.get());
    const std::string bytes = ReadBytes(path);
    // The result of Write is not looked at, so this check has to make sure that there is a
    // document. An empty one would hold no secret and pass every search below.
    ASSERT_FALSE(bytes.empty());
    const CVARDOConfigurationCollection& configuration = *device->GetConfigurationCollection();
    std::vector<std::string> secrets = autodoctest::FixtureSecrets();
    // The enciphered forms are added to the plain ones: a secret copied from the stored record
    // would be a leak too, though it looks different.
    for (const std::vector<std::string>& stored : {StoredSecrets(*configuration.GetPassword(), "PASSWORD"),
                                                   StoredSecrets(*configuration.GetGuestPassword(), "GUEST_PASSWORD"),
                                                   StoredSecrets(*configuration.GetEmailTargets(), "LOGINPASSWORD"),
                                                   StoredSecrets(*configuration.GetModem(), "PIN_MSN")})
        secrets.insert(secrets.end(), stored.begin(), stored.end());
    for (const std::string& secret : secrets) {
        // The same text with a zero byte after each character, as UTF-16 little endian stores it.
        // "47" becomes the bytes 34 00 37 00, which a search for the plain text would miss.
        std::string wide;
        for (char c : secret)
            wide += std::string{c, '\0'};
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
        EXPECT_EQ(bytes.find(wide), std::string::npos) << secret;
    }
    // Shows that password records are in the document, masked. Without it the searches above would
    // also pass if those records were simply left out.
    EXPECT_NE(bytes.find("Passwort=\"********\""), std::string::npos);
}

// Each rule on the line that shows it, so that a broken rule is named; the lines are UTF-8 with
// the tab separator.
TEST_F(AutoDocWriterTest, EachLineFollowsItsRule) {
    const std::string document = Document();
    // Each text is a fragment to be found, not always a whole line; a leading or trailing tab or
    // \r\n ties it to a column or a line end. Umlauts in escapes are UTF-8 bytes, and the literal
    // is split where the next letter, such as b or f, would be read as another hex digit.
    const struct {
        const char* rule;
        const char* line;
    } cases[] = {
        {"the header line", "Bereich\tTab\tTag\tWert\t\r\n"},
        {"XYZ with the row letter, and the label of an M-Bus address",
         "Programmierung\tAnweisung\t\"VE24 Zähler\"\tID=\"12\", XYZ=\"(3, B, 0)\", Typ=\"VE24Zähler\""},
        {"an M-Bus entry's address", "Typ=\"M-Bus\", Datenpunkte=\"3\", Einheit=\"kWh\""},
        {"a storage cycle in minutes", "Speicherzyklus=\"15 [min]\", Messzyklus=\"10 [s]\""},
        {"a measuring cycle in minutes shows its type", "Speicherzyklus=\"15 [min]\", Messzyklus=\"DEF_MINUTES\""},
        {"a change-value cycle alone, milliseconds", "Speicherzyklus=\"1\", Messzyklus=\"250 [ms]\""},
        {"the German start time", "Startzeit=\"01.03.2026 06:00:00\", Gleitender Mittelwert=\"Ja\"\t\r\n"},
        {"the Modbus pre-command", "\tVorbefehl=\"3\", Hysterese=\"0.5\""},
        {"the day timer's trailing blank", "\t\"Tagesuhr\"\tTyp=\"Tag\" \t\r\n"},
        {"the week timer's periods",
         "Sonntag=\"Nein\" Von=\"06:30:00\", Bis=\"12:00:00\", Von=\"13:00:00\", Bis=\"18:00:00\"\t\r\n"},
        {"the calculator's leading separator",
         "\t\"Rechner\"\t, Funktion=\" \", Wert=\"2.5\", Operator=\"+ plus\"\t\r\n"},
        {"the empty type of the peak optimiser", "\t\"Spitzenlast\"\tTyp=\"\", Z\xC3\xA4hlereingang=\"2\""},
        {"the multi-function timer's unit", "Typ=\"Taktgeber[s]\", Startstatus=\"Ein\""},
        {"the extended calculator with its formula", "\t\"Formel\"\tFormula=\"ref(3) + 2.5 \"\t\r\n"},
        {"the extended calculator without formula object",
         "Programmierung\tFormel-Rechner Anweisungen\t\"Formel leer\"\t\t\r\n"},
        {"the first PID line", "Programmierung\tPID-Regler Anweisungen\t\"Regler\"\t\tStartStopId=\"1\"\r\n"},
        {"the PID record's last line", "\tGrenzwert\xC3\xBC"
                                       "berwachung Minimum - Ventilposition maximum=\"1\"\r\n\t\r\n"},
        {"the VE24 counters joined by one blank",
         "Einheit=\"kWh\" Eingang=\"5\", Flash=\"Nein\", Name=\"Wasser\", Einheit=\"m3\" Eingang=\"6\""},
        {"an entry without details, then the next program",
         "Gleitender Mittelwert=\"Ja\"\t\r\nProgrammierung\tProgramm\t\"L\xC3\xBC"
         "ftung\"\t"},
        {"the time record with twelve fields",
         "IP 1=\"ptb.example\", Protokoll 1=\"RFC-868\", IP 2=\"ntp.example\", Protokoll 2=\"\""},
        {"the day type 7", "\tSondertage\tTag=\"24.12.2026\", Typ=\"Wie T1\"\t\r\n"},
        {"the day type outside 0 to 15", "\tSondertage\tTag=\"01.05.2027\", Typ=\"\"\t\r\n"},
        {"the error state's relay field", "Signalisierung=\"5[s]\", R1=\"Ein\", Hardwarefehler=\"Ein\""},
        {"the constant's three columns",
         "Konfiguration\tKonstanten\tID=\"3\", Name=\"Versatz\", Wert=\"-0.250000\"\t\r\n"},
        {"a masked password", "Konfiguration\tPasswort\tGer\xC3\xA4t Passwort\tPasswort=\"********\"\t\r\n"},
        {"the first calibration input", "Kalibrierung\tTemperaturf\xC3\xBChler\tEingang 0\tOffset=\"0.500000\"\t\r\n"},
        {"the last calibration input", "Kalibrierung\tTemperaturf\xC3\xBChler\tEingang 7\tOffset=\"-1.250000\"\t\r\n"},
        {"counter input 2 is always of no type", "\tEingang 2\tTyp=\"Keine\", Einheit=\"\", Faktor=\"1.000000\"\t\r\n"},
        {"a state input's empty value", "Kalibrierung\tStatus\tEingang 3\t\t\r\n"},
        {"a network variable",
         "Netzwerkvariablen\tNetzwerkvariable\tDruck\tID=\"102\", Status=\"Nein\", Einheit=\"bar\"\t\r\n"},
        {"a global variable", "Globalvariablen\tGlobalvarible\tFehler R1\tID=\"65011\", Status=\"Nein\"\t\r\n"},
    };
    // EXPECT lets the loop go on after a miss, so one run names every broken rule.
    for (const auto& c : cases)
        EXPECT_NE(document.find(c.line), std::string::npos) << c.rule << ": " << c.line;
}

TEST_F(AutoDocWriterTest, RecordsAreCountedAsTheRulesGiveThem) {
    const std::string document = Document();
    // Counts occurrences by moving on one character after each hit. A text starting with \r\n
    // counts only lines that begin with it; the header has no such line break before it, but the
    // first record after it does.
    const auto count = [&](const std::string& text) {
        std::size_t found = 0;
        for (std::size_t at = document.find(text); at != std::string::npos; at = document.find(text, at + 1))
            ++found;
        return found;
    };
    // The inputs in a group are numbered 0 to 7, so eight records per group must come without an
    // "Eingang 8".
    EXPECT_EQ(count("\r\nKalibrierung\t"), 34u) << "8 + 8 + 8 + 8 + 2 calibration records";
    EXPECT_EQ(count("Eingang 8"), 0u) << "the inputs are numbered from 0";
    // The PID record: 37 lines, the 36 items each on its own line, the last holding the separator.
    const std::size_t pid = document.find("\"Regler\"\t\t");
    // The record ends at the next line that begins with "Programmierung"; its own further lines do
    // not start with that word.
    const std::size_t next = document.find("\r\nProgrammierung", pid);
    ASSERT_NE(next, std::string::npos);
    // Starts at 1 for the line the search begins in. Each line break before the next record adds
    // one, and the break at that record itself is not counted, so 36 breaks give 37 lines.
    std::size_t lines = 1;
    for (std::size_t at = document.find("\r\n", pid); at < next; at = document.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 37u);
    // The variables asked by index 1 to n: the ones under another index are not documented.
    EXPECT_EQ(count("Nie gefragt"), 0u);
    // The fixture adds three variables of each kind, but one of each has an index beyond 3, so two
    // lines remain.
    EXPECT_EQ(count("\r\nNetzwerkvariablen\t"), 2u);
    EXPECT_EQ(count("\r\nGlobalvariablen\t"), 2u);
}

TEST_F(AutoDocWriterTest, WithoutSntpTheTimeRecordHasItsFourFields) {
    // The device is a member of the fixture, which is built anew for each test, so this change
    // reaches no other test.
    device->GetConfigurationCollection()->GetTime()->SetUseSntp(FALSE);
    const std::string document = Document(Only(&CVARDOAutoDocOptions::m_nConfiguration));
    // The values come from the fixture: the automatic correction and summer time are on, and 0.5
    // seconds per day is printed with six decimals.
    EXPECT_NE(
        document.find("Konfiguration\tZeit\tZeit Optionen\tKorrigieren=\"Ein\", Abweichung pro Tag=\"0.500000[s]\", "
                      "Sommerzeit=\"Ein\", Ger\xC3\xA4te Zeitzone=\"\"\t\r\n"),
        std::string::npos)
        << document;
    EXPECT_EQ(document.find("Programmierung"), std::string::npos) << "only the chosen section";
}

TEST_F(AutoDocWriterTest, TheSeparatorIsTheChoiceOfTheActiveLanguageWhateverItsCase) {
    // The upper and lower case forms have to give the same separator. A word that is no choice,
    // such as "Komma", gives none, and the header then reads "BereichTabTagWert".
    const struct {
        const char* choice;
        const char* separator;
    } cases[] = {{"Tab", "\t"}, {"TAB", "\t"}, {"Strichpunkt", ";"}, {"strichpunkt", ";"}, {"Leerzeichen", " "},
                 {"Komma", ""}, {"", ""}};
    for (const auto& c : cases) {
        // The lookup is tested on its own before the document, so a failure tells whether the
        // lookup or the writer is wrong.
        EXPECT_EQ(CVARDOExportText::SeparatorFromChoice(c.choice), c.separator) << c.choice;
        CVARDOAutoDocOptions options = Only(&CVARDOAutoDocOptions::m_nGlobalVariables);
        options.m_strSeparator = c.choice;
        const std::string document = Document(options);
        const std::string sep = c.separator;
        // Takes the first line with its line end. If there were no line end, npos + 2 would wrap
        // round to 1 and the comparison would fail on a single character.
        EXPECT_EQ(document.substr(0, document.find("\r\n") + 2),
                  "Bereich" + sep + "Tab" + sep + "Tag" + sep + "Wert" + sep + "\r\n")
            << c.choice;
    }
}

TEST_F(AutoDocWriterTest, TheViewSelectsItsFirstProgramAfterTheProgramsOnly) {
    SelectingView view;
    CVARDOAutoDocWriter writer(&app, &view);
    ASSERT_TRUE(writer.Write(path.c_str(), Only(&CVARDOAutoDocOptions::m_nCalibration), device.get()));
    // The counter is never reset, so 0 here and 1 after the second document show that only the
    // programs section selects, and does so once.
    EXPECT_EQ(view.selections, 0);
    ASSERT_TRUE(writer.Write(path.c_str(), Only(&CVARDOAutoDocOptions::m_nPrograms), device.get()));
    EXPECT_EQ(view.selections, 1);
}

// The document is written beside the target and replaces it only when it is whole: a section
// without its collection, an exception or a file that cannot be written leaves what was there.
TEST_F(AutoDocWriterTest, ADocumentThatCannotBeWrittenWholeLeavesTheOldOneAsItWas) {
    // This device is never initialised, unlike the one from the fixture, and serves the cases in
    // which a section finds no collection.
    NYXAutoRelease<CVARDOTroviBox> bare(new CVARDOTroviBox);
    bare->RemoveAll(); // no collection of any kind
    // The view is called after the programs section, so the exception comes when part of the
    // document has already been produced.
    SelectingView failingView;
    failingView.fails = true;
    // A name of 250 bytes fits the usual limit of 255, so the earlier document can be written. The
    // new file beside it adds a suffix: ".tmp4321-0" has 10 bytes, and 260 are too many.
    const std::string longName = folder.Path(std::string(250, 'd'));
    // The parent of this path is a regular file, so nothing can be created under it.
    const std::string underFile = folder.Path("plain.txt/Anlage.txt");
    WriteBytes(folder.Path("plain.txt"), "no folder");
    // The target is part of each case because most failures come from the device or the view, and
    // only the last two from the file system. The line is the fragment of the log that names the
    // cause.
    const struct {
        const char* what;
        CVARDOTroviBox* device;
        CVARDOAutoDocOptions options;
        CVARDOManagerView* view;
        std::string target;
        const char* line;
    } cases[] = {
        {"no program collection", bare.get(), Only(&CVARDOAutoDocOptions::m_nPrograms), nullptr, path,
         "CMainFrame::OnDeviceAutoDocumentation - Failed to get program collection from connected device"},
        {"no configuration collection", bare.get(), Only(&CVARDOAutoDocOptions::m_nConfiguration), nullptr, path,
         "CMainFrame::OnDeviceAutoDocumentation - Failed to get configuration collection from connected device"},
        {"no calibration collection", bare.get(), Only(&CVARDOAutoDocOptions::m_nCalibration), nullptr, path,
         "CMainFrame::OnDeviceAutoDocumentation - Failed to get calibration collection from connected device"},
        {"no network variables", bare.get(), Only(&CVARDOAutoDocOptions::m_nNetworkVariables), nullptr, path,
         "CMainFrame::OnDeviceAutoDocumentation - Failed to get network variable collection from connected device"},
        {"no global variables", bare.get(), Only(&CVARDOAutoDocOptions::m_nGlobalVariables), nullptr, path,
         "CMainFrame::OnDeviceAutoDocumentation - Failed to get global variable collection from connected device"},
        {"the last section missing", bare.get(), CVARDOAutoDocOptions(), nullptr, path,
         "Failed to get program collection"},
        {"an exception", device.get(), CVARDOAutoDocOptions(), &failingView, path,
         "CVARDOAutoDocWriter::Write - unknown exception caught"},
        {"no device", nullptr, CVARDOAutoDocOptions(), nullptr, path,
         "CVARDOAutoDocWriter::Write - Invalid application or device"},
        {"a target whose neighbour cannot be made", device.get(), CVARDOAutoDocOptions(), nullptr, longName,
         "CVARDOAutoDocWriter::Write - Failed to write file "},
        {"a folder that is a file", device.get(), CVARDOAutoDocOptions(), nullptr, underFile,
         "CVARDOAutoDocWriter::Write - Failed to write file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The text holds the name of the case, so content left by an earlier case cannot pass for
        // the document that has to survive in this one.
        const std::string before = std::string("an earlier document of ") + c.what + "\r\n";
        // There is no way to prepare an earlier document under a path whose folder is a file. For
        // that case the read further down is expected to be empty.
        if (c.target != underFile)
            WriteBytes(c.target, before);
        // Created anew for each case and only after the preparation, so the line found belongs to
        // this call of Write.
        apptest::LogCapture log;
        CVARDOAutoDocWriter writer(&app, c.view);
        EXPECT_FALSE(writer.Write(c.target.c_str(), c.options, c.device));
        const std::string lines = log.Lines();
        EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        EXPECT_EQ(ReadBytes(c.target), c.target != underFile ? before : std::string());
        // Checked after every case, because a writer that cleared the way for its target could
        // remove or replace the file standing where the folder should be.
        EXPECT_EQ(ReadBytes(folder.Path("plain.txt")), "no folder");
    }
}

// A formula object of the server that cannot tell its terms; its clone is itself.
class CountlessFormula : public CComObjectRootEx<CComMultiThreadModel>,
                         public IDispatchImpl<ICalculatorExInstruction> {
public:
    // QueryInterface answers for the interfaces listed in this map.
    BEGIN_COM_MAP(CountlessFormula)
    COM_INTERFACE_ENTRY(ICalculatorExInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    STDMETHOD(Clear)() override { return E_FAIL; }
    // The appending and reading methods fail without touching their arguments; Clone is the only
    // method here that succeeds.
    STDMETHOD(AppendOpenBracket)() override { return E_FAIL; }
    STDMETHOD(AppendCloseBracket)() override { return E_FAIL; }
    STDMETHOD(AppendFunction)(EN_CALC_FUNC) override { return E_FAIL; }
    STDMETHOD(AppendValue)(VARIANT) override { return E_FAIL; }
    STDMETHOD(AppendID)(VARIANT) override { return E_FAIL; }
    STDMETHOD(AppendOperator)(EN_CALC_EX_OPERATOR) override { return E_FAIL; }
    STDMETHOD(Get)(LONG, ICalcExTherm**) override { return E_FAIL; }
    // The count is not set on failure, so a caller that ignored the result would go on with
    // whatever its variable held before.
    STDMETHOD(get_TermCount)(LONG*) override { return E_FAIL; }
    STDMETHOD(Clone)(ICalculatorExInstruction** clone) override {
        // The pointer handed out is a reference that the caller releases. Without this AddRef that
        // release would take away the reference of somebody else.
        AddRef();
        *clone = this;
        return S_OK;
    }
    STDMETHOD(SubstitudeID)(LONG, VARIANT) override { return E_FAIL; }
    STDMETHOD(AppendStat)(VARIANT) override { return E_FAIL; }
};

TEST(AutoDocLogicDetails, AFormulaThatCannotTellItsTermsLeavesItsValueEmpty) {
    CComObject<CountlessFormula>* formula = nullptr;
    ASSERT_TRUE(SUCCEEDED(CComObject<CountlessFormula>::CreateInstance(&formula)));
    // CreateInstance returns the object with a count of zero, so the first reference has to be
    // taken by hand. The instruction takes it over below, and the test therefore does not release
    // it.
    formula->AddRef();
    NYXVARDOCalcExInstruction instruction;
    instruction.ReadFromInstruction(formula); // takes the reference
    // Starts with a text that is not empty, so the empty value checked at the end can only come
    // from CalcEx.
    CString value = "not written";
    // If the call threw, the assignment would not happen and the old text would fail the next
    // check as well.
    EXPECT_NO_THROW(value = CVARDOAutoDocLogicDetails::CalcEx(&instruction));
    EXPECT_EQ(value, CString());
}

TEST(AutoDocLogicDetails, TheHumidityCalculatorHasItsSixFixedLabels) {
    apptest::ScopedConfigHome config;
    CVARDOManagerApp app;
    CVARDOHxCalcInstruction humidity;
    // Five different ids, so that two labels with their values swapped would be noticed.
    humidity.SetTempInside("11");
    humidity.SetHumidityInside("12");
    humidity.SetTempOutside("13");
    humidity.SetHumidityOutside("14");
    humidity.SetSystemPress("15");
    // Both pairs are deduced as int and const char*, although the two words differ in length, so
    // they fit into one list.
    for (const auto& [reference, text] : {std::pair{1, "True"}, std::pair{0, "False"}}) {
        humidity.SetSystemPressId(reference);
        // Only the last field changes between the two rounds: reference id 1 gives "True" and 0
        // gives "False", while the five ids stay the same.
        EXPECT_EQ(CVARDOAutoDocLogicDetails::Humidity(app, humidity),
                  CString("Temperature Inside ID=\"11\", Humidity Inside ID=\"12\", Temperature Outside ID=\"13\", "
                          "Humidity Outside ID=\"14\", Air-Pressure ID=\"15\", Air-Pressure is reference=\"") +
                      text + "\"");
    }
}

} // namespace
