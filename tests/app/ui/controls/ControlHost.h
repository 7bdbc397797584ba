// The gallery's hosts: controls sit on a window or a dialog template at fixed geometry, and the
// host records every WM_COMMAND and WM_NOTIFY it gets, in order. Beside them the pins the control tests share: the
// wall clock at a fixed date and time, and the beeps counted.
#pragma once

#include "afx/CTime.h"
#include "afxwin/window/CWnd.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace controltest {

struct Received {
    UINT message; // WM_COMMAND or WM_NOTIFY
    UINT id;
    UINT code;
    std::vector<unsigned char> record; // the notification record as sent (WM_NOTIFY)
};

// Records what reaches a host: every WM_COMMAND (from controls, menus, accelerators and dialog
// keys alike, so that a stray IDOK shows) and every WM_NOTIFY, in order.
void RecordCommand(std::vector<Received>& received, WPARAM wParam);
void RecordNotify(std::vector<Received>& received, LPARAM lParam, const std::function<size_t(UINT code)>& recordSize);

// A host window of any kind (a plain window, a dialog from a template) that records what it gets.
template <class Base> class Recording : public Base {
public:
    using Base::Base;
    std::vector<Received> received;
    // Codes of WM_NOTIFY, in order, from the control `id`.
    std::vector<UINT> NotifyCodes(UINT id) const {
        std::vector<UINT> codes;
        for (const Received& r : received)
            if (r.message == WM_NOTIFY && r.id == id)
                codes.push_back(r.code);
        return codes;
    }
    int CommandCount(UINT id, UINT code) const {
        int count = 0;
        for (const Received& r : received)
            count += r.message == WM_COMMAND && r.id == id && r.code == code;
        return count;
    }
    // The last WM_NOTIFY record of `code` from `id`, as T; null when none came.
    template <typename T> const T* LastNotify(UINT id, UINT code) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->message == WM_NOTIFY && it->id == id && it->code == code && it->record.size() >= sizeof(T))
                return reinterpret_cast<const T*>(it->record.data());
        return nullptr;
    }
    // How many bytes the recorder copies of a notification of `code` (NMHDR alone when unknown).
    std::function<size_t(UINT code)> recordSize;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        RecordCommand(received, wParam);
        return Base::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        RecordNotify(received, lParam, recordSize);
        // The controls' own reflected handling already ran; the host adds nothing.
        return Base::OnNotify(wParam, lParam, pResult);
    }
};

// The gallery's plain host window, shown and active.
class ControlHost : public Recording<CWnd> {
public:
    explicit ControlHost(const char* title = "Controls", int width = 420, int height = 320);
    ~ControlHost() override;
};

// The wall clock pinned to a local date and time while the object lives.
class PinnedClock {
public:
    PinnedClock(int year, int month, int day, int hour, int minute, int second);
    ~PinnedClock();
    void Set(int year, int month, int day, int hour, int minute, int second);
};

// Beeps counted while the object lives.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    int Count() const;
};

// A host window made active before the test starts: a late activation would hand the focus back
// to the window's first control and close any editor a test opened.
void ShowActive(CWnd& window);

// Clicks and keys on a control's widget, in the control's client coordinates.
QWidget* Widget(CWnd& window);
void Click(CWnd& window, CPoint at);
void PressAt(CWnd& window, CPoint at);
void ReleaseAt(CWnd& window, CPoint at);
// Runs the GUI for a while of real time, so that posted messages and repaints are handled.
void Settle(int milliseconds = 20);
std::string Shot(CWnd& window, const std::string& name);
// Puts a text on the clipboard as CF_TEXT.
void PutOnClipboard(const char* text);

} // namespace controltest
