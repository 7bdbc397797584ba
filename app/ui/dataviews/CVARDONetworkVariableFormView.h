// The network variable view of the right-hand tab pane (main tab 5): a row per network variable
// of the connected device with parent, state, collection time, value and unit. One read asks the
// device once for all of them and shows the collection rebuilt from the answer; without a
// connection it shows what the model holds. The first row of each group of 100 IDs shows its
// parent's name and is grey. The refresh runs on timer 32951.
#pragma once

#include "app/ui/dataviews/CVARDOVariableFormView.h"

class CVARDONetworkVariableCollection;

class CVARDONetworkVariableFormView : public CVARDOVariableFormView {
    DECLARE_DYNCREATE(CVARDONetworkVariableFormView)
public:
    static constexpr UINT_PTR kRefreshTimer = 32951;

    CVARDONetworkVariableFormView();

    // The group of a network ID: (ID - 10000) / 100 from 10001 to 64999, else 0.
    static int GroupOf(int id);

protected:
    int ReadVariable() override;
    void FillListCtrlWithValues() override;
    void UpdateListCtrlWithValues() override;
    bool TakeCollection() override;
    bool HasCollection() const override { return m_pCollection != nullptr; }
    BOOL UpdateDataTree(IVARDODataTreeRefill& tree) override;
    void ShowWhatWasRead() override;

    DECLARE_MESSAGE_MAP()

private:
    struct Row {
        CString index, name, id, state, time, value, unit;
        bool startsGroup = false;
    };
    // The texts of the variable at `position`; false (logged with `operation`) when it is
    // missing. `group` is the previous row's group and becomes this row's.
    bool RowAt(int position, const char* operation, int& group, Row& row);

    CVARDONetworkVariableCollection* m_pCollection = nullptr;
};
