// What a window's class holds (GetClassLongPtr). Atoms of classes other than the dialog class
// are handed out per name, as registering a class does.
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowRecord.h"
#include "afxwin/window/WindowTable.h"

#include <map>
#include <string>

namespace {

ULONG_PTR AtomOf(const CString& name) {
    if (name == "#32770")
        return 32770;
    static std::map<std::string, ULONG_PTR> atoms;
    CString key(name);
    key.MakeLower(); // class names compare without case
    const auto [entry, added] = atoms.emplace(key.GetString(), 0xC000 + atoms.size());
    return entry->second;
}

} // namespace

ULONG_PTR GetClassLongPtr(HWND hWnd, int index) {
    const afxwin::WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    if (record == nullptr || record->windowClass == nullptr)
        return 0;
    const afxwin::WindowClass& windowClass = *record->windowClass;
    switch (index) {
    case GCW_ATOM:
        return AtomOf(windowClass.name);
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(windowClass.background);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(windowClass.cursor);
    case GCL_STYLE:
        return windowClass.style;
    default:
        return 0;
    }
}
