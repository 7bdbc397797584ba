// The general page "Allgemein" of one program entry, the only page of the element property sheet.
// The host hands over a copy of the entry (the view's clone), the program collection, the program
// ID and the entry's table ID; the page owns the copy from then on. Every change goes into the
// copy at once; the sheet's OK validates it and puts it into its program in place of the stored
// entry, Cancel deletes it. Below its own fields the page embeds the instruction editor of the
// entry's command type, one slot per editor class, at most one set.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afx/COleDateTime.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/gdi/CBitmap.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/dialogs/instructions/IVARDOInstructionHost.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

#include <initializer_list>

class CDialog;
class CVARDOCalcConfigDlg;
class CVARDOCLBusConfigDlg;
class CVARDOWriteFieldDlg;
class CVARDOIO24AnalogDlg;
class CVARDOIO24CounterDlg;
class CVARDOIO24RelayDlg;
class CVARDOIO24StateDlg;
class CVARDOLONBusDlg;
class CVARDOSBusConfigDlg;
class CVARDOConfigurationCollection;
class CVARDOHCCounterDlg;
class CVARDOMBusDlg;
class CVARDOMBusSyncDlg;
class CVARDOModBusDlg;
class CVARDOFieldDlg;
class CVARDOModBusTCPDlg;
class CVARDOMessageOnCondDlg;
class CVARDOMultiTimerDlg;
class CVARDOPeakOptimizationDlg;
class CVARDOSendDataDlg;
class CVARDOSystemMonitoringDlg;
class NYXDlgHxCalc;
class CVARDOStatusDlg;
class CVARDOStatusIntegrateDlg;
class CVARDOSwitchDlg;
class CVARDOTimerDlg;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
class NYXCalcEXDlg;
class NYXPIDControllerDlg;

class CVARDOInputMainPropPage : public CVARDOBasePropPage, public IVARDOInstructionHost {
public:
    explicit CVARDOInputMainPropPage(BOOL bHelp);
    ~CVARDOInputMainPropPage() override;

    // Element page (the host's fields and the callbacks of the editors).
    BOOL Initialize();
    BOOL InitValues();
    BOOL ChangeComboInputType(BOOL fromCombo);
    BOOL UpdateCycleList();
    void UpdateComboUnit();
    void SetUnit(const CString& unit) override;
    void SetAddress(const CString& address) override;
    void UpdateAddressInfoText() override;
    CString EnteredAddress() const override;

    // Child editors.
    BOOL CreateInstruction();
    // The peak-load editor's priorities and power unit for the quarter-hour or the hourly cycle.
    void ScalePeakLoadEditor(BOOL hourly);
    // The window of the editor that is set, null without one.
    CDialog* GetEditorWindow() const;
    // The set editor's ReadEditField, and its TestProperty (kNoEditorCheck without editor or check).
    static constexpr int kNoEditorCheck = -1;
    // The entries battery-backed RAM holds over all programs of the device.
    static constexpr int kSramEntries = 5;
    // FALSE when the editor refused to give its values (a cancelled warning).
    BOOL ReadEditorFields();
    int TestEditorProperty();

    // Validation and commit, called by the element sheet.
    // FALSE when the editor refused its values.
    BOOL OnUpdateEditField();
    BOOL TestInstructionProperty();
    BOOL SetNewEntry();
    BOOL TestEntry();
    BOOL ReturnAllInstruction();
    BOOL RemoveAllInstruction();

    // Cycles, groups, references and help.
    BOOL SetMicroCycleStateFromType();
    void SetMicroCycleTypeSeconds();
    void SetMicroCycleTypeMilliSeconds();
    void SetMicroCycleValue();
    BOOL UpdateBitmapType();
    void OnHelpType();
    // The entries whose instructions refer to this one, listed; a message when there are none.
    void OnButtonGroupChoice();
    void OnButtonSearchReferences();

    // Address information texts.
    void SetAddressInfoText() override;
    BOOL IsAddressFromTableCollection(const CString& text);
    CString GetNameOfReferencedId(const CString& text);

    BOOL m_bHelp = FALSE;
    // Set by the host before the sheet runs (the device reference is the base page's).
    CString m_strName;
    CString m_strTableId;
    CString m_strProgramId;
    CString m_strTypeName = "DEF_UNDEFINED";
    CVARDOWorkTableEntry* m_pEntry = nullptr;
    CVARDOWorkTableCollection* m_pPrograms = nullptr;
    CVARDOWorkTable* m_pProgram = nullptr;
    // The entry's values as the page shows them; readable after the sheet ran.
    CString m_strUnit;
    CString m_strAddress;
    CString m_strAddressInfo;
    CString m_strGroupId;
    CString m_strTypeCycle;
    CString m_strCycle;
    CString m_strTypeMicroCycle;
    CString m_strMicroCycle;
    CString m_strValueChange;
    COleDateTime m_startTime;
    BOOL m_bHasGroupId = FALSE;
    BOOL m_bActive = FALSE;
    BOOL m_bFlash = FALSE;
    BOOL m_bAverage = FALSE;
    BOOL m_bSram = FALSE;
    BOOL m_bReferenced = FALSE;
    BOOL m_bInitialized = FALSE;

    CStringArray m_arrTypeNames;
    CStringArray m_arrTypeKeys;
    CStringArray m_arrUnits;
    CStringArray m_arrMinuteValues;
    CStringArray m_arrSecondValues;
    CStringArray m_arrMilliSecondValues;
    CRect m_rectEditorFrame;

    CComboBox m_type;
    CComboBox m_unit;
    CDateTimeCtrl m_startTimeCtrl;
    CStatic m_picture;
    CVARDOMultiCtrl m_name;
    CVARDOMultiCtrl m_id;
    CVARDOMultiCtrl m_cycle;
    CVARDOMultiCtrl m_microCycle;
    CVARDOTroviEdit m_valueChange;
    CBitmap m_typePicture;

    // The editor slots, one per editor class; at most one is set.
    CVARDOStatusDlg* m_pStatusDlg = nullptr;
    NYXPIDControllerDlg* m_pPIDControllerDlg = nullptr;
    CVARDOCalcConfigDlg* m_pCalcConfigDlg = nullptr;
    NYXCalcEXDlg* m_pCalcEXDlg = nullptr;
    CVARDOTimerDlg* m_pTimerDlg = nullptr;
    CVARDOSwitchDlg* m_pSwitchDlg = nullptr;
    CVARDOStatusIntegrateDlg* m_pStatusIntegrateDlg = nullptr;
    CVARDOMultiTimerDlg* m_pMultiTimerDlg = nullptr;
    CVARDOMBusDlg* m_pMBusDlg = nullptr;
    CVARDOMBusSyncDlg* m_pMBusSyncDlg = nullptr;
    CVARDOModBusTCPDlg* m_pModBusTCPDlg = nullptr;
    CVARDOModBusDlg* m_pModBusDlg = nullptr;
    CVARDOFieldDlg* m_pFieldDlg = nullptr;
    CVARDOCLBusConfigDlg* m_pCLBusConfigDlg = nullptr;
    CVARDOWriteFieldDlg* m_pWriteFieldDlg = nullptr;
    CVARDOIO24AnalogDlg* m_pIO24AnalogDlg = nullptr;
    CVARDOIO24CounterDlg* m_pIO24CounterDlg = nullptr;
    CVARDOIO24RelayDlg* m_pIO24RelayDlg = nullptr;
    CVARDOIO24StateDlg* m_pIO24StateDlg = nullptr;
    CVARDOLONBusDlg* m_pLONBusDlg = nullptr;
    CVARDOSBusConfigDlg* m_pSBusConfigDlg = nullptr;
    NYXDlgHxCalc* m_pHxCalcDlg = nullptr;
    CVARDOHCCounterDlg* m_pHCCounterDlg = nullptr;
    CVARDOPeakOptimizationDlg* m_pPeakOptimizationDlg = nullptr;
    CVARDOSystemMonitoringDlg* m_pSystemMonitoringDlg = nullptr;
    CVARDOSendDataDlg* m_pSendDataDlg = nullptr;
    CVARDOMessageOnCondDlg* m_pMessageOnCondDlg = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;
    void OnCancel() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();

    void OnEditChangeComboInputType();
    void OnChangeEditInputName();
    void OnChangeEditInputAddress();
    void OnEditChangeComboInputUnit();
    void OnCheckInputActive();
    void OnCheckInputFlash();

    void OnListChangeComboInputCycle();
    void OnEditChangeComboInputCycle();
    void OnListChangeComboInputMicroCycle();
    void OnEditChangeComboInputMicroCycle();
    void OnRadioInputCycleMinutes();
    void OnRadioInputCycleSeconds();
    void OnRadioInputCycleValueChange();
    void OnChangeEditInputValueChange();
    void OnRadioInputMicroCycleSeconds();
    void OnRadioInputMicroCycleMilliSeconds();
    void OnCheckInputAverage();
    void OnCheckInputSram();
    void OnDateTimeChangeInputStartTime(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    BOOL FindEntry();
    // The program of m_strProgramId into m_pProgram, with a table ID to look for in it; false,
    // logged under `where`, without an ID, the program collection, the program or the table ID.
    bool FindProgram(const char* where);
    void CopyFromEntry();
    void ShowNameWithLimit(BOOL grouped);
    void ApplySramRule();
    void ClearSram();
    void ShowCycleType();
    BOOL IsType(const char* name) const;
    BOOL IsAnyType(std::initializer_list<const char*> names) const;
    void TakeChosenType();
    void FillUnitList();
    void ApplyTypeControlStates(BOOL valueChange);
    void MoveEditorOntoFrame();
    void SelectStorageCycleUnit(int radio, const char* typeCycle, const char* where);
    void SelectMicroCycleUnit(int radio, const char* typeMicroCycle);
    // Once the page has loaded: the state of the box `id` into `member` and, through `store`, into
    // the edited entry.
    void TakeBox(int id, BOOL& member, void (CVARDOWorkTableEntry::*store)(int));
    void StoreTypedCycle(CVARDOMultiCtrl& control, int maximum, CString& value,
                         void (CVARDOWorkTableEntry::*store)(CString));
    BOOL RefuseField(UINT fieldName);
    // The program's message dialog with the one button "Beenden".
    BOOL CanCommit() const;
    // The test dialog of the entry's type (the page's test kinds), modal on the page.
    void OpenEntryTest(int test);
    void OpenChannelTest(int mode, const CString& sourceId, int outputKind);
    void SetPeakLoadCycles(int index);
    struct MessageTargets;
    CString AddressInfoText(BOOL& stop);
    CString MessageTargetsText(BOOL& stop);
    static CString OneTarget(const MessageTargets& targets, int k);
    static CString SeveralTargets(const MessageTargets& targets, const CStringArray& elements, int count);
    BOOL FindMessageTargets(CVARDOConfigurationCollection& configuration, const CString& protocol,
                            MessageTargets& targets, BOOL& stop);

    // The entry copy is the page's until SetNewEntry hands it to the program.
    BOOL m_bEntryCommitted = FALSE;
};
