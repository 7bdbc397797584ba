// A program file of an older release holding one instruction of each kind, with the display
// texts such files hold: after reading and normalising, it is written as the golden file, which
// an independent parser accepts and which reads back to the same text.
#include "InstructionTestSupport.h"
#include "ModelTestSupport.h"
#include "AppTestSupport.h"

#include "app/core/NYXVardoGlobalData.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const std::string kFixtures = ZUK_SOURCE_DIR "/tests/app/model/instructions/fixtures/";

// The instructions of a program, created from their TYPE names as their entries create them.
class Program : public zuk::CXmlHandler {
public:
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        const int code = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(getAttribute("TYPE", event).c_str());
        CVARDOInstruction* instruction = CVARDOInstruction::CreateInstruction(code);
        if (getString(event) != "INSTRUCTION" || instruction == nullptr) {
            delete instruction;
            return zuk::gSwallowTagSet;
        }
        m_instructions.emplace_back(instruction);
        return instruction->startElement(event);
    }
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        tabs(stream, depth) << '<' << tag << '>' << std::endl;
        for (const auto& instruction : m_instructions) {
            if (!instruction->streamElement(stream, "INSTRUCTION", depth + 1))
                return false;
        }
        tabs(stream, depth) << "</" << tag << '>' << std::endl;
        return true;
    }
    void NormalizeValues() {
        for (const auto& instruction : m_instructions)
            instruction->NormalizeValues();
    }
    std::size_t Count() const { return m_instructions.size(); }

private:
    std::vector<std::unique_ptr<CVARDOInstruction>> m_instructions;
};

std::string Written(Program& program) {
    std::string document;
    EXPECT_TRUE(zuk::CXmlTreeBuilder(&program, "1.0").WriteDataString(document, "PROGRAM", true, true));
    return document;
}

TEST(ProgramFileTest, OlderFileIsWrittenAsTheGoldenFileAndReadsBackEqual) {
    Program program;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&program, "1.0").ReadDataFile((kFixtures + "older_program.xml").c_str(), true));
    ASSERT_EQ(program.Count(), 9u);
    program.NormalizeValues();
    const std::string written = Written(program);
    EXPECT_EQ(written, modeltest::ReadFileBytes(kFixtures + "normalized_program.xml"));

    apptest::TempFolder folder("vardo_program_file");
    const std::string path = folder.Path("program.xml");
    modeltest::WriteFileBytes(path, written);
    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.attributes.at("/INSTRUCTION[3]").at("TYPE"), "DEF_READ_MBUS");
    EXPECT_EQ(parsed.children.at("/INSTRUCTION[6]")[2],
              std::make_pair(std::string("NAME"), std::string("Kessel & Pumpe")));
    EXPECT_EQ(parsed.children.at("/INSTRUCTION[8]")[0],
              std::make_pair(std::string("TERM"), std::string("if( ref(3) < 2.5 ; valid(65100) ; -1 ) ")));

    Program reread;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&reread, "1.0").ReadDataFile(path.c_str(), true));
    EXPECT_EQ(Written(reread), written);
}

} // namespace
