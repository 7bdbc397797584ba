// The layer's handle table. Handles are numbers the table hands out once and never again, so a
// stale handle finds nothing. Windows live on the GUI thread; the table is used there only.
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
    std::vector<HWND> m_order; // creation order
    UINT_PTR m_next = 0x10000;
};

// The record of a live window, or null.
WindowRecord* FindWindowRecord(HWND handle);

} // namespace afxwin
