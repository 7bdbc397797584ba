// The page tree of a tree property sheet: it keeps a text colour for each item the sheet
// recolours (grey for a disabled page) and draws those items' texts in their colours.
#pragma once

#include "afxwin/controls/CTreeCtrl.h"

#include <map>
#include <memory>

class CVARDOTreePropSheetTreeCtrl : public CTreeCtrl {
public:
    struct sTreeItemProperties {
        COLORREF crTextColor = static_cast<COLORREF>(-1);
    };

    CVARDOTreePropSheetTreeCtrl();

    // The colour recorded for the item; -1 when it has none.
    COLORREF GetItemTextColor(HTREEITEM hItem) const;
    BOOL RemoveAllProperties();

protected:
    void OnPaint();
    void OnDestroy();
    LRESULT OnEnableTreeItem(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::map<HTREEITEM, std::unique_ptr<sTreeItemProperties>> m_properties;
};
