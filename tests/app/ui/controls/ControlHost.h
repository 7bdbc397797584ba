// The gallery's host window: controls sit on it at fixed geometry, and it records every
// WM_COMMAND and WM_NOTIFY it gets, in order. Beside it the pins the control tests share: the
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

class ControlHost : public CWnd {
public:
    explicit ControlHost(const char* title = "Controls", int width = 420, int height = 320);
    ~ControlHost() override;
    std::vector<Received> received;
    // Codes of WM_NOTIFY, in order, from the control `id`.
    std::vector<UINT> NotifyCodes(UINT id) const;
    int CommandCount(UINT id, UINT code) const;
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
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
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
