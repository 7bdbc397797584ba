// What the h-x and PID editors share: fields exchanged with their controls by data exchange,
// data points held as numeric IDs, each with a "..." button that opens the chooser for its
// field, a check that holds the sheet while a field is no number, and Enter that reads the
// fields before the sheet's OK. Each editor keeps its UpdateEditField and ReadEditField, which
// the element page calls, and its own way of taking the chooser's answer.
#pragma once

#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

#include <initializer_list>
#include <vector>

class CVARDODataExchangeEditorDlg : public CVARDOInstructionEditorDlg {
public:
    virtual BOOL ReadEditField() = 0;
    // FALSE while a field does not read as a number, after the framework's prompt for it.
    BOOL TestProperty();

protected:
    // A chooser button and the ID field of the editor it fills.
    struct IdChooser {
        UINT button;
        int* field;
    };

    CVARDODataExchangeEditorDlg(UINT nIDTemplate, CWnd* pParentWnd, const char* className,
                                std::initializer_list<IdChooser> choosers);

    void OnOK() override;
    // A chooser button's click (routed by the editor's map): Choose for the field it fills.
    void OnChoose(UINT button);
    // The chooser for the ID in `id`, as the editor takes its answer.
    virtual void Choose(int& id) = 0;

private:
    std::vector<IdChooser> m_choosers;
};
