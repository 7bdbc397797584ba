// A device program file as the work table holds it: ENTRY elements whose TYPE names the kind,
// each with the INSTRUCTION element of its instruction, created from that TYPE as the entry
// creates it (the Modbus TCP instruction's element carries no TYPE of its own).
#pragma once

#include "app/model/instructions/CVARDOInstruction.h"
#include "zukcommon/CXmlHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace programtest {

class Entry : public zuk::CXmlHandler {
public:
    explicit Entry(int code);
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;
    CVARDOInstruction& Instruction() { return *m_instruction; }

private:
    int m_code;
    std::unique_ptr<CVARDOInstruction> m_instruction;
};

class Program : public zuk::CXmlHandler {
public:
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;
    // What the program view does once after reading a program file.
    void NormalizeValues();
    std::size_t Count() const { return m_entries.size(); }
    CVARDOInstruction& At(std::size_t index) { return m_entries.at(index)->Instruction(); }

private:
    std::vector<std::unique_ptr<Entry>> m_entries;
};

// The program's file text under the root PROGRAM.
std::string Written(Program& program);

} // namespace programtest
