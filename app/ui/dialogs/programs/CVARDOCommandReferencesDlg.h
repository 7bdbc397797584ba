// "Referenzierte Anweisungen" (template 603): the program entries whose instructions refer to
// one entry, which the caller found and hands over as unique ID -> name; each row opens its
// entry's properties read-only. The dialog changes nothing.
#pragma once

#include "afx/CMapStringToString.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOWorkTableCollection;

class CVARDOCommandReferencesDlg : public CVARDOResizableDlg {
public:
    enum { IDD = 603 };

    explicit CVARDOCommandReferencesDlg(CWnd* pParent = nullptr);

    // Filled by the caller before DoModal: unique ID of a referring entry -> its name.
    CMapStringToString m_mapReferencedCommands;

    CVARDOAssistantCtrl& GetListCtrl() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    bool Initialize();
    bool InitListCtrl();
    bool ResizeListCtrl();
    bool FillListCtrl();

    CStatic m_listPlace;
    CVARDOAssistantCtrl m_list;
    CVARDOWorkTableCollection* m_pPrograms = nullptr;
    bool m_bColumnsBuilt = false;
};
