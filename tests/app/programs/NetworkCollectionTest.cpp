// The network collection: adding, finding and removing networks, sub-networks and channels.
#include "OpcTestSupport.h"
#include "AppTestSupport.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using opctest::NewChannel;

CVARDONetwork* NewNetwork(const char* id, const char* mac = "") {
    CVARDONetwork* network = new CVARDONetwork;
    network->SetId(id);
    network->SetMacAddress(mac);
    return network;
}

class NetworkCollection : public testing::Test {
protected:
    modeltest::ModelApp m_app;
    CVARDONetworkCollection m_collection;
};

TEST_F(NetworkCollection, AddsNetworksByIdAndReplacesOneUnderTheSameId) {
    apptest::LogCapture log;
    EXPECT_FALSE(m_collection.AddNetwork(nullptr));
    std::unique_ptr<CVARDONetwork> unnamed(NewNetwork(""));
    EXPECT_FALSE(m_collection.AddNetwork(unnamed.get()));
    EXPECT_EQ(m_collection.GetNetworkAt(0), nullptr);
    ASSERT_TRUE(m_collection.AddNetwork(NewNetwork("a")));
    CVARDONetwork* replacement = NewNetwork("a");
    ASSERT_TRUE(m_collection.AddNetwork(replacement));
    ASSERT_TRUE(m_collection.AddNetwork(replacement));
    EXPECT_EQ(m_collection.GetCount(), 1);
    EXPECT_EQ(m_collection.GetNetworkWithId("a"), replacement);
    EXPECT_EQ(m_collection.GetNetworkWithId("A"), nullptr);
    EXPECT_EQ(m_collection.GetNetworkAt(0), replacement);
    EXPECT_EQ(m_collection.GetNetworkAt(-1), nullptr);
    EXPECT_EQ(m_collection.GetNetworkAt(1), nullptr);
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDONetworkCollection::AddNetwork - Invalid network\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("CVARDONetworkCollection::AddNetwork - Invalid network id"), std::string::npos);
    EXPECT_NE(lines.find("CVARDONetworkCollection::GetNetworkAt - Invalid index"), std::string::npos);
}

TEST_F(NetworkCollection, FindsNetworksByMacWithoutRegardToCaseAndSubNetworksById) {
    m_collection.AddNetwork(NewNetwork("a", "AA:BB:CC:00:11:22"));
    CVARDONetwork* router = NewNetwork("b", "00:00:00:00:00:01");
    CVARDOSubNetwork* below = new CVARDOSubNetwork;
    below->SetId("sub");
    router->AddSubNetwork(below);
    m_collection.AddNetwork(router);
    EXPECT_EQ(m_collection.GetNetworkWithMac("aa:bb:cc:00:11:22")->GetId(), "a");
    EXPECT_EQ(m_collection.GetNetworkWithMac("AA:BB"), nullptr);
    EXPECT_EQ(m_collection.GetSubNetworkWithId("sub"), below);
    EXPECT_EQ(m_collection.GetSubNetworkWithId("b"), nullptr);
}

TEST_F(NetworkCollection, CountsAndRemovesChannelsOfNetworksAndSubNetworks) {
    CVARDONetwork* network = NewNetwork("n");
    m_collection.AddNetwork(network);
    EXPECT_EQ(m_collection.GetCountChannel(), 0);
    network->AddChannel(NewChannel("c1", "C", CVARDOChannel::STANDARD, "DEF_READ_AD"));
    network->AddChannel(NewChannel("c2", "C", CVARDOChannel::RELAY, "DEF_RELAY"));
    CVARDOSubNetwork* below = new CVARDOSubNetwork;
    below->SetId("sub");
    below->AddChannel(NewChannel("s1", "S", CVARDOChannel::STANDARD, "DEF_READ_AD"));
    network->AddSubNetwork(below);
    EXPECT_EQ(m_collection.GetCountChannel(), 3);

    apptest::LogCapture log;
    EXPECT_TRUE(m_collection.RemoveChannelFromNetworkWithId("none", "c1"));
    EXPECT_TRUE(m_collection.RemoveChannelFromSubNetworkWithId("none", "s1"));
    EXPECT_FALSE(m_collection.RemoveChannelFromNetworkWithId("n", "missing"));
    EXPECT_FALSE(m_collection.RemoveChannelFromSubNetworkWithId("sub", "missing"));
    EXPECT_TRUE(m_collection.RemoveChannelFromNetworkWithId("n", "c1"));
    EXPECT_TRUE(m_collection.RemoveChannelFromSubNetworkWithId("sub", "s1"));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDONetworkCollection::RemoveChannelFromNetworkWithId - Failed to remove channel with "
                         "ID: missing"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("CVARDONetworkCollection::RemoveChannelFromSubNetworkWithId - Failed to remove channel "
                         "with ID: missing"),
              std::string::npos);
    EXPECT_EQ(m_collection.GetCountChannel(), 1);

    EXPECT_FALSE(m_collection.RemoveAllChannelFromNetworkWithId("none"));
    EXPECT_TRUE(m_collection.RemoveAllChannelFromNetworkWithId("n"));
    EXPECT_FALSE(m_collection.RemoveAllChannelFromSubNetworkWithId("none"));
    EXPECT_TRUE(m_collection.RemoveAllChannelFromSubNetworkWithId("sub"));
    EXPECT_EQ(m_collection.GetCountChannel(), 0);

    EXPECT_FALSE(m_collection.RemoveSubNetworkWithId("none"));
    EXPECT_TRUE(m_collection.RemoveSubNetworkWithId("sub"));
    EXPECT_FALSE(m_collection.RemoveNetworkWithId("none"));
    EXPECT_TRUE(m_collection.RemoveNetworkWithId("n"));
    EXPECT_EQ(m_collection.GetCount(), 0);
}

} // namespace
