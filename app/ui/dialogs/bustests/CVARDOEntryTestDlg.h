// What the tests of a calculator or message entry on the connected device share: the entry under
// test with its table ID, name and unit shown, the status and result of the last test, and the
// moment it ran.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"
#include "zukcommon/CDateTime.h"

class CVARDOEntryTestDlg : public CVARDOBaseDlg {
public:
    // The entry under test, not owned.
    CVARDOWorkTableEntry* m_pTestEntry = nullptr;
    CString m_strTableId;
    CString m_strName;
    CString m_strUnit;
    CString m_strStatus;
    CString m_strResult;
    zuk::CDateTime m_readTime;

protected:
    // The template's fields for the texts above, in that order.
    struct Fields {
        int tableId;
        int name;
        int unit;
        int status;
        int result;
        int readTime;
    };

    CVARDOEntryTestDlg(UINT nIDTemplate, CWnd* pParent, const Fields& fields);

    void DoDataExchange(CDataExchange* pDX) override;
    // `status` and `result` into their fields, and the current time as the read time.
    void ShowOutcome(const CString& status, const CString& result);

private:
    Fields m_fields;
};
