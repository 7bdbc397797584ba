// "Eigenschaften setzen" (template 238): the same recording settings for several program entries
// at once: the active, flash and moving-average flags, the storage cycle in minutes, seconds or
// on a value change with its threshold, the measuring cycle in seconds or milliseconds and the
// start time. Nothing is written before OK; OK writes every entry or, when one fails, none. When
// a bus instruction is among the entries, the M-Bus port panel sits below the settings and OK
// also gives the M-Bus instructions their port.
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include <memory>
#include <vector>

class CVARDOWorkTableEntry;
class NYXCommandPropertyMBusEx;

class CVARDOSelectedInputsPropertyDlg : public CVARDOBaseDlg {
public:
    // The entries stay the caller's.
    explicit CVARDOSelectedInputsPropertyDlg(std::vector<CVARDOWorkTableEntry*> entries, CWnd* pParent = nullptr);
    ~CVARDOSelectedInputsPropertyDlg() override;

    // Whether a storage cycle may go with a measuring cycle: the storage cycle in seconds (the
    // value times 60 with `minutes`) must not be shorter than the measuring cycle in seconds
    // (the value, or its thousandth in whole numbers without `microSeconds`).
    static BOOL IsCycleAllowed(const CString& cycle, BOOL minutes, const CString& microCycle, BOOL microSeconds);

    // The port panel while bus entries are among the entries, else null.
    NYXCommandPropertyMBusEx* GetPortChooser() const { return m_pPortChooser.get(); }

    // With the port panel, Tab in the start time goes on into the panel.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRadioCycleMinutes();
    void OnRadioCycleSeconds();
    void OnRadioCycleValueChange();
    void OnRadioMicroCycleSeconds();
    void OnRadioMicroCycleMilliSeconds();
    void OnEditChangeComboInputsSavingCycle();
    void OnEditChangeComboInputsMeasuringCycle();
    void OnChangeEditValueChange();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // What one entry held before OK wrote it, to be put back when a later one fails.
    struct EntrySettings;

    BOOL InitializeDialog();
    void ScanForBusEntries();
    void SetUpStorageCycle();
    void SetUpMeasuringCycle();
    BOOL CreatePortChooser();
    void SelectStorageUnit(int radio, const char* typeCycle);
    void FillMicroCycleList(BOOL seconds);
    void CorrectTypedCycle(CComboBox& combo, int maximum);
    BOOL TestProperties();
    BOOL Refuse(const CString& text);
    BOOL RefuseEmpty(UINT fieldName);
    // Every entry gets the settings; FALSE after a failure, with the entries as they were.
    BOOL ApplyToEntries();
    void ApplyToEntry(CVARDOWorkTableEntry& entry, const CString& port);

    std::vector<CVARDOWorkTableEntry*> m_entries;
    BOOL m_bActive = FALSE;
    BOOL m_bFlash = FALSE;
    BOOL m_bAverage = FALSE;
    CString m_strCycle;
    CString m_strTypeCycle = "DEF_MINUTES";
    CString m_strMicroCycle;
    CString m_strTypeMicroCycle = "DEF_SECONDS";
    CString m_strValueChange = "0.000";
    COleDateTime m_startTime;
    // Which of the controls the entries allow: moving average, value change, the measuring
    // cycle, its seconds and its milliseconds.
    BOOL m_bEnableAverage = TRUE;
    BOOL m_bEnableValueChange = TRUE;
    BOOL m_bEnableMicroCycle = TRUE;
    BOOL m_bEnableMicroSeconds = TRUE;
    BOOL m_bEnableMilliSeconds = TRUE;
    BOOL m_bBusEntries = FALSE;
    std::unique_ptr<NYXCommandPropertyMBusEx> m_pPortChooser;
    CComboBox m_comboCycle;
    CComboBox m_comboMicroCycle;
    CVARDOTroviEdit m_editValueChange;
    CDateTimeCtrl m_startTimeCtrl;
};
