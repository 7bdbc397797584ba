// Describing OBIS codes: parsing a code into its group values, the rules of a description's
// text on a fixture dictionary, and the program-wide decoder on the shipped obis.dat, from many
// threads at once and without the file.
#include "AppTestSupport.h"

#include "app/sidefiles/OBISDecoder.h"
#include "app/sidefiles/OBISDefs.h"
#include "win/Module.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(ObisCodeParser, SplitsCodesIntoGroupValuesOrRefusesThem) {
    using Values = OBISDefs::GroupValues;
    struct Case {
        const char* code;
        bool parsed;
        Values values;
    };
    // A group that is not given stays out of the result, except F, which becomes 255. In C, D and
    // E the letters C, F, L and P stand for 96, 97, 99 less one for L, that is 98, and 99 for P,
    // so L.F.P gives 98, 97, 99. Blanks are dropped, a bracket ends the code, and & introduces F
    // just as * does. Values remain texts, so 08 keeps its zero.
    const Case cases[] = {
        {"1-0:1.8.0*255", true, {{'A', "1"}, {'B', "0"}, {'C', "1"}, {'D', "8"}, {'E', "0"}, {'F', "255"}}},
        {"1.8.0", true, {{'C', "1"}, {'D', "8"}, {'E', "0"}, {'F', "255"}}},
        {"1.8", true, {{'C', "1"}, {'D', "8"}, {'F', "255"}}},
        {"1.8.0(001234.5*kWh)", true, {{'C', "1"}, {'D', "8"}, {'E', "0"}, {'F', "255"}}},
        {" 1 . 8 . 0 ", true, {{'C', "1"}, {'D', "8"}, {'E', "0"}, {'F', "255"}}},
        {"1.8.0&7", true, {{'C', "1"}, {'D', "8"}, {'E', "0"}, {'F', "7"}}},
        {"0-0:C.1.0", true, {{'A', "0"}, {'B', "0"}, {'C', "96"}, {'D', "1"}, {'E', "0"}, {'F', "255"}}},
        {"L.F.P", true, {{'C', "98"}, {'D', "97"}, {'E', "99"}, {'F', "255"}}},
        {"1.08.0", true, {{'C', "1"}, {'D', "08"}, {'E', "0"}, {'F', "255"}}},
        {"2-0:1.8.0", false, {}},
        {"1-0:1", false, {}},
        {"1.8.0.1", false, {}},
        {"1..8", false, {}},
        {"1-0:1.8.0*255*1", false, {}},
        {"1.8.", false, {}},
        {".1.8", true, {{'C', ""}, {'D', "1"}, {'E', "8"}, {'F', "255"}}},
        {"1:0-1.8.0", false, {}},
        {"", false, {}},
        {"(1.8.0)", false, {}},
    };
    for (const Case& c : cases) {
        // The entry under Z stands for leftovers of an earlier call. The expected values do not
        // have it, so a successful parse must replace the whole map and not add to it.
        Values values{{'Z', "x"}};
        EXPECT_EQ(OBISDefs::ParseCode(c.code, values), c.parsed) << c.code;
        // After a refusal the content of the map is left open, so callers should look at the
        // return value first.
        if (c.parsed) {
            EXPECT_EQ(values, c.values) << c.code;
        }
    }
}

// Each test gets a dictionary of its own, filled from the fixture file vectors.xml, so nothing
// here touches the program-wide one that the Decoder tests use.
class Vectors : public testing::Test {
protected:
    void SetUp() override {
        // Binary mode passes the bytes of the file to the reader unchanged.
        std::ifstream file(std::string(OBIS_BODIES) + "/vectors.xml", std::ios::binary);
        const std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // When this assertion fails, GoogleTest skips the body of the test, so no description is
        // asked of a dictionary that did not load.
        ASSERT_TRUE(zuk::CXmlTreeBuilder(&defs, "1.0").ReadDataString(body, true));
    }

    // The description, or "error: " and the message of the error that ends the decoding.
    std::string Described(const char* code, const char* language) const {
        // Turning an error into text lets one table list descriptions and errors side by side, and
        // an empty description stays distinct from a failure.
        try {
            return defs.Describe(code, language);
        } catch (const std::exception& error) {
            return std::string("error: ") + error.what();
        }
    }

    OBISDefs defs;
};

TEST_F(Vectors, DescriptionsFollowTheirPlaceholderAndChannelRules) {
    struct Case {
        const char* code;
        const char* language;
        const char* description;
    };
    const Case cases[] = {
        {"1-0:1.8.0*255", "DE", "Bezug \xE4 Tarif 0"},
        {"1-1:1.8.3", "EN", "Import tariff 3"},
        {"1-2:1.8.3", "EN", "Import tariff 3, channel 2"},
        {"1.8.0", "EN", "Import tariff 0"},
        {"0-0:2.8.0", "DE", "Vorwert 1 / 4294967295 / $(X+1) / $(B*1)"},
        {"0-7:2.8.0", "DE", "Vorwert 8 / 6 / $(X+1) / $(B*1)"},
        {"5.0.0", "DE", "Art: f&#252;nf"},
        {"5.0.0", "EN", "kind: five"},
        {"6.0.0", "DE", "error: invalid group value"},
        {"0-0:C.1.0", "DE", "Z\xE4hlernummer"},
        {"0-0:C.1.0", "EN", "error: invalid language specification string"},
        {"7.0.0", "DE", ""},
        {"1-0:1.8.0*300", "DE", "error: value exceeds obis value range"},
        {"1-0:1.8.0.1", "DE", ""},
        {"8.0.0", "DE", "error: placeholders nested too deep"},
        {"9.0.0", "DE", "Schleife: neun 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Described(c.code, c.language), c.description) << c.code << " " << c.language;
}

TEST(ObisChannelItems, AreDroppedOnlyWithoutAChannel) {
    using Values = OBISDefs::GroupValues;
    // Items are separated by semicolons, and two of the three name the channel through $B. They go
    // when B is absent or 1 and stay for any other value tried here, even one that is no number.
    // What stays is joined with a comma and a blank.
    const char* text = "Bezug;Kanal $B;Summe $B";
    EXPECT_EQ(OBISDefs::FilterChannelItems(text, {}), "Bezug");
    EXPECT_EQ(OBISDefs::FilterChannelItems(text, Values{{'B', "1"}}), "Bezug");
    EXPECT_EQ(OBISDefs::FilterChannelItems(text, Values{{'B', "2"}}), "Bezug, Kanal $B, Summe $B");
    EXPECT_EQ(OBISDefs::FilterChannelItems(text, Values{{'B', "x"}}), "Bezug, Kanal $B, Summe $B");
    // A text of a single item keeps it although it names the channel and none is given.
    EXPECT_EQ(OBISDefs::FilterChannelItems("Kanal $B", {}), "Kanal $B");
    // Empty items disappear, so doubled or leading semicolons leave no stray commas.
    EXPECT_EQ(OBISDefs::FilterChannelItems(";;a;;b", {}), "a, b");
}

// The decoder's dictionaries are the program's: each test begins without them.
class Decoder : public testing::Test {
protected:
    // Releasing on both sides means that a test neither inherits dictionaries loaded earlier nor
    // leaves its own behind.
    void SetUp() override { OBISDecoder::Release(); }
    void TearDown() override { OBISDecoder::Release(); }
};

TEST_F(Decoder, DescribesElectricityAndAbstractObjectsFromTheShippedFile) {
    EXPECT_EQ(OBISDecoder::Decode("1-0:1.8.0*255", "DE"), apptest::G("Wirkenergie Bezug (+A), Zählerstand, gesamt"));
    EXPECT_EQ(OBISDecoder::Decode("1-0:1.8.0*255", "EN"), "Active energy import (+A), meter reading, total");
    // The 1 in group E selects the tariff and the 2 in group B adds the channel, whereas the zero
    // channel of the codes above adds nothing.
    EXPECT_EQ(OBISDecoder::Decode("1-2:2.8.1", "EN"), "Active energy export (-A), meter reading, tariff 1, channel 2");
    EXPECT_EQ(OBISDecoder::Decode("1-0:32.7.0*255", "DE"), apptest::G("Spannung L1, Momentanwert, gesamt"));
    EXPECT_EQ(OBISDecoder::Decode("0-0:C.1.0", "DE"), apptest::G("Zählernummer"));
    // Without A and B the code still finds its object, since only the groups that a code gives are
    // compared. The letter C stands for 96.
    EXPECT_EQ(OBISDecoder::Decode("C.1.0", "EN"), "Meter serial number");
    // The number in the text is one above group E: 3 gives identifier 4.
    EXPECT_EQ(OBISDecoder::Decode("0-0:96.1.3", "EN"), "Device identifier 4");
    // A code that parses but has no description gives an empty text.
    EXPECT_EQ(OBISDecoder::Decode("1-0:99.99.99", "DE"), "");
    // The module path ends with its separator, so the file name can be appended directly.
    EXPECT_EQ(OBISDecoder::GetModulePath() + "obis.dat", (std::string(ZUK_BINARY_DIR) + "/bin/obis.dat").c_str());
}

TEST_F(Decoder, AnswersSixteenThreadsAtOnce) {
    std::vector<std::future<std::pair<CString, CString>>> answers;
    // SetUp has released the dictionaries, so the threads meet a decoder with nothing loaded.
    // std::launch::async is needed, as a deferred call would run only in get(), one after the
    // other. Even threads ask for German first and odd ones for English, so both languages are
    // wanted at the same time.
    for (int i = 0; i < 16; ++i)
        answers.push_back(std::async(std::launch::async, [i] {
            return std::pair{OBISDecoder::Decode("1-0:1.8.0*255", i % 2 == 0 ? "DE" : "EN"),
                             OBISDecoder::Decode("1-0:1.8.0*255", i % 2 == 0 ? "EN" : "DE")};
        }));
    const CString german = apptest::G("Wirkenergie Bezug (+A), Zählerstand, gesamt");
    const CString english = "Active energy import (+A), meter reading, total";
    for (int i = 0; i < 16; ++i) {
        // get() waits for the thread and rethrows whatever it raised, so an exception in a thread
        // fails the test here.
        const auto [first, second] = answers[i].get();
        EXPECT_EQ(first, i % 2 == 0 ? german : english) << i;
        EXPECT_EQ(second, i % 2 == 0 ? english : german) << i;
    }
}

TEST_F(Decoder, AnErrorOfTheDictionaryGivesNoDescriptionAndItsLine) {
    apptest::LogCapture log;
    // The code parses, and it is the 300 in group F that lies above 255. Describe lets this error
    // through to its caller, while Decode catches it, logs it and gives an empty text.
    EXPECT_EQ(OBISDecoder::Decode("1-0:1.8.0*300", "DE"), "");
    EXPECT_NE(log.Lines().find("OBISDecoder::Decode - caught a runtime error : value exceeds obis value range"),
              std::string::npos)
        << log.Lines();
}

// Runs only in a copy of this program in a folder without obis.dat (see below): every call
// tries the load again and logs the missing file.
TEST_F(Decoder, DISABLED_WithoutTheDataFile) {
    // The path is taken from the running program, so in the copy it names the temporary folder.
    const std::string missing = "OBISReader::ReadFromXMLFile - file not found '" +
                                std::string(OBISDecoder::GetModulePath().GetString()) + "obis.dat'";
    std::string lines;
    {
        apptest::LogCapture log;
        EXPECT_EQ(OBISDecoder::Decode("1-0:1.8.0*255", "DE"), "");
        EXPECT_EQ(OBISDecoder::Decode("1-0:1.8.0*255", "EN"), "");
        lines = log.Lines();
    }
    // The second search starts one character after the first hit, so it finds only a further line.
    // This shows that a failed load is not remembered: the second call tried again.
    const std::size_t first = lines.find(missing);
    ASSERT_NE(first, std::string::npos) << lines;
    EXPECT_NE(lines.find(missing, first + 1), std::string::npos) << lines;
}

TEST(DecoderAlone, WithoutTheDataFileEveryCallGivesNoDescriptionAndLogsTheMissingFile) {
    char self[1024] = {};
    // The path of the running test program is needed to copy it; a result of 0 means that it could
    // not be found out.
    ASSERT_GT(GetModuleFileName(nullptr, self, sizeof self), 0u);
    apptest::TempFolder folder("obis_alone");
    const std::string copy = folder.Path("app_obis_test");
    // Only the program is copied, and obis.dat stays behind. As the decoder looks for the file
    // next to the running program, the copy finds none. The quotes keep paths with blanks in one
    // piece.
    ASSERT_EQ(std::system(("cp '" + std::string(self) + "' '" + copy + "'").c_str()), 0);
    // The copy runs in a process of its own, with a module path of its own. A test whose name
    // begins with DISABLED_ is skipped unless the first option is given, and the filter keeps the
    // copy from running this test again and starting further copies.
    const int status =
        std::system(("'" + copy +
                     "' --gtest_also_run_disabled_tests --gtest_filter=Decoder.DISABLED_WithoutTheDataFile"
                     " > '" +
                     folder.Path("out.txt") + "' 2>&1")
                        .c_str());
    std::ifstream out(folder.Path("out.txt"));
    const std::string output((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << output;
    // GoogleTest also ends with status 0 when the filter matches no test, for instance after a
    // renaming, so the output must show that one test really ran and passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace
