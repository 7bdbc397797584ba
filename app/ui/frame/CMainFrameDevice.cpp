// The main frame's device commands: their firmware and quick-connection conditions, and the
// update of every command of the device-command table.
#include "app/ui/frame/CMainFrame.h"
#include "win/WinBase.h"
#include "app/ui/framework/CVARDOFileFault.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/frame/CVARDOTabView.h"
#include "app/ui/framework/DeviceCommandValues.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "com/_com_error.h"

// The pointers and the connection are tested before the version is read, so a version still held
// by the unit while disconnected does not count. The false handed to Guarded is the fallback
// result. With a minimum of 0, GatherCommandFacts uses this as a test that a version can be read.
bool CMainFrame::EnableFirmware(int minimum) {
    return vardo::Guarded("CMainFrame::EnableFirmware", false, [&] {
        return m_pView != nullptr && m_pDoc != nullptr && m_pView->IsDeviceConnected() &&
               m_pDoc->GetConnectedUnit().m_nFirmwareVersion >= minimum;
    });
}

// Both conditions must hold: no workspace is open and the connected unit holds no device. Without
// a document or a view the answer is false, not "nothing is open".
bool CMainFrame::IsQuickConnectPossible() {
    return vardo::Guarded("CMainFrame::IsQuickConnectPossible", false, [&] {
        return m_pDoc != nullptr && m_pView != nullptr && m_pDoc->GetWorkSpace() == nullptr &&
               m_pDoc->GetConnectedUnit().GetDevice().get() == nullptr;
    });
}

// OnCmdMsg takes a new snapshot for each update of a table command, so whatever is called from
// here has to stay quick and free of side effects. Facts that depend on a null document or view
// keep the defaults of CommandFacts.
vardo::frame::CommandFacts CMainFrame::GatherCommandFacts() {
    vardo::frame::CommandFacts facts;
    facts.connected = IsTroviboxConnected() == 1;
    // The flag alone is not enough: the key sequence must also stand fully matched, so a partly
    // typed one leaves this fact false.
    facts.adminMode = m_bAdminMode && m_adminKeys.Matched() == vardo::frame::AdminKeySequence::kLength;
    facts.firmwareFlag = m_bFirmware != FALSE;
    facts.quickConnectPossible = IsQuickConnectPossible();
    // EnableFirmware(0) has already tested m_pDoc, which is why it can be dereferenced ahead of
    // the null test below. A connected unit of version 120 gives 120; -1 means no version and
    // stays below any minimum from 0 up.
    facts.firmware = EnableFirmware(0) ? m_pDoc->GetConnectedUnit().m_nFirmwareVersion : -1;
    if (m_pDoc != nullptr) {
        facts.workspaceOpen = m_pDoc->GetWorkSpace() != nullptr;
        // The first operand keeps IsModified from being called through a null workspace.
        facts.workspaceModified = facts.workspaceOpen && m_pDoc->GetWorkSpace()->IsModified();
        facts.connectionObject = m_pDoc->GetConnection() != nullptr;
        facts.rightOfAccess = m_pDoc->GetRightOfAccess();
        facts.featureText = m_pDoc->GetConnectedDeviceFeatureText();
    }
    if (m_pView != nullptr) {
        // The device is held in a local for the whole if, so the object that was tested is also
        // the one asked for its connection type. A null document yields an empty device and leaves
        // connectionKind at its default.
        if (CVARDOManagerView::Device device = m_pDoc != nullptr ? m_pDoc->GetConnectedUnit().GetDevice() : Device();
            device.get() != nullptr && device->GetConnection() != nullptr)
            facts.connectionKind = device->GetConnection()->GetType();
        const CVARDOWorkTableCollection* programs = m_pView->GetWorkTableCollection();
        facts.programEntries = programs != nullptr && programs->CountEntries() > 0;
    }
    return facts;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // A non-null pHandlerInfo means the caller only wants to know who would handle the command,
    // and pExtra points to a CCmdUI only for this code. Both tests must therefore pass before the
    // cast below.
    if (nCode == CN_UPDATE_COMMAND_UI && pHandlerInfo == nullptr)
        if (const vardo::frame::CommandRule* rule = vardo::frame::FindCommandRule(nID)) {
            // The fallback is false, so a command whose facts could not be gathered is shown
            // disabled.
            const bool enabled = vardo::Guarded("CMainFrame::OnCmdMsg", false, [&] {
                return vardo::frame::IsCommandEnabled(*rule, GatherCommandFacts());
            });
            static_cast<CCmdUI*>(pExtra)->Enable(enabled ? TRUE : FALSE);
            // Routing ends here, so update handlers further down the chain are not asked about a
            // table command: its rule alone decides. Commands without a rule take the normal
            // route.
            return TRUE;
        }
    // The base class already offers the command to the active view, so the fallback below leaves
    // m_pView out when it is the active one and does not offer it twice. The window handle is
    // tested before IsWindowVisible, which needs an existing window.
    if (CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The focus in a tree or in the messages pane makes that pane the active view: the program
    // view's commands still reach its sheet while the sheet is shown.
    return m_pView != nullptr && m_pView != GetActiveView() && m_pView->GetSafeHwnd() != nullptr &&
                   m_pView->IsWindowVisible() && m_pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)
               ? TRUE
               : FALSE;
}

void CMainFrame::OnReadDevicePrograms() {
    vardo::Guarded("CMainFrame::OnReadDevicePrograms", [&] {
        if (m_pView == nullptr || m_pDoc == nullptr)
            return;
        SetActiveMainTabViewWithIndex(0);
        // All three value timers are stopped before the read, so none of them ticks while the
        // programs are being replaced. The restart mark is set after the stops and before the
        // read.
        m_pView->StopCurrentValueTimer();
        m_pView->StopCurrentNetworkValueTimer();
        m_pView->StopCurrentGlobalVariableValueTimer();
        m_pView->m_nRestartCurrentValueTimer = 1;
        m_pView->ReadAllProgramsFromConnectedDevice();
        // The flag is cleared last, because changes made to the document during the read could set
        // it again.
        m_pDoc->SetModifiedFlag(FALSE);
    });
}

CString CMainFrame::ConfigurationFileFilter() const {
    // A null application falls back to "qvc". The save command picks its default extension by the
    // same test, so the two must change together.
    const bool first = m_pApp != nullptr && m_pApp->IsTBQEdition();
    return ProductFileFilter(IDS_CONFIGURATION_AND_CALIBRATION, first ? "qxc" : "qvc");
}

// The backup of the device's configuration is written only from a complete read-out, and the
// folder is remembered only for a file that was written: a stale or partial model must not pass
// for the device's backup.
void CMainFrame::OnSaveConfigurationFromConnectedDevice() {
    vardo::Guarded("CMainFrame::OnSaveConfigurationFromConnectedDevice", [&] {
        if (m_pApp == nullptr || m_pDoc == nullptr || m_pView == nullptr)
            return;
        const CString path = ChooseFile(FALSE, m_pApp->IsTBQEdition() ? "qxc" : "qvc", ConfigurationFileFilter(),
                                        OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST,
                                        "LastSaveDeviceConfigDir", IDS_SAVE_CONFIGURATION_TITLE);
        // An empty path means that no file was chosen; the device has not been contacted yet.
        if (path.IsEmpty())
            return;
        CWaitCursor wait;
        // This holds the text ID of the step that failed, with 0 for success. The else-if below
        // keeps the file from being touched when the read-out failed.
        UINT failure = 0;
        if (!m_pView->ReadConfigurationFromConnectedDevice())
            failure = IDS_CONFIGURATION_NOT_READ;
        else if (!m_pDoc->SaveConfigurationFromConnectedDevice(path))
            failure = IDS_CONFIGURATION_NOT_WRITTEN;
        if (failure != 0) {
            // The error code is taken before any text is loaded or formatted, since those calls
            // may overwrite the thread's last error.
            const DWORD cause = ::GetLastError();
            CString text;
            text.Format(vardo::LoadText(failure), path.GetString());
            // A file that was not written says why, as every failed save does.
            CVARDOMessageDlg::Tell(
                failure == IDS_CONFIGURATION_NOT_WRITTEN ? CVARDOFileFault::WithCause(text, cause) : text, this);
            return;
        }
        RememberFolder("LastSaveDeviceConfigDir", path);
    });
}

void CMainFrame::OnReadAllFromConnectedDevice() {
    // A missing view counts as success here, so the command then does nothing and reports no
    // failure.
    vardo::GuardedStep("CMainFrame::OnReadAllFromConnectedDevice", "Failed to read all from connected device",
                       [&] { return m_pView == nullptr || m_pView->ReadAllFromConnectedDevice(); });
}

void CMainFrame::OnReftreshFromConnectedDeviceCurrentPage() {
    vardo::Guarded("CMainFrame::OnReftreshFromConnectedDeviceCurrentPage", [&] {
        CVARDOTabView* tabs = GetMainTabView();
        if (tabs == nullptr) {
            vardo::LogFailure("CMainFrame::OnReftreshFromConnectedDeviceCurrentPage - Failed to get current tab view");
            return;
        }
        if (m_pView != nullptr && !m_pView->UpdateFromConnectedDeviceCurrentPage(tabs))
            vardo::LogFailure("CMainFrame::OnReftreshFromConnectedDeviceCurrentPage - Failed to update current page");
    });
}

void CMainFrame::OnTroviboxPortsDefinition() {
    vardo::Guarded("CMainFrame::OnTroviboxPortsDefinition", [&] {
        if (m_pDoc != nullptr)
            m_pDoc->TroviboxPortsDefinition();
    });
}

void CMainFrame::OnExtrasGsmstatus() {
    vardo::Guarded("CMainFrame::OnExtrasGsmstatus", [&] {
        CComPtr<IVardoConnection> connection = DocumentConnection("OnExtrasGsmstatus");
        if (!connection)
            return;
        EN_GSMSTATE state{};
        // A failed call leaves by exception, so the zero-initialised state is not shown as if the
        // device had reported it.
        com::ThrowIfFailed(connection->GetGSMNetworkState(&state));
        const unsigned text = vardo::frame::GsmStateString(static_cast<int>(state));
        // GsmStateString returns 0 for a state without a text, and the box then shows "Error".
        AfxMessageBox(text != 0 ? vardo::LoadText(text) : CString("Error"), MB_OK);
    });
}
