// What the instruction tests share: reading an INSTRUCTION element into an instruction, its
// written text, and server objects created by class identifier.
#pragma once

#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOInstructionEntry.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <gtest/gtest.h>

#include <string>

namespace instructiontest {

// The type vocabulary lives for the whole test program.
class Environment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// The work-table entry that owns an instruction, as its reference operations see it.
class OwningEntry : public CVARDOInstructionEntry {
public:
    CString GetAddress() const override { return m_address; }
    void SetAddress(CString address) override { m_address = address; }

private:
    CString m_address;
};

// Reads <R><INSTRUCTION ...>children</INSTRUCTION></R> into the instruction.
void Read(CVARDOInstruction& instruction, const std::string& children);
// Reads <R>element</R>, the element an INSTRUCTION as written.
void ReadElement(CVARDOInstruction& instruction, const std::string& element);
std::string Written(const CVARDOInstruction& instruction, int depth = 0);
// A value line as its VALUECONFIG element.
std::string WrittenLine(const zuk::CXmlHandler& line);

template <class Interface> CComPtr<Interface> Create(REFCLSID clsid) {
    CComPtr<Interface> object;
    EXPECT_EQ(object.CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    return object;
}

// A server work-table entry of `type` for a device with `firmware`, as the program view
// prepares it before an instruction fills it.
CComPtr<IWorkingTableEntry> EntryOf(WorkingTableType type, int firmware = 2024);

} // namespace instructiontest
