// Writes a script's resources as the C++ source of a module's tables (win/Resource.h and
// afxwin/resource/ResourceTypes.h): constant data, registered when the module loads.
#pragma once

#include "ResourceScript.h"

#include <ostream>
#include <string>

namespace rc {

class TableWriter {
public:
    static void Write(const Script& script, const std::string& source, std::ostream& out);
    // The text as a C++ literal: every byte outside printable ASCII, quotes and backslashes as \x.
    static std::string Literal(const std::string& text);
};

} // namespace rc
