// The casts of the wrappers' message parameters: an item number as WPARAM, a record's address as
// LPARAM.
#pragma once

#include "afxwin/window/CWnd.h"

namespace afxwin {

inline WPARAM IntParam(int value) {
    return static_cast<WPARAM>(value);
}

inline LPARAM PointerParam(const void* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

} // namespace afxwin
