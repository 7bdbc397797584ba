// Channels, their collections and the value holders: the BrowseElement lines of the OPC server
// configuration, IDs and positions on adding, and the value texts of the read-out's series.
#include "ModelTestSupport.h"
#include "AppTestSupport.h"

#include "app/records/CVARDOChannelCollection.h"
#include "app/model/CVARDODataMultipleValues.h"
#include "app/model/CVARDODataMultipleValuesUnits.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOIO24StateData.h"
#include "app/model/CVARDOMBusData.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using apptest::G;

// The caller owns the returned channel: the collection tests pass it on to AddChannel, while the
// table test below keeps it in a unique_ptr. The name goes through G, the type is passed
// unchanged.
CVARDOChannel* NewChannel(const char* name, int kind, const char* type, long x = 0) {
    CVARDOChannel* channel = new CVARDOChannel;
    channel->SetName(G(name));
    channel->SetChannelKind(kind);
    channel->SetType(type);
    channel->SetXPosition(x);
    return channel;
}

// Writes at indent 1, which is why the expected texts start with one tab. A failed write is
// reported as a test failure, and whatever reached the stream is still returned for the comparison
// that follows.
std::string Written(const zuk::CXmlHandler& handler, const char* tag = "") {
    std::ostringstream stream;
    EXPECT_TRUE(handler.streamElement(stream, tag, 1));
    return stream.str();
}

// A PROGRAM channel joins its ID and name with an underscore, so "D::7" and "Pumpe" give the
// ElementName "D::7_Pumpe". The parent ID leaves no trace in the text, and Active stays true
// although the value is set as not valid. The unit loses its degree sign on the way out, so the
// Unit property is plain C.
TEST(Channel, ProgramChannelIsWrittenAsTheGoldenBrowseElement) {
    CVARDOChannel channel;
    channel.SetId("D::7");
    channel.SetName("Pumpe");
    channel.SetParentId("prog-1");
    channel.SetChannelKind(CVARDOChannel::PROGRAM);
    channel.SetType("DEF_MODBUSTCP");
    channel.SetUnit(G("°C"));
    channel.SetValue("12.5");
    channel.SetReadout("01.02.2009 10:00:00");
    channel.SetAddress("3");
    channel.SetValueValid(0);
    // The whole text is compared, so the order of the properties, the tabs and the two blanks
    // before ElementType all count.
    EXPECT_EQ(
        Written(channel),
        "\t<BrowseElement ElementName=\"D::7_Pumpe\"  ElementType=\"ProgramChannel\" ElementID=\"D::7\">\n"
        "\t\t<Item>\n"
        "\t\t\t<Value xsi:type=\"\" Period=\"100000\" SamplingRate=\"10000\">12.5</Value>\n"
        "\t\t\t<Property PropertyID=\"5\" PropertyName=\"AccessRights\" xsi:type=\"xsd:int\">3</Property>\n"
        "\t\t\t<Property PropertyID=\"6\" PropertyName=\"ScanRate\" xsi:type=\"xsd:float\">100</Property>\n"
        "\t\t\t<Property PropertyID=\"801\" PropertyName=\"Active\" xsi:type=\"xsd:boolean\">true</Property>\n"
        "\t\t\t<Property PropertyID=\"802\" PropertyName=\"Unit\" xsi:type=\"xsd:string\">C</Property>\n"
        "\t\t\t<Property PropertyID=\"803\" PropertyName=\"Readout\" xsi:type=\"xsd:string\">"
        "01.02.2009 10:00:00</Property>\n"
        "\t\t\t<Property PropertyID=\"804\" PropertyName=\"Address\" xsi:type=\"xsd:string\">3</Property>\n"
        "\t\t\t<Property PropertyID=\"805\" PropertyName=\"Type\" xsi:type=\"xsd:string\">DEF_MODBUSTCP</Property>\n"
        "\t\t</Item>\n"
        "\t</BrowseElement>\n");
}

// The kind decides ElementType and the type text decides xsi:type, each without regard to the
// other: the unknown kind 7 still gets xsd:int from DEF_VE24STATE. These kinds write the name
// without the ID in front.
TEST(Channel, NamesKindsAndValueTypesAsTheOpcConfigurationGivesThem) {
    struct Case {
        const char* name;
        int kind;
        const char* type;
        const char* elementName;
        const char* elementType;
        const char* xsdType;
    };
    // The names show the replacements: "Zähler/Öl" becomes "Zaehler_Oel", with umlauts spelt out
    // as two letters and the slash turned into an underscore. "def_Switch" still yields
    // xsd:boolean, so type texts are matched without regard to case.
    const Case cases[] = {
        {"Zähler/Öl", CVARDOChannel::STANDARD, "DEF_READ_TEMP", "Zaehler_Oel", "StandardChannel", "xsd:float"},
        {"Schalter", CVARDOChannel::RELAY, "def_Switch", "Schalter", "RelayChannel", "xsd:boolean"},
        {"Netz", CVARDOChannel::NETWORK, "DEF_NETWORK_VARIABLE", "Netz", "NetworkChannel", "xsd:double"},
        {"Zustand", 7, "DEF_VE24STATE", "Zustand", "", "xsd:int"},
        {"Neu", CVARDOChannel::UNSET, "DEF_UNDEFINED", "Neu", "", ""},
    };
    for (const Case& c : cases) {
        // No collection takes this channel over, so the unique_ptr has to free it at the end of
        // each round.
        std::unique_ptr<CVARDOChannel> channel(NewChannel(c.name, c.kind, c.type));
        const std::string text = Written(*channel);
        // Name and kind are searched for as one piece of text, which also fixes their order and
        // the two blanks between them.
        EXPECT_NE(
            text.find("ElementName=\"" + std::string(c.elementName) + "\"  ElementType=\"" + c.elementType + "\""),
            std::string::npos)
            << text;
        EXPECT_NE(text.find("<Value xsi:type=\"" + std::string(c.xsdType) + "\""), std::string::npos) << text;
    }
    EXPECT_EQ(CVARDOChannel().GetChannelKind(), CVARDOChannel::UNSET);
}

// Neither channel is given an ID here, so both IDs come from construction. They have to differ at
// once, because the collections look channels up by ID.
TEST(Channel, NewChannelsHaveTheirDefaultsAndDistinctIds) {
    CVARDOChannel first;
    CVARDOChannel second;
    EXPECT_EQ(first.GetType(), "DEF_UNDEFINED");
    EXPECT_EQ(first.GetColor(), 0x0000FFu);
    EXPECT_EQ(first.GetAccessRights(), 3);
    EXPECT_EQ(first.GetScanRate(), 100);
    EXPECT_EQ(first.GetPeriod(), 100000);
    EXPECT_EQ(first.GetSamplingRate(), 10000);
    EXPECT_TRUE(first.IsValueValid());
    EXPECT_FALSE(first.GetId().IsEmpty());
    EXPECT_NE(first.GetId(), second.GetId().GetString());
}

// The collection is written, wrapped into a full document and parsed by a reader independent of
// the writer, so an error in the escaping cannot cancel itself out between writing and reading.
TEST(ChannelCollection, EscapedTextsKeepTheFileReadableAndChannelsAreWrittenByX) {
    apptest::TempFolder folder("channels");
    CVARDOChannelCollection collection;
    collection.SetId("coll-1");
    // This channel has x 1 and is added first, the next one has x 0 and is added second. Written
    // by x they change places, so the later one is expected as BrowseElement[0].
    ASSERT_TRUE(collection.AddChannel(NewChannel("Öl & <Gas>", CVARDOChannel::STANDARD, "DEF_READ_AD", 1)));
    CVARDOChannel* named = NewChannel("Erster \"Wert\"", CVARDOChannel::STANDARD, "DEF_READ_AD", 0);
    named->SetUnit("m3 & mehr");
    ASSERT_TRUE(collection.AddChannel(named));
    // The tag passed here becomes both the name and the type of the outer element.
    const std::string body = Written(collection, "StandardChannels");
    const std::string path = folder.Path("opc.xml");
    // The Root element declares the xsi prefix, which the Value and Property elements use without
    // declaring it themselves.
    modeltest::WriteFileBytes(path, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                    "<Root xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n" +
                                        body + "</Root>\n");
    // Stops here if the file is not well formed, since the lookups with at() below would otherwise
    // throw on missing paths.
    ASSERT_TRUE(modeltest::XmllintAccepts(path));
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
    ASSERT_TRUE(parsed.ok);
    const std::string children = "/BrowseElement[0]/Children[0]";
    EXPECT_EQ(parsed.attributes.at("/BrowseElement[0]").at("ElementType"), "StandardChannels");
    EXPECT_EQ(parsed.attributes.at(children + "/BrowseElement[0]").at("ElementName"), "Erster \"Wert\"");
    // The umlaut is replaced for good, while the ampersand and the angle brackets are only escaped
    // in the file and come back unchanged after parsing.
    EXPECT_EQ(parsed.attributes.at(children + "/BrowseElement[1]").at("ElementName"), "Oel & <Gas>");
    // Index 4 is the Unit property: the Item holds Value at 0, then AccessRights, ScanRate and
    // Active at 1 to 3.
    EXPECT_EQ(parsed.children.at(children + "/BrowseElement[0]/Item[0]")[4].second, "m3 & mehr");

    // A collection without channels still writes its Children element, so a reader finds the same
    // structure as in a filled one.
    CVARDOChannelCollection empty;
    empty.SetId("e");
    EXPECT_EQ(Written(empty, "RelayChannels"),
              "\t<BrowseElement ElementName=\"RelayChannels\"  ElementType=\"RelayChannels\" ElementID=\"e\">\n"
              "\t\t<Children>\n\t\t</Children>\n\t</BrowseElement>\n");
}

// AddChannel settles conflicts by changing the channel that is being added, never the one already
// there: a taken ID is replaced by a new one and a taken x moves up. The object itself is kept, so
// the pointers held here can be compared with the lookups.
TEST(ChannelCollection, TakenIdsAreRenewedAndTakenPositionsMoveToTheNextFreeX) {
    CVARDOChannelCollection collection;
    CVARDOChannel* at2 = NewChannel("a", 0, "DEF_READ_AD", 2);
    at2->SetId("Same");
    // A sub-channel's ID counts as taken for the whole collection, which the channel named "d"
    // below relies on.
    CVARDOChannel* sub = new CVARDOChannel;
    sub->SetId("sub-id");
    ASSERT_TRUE(at2->AddSubChannel(sub));
    ASSERT_TRUE(collection.AddChannel(at2));
    ASSERT_TRUE(collection.AddChannel(NewChannel("b", 0, "DEF_READ_AD", 3)));

    // Asks for x 2 while 2 and 3 are occupied, so it ends up at 4. Its ID "same" differs from
    // "Same" only in case and is still treated as taken.
    CVARDOChannel* moved = NewChannel("c", 0, "DEF_READ_AD", 2);
    moved->SetId("same");
    ASSERT_TRUE(collection.AddChannel(moved));
    EXPECT_EQ(moved->GetXPosition(), 4);
    EXPECT_NE(moved->GetId(), "same");
    // The new ID is made by the collection, so it has to be read back from the channel before it
    // can be looked up.
    EXPECT_EQ(collection.GetChannelWithId(moved->GetId()), moved);
    // Lookup ignores case for the collection's own channels but not for sub-channels: "SAME" finds
    // "Same", whereas "SUB-ID" does not find "sub-id".
    EXPECT_EQ(collection.GetChannelWithId("SAME"), at2);
    EXPECT_EQ(collection.GetChannelWithId("sub-id"), sub);
    EXPECT_EQ(collection.GetChannelWithId("SUB-ID"), nullptr);

    CVARDOChannel* subTwin = NewChannel("d", 0, "DEF_READ_AD", 0);
    subTwin->SetId("sub-id");
    ASSERT_TRUE(collection.AddChannel(subTwin));
    EXPECT_NE(subTwin->GetId(), "sub-id");
    // The channels a, b, c and d are counted, the sub-channel below a is not.
    EXPECT_EQ(collection.GetCountChannels(), 4);
    EXPECT_EQ(collection.GetChannelAt(5), nullptr);
    // Removal compares the ID exactly, unlike the lookup above, so a text that finds a channel
    // does not necessarily remove it.
    EXPECT_FALSE(collection.RemoveChannelWithId("SAME"));
    EXPECT_TRUE(collection.RemoveChannelWithId("Same"));
    EXPECT_FALSE(collection.AddChannel(nullptr));
}

// Adding a sub-channel under an ID already in use replaces the earlier one, where
// CVARDOChannelCollection would give the new channel another ID instead.
TEST(Channel, SubChannelsAreFoundByExactIdAndPositionAndReplacedUnderTheSameId) {
    CVARDOChannel parent;
    for (long i = 0; i < 3; ++i) {
        CVARDOChannel* value = new CVARDOChannel;
        value->SetId(("v" + std::to_string(i)).c_str());
        value->SetXPosition(i);
        ASSERT_TRUE(parent.AddSubChannel(value));
    }
    // Takes the place of v1 but sits at x 9, with a sub-channel and data of its own. Afterwards
    // the count is still 3, x 1 is empty and x 9 finds the new object.
    CVARDOChannel* replacement = new CVARDOChannel;
    replacement->SetId("v1");
    replacement->SetXPosition(9);
    replacement->AddSubChannel(new CVARDOChannel);
    replacement->SetData(new CVARDODataSimple);
    ASSERT_TRUE(parent.AddSubChannel(replacement));
    EXPECT_EQ(parent.GetCountSubChannels(), 3);
    EXPECT_EQ(parent.GetSubChannelWithId("v1"), replacement);
    EXPECT_EQ(parent.GetSubChannelWithXYZPosition(1, 0, 0), nullptr);
    EXPECT_EQ(parent.GetSubChannelWithXYZPosition(9, 0, 0), replacement);
    EXPECT_EQ(parent.GetSubChannelWithId("V1"), nullptr);
    EXPECT_TRUE(parent.RemoveSubChannelWithId("v1"));
    EXPECT_FALSE(parent.RemoveSubChannelWithId("v1"));
    // This one may live on the stack because the parent refuses it; the accepted sub-channels all
    // come from new.
    CVARDOChannel unnamed;
    unnamed.SetId("");
    EXPECT_FALSE(parent.AddSubChannel(&unnamed));
}

// Numbers are written with six decimals and a decimal comma, whatever the holder. The holders with
// several values per entry put one blank after each value, including the last, so their texts end
// with a blank.
TEST(ValueHolders, SeriesTextsFollowTheReadOutsFormats) {
    CVARDODataSimple simple;
    EXPECT_EQ(simple.GetCount(), 0);
    // Only the first entry is negative and below one, to show the sign and the leading zero; the
    // last of the 150 shows that a long series keeps its order.
    for (int i = 0; i < 150; ++i)
        simple.AddData(i * 1.0, i == 0 ? -0.25 : 21.5);
    ASSERT_EQ(simple.GetCount(), 150);
    EXPECT_EQ(simple.GetValueAt(0), "-0,250000");
    EXPECT_EQ(simple.GetValueAt(149), "21,500000");
    EXPECT_EQ(simple.GetDateAt(149), 149.0);

    CVARDODataMultipleValues multiple;
    multiple.AddData(1.0, {1.5, 2});
    multiple.AddData(2.0, {});
    EXPECT_EQ(multiple.GetValueAt(0), "1,500000 2,000000 ");
    EXPECT_EQ(multiple.GetValueAt(1), "");

    CVARDODataMultipleValuesUnits units;
    units.AddData(1.0, {{12.5, "kWh"}});
    EXPECT_EQ(units.GetValueAt(0), "12,500000 [kWh] ");

    CVARDOIO24StateData states;
    states.AddData(1.0, {{1, "an"}, {0, "aus"}});
    EXPECT_EQ(states.GetValueAt(0), "1 [an] 0 [aus] ");

    // M-Bus values arrive as text, and points in them become commas: "1234.5" gives "1234,5". Only
    // the unit spelt exactly "Date" protects its value, so the same day is left alone under "Date"
    // and turns into "15,03,2010" under "date".
    CVARDOMBusData mbus;
    mbus.AddData(1.0, {{"1234.5", "m3"}, {"15.03.2010", "Date"}});
    mbus.AddData(2.0, {{"15.03.2010", "date"}});
    EXPECT_EQ(mbus.GetValueAt(0), "1234,5 [m3] 15.03.2010 [Date] ");
    EXPECT_EQ(mbus.GetValueAt(1), "15,03,2010 [date] ");

    // The object stays usable after this call, with its entries gone.
    EXPECT_TRUE(mbus.InitAllData());
    EXPECT_EQ(mbus.GetCount(), 0);
}

// New holders have no entries, so index 0 equals the count and is the first one out of range.
TEST(ValueHolders, AnIndexAtTheCountThrowsTheClassesTexts) {
    // The unique_ptr makes a Case impossible to copy, so the loop below has to take it by
    // reference.
    struct Case {
        std::unique_ptr<CVARDOData> holder;
        const char* dateText;
        const char* valueText;
    };
    Case cases[5] = {
        {std::make_unique<CVARDODataSimple>(), "CVARDODataSimple::CVARDODataSimple - Invalid Index",
         "CVARDODataSimple::GetValueAt - Invalid Index"},
        {std::make_unique<CVARDODataMultipleValues>(), "CVARDOData::CVARDODataMultipleValues - Invalid Index",
         "CVARDODataMultipleValues::GetValueAt - Invalid Index"},
        {std::make_unique<CVARDODataMultipleValuesUnits>(), "CVARDOData::CVARDODataMultipleValuesUnits - Invalid Index",
         "CVARDODataMultipleValuesUnits::GetValueAt - Invalid Index"},
        {std::make_unique<CVARDOIO24StateData>(), "CVARDOData::CVARDOIO24StateData - Invalid Index",
         "CVARDOIO24StateData::GetValueAt - Invalid Index"},
        {std::make_unique<CVARDOMBusData>(), "CVARDOData::CVARDOMBusData - Invalid Index",
         "CVARDOMBusData::GetValueAt - Invalid Index"},
    };
    for (const Case& c : cases) {
        // The holders throw plain character pointers, so only those are caught; an exception of
        // another type would escape and fail the test. Turning the pointer into a std::string
        // makes the comparison one of content, not of addresses.
        const auto thrown = [](auto&& call) -> std::string {
            try {
                call();
            } catch (const char* text) {
                return text;
            }
            return "<nothing thrown>";
        };
        EXPECT_EQ(thrown([&] { c.holder->GetDateAt(0); }), c.dateText);
        EXPECT_EQ(thrown([&] { c.holder->GetValueAt(0); }), c.valueText);
    }
}

} // namespace
