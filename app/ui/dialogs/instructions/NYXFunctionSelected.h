// The function pick list's choice: the function with its brackets replaces the formula's
// selection, the caret inside them; "if" gets its three arguments' separators.
#pragma once

#include "afxwin/controls/CRichEditCtrl.h"
#include "app/ui/dialogs/instructions/NYXListBoxSelDlgCallback.h"

class NYXFunctionSelected : public NYXListBoxSelDlgCallback {
public:
    explicit NYXFunctionSelected(CRichEditCtrl& formula) : m_formula(formula) {}
    void OnSelected(INT code) override;

private:
    CRichEditCtrl& m_formula;
};
