// A language library for the tests: two of the server's texts in a language of its own.
#include "win/Resource.h"

namespace {

constexpr win::StringResource kStrings[] = {
    {101, "VARDOinterface zz"},
    {121, "zz: no connection"},
};

} // namespace

WIN_STRING_TABLE(kStrings);
