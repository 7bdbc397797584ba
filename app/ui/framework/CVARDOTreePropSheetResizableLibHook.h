// The resizable hook of the tree property sheet with splitter: in tree mode the splitter follows
// the sheet's size and lays out the tree and the page frame, the hidden tab row takes the frame's
// place and the active page keeps its margins inside the frame. Outside tree mode it is the
// sheet hook, with both wizard styles counted as wizards.
#pragma once

#include "app/ui/framework/CVARDOResizableSheetHook.h"

class CVARDOTreePropSheetEx;

class CVARDOTreePropSheetResizableLibHook : public CVARDOResizableSheetHook {
public:
    // The layout callbacks in tree mode.
    static constexpr UINT kTabControlCallback = 1;
    static constexpr UINT kPageCallback = 2;

    explicit CVARDOTreePropSheetResizableLibHook(CVARDOTreePropSheetEx* pSheet);

protected:
    void PresetLayout() override;
    BOOL ResolveCallbackAnchor(LayoutInfo& layout) override;
    BOOL InWizardMode() const override;

private:
    CVARDOTreePropSheetEx* m_pTreeSheet;
    // The active page's offsets inside the page frame: left, top, right and bottom.
    CRect m_rectPageMargins;
};
