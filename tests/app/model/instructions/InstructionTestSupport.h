// What the instruction tests share: reading an INSTRUCTION element into an instruction, its
// written text, and server objects created by class identifier.
#pragma once

#include "app/model/instructions/CVARDOInstruction.h"
#include "com/CComPtr.h"
#include "devicecom/api/VARDOinterface_i.h"

#include <gtest/gtest.h>

#include <string>

namespace instructiontest {

// The type vocabulary lives for the whole test program.
class Environment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// Reads <R><INSTRUCTION ...>children</INSTRUCTION></R> into the instruction.
void Read(CVARDOInstruction& instruction, const std::string& children);
std::string Written(const CVARDOInstruction& instruction, int depth = 0);

template <class Interface> CComPtr<Interface> Create(REFCLSID clsid) {
    CComPtr<Interface> object;
    EXPECT_EQ(object.CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    return object;
}

// A server work-table entry holding a new object of `clsid` as its instruction.
CComPtr<IWorkingTableEntry> EntryWith(REFCLSID clsid);

} // namespace instructiontest
