// The main frame's device commands: their firmware and quick-connection conditions, and the
// update of every command of the device-command table.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/window/CCmdUI.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConnection.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/programview/CVARDOManagerView.h"

bool CMainFrame::EnableFirmware(int minimum) {
    return vardo::Guarded("CMainFrame::EnableFirmware", false, [&] {
        return m_pView != nullptr && m_pView->IsDeviceConnected() && m_pView->m_nFirmwareVersion >= minimum;
    });
}

bool CMainFrame::IsQuickConnectPossible() {
    return vardo::Guarded("CMainFrame::IsQuickConnectPossible", false, [&] {
        return m_pDoc != nullptr && m_pView != nullptr && m_pDoc->GetWorkSpace() == nullptr &&
               m_pView->GetConnectedTroviBox().get() == nullptr;
    });
}

vardo::frame::CommandFacts CMainFrame::GatherCommandFacts() {
    vardo::frame::CommandFacts facts;
    facts.connected = IsTroviboxConnected() == 1;
    facts.adminMode = m_bAdminMode && m_nAdminStep == 4;
    facts.firmwareFlag = m_bFirmware != FALSE;
    facts.quickConnectPossible = IsQuickConnectPossible();
    facts.firmware = EnableFirmware(0) ? m_pView->m_nFirmwareVersion : -1;
    if (m_pDoc != nullptr) {
        facts.connectionObject = m_pDoc->GetConnection() != nullptr;
        facts.rightOfAccess = m_pDoc->GetRightOfAccess();
        facts.featureText = m_pDoc->GetConnectedDeviceFeatureText();
    }
    if (m_pView != nullptr) {
        if (CVARDOManagerView::Device device = m_pView->GetConnectedTroviBox(); device.get() != nullptr && device->GetConnection() != nullptr)
            facts.connectionKind = device->GetConnection()->GetType();
        const CVARDOWorkTableCollection* programs = m_pView->GetWorkTableCollection();
        facts.programEntries = programs != nullptr && programs->CountEntries() > 0;
    }
    return facts;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (nCode == CN_UPDATE_COMMAND_UI && pHandlerInfo == nullptr)
        if (const vardo::frame::CommandRule* rule = vardo::frame::FindCommandRule(nID)) {
            const bool enabled = vardo::Guarded("CMainFrame::OnCmdMsg", false, [&] {
                return vardo::frame::IsCommandEnabled(*rule, GatherCommandFacts());
            });
            static_cast<CCmdUI*>(pExtra)->Enable(enabled ? TRUE : FALSE);
            return TRUE;
        }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
