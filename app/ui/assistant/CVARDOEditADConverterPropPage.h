// The assistant's page of the device's eight analogue inputs (template 506, "AD Wandler"): each
// input's kind (current or voltage), measuring range, unit, offset and slope, its live value,
// and a calculator for offset and slope. Applying sends settings and units, then offsets and
// slopes; the record takes each half once the device accepted it.
#pragma once

#include "afx/CStringArray.h"
#include "app/ui/assistant/CVARDOAssistantInputPage.h"

class CVARDOADConverter;

class CVARDOEditADConverterPropPage : public CVARDOAssistantInputPage {
    DECLARE_DYNCREATE(CVARDOEditADConverterPropPage)
public:
    CVARDOEditADConverterPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    // The shown kind of the record's type field, which holds "VOLTAGE" or "CURRENT" (the shown
    // texts are read too, in any case); empty for anything else.
    static CString TypeTextOf(const CString& recordType);
    // The record's word for a shown kind; empty for another text.
    static CString RecordTypeOf(const CString& typeText);
    // The device's setting code of a kind and range, 0 where they match none; and back (false:
    // no such code).
    static int SettingCodeOf(const CString& typeText, const CString& range);
    static bool KindOfCode(int code, CString& typeText, CString& range);

    void OnCalcForItem(int row);
    BOOL SetValueForItem(CString value, const CString& rowId) override;

    CStringArray m_inputTypeNames;
    CStringArray m_unitNames;
    CStringArray m_voltageRanges;
    CStringArray m_currentRanges;
    CVARDOADConverter* m_pADConverter = nullptr;

protected:
    BOOL Initialize() override;
    std::vector<Column> Columns() const override;
    void DeclareColumnKinds() override;
    BOOL FillListCtrl() override;
    void OnButtonCell(int row, int column) override;
    void OnDoubleClick(int row) override;
    void AddChoices(int column, int row, CStringList& choices) override;
    void OnCellEdited(int row, int column, const CString& text) override;
    void ClearLists() override;
    ReadingColumns ReadingColumnsOf() const override;
    bool ReadValue(int channel, double& value) override;
    double RecordValue(int row) const override;
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
