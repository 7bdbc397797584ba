// The global variable view of the right-hand tab pane (main tab 6): a row per global variable of
// the connected device with its state and current value, each value read from the device on its
// own; the refresh runs on timer 33663. A value that cannot be read leaves its cell empty and the
// model's value as it was.
#pragma once

#include "app/ui/dataviews/CVARDOVariableFormView.h"

class CVARDOGlobalVariable;
class CVARDOGlobalVariableCollection;

class CVARDOGlobalVariableFormView : public CVARDOVariableFormView {
    DECLARE_DYNCREATE(CVARDOGlobalVariableFormView)
public:
    static constexpr UINT_PTR kRefreshTimer = 33663;

    CVARDOGlobalVariableFormView();

protected:
    void FillListCtrlWithValues() override;
    void UpdateListCtrlWithValues() override;
    bool TakeCollection() override;
    bool HasCollection() const override { return m_pCollection != nullptr; }
    BOOL UpdateDataTree(IVARDODataTreeRefill& tree) override;

    DECLARE_MESSAGE_MAP()

private:
    struct Row {
        CString index, id, name, state, value;
    };
    // The variable at position `position` with its index and ID texts; null (logged with
    // `operation`) when the walk has to stop there.
    CVARDOGlobalVariable* VariableAt(int position, const char* operation, Row& row);
    // The current value from the device into the row and, on success, into the variable.
    bool ReadValue(CVARDOGlobalVariable& variable, Row& row);
    void AskTimeProgramName(CVARDOGlobalVariable& variable, Row& row);

    CVARDOGlobalVariableCollection* m_pCollection = nullptr;
};
