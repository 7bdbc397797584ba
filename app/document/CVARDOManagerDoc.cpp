#include "app/document/CVARDOManagerDoc.h"

#include "afxwin/docview/CView.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/document/CVARDOManagerSrvrItem.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDODocumentProfile.h"
#include "app/document/CVARDOSessionWaiterRelay.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetworkCollection.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOMainFrame.h"
#include "app/ui/framework/IVARDOOpcServerTree.h"
#include "app/ui/framework/IVARDOProjectTree.h"
#include "app/document/CVARDODrawObject.h"
#include "app/document/IVARDOSheetView.h"
#include "app/ui/framework/IVARDODocumentListener.h"
#include "com/CComBSTR.h"
#include "com/ComApi.h"
#include "com/Guid.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CVARDOManagerDoc, COleServerDoc)

BEGIN_MESSAGE_MAP(CVARDOManagerDoc, COleServerDoc)
END_MESSAGE_MAP()

BEGIN_DISPATCH_MAP(CVARDOManagerDoc, COleServerDoc)
END_DISPATCH_MAP()

namespace {

// The document's dispatch interface, as automation clients of the program ask for it.
constexpr IID IID_IVARDOManager = com::MakeGuid("1960A340-0281-46F5-BE28-B3A882DA8344");

constexpr UINT IDS_NO_USER_NAME = 33911;
constexpr int kFirstFirmwareWithAccessRight = 2309;
constexpr int kDocumentWidth = 2700;
constexpr int kDocumentHeight = 2000;

// Keeps a root object alive until the process ends, whatever happens to the document's
// reference. The holder is made after the first root object's server was loaded, so it goes
// before that server's own statics at the process's end and gives its references back there.
void KeepUntilProcessEnds(IVardo* root) {
    static std::vector<CComPtr<IVardo>> roots;
    roots.emplace_back(root);
}

} // namespace

BEGIN_INTERFACE_MAP(CVARDOManagerDoc, COleServerDoc)
INTERFACE_PART(CVARDOManagerDoc, IID_IVARDOManager, Dispatch)
END_INTERFACE_MAP()

CVARDOManagerDoc* CVARDOManagerDoc::Of(const IVARDOApplication* app) {
    return app != nullptr ? dynamic_cast<CVARDOManagerDoc*>(app->Document()) : nullptr;
}

CVARDOManagerDoc* CVARDOManagerDoc::Of(CDocument* document) {
    return dynamic_cast<CVARDOManagerDoc*>(document);
}

CVARDOManagerDoc::CVARDOManagerDoc() {
    m_pSessionWaiter = std::make_unique<CVARDOSessionWaiterRelay>(
        [this]() -> CVARDODeviceSession::Waiter* {
            return m_pMainFrame != nullptr ? &m_pMainFrame->SessionWaiter() : nullptr;
        },
        [this] { LinkStateDue(); });
    m_pSession->SetWaiter(m_pSessionWaiter.get());
    m_connectedUnit.SetLink({[this] { return IsDeviceConnected() != FALSE; }, [this] { return GetConnection(); },
                             [this] { return m_pSession->IsBusy(); },
                             [this] {
                                 DisconnectFromDevice();
                                 ConnectionTimeOut();
                             },
                             [this] { return dynamic_cast<IVARDOConnectedUnitHost*>(m_pMainFrame); },
                             [this] { LinkStateDue(); }});
    EnableCompoundFile(TRUE);
    EnableAutomation();
    AfxOleLockApp();
    m_pApp = CVARDOManagerAppCore::GetApp();
    if (IVARDOApplication* app = IVARDOApplication::Running())
        app->SetDocument(this);
}

// The connection goes before the waiter: its last exchanges no longer wait with windows.
CVARDOManagerDoc::~CVARDOManagerDoc() {
    m_pConnection.Release();
    m_pWorkingTableSet.Release();
    m_pNetworkVariables.Release();
    m_pSession->SetWaiter(nullptr);
    if (m_pWorkSpace != nullptr) {
        m_pWorkSpace->RemoveAllProjects();
        delete m_pWorkSpace;
        m_pWorkSpace = nullptr;
    }
    if (m_pNetworkCollection != nullptr) {
        m_pNetworkCollection->RemoveAllNetworks();
        delete m_pNetworkCollection;
        m_pNetworkCollection = nullptr;
    }
    for (POSITION position = m_objects.GetHeadPosition(); position != nullptr;)
        delete m_objects.GetNext(position);
    m_objects.RemoveAll();
    m_mapUnits.clear();
    IVARDOApplication* app = IVARDOApplication::Running();
    if (app != nullptr && app->Document() == this)
        app->SetDocument(nullptr);
    AfxOleUnlockApp();
}

BOOL CVARDOManagerDoc::Initialize() {
    return vardo::Guarded("CVARDOManagerDoc::Initialize", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        m_nDeviceCounter = 0;
        m_nTcpIpDeviceCounter = 0;
        m_nRs485DeviceCounter = 0;
        m_pVardo.Release();
        m_pConnection.Release();
        m_pWorkingTableSet.Release();
        m_pWorkSpace = nullptr;
        m_pNetworkVariables.Release();
        InitViewOrientation();
        if (!FindFrameAndTrees() || !CreateRootObject())
            return FALSE;
        if (!ReadAllVardoUnits()) {
            vardo::LogFailure("CVARDOManagerDoc::Initialize - Failed to read all unuts from vardo interface");
            return FALSE;
        }
        ReadDeviceUnitNames();
        CVARDOInstructionLookup::SetCurrent(&m_lookup);
        if (!InitOpcNetworks()) {
            vardo::LogFailure("CVARDOManagerDoc::Initialize - Failed to initialise opc networks");
            return FALSE;
        }
        return AskForUserName();
    });
}

BOOL CVARDOManagerDoc::FindFrameAndTrees() {
    IVARDOApplication* app = IVARDOApplication::Running();
    m_pMainFrame = app != nullptr ? app->MainFrame() : nullptr;
    if (m_pMainFrame == nullptr) {
        vardo::LogFailure("CVARDOManagerDoc::Initialize - Failed to get main frame");
        return FALSE;
    }
    const IVARDOMainFrame::TreeViews trees = m_pMainFrame->GetTreeViews();
    m_pProjectTreeView = trees.project;
    if (m_pProjectTreeView == nullptr) {
        vardo::LogFailure("CVARDOManagerDoc::Initialize - Failed to get project tree view");
        return FALSE;
    }
    m_pDataTreeView = trees.data;
    if (m_pDataTreeView == nullptr) {
        vardo::LogFailure("CVARDOManagerDoc::Initialize - Failed to get data tree view");
        return FALSE;
    }
    m_pOpcServerTreeView = trees.opcServer;
    if (m_pOpcServerTreeView == nullptr) {
        vardo::LogFailure("CVARDOManagerDoc::Initialize - Failed to get opc server tree view");
        return FALSE;
    }
    // The trees and the frame follow the document's hints from now on.
    AddView(m_pProjectTreeView);
    AddView(m_pDataTreeView);
    AddView(m_pOpcServerTreeView);
    AddListener(m_pMainFrame);
    return TRUE;
}

BOOL CVARDOManagerDoc::CreateRootObject() {
    const HRESULT result =
        CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_SERVER, uuidof<IVardo>(), reinterpret_cast<void**>(&m_pVardo));
    if (FAILED(result) || !m_pVardo) {
        vardo::LogFailure("CVARDOManagerDoc::Initialize - Failed to create instance from IVardo interface");
        return FALSE;
    }
    KeepUntilProcessEnds(m_pVardo);
    m_pSession->SetStopWatch(m_pVardo);
    return TRUE;
}

void CVARDOManagerDoc::ReadDeviceUnitNames() {
    m_arrUnitNames.RemoveAll();
    CComPtr<IVardo> vardo = getVardo();
    VARIANT names;
    VariantInit(&names);
    SAFEARRAY* codes = nullptr;
    HRESULT result = vardo->GetAllVardoUnits(&names, &codes);
    if (FAILED(result))
        throw std::runtime_error("GetAllVardoUnits failed");
    CStringArray texts;
    zuk::CStringUtility::CStringArrayFromVariant(texts, names);
    VariantClear(&names);
    m_strUnitCodes.leere();
    if (codes != nullptr) {
        zuk::CVariantUtilities::DStringFromSafeArray(m_strUnitCodes, codes);
        SafeArrayDestroy(codes);
    }
    m_arrUnitNames.Append(texts);
}

BOOL CVARDOManagerDoc::AskForUserName() {
    char windowsUser[128] = {};
    DWORD size = sizeof windowsUser;
    if (!GetUserNameA(windowsUser, &size))
        windowsUser[0] = '\0';
    CString name = CVARDODocumentProfile::Read(m_pApp, "UserName", windowsUser);
    if (!m_pMainFrame->AskUserName(name)) {
        m_pMainFrame->ShowMessage(vardo::LoadText(IDS_NO_USER_NAME));
        PostQuitMessage(0);
        return FALSE;
    }
    if (FAILED(m_pVardo->put_UserName(CComBSTR(name))))
        throw std::runtime_error("put_UserName failed");
    m_pMainFrame->AppendToTitle("  -  <" + name + ">");
    CVARDODocumentProfile::Write(m_pApp, "UserName", name);
    m_bInitialized = TRUE;
    return TRUE;
}

void CVARDOManagerDoc::SetModifiedFlag(BOOL bModified) {
    if (bModified)
        ++m_changeCount;
    COleServerDoc::SetModifiedFlag(bModified);
}

unsigned long CVARDOManagerDoc::GetChangeCount() const {
    return m_changeCount + (m_pWorkSpace != nullptr ? m_pWorkSpace->GetChangeCount() : 0);
}

BOOL CVARDOManagerDoc::OnNewDocument() {
    if (m_pApp == nullptr)
        return TRUE;
    if (IVARDOApplication* app = IVARDOApplication::Running())
        app->SetDocument(this);
    if (!Initialize()) {
        vardo::LogFailure("CVARDOManagerDoc::OnNewDocument - Failed to initialise document");
        return FALSE;
    }
    SetTitle("");
    return TRUE;
}

BOOL CVARDOManagerDoc::OnOpenDocument(LPCSTR lpszPathName) {
    m_strPathToOpen = lpszPathName != nullptr ? lpszPathName : "";
    return TRUE;
}

BOOL CVARDOManagerDoc::DoFileSave() {
    return vardo::Guarded("CVARDOManagerDoc::DoFileSave", FALSE, [&]() -> BOOL {
        return m_pWorkSpace == nullptr || m_pMainFrame == nullptr || m_pMainFrame->SaveWorkSpace();
    });
}

void CVARDOManagerDoc::OnCloseDocument() {
    SetModifiedFlag(FALSE);
    // The trees belong to the frame's panes, which outlive the document: closing it destroys the
    // program view's frame only, as before the trees joined.
    LeaveTreesOut();
    COleServerDoc::OnCloseDocument();
}

void CVARDOManagerDoc::LeaveTreesOut() {
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE; // the last tree to go closes no document here
    for (CView* tree : std::initializer_list<CView*>{m_pProjectTreeView, m_pDataTreeView, m_pOpcServerTreeView})
        if (tree != nullptr)
            RemoveView(tree);
    m_bAutoDelete = autoDelete;
}

// Nothing embeds the document here; whoever asks owns the item.
COleServerItem* CVARDOManagerDoc::OnGetEmbeddedItem() {
    return new CVARDOManagerSrvrItem(this);
}

CDocObjectServer* CVARDOManagerDoc::GetDocObjectServer(LPOLEDOCUMENTSITE) {
    return nullptr;
}

CComPtr<IVardo> CVARDOManagerDoc::getVardo() {
    return vardo::Guarded("CVARDOManagerDoc::getVardo", CComPtr<IVardo>(), [&] { return m_pVardo; });
}

CComPtr<IVardoConnection> CVARDOManagerDoc::GetConnection() {
    return m_pConnection;
}

void CVARDOManagerDoc::Announce(Hint hint, CObject* object, CView* sender) {
    UpdateAllViews(sender, HintCode(hint), object);
    // A listener may remove itself while it hears the hint.
    const std::vector<IVARDODocumentListener*> listeners = m_listeners;
    for (IVARDODocumentListener* listener : listeners)
        listener->OnDocumentHint(hint, object);
}

void CVARDOManagerDoc::AddListener(IVARDODocumentListener* listener) {
    if (listener != nullptr && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CVARDOManagerDoc::RemoveListener(IVARDODocumentListener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

CComPtr<IWorkingTableSet> CVARDOManagerDoc::GetWorkingTableSet() {
    return m_pWorkingTableSet;
}

int CVARDOManagerDoc::GetRightOfAccess() {
    return vardo::Guarded("CVARDOManagerDoc::GetRightOfAccess", 2, [&] {
        const int firmware = m_connectedUnit.m_nFirmwareVersion;
        if (!m_pConnection || m_pView == nullptr || firmware < kFirstFirmwareWithAccessRight)
            return 2;
        const IVardoConnection* connection = m_pConnection;
        if (!m_rightOfAccess || m_rightOfAccess->connection != connection || m_rightOfAccess->firmware != firmware) {
            EN_ACCESS_RIGHT right{};
            if (FAILED(m_pConnection->get_RightOfAccess(&right)))
                throw std::runtime_error("get_RightOfAccess failed");
            m_rightOfAccess = KnownRight{connection, firmware, static_cast<int>(right)};
        }
        return m_rightOfAccess->right;
    });
}

BOOL CVARDOManagerDoc::ReadWorkingTableSet() {
    return vardo::Guarded("CVARDOManagerDoc::ReadWorkingTableSet", FALSE, [&]() -> BOOL {
        if (!m_pConnection) {
            vardo::LogFailure("CVARDOManagerDoc::ReadWorkingTableSet - Invalid connection");
            return FALSE;
        }
        CComPtr<IWorkingTableSet> set;
        if (FAILED(m_pConnection->ReadWorkingTable(&set)))
            throw std::runtime_error("ReadWorkingTable failed");
        m_pWorkingTableSet = set;
        if (!m_pWorkingTableSet) {
            vardo::LogFailure("CVARDOManagerDoc::ReadWorkingTableSet - Failed to get working table set");
            return FALSE;
        }
        return TRUE;
    });
}

CString& CVARDOManagerDoc::GetConnectedDeviceFeatureText() {
    vardo::Guarded("CVARDOManagerDoc::GetConnectedDeviceFeatureText", [&] {
        if (!m_strFeatureText.IsEmpty() || !m_pConnection)
            return;
        const Device device = m_connectedUnit.GetDevice();
        const CVARDOConfigurationCollection* configuration =
            device.get() != nullptr ? device->GetConfigurationCollection() : nullptr;
        const CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
        if (info == nullptr)
            return;
        m_strFeatureText = info->GetInfoText3();
        if (m_strFeatureText.IsEmpty())
            m_strFeatureText = info->GetInfoText4();
    });
    return m_strFeatureText;
}

// The sheets' view is known by what it is, as the trees are: the document names no view class.
IVARDOSheetView* CVARDOManagerDoc::GetView() {
    for (POSITION position = GetFirstViewPosition(); m_pView == nullptr && position != nullptr;)
        m_pView = dynamic_cast<IVARDOSheetView*>(GetNextView(position));
    return m_pView;
}

IVARDOProgramView* CVARDOManagerDoc::GetProgramView() {
    IVARDOSheetView* view = GetView();
    return view != nullptr ? &view->ProgramView() : nullptr;
}

IVARDOProgramView* CVARDOManagerDoc::KeptView() const {
    return m_pView != nullptr ? &m_pView->ProgramView() : nullptr;
}

IVARDODocumentPrompts* CVARDOManagerDoc::Prompts() const {
    return m_pMainFrame;
}

// The trees are kept as the views in the document's list; each is also its narrow interface.
IVARDOProjectTree* CVARDOManagerDoc::ProjectTree() const {
    return dynamic_cast<IVARDOProjectTree*>(m_pProjectTreeView);
}

IVARDOOpcServerTree* CVARDOManagerDoc::OpcTree() const {
    return dynamic_cast<IVARDOOpcServerTree*>(m_pOpcServerTreeView);
}

BOOL CVARDOManagerDoc::InitViewOrientation() {
    m_sizeDoc = CSize(kDocumentWidth, kDocumentHeight);
    return TRUE;
}

CSize CVARDOManagerDoc::GetSize() {
    InitViewOrientation();
    return m_sizeDoc;
}

BOOL CVARDOManagerDoc::RemoveWorkSpace() {
    return vardo::Guarded("CVARDOManagerDoc::RemoveWorkSpace", FALSE, [&] {
        SetTitle("");
        if (m_pApp != nullptr)
            m_pApp->SetWorkspaceFileName("");
        if (m_pWorkSpace != nullptr) {
            m_pWorkSpace->RemoveAllProjects();
            delete m_pWorkSpace;
            m_pWorkSpace = nullptr;
        }
        Announce(Hint::WorkSpaceClosed);
        return TRUE;
    });
}
