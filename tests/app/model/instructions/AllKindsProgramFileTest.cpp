// A program file of an older release holding one entry of every registered type code: after
// reading and normalising it is written as the golden file, which xmllint and an independent
// parser accept, which reads back to the same text, and whose every instruction fills a server
// entry of its type. What the golden cannot fix is masked: the CL-Bus password, enciphered
// anew by each write, and the ids that the VE24 records take when they are created.
#include "KindTestSupport.h"
#include "ProgramFileSupport.h"
#include "ModelTestSupport.h"

#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

const std::string kAllKindsFixtures = ZUK_SOURCE_DIR "/tests/app/model/instructions/fixtures/";

using programtest::Program;
using programtest::Written;

std::string Masked(const std::string& written) {
    static const std::regex password("<CLPW>[^<]+</CLPW>");
    static const std::regex recordId("(<DEF_VE24(COUNTER|STATE) INDEX = \"[0-9]+\" ID = \")[^\"]*\"");
    return std::regex_replace(std::regex_replace(written, password, "<CLPW>*</CLPW>"), recordId, "$1*\"");
}

template <class Kind> Kind& Find(Program& program, int code) {
    for (std::size_t i = 0; i < program.Count(); ++i) {
        if (program.At(i).GetTypeCode() == code)
            return dynamic_cast<Kind&>(program.At(i));
    }
    throw std::runtime_error("no instruction of the code");
}

TEST(AllKindsProgramFileTest, OlderFileIsWrittenAsTheGoldenFileAndEveryKindFillsItsServerEntry) {
    apptest::LogCapture log;
    Program program;
    ASSERT_TRUE(
        zuk::CXmlTreeBuilder(&program, "1.0").ReadDataFile((kAllKindsFixtures + "older_all_kinds_program.xml").c_str(), true));
    ASSERT_EQ(program.Count(), 31u);
    std::set<int> codes;
    for (std::size_t i = 0; i < program.Count(); ++i)
        codes.insert(program.At(i).GetTypeCode());
    EXPECT_EQ(codes, (std::set<int>{1,  2,  3,  4,  5,  10, 11,  12,  13,  14,  20,  21,  28,  50,  51, 52,
                                    53, 54, 56, 57, 58, 59, 100, 101, 121, 122, 123, 196, 197, 198, 199}));
    program.NormalizeValues();
    const std::string written = Written(program);
    EXPECT_EQ(Masked(written), modeltest::ReadFileBytes(kAllKindsFixtures + "normalized_all_kinds_program.xml"));
    EXPECT_EQ(written.find("altPW77"), std::string::npos);
    EXPECT_EQ(Find<CVARDOCLBusInstruction>(program, 14).GetClPw(), "altPW77");

    apptest::TempFolder folder("vardo_all_kinds_program");
    const std::string path = folder.Path("program.xml");
    modeltest::WriteFileBytes(path, written);
    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.attributes.at("/ENTRY[30]/INSTRUCTION[0]/DEF_VE24COUNTER[5]").at("INDEX"), "5");
    EXPECT_EQ(parsed.children.at("/ENTRY[30]/INSTRUCTION[0]/DEF_VE24COUNTER[5]")[0],
              std::make_pair(std::string("NAME"), std::string("Wasser")));

    Program reread;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&reread, "1.0").ReadDataFile(path.c_str(), true));
    EXPECT_EQ(Masked(Written(reread)), Masked(written));
    EXPECT_EQ(Find<CVARDOCLBusInstruction>(reread, 14).GetClPw(), "altPW77");
    const CVARDOIO24CounterInstruction& counters = Find<CVARDOIO24CounterInstruction>(reread, 199);
    EXPECT_EQ(counters.GetCounterAt(5)->GetName(), "Wasser");
    EXPECT_FALSE(counters.GetCounterAt(5)->IsFlash());
    EXPECT_EQ(counters.GetCounterAt(5)->GetUnit(), "m3");

    kindtest::ServerUnits lookup;
    for (std::size_t i = 0; i < reread.Count(); ++i) {
        CVARDOInstruction& instruction = reread.At(i);
        const int firmware = 2508;
        CComPtr<IWorkingTableEntry> entry =
            instructiontest::EntryOf(static_cast<WorkingTableType>(instruction.GetTypeCode()), firmware);
        IWorkingTableEntry* raw = entry;
        EXPECT_TRUE(instruction.WriteToWorkTable(raw, firmware)) << instruction.GetTypeCode();
    }
    EXPECT_EQ(log.Lines().find("altPW77"), std::string::npos);
}

} // namespace
