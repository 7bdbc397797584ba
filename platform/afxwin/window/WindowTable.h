// The layer's handle table. Handles are numbers the table hands out once and never again, so a
// stale handle finds nothing. Windows live on the GUI thread; the table is used there only.
// Lookups the idle time repeats for every window (the children of a window, the record of a
// widget) go through indexes, so that their cost follows the windows asked about, not all the
// windows alive.
#pragma once

#include "afxwin/window/WindowRecord.h"

#include <unordered_map>
#include <vector>

namespace afxwin {

class WindowTable {
public:
    static WindowTable& Instance();

    WindowRecord& Add();
    WindowRecord* Find(HWND handle);
    void Remove(HWND handle);
    // The live windows.
    std::size_t Count() const { return m_records.size(); }

    // Where the record's parent and widget change: the indexes follow.
    void SetParent(WindowRecord& record, HWND parent);
    void SetWidget(WindowRecord& record, QWidget* widget);

    // The children of `parent` in creation order (z-order from top to bottom as Win32 gives it).
    std::vector<HWND> Children(HWND parent) const;
    // Top-level windows owned by `owner`.
    std::vector<HWND> Owned(HWND owner) const;
    std::vector<HWND> TopLevel() const;
    WindowRecord* FromWidget(const QWidget* widget);
    // The idle pass: the temporary CWnd objects go, also those of windows destroyed since.
    void DeleteTemporaries();

private:
    std::unordered_map<UINT_PTR, std::unique_ptr<WindowRecord>> m_records;
    // Temporaries of destroyed windows: a caller may still hold one until the next idle pass.
    std::vector<std::unique_ptr<CWnd>> m_retired;
    // All handles, and those under each parent, in creation order: handles grow with it.
    std::vector<HWND> m_order;
    std::unordered_map<HWND, std::vector<HWND>> m_byParent;
    std::unordered_map<const QWidget*, HWND> m_byWidget;
    UINT_PTR m_next = 0x10000;
};

// The timers running, window and thread timers alike.
std::size_t WindowTimerCount();
// The window timer is a control's own clock: its ticks call for no idle pass and share the
// thread's wakes with the other clocks.
void MakeOwnClockTimer(HWND hWnd, UINT_PTR id);

// The record of a live window, or null.
WindowRecord* FindWindowRecord(HWND handle);

} // namespace afxwin
