// "Referenzierte Anweisungen" (template 603): the program entries whose instructions refer to
// one entry, which the caller found and hands over as unique ID -> name; each row opens its
// entry's properties read-only. The dialog changes nothing.
#pragma once

#include "afx/CMapStringToString.h"
#include "app/ui/dialogs/programs/CVARDOEntryListDlg.h"

class CVARDOWorkTableCollection;

class CVARDOCommandReferencesDlg : public CVARDOEntryListDlg {
public:
    enum { IDD = 603 };

    explicit CVARDOCommandReferencesDlg(CWnd* pParent = nullptr);

    // Filled by the caller before DoModal: unique ID of a referring entry -> its name.
    CMapStringToString m_mapReferencedCommands;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnDestroy();
    void OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    bool Initialize();
    bool InitListCtrl() override;
    bool ResizeListCtrl() override;
    bool FillListCtrl() override;

    CVARDOWorkTableCollection* m_pPrograms = nullptr;
};
