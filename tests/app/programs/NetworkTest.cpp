// Networks, sub-networks, channel groups and OPC programs: where channels go, how programs are
// numbered and found, and the BrowseElement subtrees they write.
#include "OpcTestSupport.h"
#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

using apptest::G;
using opctest::NewChannel;
using opctest::NewProgramChannel;

std::string Written(const zuk::CXmlHandler& handler, const char* tag = "", int depth = 0) {
    std::ostringstream stream;
    EXPECT_TRUE(handler.streamElement(stream, tag, depth));
    return stream.str();
}

// The ElementIDs of the BrowseElements written, in order.
std::string ElementIds(const std::string& lines) {
    std::string ids;
    const std::regex id("ElementType=\"([A-Za-z]+)\" ElementID=\"([^\"]*)\"");
    for (auto match = std::sregex_iterator(lines.begin(), lines.end(), id); match != std::sregex_iterator(); ++match) {
        if (std::regex_match((*match)[1].str(), std::regex("Program|[A-Za-z]+Channel")))
            ids += (ids.empty() ? "" : " ") + (*match)[2].str();
    }
    return ids;
}

class Network : public testing::Test {
protected:
    apptest::ScopedConfigHome m_config;
};

TEST_F(Network, NewNetworkWithoutChannelsWritesItsIdentityAndPollingFigures) {
    CVARDONetwork network;
    network.SetId("u&1");
    network.SetName(G("Heizung/Lüftung"));
    EXPECT_EQ(
        Written(network, "ignored", 1),
        "\t\t\t<BrowseElement ElementName=\"Heizung_Lueftung\"  ElementType=\"Network\" ElementID=\"u&amp;1\">\n"
        "\t\t\t\t<Children>\n"
        "\t\t\t\t\t<BrowseElement ElementName=\"Heizung_Lueftung_NetworkAttribute\"  "
        "ElementType=\"NetworkAttribute\" ElementID=\"u&amp;1\">\n"
        "\t\t\t\t\t\t<Item>\n"
        "\t\t\t\t\t\t\t<Value xsi:type=\"xsd:boolean\" Period=\"100000\" SamplingRate=\"10000\">true</Value>\n"
        "\t\t\t\t\t\t\t<Property PropertyID=\"6\" PropertyName=\"ScanRate\" xsi:type=\"xsd:float\">100</Property>\n"
        "\t\t\t\t\t\t\t<Property PropertyID=\"709\" PropertyName=\"UpdateNetworkVariables\" "
        "xsi:type=\"xsd:long\">60</Property>\n"
        "\t\t\t\t\t\t</Item>\n"
        "\t\t\t\t\t</BrowseElement>\n"
        "\t\t\t\t</Children>\n"
        "\t\t\t</BrowseElement>\n");
}

TEST_F(Network, NamesAreMadeElementNames) {
    const struct {
        const char* name;
        std::string elementName;
    } cases[] = {
        {"Heizung/Lüftung", "Heizung_Lueftung"},
        {"Straße Öl", "Strasse Oel"},
        {"Café Nord", "Caf"},
        {"A<B>&\"C\"", "A&lt;B&gt;&amp;&quot;C&quot;"},
    };
    for (const auto& c : cases) {
        CVARDONetwork network;
        network.SetName(G(c.name));
        EXPECT_NE(Written(network).find("ElementName=\"" + c.elementName + "\"  ElementType=\"Network\""),
                  std::string::npos)
            << c.name;
    }
    CVARDONetwork longName;
    longName.SetName(std::string(200, 'x').c_str());
    EXPECT_NE(Written(longName).find("ElementName=\"" + std::string(127, 'x') + "_NetworkAttribute\""),
              std::string::npos);
}

TEST_F(Network, ChannelsGoToTheGroupOfTheirKind) {
    CVARDONetwork network;
    EXPECT_FALSE(network.AddChannel(nullptr));
    network.AddChannel(NewChannel("s", "S", CVARDOChannel::STANDARD, "DEF_READ_AD"));
    network.AddChannel(NewChannel("n", "N", CVARDOChannel::NETWORK, "DEF_NETWORK_VARIABLE"));
    network.AddChannel(NewChannel("r", "R", CVARDOChannel::RELAY, "DEF_RELAY"));
    std::unique_ptr<CVARDOChannel> stray(NewChannel("x", "X", 9, "DEF_RELAY"));
    EXPECT_TRUE(network.AddChannel(stray.get()));
    EXPECT_EQ(network.GetCountStandardChannels(), 1);
    EXPECT_EQ(network.GetCountNetworkChannels(), 1);
    EXPECT_EQ(network.GetCountRelayChannels(), 1);
    EXPECT_EQ(network.GetCountChannels(), 3);
    EXPECT_EQ(network.GetNetworkChannelAt(0)->GetId(), "n");
    EXPECT_EQ(network.GetChannelWithId("X"), nullptr);

    // One ID in two groups: the standard channels are asked first.
    network.AddChannel(NewChannel("twin", "T", CVARDOChannel::STANDARD, "DEF_READ_AD", 1));
    network.AddChannel(NewChannel("twin", "T", CVARDOChannel::RELAY, "DEF_RELAY", 1));
    EXPECT_TRUE(network.RemoveChannelWithId("twin"));
    EXPECT_EQ(network.GetCountStandardChannels(), 1);
    EXPECT_EQ(network.GetRelayChannelAt(1)->GetId(), "twin");
    EXPECT_FALSE(network.RemoveChannelWithId("none"));
}

TEST_F(Network, ProgramsAreNumberedInTheOrderTheirFirstChannelArrives) {
    CVARDONetwork network;
    network.AddChannel(NewProgramChannel("a", "A", "2", "Zwei", 0, 0));
    network.AddChannel(NewProgramChannel("b", "B", "1", "Eins", 0, 0));
    network.AddChannel(NewProgramChannel("c", "C", "1", "Eins", 1, 0));
    std::unique_ptr<CVARDOChannel> orphan(NewProgramChannel("d", "D", "", "", 0, 0));
    EXPECT_TRUE(network.AddChannel(orphan.get()));
    EXPECT_FALSE(network.AddProgramChannel(orphan.get()));

    ASSERT_EQ(network.GetCountPrograms(), 2);
    const CVARDOProgram* two = network.GetProgramCollection()->GetProgramWithId("2");
    const CVARDOProgram* one = network.GetProgramCollection()->GetProgramWithId("1");
    EXPECT_EQ(two->GetProgramNumber(), 0);
    EXPECT_EQ(two->GetNumberText(), "1");
    EXPECT_EQ(two->GetName(), "Zwei");
    EXPECT_EQ(one->GetProgramNumber(), 1);
    EXPECT_EQ(one->GetNumberText(), "2");
    EXPECT_EQ(one->GetCountChannels(), 2);
    EXPECT_EQ(network.GetChannelWithId("c")->GetZPosition(), 1);
    EXPECT_EQ(network.GetCountChannelsOfProgram("1"), 2);
    EXPECT_EQ(network.GetCountChannelsOfProgram("3"), 0);
    EXPECT_EQ(network.GetCountProgramChannels(), 3);
    // Written by key, program 1 first.
    EXPECT_EQ(ElementIds(Written(network)), "1 b c 2 a");

    EXPECT_TRUE(network.RemoveAllChannels());
    EXPECT_EQ(network.GetProgramAt(0), nullptr);
    EXPECT_EQ(network.GetCountChannels(), 0);
}

TEST_F(Network, SubNetworksAreKeyedExactlyAndCountApart) {
    CVARDONetwork network;
    EXPECT_FALSE(network.AddSubNetwork(nullptr));
    CVARDOSubNetwork unnamed;
    EXPECT_FALSE(network.AddSubNetwork(&unnamed));
    CVARDOSubNetwork* first = new CVARDOSubNetwork;
    first->SetId("Sub");
    first->AddChannel(NewChannel("c", "C", CVARDOChannel::STANDARD, "DEF_READ_AD"));
    ASSERT_TRUE(network.AddSubNetwork(first));
    CVARDOSubNetwork* second = new CVARDOSubNetwork;
    second->SetId("Sub");
    second->SetName("zweiter");
    ASSERT_TRUE(network.AddSubNetwork(second));
    EXPECT_EQ(network.GetCountSubNetworks(), 1);
    EXPECT_EQ(network.GetSubNetworkWithId("Sub"), second);
    EXPECT_EQ(network.GetSubNetworkWithId("sub"), nullptr);
    second->AddChannel(NewChannel("c", "C", CVARDOChannel::STANDARD, "DEF_READ_AD"));
    EXPECT_EQ(network.GetCountChannels(), 0);
    EXPECT_EQ(network.GetCountSubNetworkChannels(), 1);
    EXPECT_EQ(second->GetChannelWithId("C"), nullptr);
    EXPECT_EQ(Written(*second, "SUB", 0), "\t<UNICUEID>Sub</UNICUEID>\n\t<NAME>zweiter</NAME>\n");
    EXPECT_FALSE(network.RemoveSubNetworkWithId("sub"));
    EXPECT_TRUE(network.RemoveSubNetworkWithId("Sub"));
    EXPECT_EQ(network.GetCountSubNetworks(), 0);
}

TEST_F(Network, ProgramCollectionWritesTheProgramsKeyedOneToSixteenInOrder) {
    CVARDOProgramCollection programs;
    for (const char* key : {"5", "17", "0", "A", "01", "2", "1"}) {
        CVARDOProgram* program = new CVARDOProgram;
        program->SetId(key);
        ASSERT_TRUE(programs.AddProgram(program));
    }
    EXPECT_EQ(ElementIds(Written(programs, "Programs")), "1 2 5");
    EXPECT_EQ(programs.GetProgramAt(2), nullptr);
    EXPECT_FALSE(programs.AddProgram(nullptr));
    CVARDOProgram unnamed;
    EXPECT_FALSE(programs.AddProgram(&unnamed));

    CVARDOProgramCollection onlyTwo;
    CVARDOProgram* two = new CVARDOProgram;
    two->SetId("2");
    onlyTwo.AddProgram(two);
    EXPECT_EQ(onlyTwo.GetProgramAt(0), nullptr);
    EXPECT_EQ(onlyTwo.GetProgramAt(1), two);
}

TEST_F(Network, ProgramWritesItsGridRowByRow) {
    CVARDOProgram program;
    program.SetId("3");
    program.SetName(G("Lüftung"));
    program.SetProgramNumber(4);
    const struct {
        const char* id;
        long x, y, z;
    } cells[] = {{"late", 0, 12, 4}, {"second", 7, 0, 4}, {"first", 0, 0, 4}, {"wide", 8, 0, 4},
                 {"low", 0, 13, 4},  {"other", 1, 0, 3},  {"twin", 7, 0, 4}};
    for (const auto& cell : cells) {
        CVARDOChannel* channel = NewChannel(cell.id, cell.id, CVARDOChannel::PROGRAM, "DEF_TIMER", cell.x, cell.y);
        channel->SetZPosition(cell.z);
        channel->SetProgramId("3");
        program.AddChannel(channel);
    }
    const std::string lines = Written(program, "", 0);
    EXPECT_EQ(lines.substr(0, lines.find('\n')),
              "<BrowseElement ElementName=\"3_Lueftung\"  ElementType=\"Program\" ElementID=\"3\">");
    // The twin at a taken cell moved to the next free cell, the first of the next row, and is
    // written there; channels standing outside the grid are kept and not written.
    EXPECT_EQ(ElementIds(lines), "3 first second twin late");
    EXPECT_EQ(program.GetChannelWithId("TWIN")->GetXPosition(), 0);
    EXPECT_EQ(program.GetChannelWithId("TWIN")->GetYPosition(), 1);
}

TEST_F(Network, ProgramWithEveryCellTakenKeepsAChannelForATakenCellOffTheGrid) {
    CVARDOProgram program;
    for (long cell = 0; cell < CVARDOProgram::kColumns * CVARDOProgram::kRows; ++cell)
        program.AddChannel(NewChannel(("c" + std::to_string(cell)).c_str(), "C", CVARDOChannel::PROGRAM, "DEF_TIMER",
                                      cell % CVARDOProgram::kColumns, cell / CVARDOProgram::kColumns));
    program.AddChannel(NewChannel("more", "C", CVARDOChannel::PROGRAM, "DEF_TIMER", 3, 4));
    ASSERT_NE(program.GetChannelWithId("more"), nullptr);
    EXPECT_EQ(program.GetChannelWithId("more")->GetXPosition(), CVARDOProgram::kColumns);
    EXPECT_EQ(program.GetChannelWithId("more")->GetYPosition(), 4);
}

TEST_F(Network, ChannelGroupWritesTheChannelsAtItsFirstPositions) {
    CVARDORelayChannelCollection relays;
    for (long x : {3, 1, 0})
        relays.AddChannel(NewChannel(std::to_string(x).c_str(), "R", CVARDOChannel::RELAY, "DEF_RELAY", x));
    const std::string lines = Written(relays, "RelayChannels", 2);
    EXPECT_EQ(lines.substr(0, lines.find('\n')), "\t\t<BrowseElement ElementName=\"RelayChannels\"  "
                                                 "ElementType=\"RelayChannels\" ElementID=\"" +
                                                     std::string(relays.GetId().GetString()) + "\">");
    EXPECT_EQ(ElementIds(lines), "0 1");
}

} // namespace
