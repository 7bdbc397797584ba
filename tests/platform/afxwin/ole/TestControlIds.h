// What the container tests and the test control server share: the control's class, its event
// interface and its dispatch identifiers (numbered as the grid control numbers its own).
#pragma once

#include "com/Guid.h"

inline constexpr CLSID CLSID_TestListControl = com::MakeGuid("6A2F0C11-3B7D-4E59-A1C4-8E0D2F6B9A01");
inline constexpr IID DIID_TestListControlEvents = com::MakeGuid("6A2F0C12-3B7D-4E59-A1C4-8E0D2F6B9A01");

namespace test_control {

// Properties.
constexpr DISPID kEditRow = 2;   // BOOL, persisted
constexpr DISPID kGridStyle = 1; // LONG, persisted
constexpr DISPID kRowCount = 19; // LONG, read-only
constexpr DISPID kTitle = 47;    // BSTR, persisted
constexpr DISPID kLocale = 48;   // LONG, read-only: the container's ambient locale
// Methods.
constexpr DISPID kAddRow = 24;    // (VARIANT text, optional VARIANT flash) → LONG position
constexpr DISPID kGetRow = 29;    // (LONG position) → IDispatch, null outside the rows
constexpr DISPID kDeleteRow = 27; // (LONG position): fires EntryDelete, then EntryDeleteEnd
constexpr DISPID kFail = 50;      // reports an exception
// Events.
constexpr DISPID kEntryDelete = 3;    // (LONG row, BOOL* veto)
constexpr DISPID kEntryDeleteEnd = 4; // (LONG row)
constexpr DISPID kRowText = 5;        // (LONG row, BSTR text, VARIANT value)

} // namespace test_control
