#include "afxwin/window/RegisterWndClass.h"

#include "afx/AfxResource.h"

#include <cstdio>
#include <set>
#include <string>

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static auto& names = *new std::set<std::string>; // lives as long as the process, as the classes do
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    const auto known = names.find(name);
    if (known != names.end())
        return known->c_str();
    WNDCLASS wndClass{};
    wndClass.style = nClassStyle;
    wndClass.lpfnWndProc = &DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.hIcon = hIcon;
    wndClass.hCursor = hCursor;
    wndClass.hbrBackground = hbrBackground;
    wndClass.lpszClassName = name;
    WNDCLASS existing{};
    if (!GetClassInfo(wndClass.hInstance, name, &existing) && RegisterClass(&wndClass) == 0)
        return nullptr;
    return names.insert(name).first->c_str();
}
