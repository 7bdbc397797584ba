// The operator pick list's choice: the operator and a blank replace the formula's selection.
#pragma once

#include "afxwin/controls/CRichEditCtrl.h"
#include "app/ui/dialogs/instructions/NYXListBoxSelDlgCallback.h"

class NYXOperationSelected : public NYXListBoxSelDlgCallback {
public:
    explicit NYXOperationSelected(CRichEditCtrl& formula) : m_formula(formula) {}
    void OnSelected(INT code) override;

private:
    CRichEditCtrl& m_formula;
};
