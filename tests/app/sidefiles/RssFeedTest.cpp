// RSS feeds: their element and export file, the lines of the server's feed object in both
// directions, the token identifiers, and a feed to the simulated device and back.
#include "AppTestSupport.h"
#include "ModelTestSupport.h"
#include "RssFeedTestSupport.h"

#include "ConnectedSimulator.h"

#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "win/CodePage.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using feedtest::NewFeed;

// The feed as its element text. The tests compare two feeds by this text, so one comparison covers
// the name, request, host, flash flag, minute cycle and tokens.
std::string Written(const CNYX_RSSFeedConfig& feed) {
    std::ostringstream stream;
    EXPECT_TRUE(feed.streamElement(stream, "RSSFeedConfig", 0));
    return stream.str();
}

// One feed with the awkward characters in it: an ampersand in the request, angle brackets in a
// token and a degree sign in a unit.
std::unique_ptr<CNYX_RSSFeedConfig> Weather() {
    return std::unique_ptr<CNYX_RSSFeedConfig>(NewFeed("Wetterbericht Bern", 30, true, "/rss/wetter.xml?ort=Bern&tag=1",
                                                       "wetter.example.org:8080",
                                                       {{"Temperatur:", "°C"}, {"Feuchte <rel>:", "%"}}));
}

// The degree sign stands as the single CP1252 byte B0. The literal is split after it because a hex
// escape takes every hex digit that follows, and the C of the unit would become part of the
// number.
const char* const kWeatherElement = "<RSSFeedConfig>\n"
                                    "\t<FEEDNAME>Wetterbericht Bern</FEEDNAME>\n"
                                    "\t<REQUEST>/rss/wetter.xml?ort=Bern&amp;tag=1</REQUEST>\n"
                                    "\t<IP>wetter.example.org:8080</IP>\n"
                                    "\t<FLASH>TRUE</FLASH>\n"
                                    "\t<MINUTECYCLE>30</MINUTECYCLE>\n"
                                    "\t<TOKEN>\n"
                                    "\t\t<TOKEN>Temperatur:</TOKEN>\n"
                                    "\t\t<UNIT>\xB0"
                                    "C</UNIT>\n"
                                    "\t</TOKEN>\n"
                                    "\t<TOKEN>\n"
                                    "\t\t<TOKEN>Feuchte &lt;rel&gt;:</TOKEN>\n"
                                    "\t\t<UNIT>%</UNIT>\n"
                                    "\t</TOKEN>\n"
                                    "</RSSFeedConfig>\n";

TEST(RssFeed, ExportFileHoldsTheNestedTokensAndReadsBackEqual) {
    const std::unique_ptr<CNYX_RSSFeedConfig> feed = Weather();
    EXPECT_EQ(Written(*feed), kWeatherElement);

    apptest::TempFolder folder("rss_export");
    const std::string path = folder.Path("wetter.xml");
    ASSERT_TRUE(feed->SaveToFile(path.c_str()));
    // The element is CP1252 in memory but the file is UTF-8, so the expected bytes are converted:
    // B0 becomes C2 B0.
    EXPECT_EQ(modeltest::ReadFileBytes(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + win::Cp1252ToUtf8(kWeatherElement));
    EXPECT_TRUE(modeltest::XmllintAccepts(path));

    CNYX_RSSFeedConfig read;
    // A token that is there before the load must be gone afterwards, since the load replaces the
    // feed's content and does not add to it.
    read.AddToken()->SetToken("wird verworfen");
    ASSERT_TRUE(read.LoadFromFile(path.c_str()));
    EXPECT_EQ(Written(read), kWeatherElement);
    // A failed load must leave an empty feed, not the values of the load before.
    EXPECT_FALSE(read.LoadFromFile(folder.Path("fehlt.xml").c_str()));
    EXPECT_EQ(Written(read), Written(CNYX_RSSFeedConfig()));
}

TEST(RssFeed, AFeedWithoutTokensWritesItsFiveValuesAndChildrenOfOtherNamesAreIgnored) {
    CNYX_RSSFeedConfig empty;
    EXPECT_EQ(Written(empty), "<RSSFeedConfig>\n\t<FEEDNAME></FEEDNAME>\n\t<REQUEST></REQUEST>\n\t<IP></IP>\n"
                              "\t<FLASH>FALSE</FLASH>\n\t<MINUTECYCLE>0</MINUTECYCLE>\n</RSSFeedConfig>\n");

    CNYX_RSSFeedConfig read;
    // The document below has no REQUEST, so this value must survive: reading through the tree
    // builder alone does not empty the feed first, as LoadFromFile does.
    read.SetRequest("bleibt");
    // Only direct children whose names match exactly count. The lower-case name, the values inside
    // OTHER and the unit inside NOTE are passed over, which leaves the name A and one token t with
    // the unit u.
    const std::string document = "<RSSFeedConfig><FEEDNAME>A</FEEDNAME><feedname>B</feedname>"
                                 "<OTHER><FEEDNAME>C</FEEDNAME><TOKEN><TOKEN>x</TOKEN></TOKEN></OTHER>"
                                 "<TOKEN><TOKEN>t</TOKEN><NOTE><UNIT>nein</UNIT></NOTE><UNIT>u</UNIT></TOKEN>"
                                 "</RSSFeedConfig>";
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataString(document, false));
    EXPECT_EQ(read.GetFeedName(), "A");
    EXPECT_EQ(read.GetRequest(), "bleibt");
    ASSERT_EQ(read.GetTokenCount(), 1);
    EXPECT_EQ(read.GetTokenAt(0)->GetToken(), "t");
    EXPECT_EQ(read.GetTokenAt(0)->GetUnit(), "u");
    // An index outside the tokens gives null, a negative one included.
    EXPECT_EQ(read.GetTokenAt(1), nullptr);
    EXPECT_EQ(read.GetTokenAt(-1), nullptr);
}

// Each text may be empty: the file must give back the feed it was written from.
TEST(RssFeed, EmptyTextsComeBackEmptyFromTheExportFile) {
    apptest::TempFolder folder("rss_empty");
    const std::unique_ptr<CNYX_RSSFeedConfig> feeds[] = {
        std::unique_ptr<CNYX_RSSFeedConfig>(NewFeed("Wetter", 30, true, "/rss", "", {{"Temperatur:", "°C"}})),
        std::unique_ptr<CNYX_RSSFeedConfig>(NewFeed("", 0, false, "", "", {{"", ""}})),
    };
    // Both feeds use the same file name, so the second save also has to replace the first file's
    // content.
    for (const auto& feed : feeds) {
        const std::string path = folder.Path("feed.xml");
        ASSERT_TRUE(feed->SaveToFile(path.c_str()));
        CNYX_RSSFeedConfig read;
        ASSERT_TRUE(read.LoadFromFile(path.c_str()));
        EXPECT_EQ(Written(read), Written(*feed));
    }
}

// Feeds against the server's COM object. A feed becomes three header lines, name, request and
// host, followed by one line for each token. ToServer makes the object from a feed, Lines builds
// one by hand for the way back.
class FeedLines : public testing::Test {
protected:
    // COM must be initialised before a test creates the server object. The tests hold their
    // objects in local smart pointers, which are released before TearDown ends COM.
    void SetUp() override { ASSERT_EQ(CoInitialize(nullptr), S_OK); }
    void TearDown() override { CoUninitialize(); }

    // The reference returned belongs to the caller, so Attach takes it over without another
    // AddRef; a plain assignment would leave one reference too many. A refused feed gives a null
    // pointer.
    static CComPtr<INYXRssFeedConfig> ToServer(const CNYX_RSSFeedConfig& feed) {
        CComPtr<INYXRssFeedConfig> object;
        object.Attach(feed.GetDataToInterface());
        return object;
    }
    static int Count(INYXRssFeedConfig& object) {
        CComVariant count;
        EXPECT_EQ(object.get_Count(&count), S_OK);
        return count.lVal;
    }
    // Gives each line type 5, position 1 and unit code 2. Read as the first header line that is a
    // cycle of 5 minutes with flash on; read as a token line it is a token with the unit "%".
    static CComPtr<INYXRssFeedConfig> Lines(std::initializer_list<const char*> texts) {
        CComPtr<INYXRssFeedConfig> object;
        EXPECT_EQ(object.CoCreateInstance(CLSID_NYXRssFeedConfig), S_OK);
        for (const char* text : texts) {
            CComVariant added;
            object->AddCode(CComBSTR(text), CComVariant(5), CComVariant(1), CComVariant(BYTE(2)), &added);
        }
        return object;
    }

    // A member, so the lookup exists before the test body runs: feeds turn unit texts into codes
    // and back through it.
    feedtest::UnitLookup m_units;
};

TEST_F(FeedLines, AFeedGoesToTheServerObjectAsItsLinesAndComesBackEqual) {
    const std::unique_ptr<CNYX_RSSFeedConfig> feed = Weather();
    feed->SetFeedName("Wetter");
    CComPtr<INYXRssFeedConfig> object = ToServer(*feed);
    ASSERT_TRUE(object);
    // Three header lines and one line for each of the two tokens.
    ASSERT_EQ(Count(*object), 5);
    struct Expected {
        const char* text;
        LONG type, position;
        BYTE unit;
    };
    // The first line's type carries the minute cycle and its position the flash flag, where -1 is
    // COM's value for true. A token line has type 1, the token's index as position and the code of
    // its unit, here 1 for "°C" and 2 for "%".
    const Expected lines[] = {{"Wetter", 30, -1, 0},
                              {"/rss/wetter.xml?ort=Bern&tag=1", 0, 0, 0},
                              {"wetter.example.org:8080", 0, 0, 0},
                              {"Temperatur:", 1, 0, 1},
                              {"Feuchte <rel>:", 1, 1, 2}};
    for (int i = 0; i < 5; ++i) {
        CComBSTR text;
        CComVariant type, position, unit, result;
        ASSERT_EQ(object->GetCodeAt(CComVariant(i), &text, &type, &position, &unit, &result), S_OK);
        EXPECT_EQ(com::Cp1252FromBstr(text), lines[i].text) << i;
        EXPECT_EQ(type.lVal, lines[i].type) << i;
        EXPECT_EQ(position.lVal, lines[i].position) << i;
        EXPECT_EQ(unit.bVal, lines[i].unit) << i;
    }
    CNYX_RSSFeedConfig back;
    ASSERT_TRUE(back.TakeDataFromInterfaceDevice(object));
    EXPECT_EQ(Written(back), Written(*feed));
}

// Values from 128 to 255 are the delicate ones, since a signed byte would bring them back
// negative: 200 would return as -56. Values that do not fit give no object at all, and the log
// names the number.
TEST_F(FeedLines, MinuteCyclesOfOneByteComeBackAsTheyWentAndOthersAreRefused) {
    for (int minutes : {0, 1, 127, 128, 200, 255}) {
        CNYX_RSSFeedConfig feed;
        feed.SetMinuteCycle(minutes);
        CComPtr<INYXRssFeedConfig> object = ToServer(feed);
        ASSERT_TRUE(object) << minutes;
        // The header lines are there even when their texts are empty.
        EXPECT_EQ(Count(*object), 3);
        CNYX_RSSFeedConfig back;
        ASSERT_TRUE(back.TakeDataFromInterfaceDevice(object));
        EXPECT_EQ(back.GetMinuteCycle(), minutes);
        EXPECT_EQ(back.GetTokenCount(), 0);
    }
    for (int minutes : {-1, 256, 1440}) {
        apptest::LogCapture log;
        CNYX_RSSFeedConfig feed;
        feed.SetMinuteCycle(minutes);
        EXPECT_FALSE(ToServer(feed)) << minutes;
        EXPECT_NE(log.Lines().find("CNYX_RSSFeedConfig::GetDataToInterface - minute cycle " + std::to_string(minutes) +
                                   " outside 0 to 255"),
                  std::string::npos)
            << log.Lines();
    }
}

TEST_F(FeedLines, ALineTheServerRefusesGivesNoObjectInsteadOfAFeedWithATokenLeftOut) {
    // The device record holds less than 512 bytes: after the header lines, 22 tokens of 18
    // characters fit, the 23rd (line 25) does not.
    CNYX_RSSFeedConfig feed;
    // Starting at 100000 keeps each text at 18 characters, 12 for the words and 6 for the number.
    // A width that changed with i would move the line at which the record is full.
    for (int i = 0; i < 30; ++i)
        feed.AddToken()->SetToken(("Wert Nummer " + std::to_string(100000 + i)).c_str());
    apptest::LogCapture log;
    EXPECT_FALSE(ToServer(feed));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CNYXRssFeedConfig::AddCode - this code would exceed the maximum size"), std::string::npos);
    EXPECT_NE(lines.find("CNYX_RSSFeedConfig::GetDataToInterface - the server refused line 25"), std::string::npos)
        << lines;
}

// Two texts or none fail, are logged and leave the target feed empty; three are enough for a feed
// without tokens. A null object fails as well but is logged as an exception.
TEST_F(FeedLines, ObjectsWithoutTheThreeHeaderLinesHoldNoFeed) {
    struct Case {
        std::initializer_list<const char*> texts;
        bool taken;
    };
    const Case cases[] = {{{"Name", "/rss"}, false}, {{"Name", "/rss", "host"}, true}, {{}, false}};
    for (const Case& c : cases) {
        apptest::LogCapture log;
        // The feed starts filled, so an empty result proves that the old values were cleared, and
        // a taken one that both old tokens are gone.
        const std::unique_ptr<CNYX_RSSFeedConfig> feed = Weather();
        EXPECT_EQ(feed->TakeDataFromInterfaceDevice(Lines(c.texts)), c.taken);
        if (c.taken) {
            EXPECT_EQ(feed->GetIP(), "host");
            // These come from the type 5 and position 1 that Lines gives the first line; a
            // position of 1 counts as flash just as -1 does.
            EXPECT_EQ(feed->GetMinuteCycle(), 5);
            EXPECT_TRUE(feed->IsFlash());
        } else {
            EXPECT_EQ(Written(*feed), Written(CNYX_RSSFeedConfig()));
            EXPECT_NE(log.Lines().find("CNYX_RSSFeedConfig::TakeDataFromInterfaceDevice - no feed"), std::string::npos);
        }
        EXPECT_EQ(feed->GetTokenCount(), 0);
    }
    apptest::LogCapture log;
    CNYX_RSSFeedConfig feed;
    EXPECT_FALSE(feed.TakeDataFromInterfaceDevice(nullptr));
    EXPECT_NE(log.Lines().find("CNYX_RSSFeedConfig::TakeDataFromInterfaceDevice - exception"), std::string::npos);
}

// The unknown text is not kept. The line gets the byte '0', which the table lists as "ohne", so
// the unit comes back as that text and not as "Knoten".
TEST_F(FeedLines, AUnitTheTableDoesNotHoldGoesAsTheCodeOfNoUnit) {
    CNYX_RSSFeedConfig feed;
    CNYX_RSSFeedConfigToken* token = feed.AddToken();
    token->SetToken("Wind");
    token->SetUnit("Knoten");
    CComPtr<INYXRssFeedConfig> object = ToServer(feed);
    ASSERT_TRUE(object);
    CComBSTR text;
    CComVariant type, position, unit, result;
    ASSERT_EQ(object->GetCodeAt(CComVariant(3), &text, &type, &position, &unit, &result), S_OK);
    EXPECT_EQ(unit.bVal, '0');
    CNYX_RSSFeedConfig back;
    ASSERT_TRUE(back.TakeDataFromInterfaceDevice(object));
    EXPECT_EQ(back.GetTokenAt(0)->GetUnit(), "ohne");
    // A code the table does not know comes back as no unit text.
    CNYX_RSSFeedConfig unknown;
    // First a code the table holds, 2 from Lines, then 99, which it does not. The second call on
    // the same feed replaces the first token, since index 0 then shows the new one.
    ASSERT_TRUE(unknown.TakeDataFromInterfaceDevice(Lines({"n", "r", "h", "Token"})));
    EXPECT_EQ(unknown.GetTokenAt(0)->GetUnit(), "%");
    CComPtr<INYXRssFeedConfig> high = Lines({"n", "r", "h"});
    CComVariant added;
    high->AddCode(CComBSTR("t"), CComVariant(1), CComVariant(0), CComVariant(BYTE(99)), &added);
    ASSERT_TRUE(unknown.TakeDataFromInterfaceDevice(high));
    EXPECT_EQ(unknown.GetTokenAt(0)->GetUnit(), "");
}

// Codes may repeat: 7 stands for both "kW" and "Watt". The lookup by code takes the first row,
// while the list of texts keeps all three.
TEST(UnitTable, GivesTheTextOfTheFirstRowOfACodeAndAllTextsInOrder) {
    CVARDOUnitTable units;
    CStringArray texts;
    CByteArray codes;
    for (const char* text : {"kW", "kWh", "Watt"})
        texts.Add(text);
    for (BYTE code : {BYTE(7), BYTE(9), BYTE(7)})
        codes.Add(code);
    units.Set(texts, codes);
    EXPECT_EQ(units.GetUnitStringFromCode(7), "kW");
    EXPECT_EQ(units.GetUnitStringFromCode(9), "kWh");
    EXPECT_EQ(units.GetUnitStringFromCode(8), "");
    CStringArray all;
    units.GetUnitStrings(all);
    ASSERT_EQ(all.GetSize(), 3);
    EXPECT_EQ(all[2], "Watt");
    // A table with texts missing names no unit.
    texts.RemoveAt(2);
    // Two texts now stand against three codes. Even code 7, whose text "kW" is still there, gives
    // nothing, so a table of unequal lengths is unusable as a whole.
    units.Set(texts, codes);
    EXPECT_EQ(units.GetUnitStringFromCode(7), "");
}

TEST(RssFeedCollection, TokenIdentifiersCountFiftyAFeed) {
    CRSSFeedConfigCollection feeds;
    feeds.Add(NewFeed("a", 1, false, "", "", {{"a0", ""}, {"a1", ""}}));
    feeds.Add(NewFeed("b", 1, false, "", "", {{"b0", ""}, {"b1", ""}}));
    struct Case {
        const char* id;
        const char* token; // null: none
    };
    // An identifier is 65200 plus 50 for each feed before plus the token's index: 65251 is feed 1,
    // token 1. 65202 and 65249 belong to the first feed but to tokens it does not have, and 65300
    // would need a third feed. A leading blank and trailing letters do no harm, while a number too
    // large for 32 bits finds nothing.
    const Case cases[] = {{"65200", "a0"},    {"65201", "a1"},    {"65251", "b1"},         {" 65250x", "b0"},
                          {"65202", nullptr}, {"65249", nullptr}, {"65199", nullptr},      {"Temperatur", nullptr},
                          {"65300", nullptr}, {"", nullptr},      {"99999999999", nullptr}};
    for (const Case& c : cases) {
        CNYX_RSSFeedConfigToken* token = feeds.GetTokenWithID(c.id);
        if (c.token == nullptr)
            EXPECT_EQ(token, nullptr) << c.id;
        else
            EXPECT_TRUE(token != nullptr && token->GetToken() == c.token) << c.id;
    }
}

// A feed through the real server object to the simulated device at position 2 and back.
class FeedOnDevice : public testing::Test, protected apptest::ConnectedSimulator {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }

    feedtest::UnitLookup units;
};

TEST_F(FeedOnDevice, AFeedWrittenAtPositionTwoReadsBackAsTheSameFeed) {
    const std::unique_ptr<CNYX_RSSFeedConfig> feed = Weather();
    // Above 127, so the cycle must also stay unsigned on its way through the device.
    feed->SetMinuteCycle(200);
    CComPtr<INYXRssFeedConfig> object;
    object.Attach(feed->GetDataToInterface());
    ASSERT_TRUE(object);
    CComVariant result;
    ASSERT_EQ(connection->WriteRssFeedConfig(CComVariant(2), object, &result), S_OK);
    // S_OK says only that the call went through; the device's answer is in the variant and has to
    // be 1. The conversion makes lVal readable whatever numeric type came back.
    ASSERT_EQ(result.ChangeType(VT_I4), S_OK);
    EXPECT_EQ(result.lVal, 1);
    bool stored = false;
    // The finding is copied to a local because the simulator's state is handed out only inside the
    // callback. Record 437 is the one that the write at position 2 has to fill.
    device.WithState([&](sim::DeviceState& state) { stored = !state.records[437].empty(); });
    EXPECT_TRUE(stored);

    CComPtr<INYXRssFeedConfig> read;
    ASSERT_EQ(connection->ReadRssFeedConfig(CComVariant(2), &read, &result), S_OK);
    ASSERT_TRUE(read);
    CNYX_RSSFeedConfig back;
    ASSERT_TRUE(back.TakeDataFromInterfaceDevice(read));
    // The device record keeps the name in 12 characters.
    feed->SetFeedName("Wetterberich");
    // The shortened name is the only difference allowed; the cycle of 200, the host, the request
    // and both tokens must be equal.
    EXPECT_EQ(Written(back), Written(*feed));

    device.WithState([](sim::DeviceState& state) { state.records[280] = {0x10, 0x20, 0x30, 0x08}; });
    CComVariant time;
    ASSERT_EQ(connection->GetRssReadTime(CComVariant(2), &time), S_OK);
    EXPECT_EQ(time.vt, VT_DATE);
    // A VT_DATE counts days from 30 December 1899, so 29221 is 1 January 1980 and the time read
    // must lie after it.
    EXPECT_GT(time.date, 29221.0);
}

} // namespace
