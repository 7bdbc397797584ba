// Network variables in the workspace file: written in INDEX order, read back per element.
#include "AppTestSupport.h"
#include "ModelTestSupport.h"

#include "app/programs/CVARDONetworkVariableCollection.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

CVARDONetworkVariable* NewVariable(const char* id, const char* index) {
    CVARDONetworkVariable* variable = new CVARDONetworkVariable;
    variable->SetId(id);
    variable->SetIndex(index);
    return variable;
}

std::string WrittenVariables(const zuk::CXmlHandler& handler, const char* tag) {
    std::ostringstream stream;
    EXPECT_TRUE(handler.streamElement(stream, tag, 1));
    return stream.str();
}

TEST(NetworkVariables, AreWrittenAsTheGoldenElementsInIndexOrder) {
    CVARDONetworkVariableCollection variables;
    EXPECT_EQ(WrittenVariables(variables, "NETWORK_VARIABLES"), "\t<NETWORK_VARIABLES>\n\t</NETWORK_VARIABLES>\n");

    CVARDONetworkVariable* first = NewVariable("20102", "1");
    first->SetName("Pumpe_1");
    first->SetParentId("201");
    first->SetParentName("Pumpe & Co");
    first->SetUnit(apptest::G("°C"));
    first->SetState(true);
    first->SetValue(21.5);
    zuk::CDateTime start;
    start.SetDateTime(2009, 2, 1, 10, 30, 0);
    first->SetStartDateTime(start);
    variables.AddVariable(NewVariable("20301", "4"));
    variables.AddVariable(NewVariable("20201", "2"));
    variables.AddVariable(first);
    EXPECT_EQ(WrittenVariables(variables, "NETWORK_VARIABLES"), "\t<NETWORK_VARIABLES>\n"
                                                       "\t\t<NETWORK_VARIABLE ID =\"20102\">\n"
                                                       "\t\t\t<INDEX>1</INDEX>\n"
                                                       "\t\t\t<NAME>Pumpe_1</NAME>\n"
                                                       "\t\t\t<PARENT_ID>201</PARENT_ID>\n"
                                                       "\t\t\t<PARENT_NAME>Pumpe &amp; Co</PARENT_NAME>\n"
                                                       "\t\t\t<UNIT>\xB0"
                                                       "C</UNIT>\n"
                                                       "\t\t\t<STATE>TRUE</STATE>\n"
                                                       "\t\t\t<STARTDATETIME>2009-02-01T10:30:00</STARTDATETIME>\n"
                                                       "\t\t\t<VALUE>21.5</VALUE>\n"
                                                       "\t\t</NETWORK_VARIABLE>\n"
                                                       "\t\t<NETWORK_VARIABLE ID =\"20201\">\n"
                                                       "\t\t\t<INDEX>2</INDEX>\n"
                                                       "\t\t\t<NAME></NAME>\n"
                                                       "\t\t\t<PARENT_ID></PARENT_ID>\n"
                                                       "\t\t\t<PARENT_NAME></PARENT_NAME>\n"
                                                       "\t\t\t<UNIT></UNIT>\n"
                                                       "\t\t\t<STATE>FALSE</STATE>\n"
                                                       "\t\t\t<STARTDATETIME>1899-12-30T00:00:00</STARTDATETIME>\n"
                                                       "\t\t\t<VALUE>0</VALUE>\n"
                                                       "\t\t</NETWORK_VARIABLE>\n"
                                                       "\t</NETWORK_VARIABLES>\n");
    // INDEX is compared as text.
    variables.AddVariable(NewVariable("20401", "01"));
    EXPECT_EQ(variables.GetVariableWitIndex("01")->GetId(), "20401");
    EXPECT_EQ(variables.GetVariableWitIndex("1")->GetId(), "20102");
    EXPECT_EQ(variables.GetVariableWitIndex("3"), nullptr);
}

TEST(NetworkVariables, AreReadBackFromTheirElements) {
    apptest::TempFolder folder("netvars");
    CVARDONetworkVariableCollection written;
    CVARDONetworkVariable* variable = NewVariable("20102", "1");
    variable->SetName("Wert <1>");
    variable->SetValue(-0.125);
    variable->SetState(true);
    written.AddVariable(variable);
    modeltest::Tree root;
    root.Add("NETWORK_VARIABLES", &written);
    const std::string path = folder.Path("vars.xml");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").WriteDataFile(path.c_str(), "DEVICE", true, true));
    EXPECT_TRUE(modeltest::XmllintAccepts(path));

    CVARDONetworkVariableCollection read;
    modeltest::Tree readRoot;
    readRoot.Add("NETWORK_VARIABLES", &read);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&readRoot, "1.0").ReadDataFile(path.c_str(), true));
    ASSERT_EQ(read.GetCount(), 1);
    const CVARDONetworkVariable* back = read.GetVariableWithId("20102");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetIndex(), "1");
    EXPECT_EQ(back->GetName(), "Wert <1>");
    EXPECT_EQ(back->GetValue(), -0.125);
    EXPECT_TRUE(back->GetState());
}

TEST(NetworkVariables, ElementsWithoutIdAreSkippedAndALaterIdWins) {
    CVARDONetworkVariableCollection read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0")
                    .ReadDataString("<NETWORK_VARIABLES>"
                                    "<NETWORK_VARIABLE><INDEX>9</INDEX></NETWORK_VARIABLE>"
                                    "<NETWORK_VARIABLE ID=\"\"><INDEX>8</INDEX></NETWORK_VARIABLE>"
                                    "<NETWORK_VARIABLE ID=\"7\"><NAME>early</NAME></NETWORK_VARIABLE>"
                                    "<OTHER ID=\"6\"/>"
                                    "<NETWORK_VARIABLE ID=\"7\"><NAME>late</NAME></NETWORK_VARIABLE>"
                                    "</NETWORK_VARIABLES>",
                                    true));
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.GetVariableWithId("7")->GetName(), "late");
    int position = 0;
    EXPECT_EQ(read.GetVariableAt(position)->GetId(), "7");
    position = 1;
    EXPECT_EQ(read.GetVariableAt(position), nullptr);
    EXPECT_FALSE(read.RemoveVariableWithId("8"));
    EXPECT_TRUE(read.RemoveVariableWithId("7"));

    apptest::LogCapture log;
    EXPECT_FALSE(read.AddVariable(nullptr));
    CVARDONetworkVariable unnamed;
    EXPECT_FALSE(read.AddVariable(&unnamed));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDONetworkVariableCollection::AddVariable - Invalid network variable"), std::string::npos);
    EXPECT_NE(lines.find("CVARDONetworkVariableCollection::AddVariable - Empty network variable ID"),
              std::string::npos);
}

} // namespace
