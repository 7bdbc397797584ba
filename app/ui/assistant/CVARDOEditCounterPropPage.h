// The assistant's page of the device's eight counter inputs (template 508, "Zähler"): each
// input's type (tariff on inputs 1, 3 and 5, synchron on input 7), factor, unit and last
// reading, and the calculators of a factor. Applying sends factors, units and flags in one call;
// the record takes them once the device accepted them.
#pragma once

#include "afx/CStringArray.h"
#include "app/ui/assistant/CVARDOAssistantInputPage.h"

class CVARDOCounter;

class CVARDOEditCounterPropPage : public CVARDOAssistantInputPage {
    DECLARE_DYNCREATE(CVARDOEditCounterPropPage)
public:
    CVARDOEditCounterPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    // The type a row may have besides the blank one ("Tarif", "Synchron"); empty for a row of
    // none. And the unit that type forces; empty for none.
    CString TypeOfRow(int row) const;
    CString UnitOfType(const CString& type) const;

    void OnCalcForItem(int row);
    BOOL SetValueForItem(CString value, const CString& rowId) override;

    CStringArray m_typeNames;
    CStringArray m_unitNames;
    CVARDOCounter* m_pCounter = nullptr;

protected:
    BOOL Initialize() override;
    std::vector<Column> Columns() const override;
    void DeclareColumnKinds() override;
    BOOL FillListCtrl() override;
    void OnButtonCell(int row, int column) override;
    void AddChoices(int column, int row, CStringList& choices) override;
    void OnCellEdited(int row, int column, const CString& text) override;
    void ClearLists() override;
    ReadingColumns ReadingColumnsOf() const override;
    bool ReadValue(int channel, double& value) override;
    double RecordValue(int row) const override;
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The record's flag of a typed row; false for the others.
    bool FlagOfRow(int row) const;
};
