// The base of the program's dialogs: once the window exists it holds the application object,
// the workspace document and the program view, and it keeps the members through which derived
// dialogs reach the device library. DDX_DecimalText exchanges a decimal number that the user may
// type with a comma.
#pragma once

#include "afxwin/dialogs/CDialog.h"
#include "app/core/CVARDOConversions.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CDataExchange;
class IVARDOApplication;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
class IVARDODocument;
class IVARDOProgramView;

class CVARDOBaseDlg : public CDialog {
public:
    CVARDOBaseDlg();
    CVARDOBaseDlg(UINT nIDTemplate, CWnd* pParentWnd);
    CVARDOBaseDlg(LPCSTR lpszTemplateName, CWnd* pParentWnd);
    ~CVARDOBaseDlg() override;

    BOOL OnInitDialog() override;
    // Fills m_pApp, m_pDoc and m_pView, stopping at the first that is missing.
    BOOL Initialize();
    // Topmost at the dialog's place and size, shown.
    void StayOnTop();
    // The program's icon `iconId` in the icon control `controlId`, where both are there.
    void ShowIcon(int controlId, UINT iconId);

    IVARDOApplication* m_pApp = nullptr;
    IVARDODocument* m_pDoc = nullptr;
    IVARDOProgramView* m_pView = nullptr;
    NYXAutoRelease<CVARDOTroviBox> m_device;
    CVARDOVariant m_variant;
    CVARDOConversions m_conversions;
    CVARDOWorkTableCollection* m_pProgramCollection = nullptr;
    CComPtr<IVardo> m_pVardo;
    CComPtr<IVardoConnection> m_pConnection;
    CVARDOWorkTableEntry* m_pEntry = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// On saving, the edit's text (at most 511 characters) with every ',' made '.', written back;
// then the standard exchange of a double in both directions.
void DDX_DecimalText(CDataExchange* pDX, int nIDC, double& value);
