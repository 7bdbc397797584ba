// "Anweisung suchen" (template 400): searches the programs of the current device for entries by
// name, type, table ID and address, or for the entries whose instructions refer to one table
// ID. The hits are listed in sheet order and each row opens its entry's properties read-only;
// the dialog changes no entry. The last ten names searched for are kept in the profile.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CMapStringToString.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/gdi/CBitmap.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/dialogs/programs/CVARDOEntryListDlg.h"

#include <vector>

class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOCommandFindDlg : public CVARDOEntryListDlg {
public:
    enum { IDD = 400 };
    // The recent names kept in the profile.
    static constexpr int kMaxFindEntries = 10;
    // Longer names are cut to this many characters as they are typed.
    static constexpr int kMaxNameLength = 18;

    explicit CVARDOCommandFindDlg(CWnd* pParent = nullptr);

    const CStringArray& GetFindEntries() const { return m_arrFindEntries; }

    bool GetProfileFindEntries();
    bool SaveProfileFindEntries();
    bool RemoveAllFindEntries();
    // The i-th found entry in sheet order (program position, row, column); null past the end.
    CVARDOWorkTableEntry* GetEntryAt(int index) const;
    bool GetEntryPropertyAt(int row);

    CString m_strId;
    CString m_strName;
    CString m_strAddress;
    CString m_strTypeName;
    CBitmap m_typeBitmap;
    CStatic m_typePicture;
    CComboBox m_typeList;
    CEdit m_idEdit;
    CEdit m_addressEdit;
    CButton m_idCheck;
    CButton m_addressCheck;
    CButton m_matchCaseCheck;
    CButton m_wholeWordsCheck;
    CButton m_typeCheck;
    CButton m_referencedCheck;
    CButton m_emptyButton;
    CButton m_searchButton;
    int m_nAddress = 0;
    int m_nMatchCase = 0;
    int m_nWholeWords = 0;
    int m_nType = 0;
    int m_nId = 0;
    int m_nReferenced = 0;
    CStringArray m_arrTypeNames;
    CStringArray m_arrDefTypeNames;
    CVARDOMultiCtrl m_name;
    CStringArray m_arrFindEntries;
    CVARDOWorkTableCollection* m_pPrograms = nullptr;
    CMapStringToString m_mapReferencedCommands;
    CVARDOEntryMap m_mapFoundEntries;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnEditchangeComboInputType();
    void OnButtonRemove();
    void OnSelChangeComboInputName();
    void OnEditChangeComboInputName();
    void OnCheckMatchCase();
    void OnCheckWholeWords();
    void OnCheckAll();
    void OnCheckId();
    void OnChangeEditId();
    void OnCheckReferenced();
    void OnCheckAddress();
    void OnChangeEditAddress();
    void OnCommandFind();
    void OnEmptyList();
    void OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    bool Initialize();
    bool InitListCtrl() override;
    bool ResizeListCtrl() override;
    bool UpdateFindEntries();
    bool UpdateBitmapType();
    bool FillListCtrl() override;
    bool FillListCtrlWithReferences(const CString& typeName);
    void AddRow(int row, const CVARDOWorkTableEntry& entry);
    void RememberName();
    // Match case and whole names follow the name: disabled and unchecked while it is empty,
    // else enabled and checked as last stored.
    void UpdateNameOptions(const CString& name);
    void SetChecked(CButton& box, BOOL enable, int check);
    bool SaveBeforeClosing(const CString& handler);
    // The found entries once in sheet order, so the fill takes each row's entry directly.
    void SortFoundEntries();

    std::vector<CVARDOWorkTableEntry*> m_sheetOrder;
};
