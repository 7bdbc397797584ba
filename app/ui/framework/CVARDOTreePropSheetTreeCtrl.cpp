/*
 * Redraws the texts of recoloured tree items over what the control has painted. A registered
 * message stores a colour per item handle in m_properties, and OnPaint looks it up for the items
 * in view. Entries stay until RemoveAllProperties, which the window's destruction also calls.
 */
#include "app/ui/framework/CVARDOTreePropSheetTreeCtrl.h"

#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CFont.h"
#include "app/core/Guard.h"
#include "app/ui/framework/CVARDOTreePropSheetBase.h"

BEGIN_MESSAGE_MAP(CVARDOTreePropSheetTreeCtrl, CTreeCtrl)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(CVARDOTreePropSheetBase::WMU_ENABLETREEITEM, OnEnableTreeItem)
END_MESSAGE_MAP()

CVARDOTreePropSheetTreeCtrl::CVARDOTreePropSheetTreeCtrl() = default;

COLORREF CVARDOTreePropSheetTreeCtrl::GetItemTextColor(HTREEITEM hItem) const {
    auto found = m_properties.find(hItem);
    return found != m_properties.end() ? found->second->crTextColor : static_cast<COLORREF>(-1);
}

BOOL CVARDOTreePropSheetTreeCtrl::RemoveAllProperties() {
    return vardo::Guarded("CVARDOTreePropSheetTreeCtrl::RemoveAllProperties", FALSE, [&]() -> BOOL {
        m_properties.clear();
        return TRUE;
    });
}

LRESULT CVARDOTreePropSheetTreeCtrl::OnEnableTreeItem(WPARAM wParam, LPARAM lParam) {
    auto& properties = m_properties[reinterpret_cast<HTREEITEM>(wParam)];
    // A new item's entry starts as a null pointer, so its record is made once; a repeated message
    // just overwrites the colour.
    if (!properties)
        properties = std::make_unique<sTreeItemProperties>();
    properties->crTextColor = static_cast<COLORREF>(lParam);
    return 1;
}

// The tree paints itself; then each visible item with a recorded colour that is neither
// selected nor drop-highlighted gets its text again in that colour, bold when the item is. The
// tree's default colour (-1) is drawn as the window text.
void CVARDOTreePropSheetTreeCtrl::OnPaint() {
    // Comes first because it draws the tree and validates the update region; the texts then go on
    // top through a client DC.
    Default();
    CClientDC dc(this);
    CFont* font = GetFont();
    CFont bold;
    if (LOGFONT description{}; font != nullptr && font->GetLogFont(&description) != 0) {
        description.lfWeight = FW_BOLD;
        bold.CreateFontIndirect(&description);
    }
    CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
    const int mode = dc.SetBkMode(TRANSPARENT);
    for (HTREEITEM item = GetFirstVisibleItem(); item != nullptr; item = GetNextVisibleItem(item)) {
        const COLORREF recorded = GetItemTextColor(item);
        // The count separates an item recorded with -1, which is redrawn, from one without a
        // record: GetItemTextColor gives -1 for both.
        if (m_properties.count(item) == 0 || (GetItemState(item, TVIS_SELECTED | TVIS_DROPHILITED) != 0))
            continue;
        CRect text;
        if (!GetItemRect(item, &text, TRUE))
            continue;
        if (font != nullptr)
            dc.SelectObject(GetItemState(item, TVIS_BOLD) != 0 && bold.GetSafeHandle() != nullptr ? &bold : font);
        // Wipes the control's own text, which would otherwise show through the transparent
        // background.
        dc.FillSolidRect(&text, ::GetSysColor(COLOR_WINDOW));
        dc.SetTextColor(recorded == static_cast<COLORREF>(-1) ? ::GetSysColor(COLOR_WINDOWTEXT) : recorded);
        dc.TextOut(text.left + 2, text.top + 1, GetItemText(item));
    }
    dc.SetBkMode(mode);
    // The bold font is destroyed before dc, being declared later, and must not still be selected
    // then.
    if (previous != nullptr)
        dc.SelectObject(previous);
}

void CVARDOTreePropSheetTreeCtrl::OnDestroy() {
    RemoveAllProperties();
    CTreeCtrl::OnDestroy();
}
