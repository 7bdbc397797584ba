// Reading elements that differ from what the records write: children missing, in another
// order, unknown or in another case (with subtrees that hold known names), older forms.
#include "ModelTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/CVARDOADConverter.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOElement.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOGuestPassword.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOState.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTime.h"
#include "app/records/CVARDOXml.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <sstream>

namespace {

// A subtree that holds names the records know: none of them may be read.
const std::string kTrap = "<INPUT1_TYPE>CURRENT</INPUT1_TYPE><NAME>trap</NAME><TYPE>7</TYPE><SNTP1>trap</SNTP1>"
                          "<PORT>9999</PORT><IP>trap</IP><RELAY1>TRUE</RELAY1><INPUT1_STATE>5</INPUT1_STATE>";

// Reads <R><tag>children</tag></R> into the record; the read must succeed.
void Read(zuk::CXmlHandler& record, const std::string& tag, const std::string& children,
          std::function<void(const StartElementEvent&)> onStart = {}) {
    // Each call needs its own tree, because a tree hands an entry out once. On a second reading
    // through the same one the record would be passed over.
    modeltest::Tree root;
    root.Add(tag, &record, std::move(onStart));
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R><" + tag + ">" + children + "</" + tag + "></R>";
    // The children go into the document as they are, so callers escape their texts themselves. A
    // failed ASSERT ends this function but not the case that called it.
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").ReadDataString(document, true)) << document;
}

std::string Written(const zuk::CXmlHandler& record, const std::string& tag) {
    std::ostringstream stream;
    // Written at depth 0, so the expected texts have no tab before the record's own tags and one
    // before its children.
    EXPECT_TRUE(record.streamElement(stream, tag, 0));
    return stream.str();
}

struct ReadCase {
    // Also becomes the name of the test, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    std::function<void()> run;
};

// gtest finds this function by the argument's type. Without it a failure would show the parameter
// as raw bytes.
void PrintTo(const ReadCase& readCase, std::ostream* stream) {
    *stream << readCase.name;
}

class RecordRead : public ::testing::TestWithParam<ReadCase> {
protected:
    // Built anew for each case, before its body runs.
    apptest::ScopedConfigHome m_config;
};

TEST_P(RecordRead, TakesKnownChildrenAndSkipsTheRest) {
    GetParam().run();
}

// The table is filled at program start, before any fixture exists, so each case makes its records
// inside its function and not in the table.
const ReadCase kCases[] = {
    {"TcpIpInOtherOrderWithGapsAndStrangers",
     [] {
         // Counted by reference: AddRef takes the count from 0 to 1, and the Release at the end of
         // the case deletes the record.
         CVARDOTcpIp* record = new CVARDOTcpIp;
         record->AddRef();
         // Values set beforehand show that a missing child leaves its field alone; an empty field
         // could not tell that from being cleared.
         record->SetHostName("before");
         record->SetMacAddress("kept");
         Read(*record, "TCP_IP_PROPERTY",
              "<DEFAULTNETMASK>255.0.0.0</DEFAULTNETMASK><DEFAULTROUTER>10.0.0.1</DEFAULTROUTER>"
              "<hostname>lower</hostname><EXTRA><HOSTNAME>nested</HOSTNAME><DHCP>TRUE</DHCP></EXTRA>"
              "<ACTIVEIP>10.0.0.9</ACTIVEIP>");
         EXPECT_EQ(record->GetDefaultNetmask(), "255.0.0.0");
         EXPECT_EQ(record->GetDefaultRouter(), "10.0.0.1");
         EXPECT_EQ(record->GetActiveIP(), "10.0.0.9");
         EXPECT_EQ(record->GetHostName(), "before");
         EXPECT_EQ(record->GetMacAddress(), "kept");
         // The only DHCP element lies inside the unknown EXTRA, whose whole subtree is skipped.
         EXPECT_FALSE(record->IsDHCP());
         record->Release();
     }},
    {"TimeWithOneSwitchKeepsItsConstructionValues",
     [] {
         CVARDOTime record;
         // Names are compared with their case, so sntp1 is unknown. SNTP5 is one past the last
         // server, and the SNTP1 inside it goes with it.
         Read(record, "TIME", "<USE_SNTP>FALSE</USE_SNTP><sntp1>x</sntp1><SNTP5><SNTP1>y</SNTP1></SNTP5>");
         EXPECT_FALSE(record.IsUseSntp());
         // The time zone starts at 60 and the rest at false, zero or empty.
         EXPECT_EQ(record.GetTimeZone(), 60);
         EXPECT_FALSE(record.IsAutoCorrection());
         EXPECT_FALSE(record.IsSummerTime());
         EXPECT_FALSE(record.IsAdaptiveTimeCorrection());
         EXPECT_EQ(record.GetSecondsPerDay(), 0.0);
         EXPECT_EQ(record.GetSntp1(), "");
     }},
    {"TimeReadsAdaptiveCorrectionAndDates",
     [] {
         CVARDOTime record;
         Read(record, "TIME",
              "<ADAPTIVE_TIME_CORRECTION>TRUE</ADAPTIVE_TIME_CORRECTION>"
              "<LAST_TIME_SET>2023-04-05T06:07:08</LAST_TIME_SET><SECONDS_PER_DAY>-9.9</SECONDS_PER_DAY>");
         EXPECT_TRUE(record.IsAdaptiveTimeCorrection());
         EXPECT_EQ(record.GetLastTimeSet().GetYear(), 2023);
         EXPECT_EQ(record.GetLastTimeSet().GetSecond(), 8);
         // An exact comparison holds because the text and the literal round to the same double.
         EXPECT_EQ(record.GetSecondsPerDay(), -9.9);
         EXPECT_NE(Written(record, "TIME").find("<LAST_TIME_SET>2023-04-05T06:07:08</LAST_TIME_SET>"),
                   std::string::npos);
     }},
    {"AdConverterWithOneRangeAndMisnamedInputs",
     [] {
         CVARDOADConverter record;
         // INPUT9 lies past the eight inputs, input1_type is in the wrong case, and the trap hides
         // known names inside an unknown element. Known children follow the trap, so the reading
         // has to find its way back to the record's level.
         Read(record, "AD_CONVERTER",
              "<INPUT3_RANGE>4...20mA</INPUT3_RANGE><INPUT9_TYPE>CURRENT</INPUT9_TYPE>"
              "<input1_type>CURRENT</input1_type><X>" +
                  kTrap +
                  "</X><INPUT2_TYPE>CURRENT</INPUT2_TYPE>"
                  "<INPUT2_RANGE>0...10V</INPUT2_RANGE>");
         EXPECT_EQ(record.GetInput3Range(), "4...20mA");
         // Neither input1_type nor the INPUT1_TYPE within the trap may change the kind from its
         // starting value.
         EXPECT_EQ(record.GetInput1Type(), "VOLTAGE");
         // A kind and a range that do not go together are kept as they are.
         EXPECT_EQ(record.GetInput2Type(), "CURRENT");
         EXPECT_EQ(record.GetInput2Range(), "0...10V");
         // A factor that was not read stays at 1 and not at 0.
         for (int index : {0, 3, 7})
             EXPECT_EQ(record.GetInputFactor(index), 1.0);
     }},
    {"CounterSkipsFlagsOfSecondInputs",
     [] {
         CVARDOCounter record;
         // Inputs 1, 3 and 5 have a tariff flag and input 7 a synchron flag. A tariff flag for
         // input 2 or 7 is therefore an unknown name, although both inputs exist.
         Read(record, "COUNTER",
              "<INPUT2_TYPE_TARIFF>TRUE</INPUT2_TYPE_TARIFF><INPUT7_TYPE_TARIFF>TRUE</INPUT7_TYPE_TARIFF>"
              "<INPUT3_TYPE_TARIFF>TRUE</INPUT3_TYPE_TARIFF><INPUT8_VALUE>-12.5</INPUT8_VALUE>");
         EXPECT_FALSE(record.IsInput1TypeTariff());
         EXPECT_TRUE(record.IsInput3TypeTariff());
         EXPECT_FALSE(record.IsInput7TypeSynchron());
         EXPECT_EQ(record.GetInput8Value(), -12.5);
         // Input values start at 1, so this one comes from construction and not from the file.
         EXPECT_EQ(record.GetInput7Value(), 1.0);
     }},
    {"TempSensorWithOneOffset",
     [] {
         CVARDOTempSensor record;
         Read(record, "TEMP_SENSOR",
              "<INPUT5_CABLE_OFFSET>-0.75</INPUT5_CABLE_OFFSET><INPUT9_CABLE_LONG>5</INPUT9_CABLE_LONG>"
              "<INPUT1_CABLE_LENGTH>7</INPUT1_CABLE_LENGTH>");
         // INPUT5 in the file is index 4 for the getter.
         EXPECT_EQ(record.GetInputCableOffset(4), -0.75);
         // The file says CABLE_LENGTH, but the record knows CABLE_LONG, so the 7 is skipped.
         EXPECT_EQ(record.GetInput1CableLong(), 0);
         // -999 is what the record gives for an input without a measured value.
         EXPECT_EQ(record.GetInput5MeasuredValue(), -999.0);
     }},
    {"ErrorStatesWithoutReceiversKeepThem",
     [] {
         CVARDOErrorState record;
         // Both are set to something other than what the file offers under misspelt names, so a
         // comparison without regard to case would change them.
         record.SetCheckEmail1(true);
         record.SetMBusRetries(4);
         Read(record, "ERROR_STATES",
              "<SIGNAL_AT_RELAY1>TRUE</SIGNAL_AT_RELAY1><SIGNAL_AT_RELAY2>TRUE</SIGNAL_AT_RELAY2>"
              "<MBUS_Retries>9</MBUS_Retries><check_email1>FALSE</check_email1>"
              "<DURATION_RELAY2>120</DURATION_RELAY2>");
         EXPECT_TRUE(record.IsSignalAtRelay1());
         EXPECT_TRUE(record.IsSignalAtRelay2());
         EXPECT_TRUE(record.IsCheckEmail1());
         EXPECT_EQ(record.GetMBusRetries(), 4);
         EXPECT_EQ(record.GetDurationRelay2(), "120");
         EXPECT_EQ(record.GetDurationRelay1(), "0");
     }},
    {"TelephoneTargetsWithOneNumberKeepTheDefaults",
     [] {
         CVARDOTelephoneTargets record;
         // The centre depends on the settings, so the expected value is taken from the record
         // before the reading and not written as a constant.
         const CString centre = record.GetSmsGateway();
         Read(record, "TELEPHONE_TARGETS", "<NUMBER1>0441</NUMBER1>");
         EXPECT_EQ(record.GetNumber1(), "0441");
         EXPECT_EQ(record.GetSmsGateway(), centre);
         EXPECT_EQ(record.GetProtocol(), "UCP");
     }},
    {"EmailTargetsKeepTheSubjectAndEveryFormatBit",
     [] {
         CVARDOEmailTargets record;
         // 255 sets all of the low eight bits, so masking any of them on the way in or out would
         // change the number.
         Read(record, "EMAIL_TARGETS", "<SUBJECT>Alarm &amp; more</SUBJECT><FORMATS>255</FORMATS>");
         EXPECT_EQ(record.GetFormats(), 255);
         const std::string written = Written(record, "EMAIL_TARGETS");
         // The text is unescaped once on reading and escaped once on writing; twice on either side
         // would not give back the same line.
         EXPECT_NE(written.find("\t<SUBJECT>Alarm &amp; more</SUBJECT>\n"), std::string::npos);
         EXPECT_NE(written.find("\t<FORMATS>255</FORMATS>\n"), std::string::npos);
     }},
    {"GuestPasswordTakesOnlyItsOneChild",
     [] {
         CVARDOGuestPassword record;
         // The one known child has the same name as the element around it. Both names offered here
         // are unknown, so the record still writes an empty text.
         Read(record, "GUEST_PASSWORD", "<VALID_FOR_TCPIP>TRUE</VALID_FOR_TCPIP><PASSWORD>x</PASSWORD>");
         EXPECT_EQ(Written(record, "GUEST_PASSWORD"),
                   "<GUEST_PASSWORD>\n\t<GUEST_PASSWORD></GUEST_PASSWORD>\n</GUEST_PASSWORD>\n");
     }},
    {"ConnectionReadsOnlyTheFieldsOfItsKind",
     [] {
         CVARDOConnection record;
         record.SetIp("kept");
         // The tree calls this before it hands over the record, so the kind from the attribute is
         // in place when the children arrive and decides which of them are taken.
         const auto byType = [&record](const StartElementEvent& event) {
             record.SetType(CVARDOConnection::getAttribute("TYPE", event));
         };
         // Read() cannot serve here, as it writes the element without attributes.
         modeltest::Tree root;
         root.Add("CONNECTION", &record, byType);
         ASSERT_TRUE(
             zuk::CXmlTreeBuilder(&root, "1.0")
                 .ReadDataString(
                     "<R><CONNECTION TYPE=\"ISDN\"><IP>read</IP><TELEPHONE>0441</TELEPHONE></CONNECTION></R>", true));
         EXPECT_EQ(record.GetType(), "ISDN");
         // IP is no field of an ISDN connection, so the one in the file is skipped and the old
         // value stays.
         EXPECT_EQ(record.GetIp(), "kept");
         EXPECT_EQ(record.GetTelephone(), "0441");
         // The first tree has already given out its CONNECTION entry, so the second reading needs
         // a new one.
         modeltest::Tree other;
         other.Add("CONNECTION", &record, byType);
         ASSERT_TRUE(zuk::CXmlTreeBuilder(&other, "1.0")
                         .ReadDataString(
                             "<R><CONNECTION "
                             "TYPE=\"GPRS\"><IP>read</IP><TELEPHONE>0000</TELEPHONE><PORT>1</PORT></CONNECTION></R>",
                             true));
         EXPECT_EQ(record.GetIp(), "kept");
         EXPECT_EQ(record.GetTelephone(), "0441");
         EXPECT_EQ(record.GetPort(), "");
         // The kind GPRS takes none of the three children and writes none, though the record still
         // holds an IP and a telephone number.
         EXPECT_EQ(Written(record, "CONNECTION"), "<CONNECTION TYPE = \"GPRS\">\n</CONNECTION>\n");
     }},
    {"RouterWithoutIndexesKeepsThemAtZero",
     [] {
         CVARDORouter record;
         // Port in mixed case is a different name and comes last, so taking it would replace 1502
         // by 1.
         Read(record, "ROUTER", "<PORT>1502</PORT><UDP_SLAVE>TRUE</UDP_SLAVE><Port>1</Port>");
         EXPECT_EQ(record.GetPort(), "1502");
         EXPECT_TRUE(record.IsUdpSlave());
         // The speed from construction, as the file names none.
         EXPECT_EQ(record.GetSpeed(), "19200");
         EXPECT_EQ(record.GetRS485ByteOrder() + record.GetUDPByteOrder() + record.GetTCPWriteRegValType() +
                       record.GetTCPReadRegValType() + record.GetRS485WriteRegValType() +
                       record.GetRS485ReadRegValType(),
                   0);
     }},
    {"ModemTypeAsNumberOrAsTheCharacterOfOlderFiles",
     [] {
         // The rows build on each other. A number is taken as the code; a single character gives
         // its own, "A" 65 and the UTF-8 pair C3 BF, which is U+00FF, 255. "12x" is neither and
         // leaves the 65 of the row before, while an empty text does set 0.
         struct {
             const char* text;
             int code;
         } const types[] = {{"7", 7}, {"0", 0}, {"\xC3\xBF", 255}, {"A", 65}, {"12x", 65}, {"", 0}};
         // One record for all rows, so that the values carry over from each to the next.
         CVARDOModem record;
         for (const auto& type : types) {
             Read(record, "MODEM", std::string("<TYPE>") + type.text + "</TYPE>");
             EXPECT_EQ(static_cast<unsigned char>(record.GetTypeChar()), type.code) << type.text;
         }
         // The last row left the code 0, and it is written as a number whatever form was read.
         EXPECT_NE(Written(record, "MODEM").find("\t<TYPE>0</TYPE>\n"), std::string::npos);
     }},
    {"ElementTakesItsOwnParentValuesOverTheHoldersOnes",
     [] {
         CVARDOElement record;
         // Stands for what a holder puts in before the reading; the element's own PARENTID and
         // PARENTTYPE replace it.
         record.SetParentId("from holder");
         record.SetParentType("PROJECT");
         record.SetName("kept");
         Read(record, "BUILDING",
              "<name>lower</name><PARENTID>own</PARENTID><EXTRA>" + kTrap +
                  "</EXTRA><PARENTTYPE>BUILDING</PARENTTYPE><DESCRIPTION>text</DESCRIPTION>");
         EXPECT_EQ(record.GetParentId(), "own");
         // Neither the lower-case name nor the NAME inside the trap reaches the field.
         EXPECT_EQ(record.GetName(), "kept");
         EXPECT_EQ(record.GetDescription(), "text");
         EXPECT_NE(Written(record, "BUILDING").find("\t<PARENTTYPE>BUILDING</PARENTTYPE>\n"), std::string::npos);
     }},
    {"AppInfoReadsBackWhatItWrote",
     [] {
         CVARDOAppInfo record;
         Read(record, "APPINFO",
              "<NAME>TBQ</NAME><VERSION>2.0</VERSION><EXPORT_DATETIME>2024-01-02T03:04:05</EXPORT_DATETIME>"
              "<COPYRIGHT>c</COPYRIGHT><FILESIZE>9</FILESIZE><TIMEMODIFIED>t</TIMEMODIFIED><X>" +
                  kTrap + "</X>");
         EXPECT_EQ(record.GetName(), "TBQ");
         // The children come out in the record's own order and not in that of the input, where
         // EXPORT_DATETIME stood before FILESIZE. DESCRIPTION was not read and is still written,
         // empty.
         EXPECT_EQ(Written(record, "APPINFO"),
                   "<APPINFO>\n\t<NAME>TBQ</NAME>\n\t<DESCRIPTION></DESCRIPTION>\n\t<VERSION>2.0</VERSION>\n"
                   "\t<FILESIZE>9</FILESIZE>\n\t<TIMEMODIFIED>t</TIMEMODIFIED>\n"
                   "\t<EXPORT_DATETIME>2024-01-02T03:04:05</EXPORT_DATETIME>\n\t<COPYRIGHT>c</COPYRIGHT>\n"
                   "</APPINFO>\n");
     }},
    {"RelayAndInputStatesReadTheirOwnElements",
     [] {
         CVARDORelay relay;
         Read(relay, "RELAY", "<RELAY2>TRUE</RELAY2><relay1>TRUE</relay1>");
         // RELAY1 is given in lower case alone and stays off; index 1 is RELAY2.
         EXPECT_FALSE(relay.GetRelay(0));
         EXPECT_TRUE(relay.GetRelay(1));
         CVARDOState state;
         // State 8 is the last one, so INPUT9_STATE is skipped. A state may be negative.
         Read(state, "STATE", "<INPUT8_STATE>-3</INPUT8_STATE><INPUT9_STATE>4</INPUT9_STATE>");
         EXPECT_EQ(state.GetInput8State(), -3);
         EXPECT_EQ(state.GetInput1State(), 0);
     }},
};

// ValuesIn turns each row of the table into a test of its own, and the function gives it the row's
// name in place of a number.
INSTANTIATE_TEST_SUITE_P(Records, RecordRead, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Names asked for in table order, out of it and again: each finds the first field of its name,
// also where the field after the one found last has the same name as an earlier one.
struct Fields {
    zuk::CXmlString a, b, c, d;
};
const CVARDOXmlField<Fields> kUnique[] = {
    {"A", kXmlMember<&Fields::a>}, {"B", kXmlMember<&Fields::b>}, {"C", kXmlMember<&Fields::c>}};
// The second "A" stands after "B", so its field c can never be the answer: the first row of a name
// wins.
const CVARDOXmlField<Fields> kRepeated[] = {{"A", kXmlMember<&Fields::a>},
                                            {"B", kXmlMember<&Fields::b>},
                                            {"A", kXmlMember<&Fields::c>},
                                            {"D", kXmlMember<&Fields::d>}};

TEST(RecordFieldLookup, FindsTheFirstFieldOfTheNameInAnyOrder) {
    Fields record;
    const auto find = [&](const auto& table, const char* name) { return CVARDOXml::Find(table, name, record); };
    // The answers are compared by address, so a field of the right type in the wrong place is
    // noticed. nullptr stands for a name the table lacks; "AB" also shows that a matching
    // beginning is not enough.
    const struct {
        const char* name;
        zuk::CXmlHandler* expected;
    } unique[] = {{"A", &record.a}, {"B", &record.b}, {"C", &record.c}, {"A", &record.a}, {"C", &record.c},
                  {"B", &record.b}, {"C", &record.c}, {"D", nullptr},   {"", nullptr},    {"AB", nullptr}},
      repeated[] = {{"A", &record.a}, {"B", &record.b}, {"A", &record.a}, {"D", &record.d},
                    {"B", &record.b}, {"A", &record.a}, {"C", nullptr}};
    // The second pass begins with the last names of the first still behind it, and the two tables
    // take turns. An answer that hung on the place of an earlier find would differ here.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : unique)
            EXPECT_EQ(find(kUnique, c.name), c.expected) << c.name;
        for (const auto& c : repeated)
            EXPECT_EQ(find(kRepeated, c.name), c.expected) << c.name;
        // The span ends after the first row. "B" lies just behind it in memory and was found there
        // a moment ago in the full table, yet it must not be found now.
        EXPECT_EQ(find(std::span(kRepeated, 1), "B"), nullptr);
        EXPECT_EQ(find(std::span(kRepeated, 2), "B"), &record.b);
    }
}

} // namespace
