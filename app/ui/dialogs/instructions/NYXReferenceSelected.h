// The reference pick list's choice: the data-point chooser opens preset with the reference the
// user selected in the formula. With one selected, the chosen ID replaces that number; without,
// a new "ref(ID)" or "valid(ID)" replaces the formula's selection.
#pragma once

#include "afxwin/controls/CRichEditCtrl.h"
#include "app/ui/dialogs/instructions/NYXListBoxSelDlgCallback.h"

class NYXReferenceSelected : public NYXListBoxSelDlgCallback {
public:
    NYXReferenceSelected(CRichEditCtrl& formula, const CString& selectedReference)
        : m_formula(formula), m_selectedReference(selectedReference) {}
    void OnSelected(INT code) override;

private:
    CRichEditCtrl& m_formula;
    const CString& m_selectedReference;
};
