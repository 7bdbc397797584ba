// The setup assistant (template 482, "Anwendungs-Assistent"): a modal, resizable dialog whose
// pages live in a tree sheet over placeholder 1981. The sheet starts with the start page; each
// page appends its successor, and an earlier choice cuts the chain back. The dialog owns every
// page of the chain: a page cut from it is deleted once its window is gone, after the handler
// that cut it has returned; the others go with the dialog. It keeps the device connection that
// the connection pages hand it alive with an echo every 10 s, and "Fertigstellen" writes the
// workspace file, whose full path the caller opens after IDOK (empty until a write succeeded).
// As XML root handler it reads an existing workspace file and writes WORKSPACE alone.
#pragma once

#include "afxwin/controls/CButton.h"
#include "app/ui/framework/CVARDOResizableDlg.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/CVARDOTreePropSheetSplitter.h"
#include "app/ui/framework/IVARDOTreeSheetOwner.h"
#include "zukcommon/CXmlHandler.h"

#include <memory>
#include <vector>

class CVARDOAssistantCompleteDlg;
class CVARDOAssistantPropPage;
class CVARDOBuilding;
class CVARDOProject;
class CVARDOWorkSpace;

class CVARDOAppAssistantDlg : public CVARDOResizableDlg, public zuk::CXmlHandler, public IVARDOTreeSheetOwner {
public:
    static constexpr UINT_PTR kEchoTimer = 32834;
    static constexpr UINT kEchoPeriod = 10000;
    static constexpr UINT kSplitterId = 0xE900;
    // The connection type while no connection page is in the chain.
    static constexpr int kNoConnectionType = 5;

    explicit CVARDOAppAssistantDlg(CWnd* pParent);
    ~CVARDOAppAssistantDlg() override;

    void EnableNextButton(bool bEnable);
    void EnableForwardButton(BOOL bEnable) { EnableNextButton(bEnable != FALSE); }
    void EnableBackButton(bool bEnable);
    void EnableFillButton(bool bEnable);
    void EnableFinishButton(bool bEnable);

    // The connection watch: a connection that reports connected replaces the held one and
    // starts the echo; any other stops the echo and keeps the held one.
    void SetConnection(CComPtr<IVardoConnection> connection);
    bool IsDeviceConnected();
    CComPtr<IVardoConnection> GetConnection();
    bool DropConnection();

    // The page protocol, dispatched by the page's class.
    void UpdateButtonsCheck() override;
    bool CheckActivePageData(int& keepNext);
    int GetActivePageChangedStatus();
    int GetChangedStatusAt(int index);
    int ApplyPageAt(int index);
    CString GetPageName(int index) const;

    CVARDOWorkSpace* GetWorkSpace() const { return m_pWorkSpace.get(); }
    CVARDOProject* GetProject() const { return m_pProject; }
    void SetProject(CVARDOProject* project) { m_pProject = project; }
    CVARDOBuilding* GetBuilding() const { return m_pBuilding; }
    void SetBuilding(CVARDOBuilding* building) { m_pBuilding = building; }
    NYXAutoRelease<CVARDOTroviBox> GetDevice() const { return m_device; }
    void SetDevice(NYXAutoRelease<CVARDOTroviBox> device) { m_device = device; }
    int GetFurthestPage() const { return m_nFurthestPage; }
    void SetFurthestPage(int page) { m_nFurthestPage = page; }
    int GetConnectionType() const { return m_nConnectionType; }
    void SetConnectionType(int type) { m_nConnectionType = type; }
    CVARDOTreePropSheetEx& GetSheet() { return m_sheet; }

    // Appends a page that the assistant owns from now on; false (and the page deleted) when the
    // sheet takes no page information for it.
    bool AppendPage(CPropertyPage* page);
    // Removes the pages behind `index`, last first.
    void RemovePagesAfter(int index);

    // Reads the workspace file into a fresh workspace, which replaces the held one only when the
    // whole file read and is a workspace file; otherwise the message dialog names the file.
    bool ReadWorkspaceFile(const CString& path);

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    int m_nAutoStart = 5;
    CButton m_finish;
    CButton m_apply;
    CButton m_back;
    CButton m_next;
    CButton m_autoStart;
    CButton m_help;
    UINT_PTR m_nEchoTimer = 0;
    CString m_strWorkSpacePath;
    int m_bDetailed = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnButtonFill();
    void OnButtonHelp();
    void OnButtonForward();
    void OnButtonBackward();
    void OnCheckAutoStart();
    LRESULT OnDeleteCutPages(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    struct FinishNames;
    struct AddedElements;

    BOOL Initialize();
    int ApplyActivePage();
    void RegisterSheet(UINT nPlaceId);
    void PlaceSplitter();
    void AddAnchors();
    // A button of the template that the dialog's window may not have yet.
    static void EnableIfCreated(CButton& button, bool enable);
    // With two pages or more: whether the user agreed to quit without saving.
    bool MayQuit();
    bool IsEcho();
    void ConnectionTimeOut();
    void ShowNotice(const CString& text);

    // Finish steps.
    bool Finish();
    bool CheckFinishInputs();
    bool NamesOfDetailedPath(FinishNames& names);
    bool NamesOfQuickPath(FinishNames& names);
    bool ConfirmSummary(const FinishNames& names);
    bool BuildTree(const FinishNames& names, AddedElements& added);
    bool PlaceDeviceInNewBuilding(CVARDOProject* parent, const FinishNames& names, AddedElements& added);
    void RemoveAdded(const AddedElements& added);
    bool WriteWorkspaceFile(const CString& path);

    int m_nFurthestPage = 0;
    int m_nConnectionType = kNoConnectionType;
    // Declared before the sheet, so that the sheet goes first.
    std::unique_ptr<CVARDOAssistantPropPage> m_pStartPage;
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
    std::vector<std::unique_ptr<CPropertyPage>> m_cutPages;
    CVARDOTreePropSheetEx m_sheet;
    std::unique_ptr<CVARDOWorkSpace> m_pWorkSpace;
    // The workspace a file read builds, until the read has succeeded.
    std::unique_ptr<CVARDOWorkSpace> m_pReadWorkSpace;
    CVARDOProject* m_pProject = nullptr;
    CVARDOBuilding* m_pBuilding = nullptr;
    CVARDOTreePropSheetSplitter m_splitter;
};
