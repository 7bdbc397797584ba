// The assistant's page of the device's eight counter inputs (template 508, "Zähler"): each
// input's type (tariff on inputs 1, 3 and 5, synchron on input 7), factor, unit and last
// reading, and the calculators of a factor. Applying sends factors, units and flags in one call;
// the record takes them once the device accepted them.
#pragma once

#include "afx/CStringArray.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

class CVARDOCounter;

class CVARDOEditCounterPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditCounterPropPage)
public:
    CVARDOEditCounterPropPage();
    ~CVARDOEditCounterPropPage() override;

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    // The type a row may have besides the blank one ("Tarif", "Synchron"); empty for a row of
    // none. And the unit that type forces; empty for none.
    CString TypeOfRow(int row) const;
    CString UnitOfType(const CString& type) const;

    BOOL ItemRead(int row);
    void OnCalcForItem(int row);
    BOOL SetValueForItem(CString value, const CString& rowId);

    CStringArray m_typeNames;
    CStringArray m_unitNames;
    CVARDOCounter* m_pCounter = nullptr;

protected:
    BOOL Initialize() override;
    UINT ListFrameId() const override;
    std::vector<Column> Columns() const override;
    void DeclareColumnKinds() override;
    BOOL FillListCtrl() override;
    void OnButtonCell(int row, int column) override;
    void AddChoices(int column, int row, CStringList& choices) override;
    void OnCellEdited(int row, int column, const CString& text) override;
    void ClearLists() override;
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The input's reading from the device; false when the device did not give one.
    bool ReadInput(int channel, double& value);
    void ShowReading(int row, bool good);
    // The record's flag of a typed row; false for the others.
    bool FlagOfRow(int row) const;
    CString ShownUnitOfRecord(int row) const;

    bool m_readGood[8] = {};
};
