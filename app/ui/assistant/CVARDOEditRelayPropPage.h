// The assistant's page of the start states of the device's two relays (template 540, "Relais"):
// the state each relay takes when the device starts, "Ein" or "Aus". Devices below firmware
// 2021 keep no start states: the table then has no rows and the page nothing to apply.
#pragma once

#include "afx/CStringArray.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

class CVARDORelay;

class CVARDOEditRelayPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditRelayPropPage)
public:
    CVARDOEditRelayPropPage();

    // The lowest firmware that keeps start states.
    static constexpr int kFirstFirmwareWithStartStates = 2021;

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    // Both start states from the device into the record.
    BOOL OnUpdateRelayValues();
    BOOL ItemRead(int row) override;
    BOOL SetValueForItem(const CString& value, int row);

    CStringArray m_onOffTexts;
    CVARDORelay* m_pRelay = nullptr;
    int m_nFirmwareNumber = 0;

protected:
    BOOL Initialize() override;
    bool SelectsFullRows() const override { return false; }
    std::vector<Column> Columns() const override;
    void DeclareColumnKinds() override;
    BOOL FillListCtrl() override;
    bool PassesCheck() override { return m_pRelay != nullptr; }
    void AddChoices(int column, int row, CStringList& choices) override;
    void OnCellEdited(int row, int column, const CString& text) override;
    void ClearLists() override;

private:
    bool KeepsStartStates() const { return m_nFirmwareNumber >= kFirstFirmwareWithStartStates; }
    bool ShownOn(int row) const;
    CString OnOffText(bool on) const;
};
