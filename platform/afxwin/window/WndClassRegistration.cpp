/*
 * Builds a class name from the instance and the four values, and registers the class only if that
 * name is not yet known.
 */
#include "afxwin/window/WndClassRegistration.h"

#include "afx/AfxResource.h"

#include <cstdio>
#include <map>
#include <string>

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // The names live as long as the process, as the classes they name.
    static auto& names = *new std::map<std::string, std::string>;
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    if (auto found = names.find(name); found != names.end())
        return found->second.c_str();
    WNDCLASS wndClass{nClassStyle, &DefWindowProc, 0,       0,   AfxGetInstanceHandle(), hIcon,
                      hCursor,     hbrBackground,  nullptr, name};
    // A failure is not remembered, so a later call with the same values tries again.
    if (RegisterClass(&wndClass) == 0)
        return "";
    // Map nodes do not move, so the returned pointer stays valid as more names are added.
    return names.emplace(name, name).first->second.c_str();
}
