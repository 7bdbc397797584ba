// The one design of the workspace, project and building property dialogs: each names its fields
// with their element values. OK stays disabled until a field differs from the element (letter
// case aside) while the name is not empty; without an element every edit enables it. OK refuses
// an empty name and writes the fields into the element; Cancel leaves it untouched.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include <functional>
#include <vector>

class CVARDOElementPropertyDlg : public CVARDOBaseDlg {
public:
    BOOL OnInitDialog() override;

protected:
    // One editable field: its control, the dialog's text, its typing limit (0: none) and the
    // element's value. The name comes first.
    struct Field {
        UINT id;
        CString* text;
        int limit;
        std::function<CString()> get;
        std::function<void(const CString&)> set;
    };

    CVARDOElementPropertyDlg(UINT nIDTemplate, CWnd* pParent, const char* className);

    virtual bool HasElement() const = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    void CheckEdit();
    void OnOK() override;
    void OnFieldChange(UINT id);

    std::vector<Field> m_fields;
    BOOL m_bInitialized = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    CString Where(const char* operation) const;
    void ReadFields();
    bool DiffersFromElement() const;

    const char* m_pszClass;
};
