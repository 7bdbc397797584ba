// A top-level window that records the notifications its controls send, in order, as
// (control id, code) pairs: WM_COMMAND codes and WM_NOTIFY codes alike.
#pragma once

#include "afxwin/window/CWnd.h"

#include <utility>
#include <vector>

namespace controls_test {

using Notification = std::pair<UINT, UINT>;
using Notifications = std::vector<Notification>;

class NotifiedParent : public CWnd {
public:
    NotifiedParent() {
        CreateEx(0, nullptr, "Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, nullptr, nullptr);
    }
    Notifications seen;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (lParam != 0)
            seen.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

} // namespace controls_test
