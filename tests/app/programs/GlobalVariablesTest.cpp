// The device's global variables: the fixed set a new collection holds, its names, the element
// written in INDEX order with the ID's own spacing, and elements read back over the fixed set.
#include "AppTestSupport.h"
#include "ModelTestSupport.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string WrittenGlobals(const zuk::CXmlHandler& handler, const char* tag, int depth = 0) {
    std::ostringstream stream;
    EXPECT_TRUE(handler.streamElement(stream, tag, depth));
    return stream.str();
}

// The ID attributes of the written GLOBAL_VARIABLE elements, in file order.
std::vector<std::string> WrittenIds(const CVARDOGlobalVariableCollection& variables) {
    const std::string text = WrittenGlobals(variables, "GLOBAL_VARIABLES");
    std::vector<std::string> ids;
    const std::string mark = "<GLOBAL_VARIABLE ID =\"";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        const std::size_t start = at + mark.size();
        ids.push_back(text.substr(start, text.find('"', start) - start));
    }
    return ids;
}

std::vector<std::string> IdRange(int first, int last) {
    std::vector<std::string> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(std::to_string(id));
    return ids;
}

std::vector<std::string> FixedSetIds() {
    std::vector<std::string> ids = IdRange(65001, 65008);
    for (const std::vector<std::string>& more : {IdRange(65011, 65012), IdRange(65020, 65039)})
        ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

CVARDOGlobalVariable* NewVariable(const char* id, const char* index) {
    CVARDOGlobalVariable* variable = new CVARDOGlobalVariable;
    variable->SetId(id);
    variable->SetIndex(index);
    return variable;
}

TEST(GlobalVariables, ANewCollectionHoldsTheFixedSetWithItsGermanNames) {
    CVARDOGlobalVariableCollection variables;
    EXPECT_EQ(variables.GetCount(), 30);
    EXPECT_FALSE(variables.GetId().IsEmpty());
    const char* const names[] = {"Jahr",    "Monat",     "Tag",        "Stunde",        "Minute",
                                 "Sekunde", "Wochentag", "Tag Minute", "Fehlerstati_1", "Fehlerstati_2"};
    const std::vector<std::string> ids = FixedSetIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        const CVARDOGlobalVariable* variable = variables.GetVariableWithId(ids[i].c_str());
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(variable->GetIndex(), CString(std::to_string(i + 1).c_str()));
        EXPECT_EQ(variable->GetName(), i < 10 ? CString(names[i]) : CString());
        EXPECT_FALSE(variable->GetState());
        EXPECT_EQ(variable->GetValue(), 0.0);
    }
    for (const char* unused : {"65009", "65010", "65013", "65019", "65000", "65040"})
        EXPECT_EQ(variables.GetVariableWithId(unused), nullptr) << unused;
}

// The IDs and INDEX texts are the same for every collection; the names follow the language
// active when each is made.
TEST(GlobalVariables, EachNewCollectionNamesTheFixedSetInTheActiveLanguage) {
    CVARDOManagerAppCore app;
    app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_EN);
    ASSERT_EQ(app.GetLanguageIndex(), CVARDOManagerAppCore::LANGUAGE_EN);
    const CVARDOGlobalVariableCollection english;
    app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_DE);
    const CVARDOGlobalVariableCollection german;
    for (const char* id : {"65001", "65012", "65039"}) {
        SCOPED_TRACE(id);
        ASSERT_NE(english.GetVariableWithId(id), nullptr);
        EXPECT_EQ(english.GetVariableWithId(id)->GetIndex(), german.GetVariableWithId(id)->GetIndex());
    }
    EXPECT_EQ(german.GetVariableWithId("65001")->GetName(), "Jahr");
    EXPECT_EQ(german.GetVariableWithId("65012")->GetName(), "Fehlerstati_2");
    EXPECT_NE(english.GetVariableWithId("65001")->GetName(), "Jahr");
    EXPECT_NE(english.GetVariableWithId("65012")->GetName(), "Fehlerstati_2");
    EXPECT_EQ(english.GetVariableWithId("65012")->GetName().Right(2), "_2");
    EXPECT_EQ(english.GetVariableWithId("65039")->GetName(), "");
}

TEST(GlobalVariables, AreWrittenInIndexOrderWithTheIdDirectlyAfterTheEqualsSign) {
    CVARDOGlobalVariableCollection variables;
    CVARDOGlobalVariable* year = variables.GetVariableWithId("65001");
    year->SetState(1);
    year->SetValue(2026);
    const std::string text = WrittenGlobals(variables, "GLOBAL_VARIABLES", 1);
    EXPECT_EQ(text.substr(0, text.find("\t\t<GLOBAL_VARIABLE ID =\"65002\">")), "\t<GLOBAL_VARIABLES>\n"
                                                                                "\t\t<GLOBAL_VARIABLE ID =\"65001\">\n"
                                                                                "\t\t\t<INDEX>1</INDEX>\n"
                                                                                "\t\t\t<NAME>Jahr</NAME>\n"
                                                                                "\t\t\t<STATE>TRUE</STATE>\n"
                                                                                "\t\t\t<VALUE>2026</VALUE>\n"
                                                                                "\t\t</GLOBAL_VARIABLE>\n");
    EXPECT_EQ(text.substr(text.find("\t\t<GLOBAL_VARIABLE ID =\"65039\">")), "\t\t<GLOBAL_VARIABLE ID =\"65039\">\n"
                                                                             "\t\t\t<INDEX>30</INDEX>\n"
                                                                             "\t\t\t<NAME></NAME>\n"
                                                                             "\t\t\t<STATE>FALSE</STATE>\n"
                                                                             "\t\t\t<VALUE>0</VALUE>\n"
                                                                             "\t\t</GLOBAL_VARIABLE>\n"
                                                                             "\t</GLOBAL_VARIABLES>\n");
    EXPECT_EQ(WrittenIds(variables), FixedSetIds());
}

TEST(GlobalVariables, OnlyTheIndexTextsOneToTheCountAreWritten) {
    struct Case {
        const char* what;
        const char* index;
        bool written;
    };
    const Case cases[] = {{"the next position", "31", true}, {"a gap", "40", false}, {"a leading zero", "031", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVARDOGlobalVariableCollection variables;
        ASSERT_TRUE(variables.AddVariable(NewVariable("65100", c.index)));
        EXPECT_EQ(variables.GetCount(), 31);
        std::vector<std::string> expected = FixedSetIds();
        if (c.written)
            expected.push_back("65100");
        EXPECT_EQ(WrittenIds(variables), expected);
    }
    // Two variables of one INDEX: the one found first in map order is written, once.
    CVARDOGlobalVariableCollection variables;
    variables.AddVariable(NewVariable("65100", "1"));
    const std::vector<std::string> ids = WrittenIds(variables);
    EXPECT_EQ(ids.size(), 30u);
    EXPECT_EQ(ids[0], variables.GetVariableWitIndex("1")->GetId().GetString());
}

TEST(GlobalVariables, StateIsCurrentOnlyForOneAndIndexIsFoundAsWritten) {
    CVARDOGlobalVariableCollection variables;
    CVARDOGlobalVariable* variable = variables.GetVariableWitIndex("1");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetId(), "65001");
    EXPECT_EQ(variables.GetVariableWitIndex("01"), nullptr);
    variable->SetState(2);
    EXPECT_FALSE(variable->GetState());
    variable->SetState(1);
    EXPECT_TRUE(variable->GetState());
    variable->SetState(-1);
    EXPECT_FALSE(variable->GetState());
}

TEST(GlobalVariables, AddRefusesMissingAndNamelessVariablesAndRemovesByExactId) {
    CVARDOGlobalVariableCollection variables;
    apptest::LogCapture log;
    EXPECT_FALSE(variables.AddVariable(nullptr));
    CVARDOGlobalVariable nameless;
    EXPECT_FALSE(variables.AddVariable(&nameless));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOGlobalVariableCollection::AddVariable - Invalid network variable"), std::string::npos);
    EXPECT_NE(lines.find("CVARDOGlobalVariableCollection::AddVariable - Empty network variable ID"), std::string::npos);
    EXPECT_FALSE(variables.RemoveVariableWithId("65009"));
    EXPECT_TRUE(variables.RemoveVariableWithId("65001"));
    EXPECT_EQ(variables.GetCount(), 29);
    EXPECT_TRUE(variables.RemoveAllVariables());
    EXPECT_EQ(variables.GetCount(), 0);
    EXPECT_EQ(variables.GetVariableAt(0), nullptr);
}

TEST(GlobalVariables, ElementsReadBackOverTheFixedSetAndWithoutIdAddNothing) {
    apptest::TempFolder folder("globalvars");
    CVARDOGlobalVariableCollection written;
    CVARDOGlobalVariable* year = written.GetVariableWithId("65001");
    year->SetName("Jahr & Tag");
    year->SetState(1);
    year->SetValue(-0.25);
    modeltest::Tree root;
    root.Add("GLOBAL_VARIABLES", &written);
    const std::string path = folder.Path("vars.xml");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").WriteDataFile(path.c_str(), "DEVICE", true, true));
    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    std::string file = modeltest::ReadFileBytes(path);
    // A further element without ID, and one of an ID the fixed set lacks.
    file.insert(file.find("</GLOBAL_VARIABLES>"), "<GLOBAL_VARIABLE><INDEX>40</INDEX></GLOBAL_VARIABLE>"
                                                  "<GLOBAL_VARIABLE ID=\"65100\"><INDEX>31</INDEX></GLOBAL_VARIABLE>"
                                                  "<OTHER ID=\"65101\"/>");
    modeltest::WriteFileBytes(path, file);

    CVARDOGlobalVariableCollection read;
    modeltest::Tree readRoot;
    readRoot.Add("GLOBAL_VARIABLES", &read);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&readRoot, "1.0").ReadDataFile(path.c_str(), true));
    EXPECT_EQ(read.GetCount(), 31);
    const CVARDOGlobalVariable* back = read.GetVariableWithId("65001");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), "Jahr & Tag");
    EXPECT_TRUE(back->GetState());
    EXPECT_EQ(back->GetValue(), -0.25);
    ASSERT_NE(read.GetVariableWithId("65100"), nullptr);
    EXPECT_EQ(read.GetVariableWithId("65100")->GetIndex(), "31");
    EXPECT_EQ(read.GetVariableWithId("65101"), nullptr);
}

// An element over a variable of the fixed set replaces it whole: what the element leaves out is
// a new variable's, not the fixed one's, and the map keeps its order.
TEST(GlobalVariables, AnElementOverAFixedVariableLeavesNothingOfIt) {
    CVARDOGlobalVariableCollection read;
    std::vector<CString> order;
    for (int position = 0; position < read.GetCount(); ++position)
        order.push_back(read.GetVariableAt(position)->GetId());
    modeltest::Tree root;
    root.Add("GLOBAL_VARIABLES", &read);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0")
                    .ReadDataString("<DEVICE><GLOBAL_VARIABLES><GLOBAL_VARIABLE ID=\"65002\"><STATE>1</STATE>"
                                    "</GLOBAL_VARIABLE><GLOBAL_VARIABLE ID=\"65003\"/></GLOBAL_VARIABLES></DEVICE>",
                                    true));
    ASSERT_EQ(read.GetCount(), static_cast<int>(order.size()));
    for (int position = 0; position < read.GetCount(); ++position)
        EXPECT_EQ(read.GetVariableAt(position)->GetId(), order[static_cast<std::size_t>(position)]);
    const CVARDOGlobalVariable* month = read.GetVariableWithId("65002");
    ASSERT_NE(month, nullptr);
    EXPECT_TRUE(month->GetState());
    const CVARDOGlobalVariable* day = read.GetVariableWithId("65003");
    ASSERT_NE(day, nullptr);
    EXPECT_FALSE(day->GetState());
    for (const CVARDOGlobalVariable* replaced : {month, day}) {
        EXPECT_EQ(replaced->GetName(), "");
        EXPECT_EQ(replaced->GetIndex(), "");
        EXPECT_EQ(replaced->GetValue(), 0.0);
    }
    EXPECT_EQ(read.GetVariableWithId("65001")->GetIndex(), "1");
}

} // namespace
