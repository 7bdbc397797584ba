// A program file of an older release holding one entry of each switching, timing and bus kind,
// with the display texts such files hold: after reading and normalising it is written as the
// golden file, which xmllint and python3 accept and which reads back to the same text.
#include "KindTestSupport.h"
#include "ProgramFileSupport.h"
#include "ModelTestSupport.h"

#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const std::string kFixtures = ZUK_SOURCE_DIR "/tests/app/model/instructions/fixtures/";

using programtest::Program;
using programtest::Written;

TEST(KindsProgramFileTest, OlderFileIsWrittenAsTheGoldenFileAndReadsBackEqual) {
    Program program;
    ASSERT_TRUE(
        zuk::CXmlTreeBuilder(&program, "1.0").ReadDataFile((kFixtures + "older_kinds_program.xml").c_str(), true));
    ASSERT_EQ(program.Count(), 13u);
    program.NormalizeValues();
    const std::string written = Written(program);
    EXPECT_EQ(written, modeltest::ReadFileBytes(kFixtures + "normalized_kinds_program.xml"));

    apptest::TempFolder folder("vardo_kinds_program");
    const std::string path = folder.Path("program.xml");
    modeltest::WriteFileBytes(path, written);
    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
    ASSERT_TRUE(parsed.ok);
    // Paths count siblings from 0.
    EXPECT_EQ(parsed.attributes.count("/ENTRY[3]/INSTRUCTION[0]"), 0u);
    EXPECT_EQ(parsed.attributes.at("/ENTRY[3]").at("TYPE"), "DEF_MODBUSTCP");
    EXPECT_EQ(parsed.attributes.at("/ENTRY[2]/INSTRUCTION[0]").at("TYPE"), "DEF_READ_MODBUS");
    EXPECT_EQ(parsed.children.at("/ENTRY[2]/INSTRUCTION[0]/VALUECONFIG[1]")[1],
              std::make_pair(std::string("NAME"), std::string("Druck <bar>")));
    EXPECT_EQ(parsed.children.at("/ENTRY[7]/INSTRUCTION[0]")[2],
              std::make_pair(std::string("RESOLUTION"), std::string("DEF_MILLISECONDS")));

    Program reread;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&reread, "1.0").ReadDataFile(path.c_str(), true));
    EXPECT_EQ(Written(reread), written);

    // The lower-case parity of the file goes to the device as its letter.
    CComPtr<IWorkingTableEntry> entry =
        kindtest::Sent(dynamic_cast<CVARDOModBusInstruction&>(reread.At(2)), RUD_READMODBUS);
    ASSERT_TRUE(entry);
    CComVariant parity;
    ASSERT_EQ(kindtest::Stored<IModBusInstruction>(*entry)->get_Parity(&parity), S_OK);
    EXPECT_EQ(kindtest::Long(parity), 'O');
}

} // namespace
