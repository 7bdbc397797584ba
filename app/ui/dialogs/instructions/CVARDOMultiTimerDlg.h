// The editor of a multi-function timer (DEF_MULTIFUNCTIONTIMER, template 393): the input signal
// (a data point with its name), the timer type with its time diagram, the resolution, the start
// status and the times T1 and T2, each a value or a data point. Every control writes its value at
// once; loading writes nothing.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOMultiTimerInstruction;

class CVARDOMultiTimerDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 393 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOMultiTimerDlg(CWnd* pParent);

    bool UpdateEditField();
    bool ReadEditField();
    // The time diagram of the type, bitmap 394 to 399.
    bool UpdatePicture();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnChangeEditSignalId();
    void OnSelChangeEditSignalName();
    void OnEditChangeComboType();
    void OnEditchangeComboResolution();
    void OnEditChangeComboStartStatus();
    void OnChangeEditTime1();
    void OnChangeEditTime2();
    void OnRadioValueT1();
    void OnRadioReferenceT1();
    void OnRadioValueT2();
    void OnRadioReferenceT2();
    void OnButtonT1ChannelView();
    void OnButtonT2ChannelView();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CVARDOMultiCtrl m_signalName;
    CComboBox m_comboType;
    CComboBox m_comboResolution;
    CComboBox m_comboStartStatus;

private:
    // One of T1 and T2: its edit, its mode buttons, its chooser button and its fields.
    struct Time {
        int edit;
        int valueButton;
        int referenceButton;
        int chooseButton;
        const char* label;
        void (CVARDOMultiTimerInstruction::*setTime)(CString);
        void (CVARDOMultiTimerInstruction::*setIsId)(bool);
    };

    bool InitValues();
    // The start states the type offers, "Aus" selected.
    void FillStartStatus(const CString& type);
    void SelectCode(CComboBox& combo, const CStringArray& codes, const CString& code);
    void ShowTimeMode(const Time& time, bool isId);
    void SelectTimeMode(const Time& time, bool isId);
    void StoreTime(const Time& time);
    void ChooseTime(const Time& time);
    bool Writes() const { return m_pMultiTimerInstruction != nullptr && !m_bLoading; }

    CVARDOMultiTimerInstruction* m_pMultiTimerInstruction = nullptr;
    CStringArray m_typeTexts;
    CStringArray m_typeCodes;
    CStringArray m_resolutionTexts;
    CStringArray m_resolutionCodes;
    CStringArray m_startStatusTexts;
    CStringArray m_startStatusCodes;
    bool m_bLoading = false;
    // The signal ID and name loaded or chosen: a data point that is no program entry keeps it.
    CString m_strKeptSignalId;
    CString m_strKeptSignalName;
    const Time m_time1;
    const Time m_time2;
};
