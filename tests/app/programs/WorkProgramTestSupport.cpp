/*
 * Builds entries and whole documents for the tests and turns results into plain strings that one
 * comparison can check. Text goes in through Read, which NewCalculator also uses, and comes back
 * through the two Written overloads. The helpers that return a value check with EXPECT rather than
 * ASSERT, which needs a void function, so after a failure they still return what they have.
 */
#include "WorkProgramTestSupport.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace programstest {

namespace {

// The type vocabulary lives for the whole test program; the server is loaded before any test,
// as the program does at its start.
class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        NYXVardoGlobalData::CreateInstance();
        CComPtr<IWorkingTableEntry> entry;
        // A failed ASSERT here is a fatal failure in the global set-up, so googletest runs no test
        // without the server.
        ASSERT_EQ(entry.CoCreateInstance(CLSID_WorkingTableEntry, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    }
    void TearDown() override { NYXVardoGlobalData::ReleaseInstance(); }
};

// Registers during static initialisation, before main runs the tests; googletest takes ownership
// and deletes the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

CVARDOWorkTableEntry* NewEntry(int type, const char* tableId, int x, int y) {
    auto* entry = new CVARDOWorkTableEntry(type);
    entry->SetId(tableId);
    entry->SetXPosition(x);
    entry->SetYPosition(y);
    return entry;
}

CVARDOWorkTableEntry* NewCalculator(const char* tableId, std::initializer_list<const char*> references, int x, int y) {
    CVARDOWorkTableEntry* entry = NewEntry(50, tableId, x, y);
    std::string lines;
    int index = 1;
    for (const char* reference : references) {
        // The first reference becomes ID c1 with INDEX 1, the second c2 with INDEX 2. Texts go in
        // unescaped, so they must be valid XML content.
        lines += "<VALUECONFIG ID=\"c" + std::to_string(index) + "\"><INDEX>" + std::to_string(index) +
                 "</INDEX><FUNCTION>DEF_EMPTY</FUNCTION><OPERATOR>DEF_PLUS</OPERATOR><TYPE>DEF_REFERENCE</TYPE>"
                 "<VALUE>" +
                 reference + "</VALUE></VALUECONFIG>";
        ++index;
    }
    // The entry reads its INSTRUCTION element as it does in a program file.
    EXPECT_TRUE(Read(*entry, "<ENTRY><INSTRUCTION TYPE=\"DEF_CALCULATOR\">" + lines + "</INSTRUCTION></ENTRY>"));
    return entry;
}

std::string ReferenceTexts(CVARDOWorkTableEntry& entry) {
    CMapStringToString references;
    EXPECT_TRUE(entry.GetAllInstructionReferences(references));
    // The order is that of text, not of numbers: 10502 comes before 15.
    return JoinedKeys<CString>(references);
}

std::string Written(CVARDOWorkTableCollection& collection) {
    std::string document;
    EXPECT_TRUE(zuk::CXmlTreeBuilder(&collection, "1.0").WriteDataString(document, "PROGRAMS", true, false));
    return document;
}

std::string Written(const zuk::CXmlHandler& handler, const char* tag) {
    std::ostringstream stream;
    EXPECT_TRUE(handler.streamElement(stream, tag, 0));
    return stream.str();
}

bool Read(zuk::CXmlHandler& root, const std::string& document) {
    return zuk::CXmlTreeBuilder(&root, "1.0").ReadDataString(document, true);
}

std::string Masked(const std::string& document) {
    // The pattern stops at the next tag, so each element is masked by itself.
    std::string text = std::regex_replace(document, std::regex("<UNICUEID>[^<]*</UNICUEID>"), "<UNICUEID>*</UNICUEID>");
    text = std::regex_replace(text, std::regex("<PROGRAMID>[^<]*</PROGRAMID>"), "<PROGRAMID>*</PROGRAMID>");
    // Matches only with blanks around the equals sign; an attribute written as ID="5" stays
    // unmasked.
    return std::regex_replace(text, std::regex("<REFERENCE ID = \"[^\"]*\">"), "<REFERENCE ID = \"*\">");
}

std::string Fixture(const char* name) {
    return std::string(ZUK_SOURCE_DIR "/tests/app/programs/fixtures/") + name;
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that can't be opened gives an empty string, with no failure reported.
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

bool XmllintAccepts(const std::string& path) {
    const int status = std::system(("xmllint --noout '" + path + "' 2>/dev/null").c_str());
    // A missing xmllint also gives false, as the shell then exits with 127.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace programstest
