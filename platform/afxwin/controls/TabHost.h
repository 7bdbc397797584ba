// Hosts "SysTabControl32" windows: a tab bar over a framed display area. The host keeps the
// items as Win32 has them (text with its mnemonic mark, image index, item data) and the
// selection, which may be none while tabs exist. The user's clicks on another tab ask the parent
// first (TCN_SELCHANGING, which may refuse), then tell it (TCN_SELCHANGE); the tab bar never
// changes the selection by itself, so nothing passes the parent's veto.
#pragma once

#include "afxwin/controls/TabCodes.h"
#include "afxwin/window/WindowHost.h"

#include <QString>
#include <vector>

class QTabBar;

namespace afxwin {

class TabHost : public WindowHost {
public:
    TabHost(WindowRecord& record, QWidget* widget, QTabBar* tabs);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QString text;
        int image = -1;
        LPARAM param = 0;
    };

    int InsertItem(int index, const TCITEM& item);
    bool DeleteItem(int index);
    void DeleteAllItems();
    bool GetItem(int index, TCITEM& item) const;
    bool SetItem(int index, const TCITEM& item);
    void Store(Item& entry, const TCITEM& item) const;
    void ShowItem(int index);
    void FitRow();
    int SetCurSel(int index);
    bool GetItemRect(int index, RECT& rect) const;
    int HitTest(TCHITTESTINFO& info) const;
    void AdjustRect(bool larger, RECT& rect) const;
    HIMAGELIST SetImageList(HIMAGELIST list);
    int TabRowHeight() const;
    bool IsItem(int index) const { return index >= 0 && index < static_cast<int>(m_items.size()); }
    // A click on tab `index`: the parent may refuse the change.
    void OnPick(int index);
    LRESULT Notify(UINT code) const;

    QTabBar* m_tabs;
    std::vector<Item> m_items;
    int m_curSel = -1;
    HIMAGELIST m_images = nullptr;
};

} // namespace afxwin
