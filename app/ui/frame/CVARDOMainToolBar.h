// The main window's tool bar: its buttons come from the frame's tool bar resource; the zoom box
// takes the place of the "Zoom" button.
#pragma once

#include "afxwin/docview/CToolBar.h"
#include "app/ui/frame/CVARDOZoomComboBox.h"

class CVARDOMainToolBar : public CToolBar {
public:
    // Turns button `nIndex` into a separator `nWidth` wide carrying `nID` and creates `zoomBox`
    // over it, its list `nDropHeight` high.
    BOOL CreateComboBox(CVARDOZoomComboBox& zoomBox, int nIndex, UINT nID, int nWidth, int nDropHeight);
    // Enables or disables the zoom box when its window exists.
    BOOL SetZoomBoxWindowEnableState(BOOL bEnable);

    CVARDOZoomComboBox& GetZoomComboBox() { return m_zoomBox; }

private:
    CVARDOZoomComboBox m_zoomBox;
};
