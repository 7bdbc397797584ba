// A program file of an older release holding one entry of each switching, timing and bus kind,
// with the display texts such files hold: after reading and normalising it is written as the
// golden file, which xmllint and python3 accept and which reads back to the same text. The
// Modbus TCP instruction's element carries no TYPE; its entry, created from the ENTRY's TYPE,
// hands it the element, as the work table does.
#include "KindTestSupport.h"
#include "../ModelTestSupport.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const std::string kFixtures = ZUK_SOURCE_DIR "/tests/app/model/instructions/fixtures/";

// One work-table entry as the instruction sees it: created with the instruction of its TYPE,
// which receives the INSTRUCTION element.
class Entry : public zuk::CXmlHandler {
public:
    explicit Entry(int code) : m_code(code), m_instruction(CVARDOInstruction::CreateInstruction(code)) {}
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        return getString(event) == "INSTRUCTION" && m_instruction ? m_instruction->startElement(event)
                                                                  : zuk::gSwallowTagSet;
    }
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        const CString name = NYXVardoGlobalData::GetInstance()->GetTypeNameFromId(m_code);
        tabs(stream, depth) << '<' << tag << " TYPE = \"" << name.GetString() << "\">" << std::endl;
        if (!m_instruction->streamElement(stream, "INSTRUCTION", depth + 1))
            return false;
        tabs(stream, depth) << "</" << tag << '>' << std::endl;
        return true;
    }
    CVARDOInstruction& Instruction() { return *m_instruction; }

private:
    int m_code;
    std::unique_ptr<CVARDOInstruction> m_instruction;
};

class Program : public zuk::CXmlHandler {
public:
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        if (getString(event) != "ENTRY")
            return zuk::gSwallowTagSet;
        const int code = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(getAttribute("TYPE", event).c_str());
        m_entries.push_back(std::make_unique<Entry>(code));
        return m_entries.back().get();
    }
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        tabs(stream, depth) << '<' << tag << '>' << std::endl;
        for (const auto& entry : m_entries) {
            if (!entry->streamElement(stream, "ENTRY", depth + 1))
                return false;
        }
        tabs(stream, depth) << "</" << tag << '>' << std::endl;
        return true;
    }
    void NormalizeValues() {
        for (const auto& entry : m_entries)
            entry->Instruction().NormalizeValues();
    }
    std::size_t Count() const { return m_entries.size(); }
    CVARDOInstruction& At(std::size_t index) { return m_entries.at(index)->Instruction(); }

private:
    std::vector<std::unique_ptr<Entry>> m_entries;
};

std::string Written(Program& program) {
    std::string document;
    EXPECT_TRUE(zuk::CXmlTreeBuilder(&program, "1.0").WriteDataString(document, "PROGRAM", true, true));
    return document;
}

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
