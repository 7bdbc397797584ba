// Hosts a property sheet's tab row: a tab bar over a framed page area, with the pages laid
// over that area as the sheet's children. A click on another tab asks the sheet first
// (TCN_SELCHANGING, which may refuse), then tells it (TCN_SELCHANGE); changes made by code
// notify nothing.
#pragma once

#include "afxwin/window/WindowHost.h"

class QTabBar;

namespace afxwin {

class SheetTabHost : public WindowHost {
public:
    // The class of the sheet's tab row.
    static constexpr const char* kClassName = "AfxPropertySheetTabs";

    SheetTabHost(WindowRecord& record, QWidget* widget, QTabBar* tabs);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);
    // The host of a tab row window, null for any other window.
    static SheetTabHost* Of(HWND hWnd);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }

    void InsertItem(int index, const CString& text);
    void DeleteItem(int index);
    int Count() const;
    int CurSel() const;
    void SetCurSel(int index);
    // Where the pages go, in the tab row's client coordinates.
    QRect DisplayArea() const;
    int TabHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnPress(int index);
    LRESULT Notify(UINT code) const;

    QTabBar* m_tabs;
};

} // namespace afxwin
