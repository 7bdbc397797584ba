// Opening the offline sources through the root object: a memory-card image and the device's
// log files become connections of their link kinds without any log-in.
#include "OfflineTestSupport.h"
#include "ApiCoreFixture.h"
#include "devicecom/api/CVardoConnection.h"

namespace apitest {
namespace {

using offline_test::TempFolder;

class OfflineConnect : public ApiCore {
protected:
    CVardoConnection* Inner(IVardoConnection* connection) { return dynamic_cast<CVardoConnection*>(connection); }
};

TEST_F(OfflineConnect, MemoryCardImageOpensAsLinkKindFive) {
    TempFolder image;
    offline_test::WriteMemoryCard(image.Path(), {offline_test::DataBlock(100), offline_test::DataBlock(200)},
                                  offline_test::Bytes(4, 1));
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(vardo->CompactFlashOpen(CComBSTR(image.Path().c_str()), &connection), S_OK);
    ASSERT_TRUE(connection);
    EXPECT_EQ(Inner(connection)->GetLinkKind(), 5);
    EXPECT_EQ(Inner(connection)->GetTimeOutFor32kByte(), 20);
    EN_ACCESS_RIGHT right = ACCESS_ADMIN;
    connection->get_RightOfAccess(&right);
    EXPECT_EQ(right, NO_ACCESS);
    EXPECT_EQ(device.ConnectionsAccepted(), 0u);
}

TEST_F(OfflineConnect, LogFilesOpenAsLinkKindSeven) {
    TempFolder logs;
    // One file of one logged reply: its length, a continuation field and one block.
    offline_test::Bytes file;
    const offline_test::Bytes block = offline_test::DataBlock(1000);
    offline_test::AppendLe(file, static_cast<std::uint32_t>(4 + block.size()), 4);
    offline_test::AppendLe(file, 0, 4);
    file.insert(file.end(), block.begin(), block.end());
    offline_test::WriteBytes(logs.File("TroviboxLog_1.bin"), file);
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(vardo->LogFilesOpen(CComBSTR(logs.Path().c_str()), &connection), S_OK);
    ASSERT_TRUE(connection);
    EXPECT_EQ(Inner(connection)->GetLinkKind(), 7);
    CComVariant connected;
    connection->Connected(&connected);
    EXPECT_EQ(connected.boolVal, VARIANT_TRUE);
}

TEST_F(OfflineConnect, SourceThatDoesNotOpenLeavesTheLastErrorAlone) {
    SetRecord(sim::kAdminPassword, Bytes("secret"));
    ASSERT_FALSE(Connect("guessed"));
    const std::string before = LastError();
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(vardo->CompactFlashOpen(CComBSTR("/nonexistent/card"), &connection), S_OK);
    EXPECT_FALSE(connection);
    ASSERT_EQ(vardo->LogFilesOpen(CComBSTR("/nonexistent/logs"), &connection), S_OK);
    EXPECT_FALSE(connection);
    EXPECT_EQ(LastError(), before);
}

} // namespace
} // namespace apitest
