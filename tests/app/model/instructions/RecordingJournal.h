// The calls that recording server objects saw, in order, each as its name and the types of
// its VARIANT arguments: "put_Operator(I4,UI1)".
#pragma once

#include "com/Variant.h"

#include <initializer_list>
#include <string>
#include <vector>

class RecordingJournal {
public:
    // The VARIANT type's name ("I4", "R8", "BSTR" ...).
    static std::string TypeName(const VARIANT& value);

    void Add(const char* call, std::initializer_list<std::string> argumentTypes = {});
    // Every call on a line of its own.
    std::string Text() const;
    void Clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};
