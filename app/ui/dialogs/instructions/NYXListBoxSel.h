// The pop-up pick list of the formula editor (template 638): a window of its own at a screen
// position, listing the items of one of the formula engine's tables. A double click hands the
// item's number to the callback and hides the list; losing the focus or Esc hides it too.
#pragma once

#include "afxwin/controls/CListBox.h"
#include "afxwin/dialogs/CDialog.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/instructions/CVARDOCalcExVocabulary.h"
#include "app/ui/dialogs/instructions/NYXListBoxSelDlgCallback.h"

#include <vector>

class NYXListBoxSel : public CDialog {
public:
    enum { IDD = 638 };

    // Made at once, without a parent window, at (x, y) on the screen, and shown.
    NYXListBoxSel(const std::vector<CalcExMenuEntry>& items, int x, int y,
                  NYXAutoRelease<NYXListBoxSelDlgCallback> callback, CWnd* pParent = nullptr);
    ~NYXListBoxSel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnDblclkList();
    void OnKillfocusList();
    DECLARE_MESSAGE_MAP()

    CListBox m_list;

private:
    std::vector<CalcExMenuEntry> m_items;
    CPoint m_position;
    NYXAutoRelease<NYXListBoxSelDlgCallback> m_callback;
};
