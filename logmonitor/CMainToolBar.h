// The monitor's tool bar: tool bar 128 with the label "Filter:" and the level combo placed on
// the slots of their buttons.
#pragma once

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/docview/CToolBar.h"

class CMainToolBar : public CToolBar {
public:
    static constexpr int kLabelWidth = 50;
    static constexpr int kComboWidth = 140;

    // Turns the label's and the combo's buttons into separators and creates both over them,
    // the combo holding the eight level names; false when one cannot be created.
    BOOL CreateControls();
    CComboBox& LevelCombo() { return m_level; }
    CEdit& Label() { return m_label; }

private:
    CEdit m_label;
    CComboBox m_level;
};
