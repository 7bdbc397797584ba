// The property sheet "Eigenschaften" that hosts the page of one program element. The caller
// sets the entry's table ID, its type name, the device and whether the entry may be changed
// before the sheet runs, and reads afterwards whether OK was accepted. OK has the element page
// check and store its entry, Cancel and the close box drop the page's copy, the test button tests
// the entry on the connected device, and Help shows the topic of the entry's command type.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/framework/IVARDOElementSheet.h"

class CVARDOInputMainPropPage;
class IVARDOProgramView;

class CVARDODrawObjectPropertySheet : public CPropertySheet, public IVARDOElementSheet {
    DECLARE_DYNAMIC(CVARDODrawObjectPropertySheet)
public:
    explicit CVARDODrawObjectPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CVARDODrawObjectPropertySheet() override;

    BOOL OnInitDialog() override;
    // The page's copy and its editor go, then the sheet closes unchanged.
    void OnCancel() override;
    // The application, document and view the sheet works with; the OK and Cancel texts, and OK
    // only where the entry may be changed.
    BOOL Initialize();
    // Enter in an embedded editor: the sheet's own OK, as if its button had been clicked.
    bool PressButtonOK() override;
    // The test button is enabled for the types with a device test while a device is connected;
    // Help for the types with a help topic.
    BOOL SetTestButtonStatus(const CString& typeName);
    void UpdateTestButton() override { SetTestButtonStatus(m_strTypeName); }

    // Set by the caller before the sheet runs.
    CString m_strTableId;
    CString m_strTypeName;
    NYXAutoRelease<CVARDOTroviBox> m_device;
    // Off: nothing can be accepted, OK is disabled and the cancel button reads "Beenden".
    BOOL m_bEditable = TRUE;
    // The sheet shows no test button.
    BOOL m_bHideTestButton = FALSE;
    // Set when OK applied the pages and closed the sheet.
    BOOL m_bOK = FALSE;

    CButton m_testButton;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The close box: as Cancel.
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    // A click on a push button (push, default push, user or owner-drawn), not on another control.
    static bool IsPushButtonClick(WPARAM wParam, LPARAM lParam);
    // OK, Test and Help of the element page; TRUE where the command ends here (a refused OK).
    BOOL OnPageButton(int id);
    CVARDOInputMainPropPage* InputPage() const;
    IVARDOProgramView* View() const;
    void ForgetOpenSheet();
    void CreateTestButton();
    // OK is refused while the connected device grants restricted access only.
    bool AccessRestricted() const;
};
