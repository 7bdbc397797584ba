// A top-level window that records the notifications its controls send, in order, as
// (control id, code) pairs: WM_COMMAND codes and WM_NOTIFY codes alike.
#pragma once

#include "afxwin/window/CWnd.h"

#include <algorithm>
#include <functional>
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
    // WM_NOTIFY: recorded unless `quiet` holds the code; `answer` gives the parent's result.
    std::vector<UINT> quiet;
    std::function<LRESULT(NMHDR*)> answer;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (lParam != 0)
            seen.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (std::find(quiet.begin(), quiet.end(), header->code) == quiet.end())
            seen.emplace_back(static_cast<UINT>(header->idFrom), header->code);
        *pResult = answer ? answer(header) : 0;
        return TRUE;
    }
};

} // namespace controls_test
