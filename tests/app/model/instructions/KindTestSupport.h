// What the tests of the switching, timing and bus kinds share: an instruction of a code from
// the registry, the object a server entry holds after a send, its properties read as numbers
// and texts, and the document's unit table filled from the server's own list.
#pragma once

#include "InstructionTestSupport.h"
#include "AppTestSupport.h"
#include "UnitTableLookup.h"

#include "com/CComVariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kindtest {

template <class Kind> std::unique_ptr<Kind> Created(int code) {
    std::unique_ptr<Kind> instruction(dynamic_cast<Kind*>(CVARDOInstruction::CreateInstruction(code)));
    EXPECT_NE(instruction, nullptr) << code;
    return instruction;
}

// The instruction object that the entry holds now, asked for `Interface`.
template <class Interface> CComQIPtr<Interface> Stored(IWorkingTableEntry& entry) {
    CComPtr<IUnknown> object;
    EXPECT_EQ(entry.get_Instruction(&object), S_OK);
    return CComQIPtr<Interface>(object);
}

// Sends the instruction into a new server entry of `type`; the entry, or null when the send
// failed.
template <class Kind> CComPtr<IWorkingTableEntry> Sent(Kind& instruction, WorkingTableType type, int firmware = 2024) {
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(type, firmware);
    IWorkingTableEntry* raw = entry;
    if (!instruction.WriteToWorkTable(raw, firmware))
        entry.Release();
    return entry;
}

// A property's value converted to `type`; the conversion must succeed.
CComVariant As(const CComVariant& value, VARTYPE type);
long Long(const CComVariant& value);
double Double(const CComVariant& value);
std::string Text(const CComVariant& value);

// The document's unit table as it starts: the list of a VardoConnection created by class
// identifier, and the document's server root object (a Vardo created the same way), set as the
// program's lookup while the object lives. It knows no programs, devices or variables.
class ServerUnits : public modeltest::UnitTableLookup {
public:
    ServerUnits();
    IVardo* GetVardo() const override { return m_vardo; }
    // The server's own text of a code (IVardoConnection::GetUnit).
    CString TextOf(BYTE code);

private:
    CComPtr<IVardoConnection> m_connection;
    CComPtr<IVardo> m_vardo;
};

// The process runs in a German locale, with a decimal comma, while the object lives. The
// locale is built from the system's sources into a folder of the test's own.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    // The locale is in force.
    bool Active() const { return m_active; }

private:
    apptest::TempFolder m_folder{"vardo_locale"};
    bool m_active = false;
};

} // namespace kindtest
