// The assistant's page of the device's two fault outputs (template 525, "Fehlerstatus",
// "ID 65011" and "ID 65012"): how long each signals a fault, whether its additional relay
// switches, and which fault classes it signals. Applying has the document write a copy of the
// record with the page's values; the record takes the copy once the device accepted it.
#pragma once

#include "app/ui/assistant/CVARDOAssistantDevicePage.h"
#include "app/ui/controls/CVARDOTroviEdit.h"

#include <cstdint>

class CVARDOErrorState;

class CVARDOEditErrorStatePropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditErrorStatePropPage)
public:
    // R1 and R2 can be switched from this firmware number on.
    static constexpr int kFirstFirmwareWithSignalRelays = 2203;
    // From this firmware number on the document writes the whole error-message behaviour, so
    // the page first reads it.
    static constexpr int kFirstFirmwareWithBehaviour = 2407;

    CVARDOEditErrorStatePropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    // The page's values into a record: the flags and the two durations.
    void StoreInto(CVARDOErrorState& state) const;
    // The page's values from a record: the flags and the two durations.
    void TakeRecord(const CVARDOErrorState& state);

    CVARDOErrorState* m_pErrorState = nullptr;
    int m_nFirmwareNumber = 0;
    CString m_strDurationRelay1;
    CString m_strDurationRelay2;
    int m_bSignalAtRelay1 = 0;
    int m_bSignalAtRelay2 = 0;
    int m_bHardwareErrorRelay1 = 0;
    int m_bHardwareErrorRelay2 = 0;
    int m_bCommonErrorRelay1 = 0;
    int m_bCommonErrorRelay2 = 0;
    int m_bDeviceErrorRelay1 = 0;
    int m_bDeviceErrorRelay2 = 0;
    int m_bWarningsRelay1 = 0;
    int m_bWarningsRelay2 = 0;

    CVARDOTroviEdit m_editDuration1;
    CVARDOTroviEdit m_editDuration2;

protected:
    BOOL Initialize() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool PassesCheck() override { return m_pErrorState != nullptr; }
    // Either duration edit, any check box: the page reads them all.
    void OnChangeDuration(UINT id);
    void OnCheckBox(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    bool ReadBehaviourGroups();
    void ShowValues();
};
