/*
 * Notes each call with its arguments as typed text, then hands the same arguments to the wrapped
 * entry in m_real and returns its HRESULT. The note comes first, so a call is on record even when
 * the wrapped entry fails it.
 */
#include "RecordingTableEntry.h"

#include "com/Bstr.h"

#include <sstream>

std::string RecordingTableEntry::Shown(const VARIANT& value) {
    std::ostringstream text;
    text << RecordingJournal::TypeName(value);
    switch (value.vt) {
    case VT_UI1:
        // Without the cast the byte would print as a character, 65 as "A".
        text << ' ' << static_cast<int>(value.bVal);
        break;
    case VT_I4:
        text << ' ' << value.lVal;
        break;
    case VT_R4:
        text << ' ' << value.fltVal;
        break;
    case VT_BOOL:
        text << ' ' << value.boolVal;
        break;
    case VT_DATE:
        // str() replaces the whole buffer, type name included, so the date's value stays out of
        // the note.
        text.str("DATE");
        break;
    default:
        break;
    }
    return text.str();
}

HRESULT RecordingTableEntry::put_Name(BSTR newVal) {
    NoteTyped("put_Name", {"BSTR " + com::Cp1252FromBstr(newVal)});
    return m_real->put_Name(newVal);
}

HRESULT RecordingTableEntry::SetGraphicsPos(VARIANT X, VARIANT Y, VARIANT Z, VARIANT LCD) {
    NoteTyped("SetGraphicsPos", {Shown(X), Shown(Y), Shown(Z), Shown(LCD)});
    return m_real->SetGraphicsPos(X, Y, Z, LCD);
}

HRESULT RecordingTableEntry::SetUnit(VARIANT UnitCode, VARIANT* bResult) {
    NoteTyped("SetUnit", {Shown(UnitCode)});
    return m_real->SetUnit(UnitCode, bResult);
}
