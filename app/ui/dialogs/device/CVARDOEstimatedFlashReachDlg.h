// "Speichertiefe": how many days a memory of the given kilobytes lasts for the logging of the
// programs being edited. The program view computes the days; the dialog only shows them.
#pragma once

#include "afx/CString.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOEstimatedFlashReachDlg : public CVARDOBaseDlg {
public:
    static constexpr int kDecimalPlaces = 6;

    explicit CVARDOEstimatedFlashReachDlg(CWnd* pParent = nullptr);

    CString m_strMemory;
    CString m_strResult;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL InitializeFields();
    // A result belongs to the memory it was computed for.
    void OnChangeEditMemory();
    void OnButtonCalculate();

    DECLARE_MESSAGE_MAP()

private:
    CVARDOTroviEdit m_memory;
    CVARDOTroviEdit m_result;
};
