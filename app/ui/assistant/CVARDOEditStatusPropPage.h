// The assistant's page of the device's eight status inputs (template 537, "Status"): each
// input's state as last read. Opening the page reads all eight into the record, a click on an
// input's name reads that one again; there is nothing to edit or apply.
#pragma once

#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

class CVARDOState;

class CVARDOEditStatusPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditStatusPropPage)
public:
    CVARDOEditStatusPropPage();

    // The assistant never asks this page: it has nothing to apply.
    BOOL GetChangedStatus() override { return FALSE; }
    BOOL ApplyPageProperty() override { return TRUE; }

    BOOL ItemRead(int row) override;
    BOOL SetValueForItem(const CString& value, const CString& rowId);

    CVARDOState* m_pState = nullptr;

protected:
    BOOL Initialize() override;
    std::vector<Column> Columns() const override;
    int WeightDivisor() const override;
    void DeclareColumnKinds() override;
    BOOL FillListCtrl() override;
    bool PassesCheck() override { return m_pState != nullptr; }

private:
    // The state byte of a channel as the device answers it; raises when the read fails.
    int ReadChannel(int channel);
    void ShowState(int row);
};
