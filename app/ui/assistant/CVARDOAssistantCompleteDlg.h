// The assistant's summary (template 555, "Information zum generierten Arbeitsbereich"), shown by
// "Fertigstellen" before the workspace is written: where the file goes, the names of project,
// building and device, the size of the device's programs, and one row per page of the path with
// its state. Pages with unapplied changes can be applied from here, one row or all; "Speichern"
// (IDOK) goes on to the write, "Abbrechen" back to the assistant.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOAppAssistantDlg;

class CVARDOAssistantCompleteDlg : public CVARDOResizableDlg {
public:
    CVARDOAssistantCompleteDlg();

    void SetAssistantDlg(CVARDOAppAssistantDlg* assistant) { m_pAssistantDlg = assistant; }

    CStatic m_listPlace;
    CVARDOAssistantCtrl m_listCtrl;
    CString m_strWorkSpacePath;
    CString m_strProjectName;
    CString m_strBuildingName;
    CString m_strDeviceName;
    CString m_strProgramCount;
    CString m_strEntryCount;
    CEdit m_workspace;
    CEdit m_project;
    CEdit m_building;
    CEdit m_device;
    CEdit m_programCount;
    CEdit m_entryCount;
    CButton m_apply;
    CButton m_programs;
    CVARDOAppAssistantDlg* m_pAssistantDlg = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnButtonFill();
    void OnButtonPrograms();
    void OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL Initialize();
    void PlaceList();
    BOOL InitListCtrl();
    BOOL FillListCtrl();
    BOOL ResizeListCtrl();
    BOOL ItemRead(int row);
    void UpdateFillButton();
    // The device's programs become those of `edited`; the collection object stays the device's.
    BOOL TakeOverPrograms(CVARDOWorkTableCollection& edited);
    void AddAnchors();
};
