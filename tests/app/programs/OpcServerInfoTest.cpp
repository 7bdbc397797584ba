// The OPC server's status record: its twelve elements in write order, read by exact name.
#include "app/programs/CVARDOOpcServerInfo.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(OpcServerInfo, WritesTwelveElementsWithTheUpdateTimeBeforeTheVendor) {
    CVARDOOpcServerInfo info;
    info.SetName("VavOZEzuvev");
    info.SetVendorInfo("Ostrel & Co");
    info.SetLastUpdateTime("01.02.2009");
    info.SetServerState("Der Server befindet sich in Betrieb!");
    std::ostringstream stream;
    ASSERT_TRUE(info.streamElement(stream, "unused", 0));
    EXPECT_EQ(stream.str(), "\t<NAME>VavOZEzuvev</NAME>\n"
                            "\t<START_TIME></START_TIME>\n"
                            "\t<CURRENT_TIME></CURRENT_TIME>\n"
                            "\t<LAST_UPDATE_TIME>01.02.2009</LAST_UPDATE_TIME>\n"
                            "\t<VENDOR_INFO>Ostrel &amp; Co</VENDOR_INFO>\n"
                            "\t<BAND_WIDTH></BAND_WIDTH>\n"
                            "\t<GROUP_COUNT></GROUP_COUNT>\n"
                            "\t<MAJOR_VERSION></MAJOR_VERSION>\n"
                            "\t<MINOR_VERSION></MINOR_VERSION>\n"
                            "\t<BUILD_NUMBER></BUILD_NUMBER>\n"
                            "\t<RESERVED></RESERVED>\n"
                            "\t<SERVER_STATE>Der Server befindet sich in Betrieb!</SERVER_STATE>\n");
}

TEST(OpcServerInfo, ReadsOnlyElementsOfItsMembersExactNames) {
    CVARDOOpcServerInfo info;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&info, "1.0")
                    .ReadDataString("<S><BAND_WIDTH>64</BAND_WIDTH><Group_Count>3</Group_Count>"
                                    "<BUILD_NUMBER>12</BUILD_NUMBER></S>",
                                    true));
    EXPECT_EQ(info.GetBandWidth(), "64");
    EXPECT_EQ(info.GetGroupCount(), "");
    EXPECT_EQ(info.GetBuildNumber(), "12");
}

} // namespace
