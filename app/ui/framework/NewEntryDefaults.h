// The values a new entry of a program sheet starts with, for the program view's new entries and
// the assistant's programming page alike: its cell and tab, LCD position 1, the four flags off,
// a cycle of 15 minutes and 0 seconds, and a start at 00:00:00 today, with the address, name,
// unit and table ID its creator chose. Everything else stays as the entry's constructor leaves it.
#pragma once

#include "afx/CString.h"

class CVARDOWorkTableEntry;

namespace vardo {

struct NewEntryValues {
    int column;
    int row;
    int tab;
    CString address;
    CString name;
    CString unit;
    CString tableId;
};

void SetNewEntryDefaults(CVARDOWorkTableEntry& entry, const NewEntryValues& values);

} // namespace vardo
