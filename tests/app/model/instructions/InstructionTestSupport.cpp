#include "InstructionTestSupport.h"

#include "app/core/NYXVardoGlobalData.h"
#include "com/CComVariant.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <sstream>

namespace instructiontest {

void Environment::SetUp() {
    NYXVardoGlobalData::CreateInstance();
    // The server is loaded before any test, as the program does at its start; its language
    // must leave the program's texts alone.
    Create<IWorkingTableEntry>(CLSID_WorkingTableEntry);
}

void Environment::TearDown() {
    NYXVardoGlobalData::ReleaseInstance();
}

namespace {
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);
}

namespace {

// Hands INSTRUCTION to the instruction's own startElement, as its work-table entry does.
class Entry : public zuk::CXmlHandler {
public:
    explicit Entry(CVARDOInstruction& instruction) : m_instruction(instruction) {}
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        return getString(event) == "INSTRUCTION" ? m_instruction.startElement(event) : zuk::gSwallowTagSet;
    }
    bool streamElement(std::ostream&, std::string, int) const override { return false; }

private:
    CVARDOInstruction& m_instruction;
};

} // namespace

void Read(CVARDOInstruction& instruction, const std::string& children) {
    ReadElement(instruction, "<INSTRUCTION>" + children + "</INSTRUCTION>");
}

void ReadElement(CVARDOInstruction& instruction, const std::string& element) {
    Entry root(instruction);
    const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>" + element + "</R>";
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").ReadDataString(document, true)) << document;
}

std::string Written(const CVARDOInstruction& instruction, int depth) {
    std::ostringstream stream;
    EXPECT_TRUE(instruction.streamElement(stream, "INSTRUCTION", depth));
    return stream.str();
}

std::string WrittenLine(const zuk::CXmlHandler& line) {
    std::ostringstream stream;
    EXPECT_TRUE(line.streamElement(stream, "VALUECONFIG", 0));
    return stream.str();
}

CComPtr<IWorkingTableEntry> EntryOf(WorkingTableType type, int firmware) {
    CComPtr<IWorkingTableEntry> entry = Create<IWorkingTableEntry>(CLSID_WorkingTableEntry);
    if (!entry)
        return entry;
    CComVariant valid;
    EXPECT_EQ(entry->SetType(type, &valid), S_OK);
    EXPECT_EQ(entry->put_FirmwareVersion(CComVariant(static_cast<INT>(firmware))), S_OK);
    return entry;
}

} // namespace instructiontest
