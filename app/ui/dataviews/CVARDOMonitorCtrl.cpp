#include "app/ui/dataviews/CVARDOMonitorCtrl.h"

#include "afxwin/window/CMenu.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/dataviews/CVARDOMonitorFormView.h"

BEGIN_MESSAGE_MAP(CVARDOMonitorCtrl, CRichEditCtrl)
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_VARDO_MONITOR_CONNECT, OnConnect)
ON_COMMAND(ID_VARDO_MONITOR_DISCONNECT, OnDisconnect)
ON_COMMAND(ID_VARDO_MONITOR_COPY, OnCopy)
ON_COMMAND(ID_VARDO_MONITOR_SAVE, OnSaveAs)
ON_COMMAND(ID_VARDO_MONITOR_CLEAR, OnClear)
ON_COMMAND(ID_VARDO_MONITOR_PROPERTIES, OnProperties)
END_MESSAGE_MAP()

namespace {

constexpr UINT kMonitorCommands[] = {ID_VARDO_MONITOR_CONNECT, ID_VARDO_MONITOR_DISCONNECT,
                                     ID_VARDO_MONITOR_COPY,    ID_VARDO_MONITOR_SAVE,
                                     ID_VARDO_MONITOR_CLEAR,   ID_VARDO_MONITOR_PROPERTIES};

} // namespace

bool CVARDOMonitorCtrl::IsCommandEnabled(UINT id) {
    const bool hasText = GetTextLength() > 0;
    long start = 0;
    long end = 0;
    GetSel(start, end);
    switch (id) {
    case ID_VARDO_MONITOR_CONNECT: {
        // The document keeps address and port only for a direct TCP/IP connection.
        CVARDOManagerDoc* document = m_pView != nullptr ? m_pView->GetManagerDoc() : nullptr;
        return !m_bMonitoring && document != nullptr && !document->GetLastIpAddress().IsEmpty() &&
               !document->GetLastIpPort().IsEmpty();
    }
    case ID_VARDO_MONITOR_DISCONNECT:
        return m_bMonitoring != FALSE;
    case ID_VARDO_MONITOR_COPY:
        return hasText && start != end;
    case ID_VARDO_MONITOR_SAVE:
    case ID_VARDO_MONITOR_CLEAR:
        return hasText;
    default:
        return true;
    }
}

void CVARDOMonitorCtrl::OnContextMenu(CWnd*, CPoint point) {
    Default();
    vardo::Guarded("CVARDOMonitorCtrl::OnContextMenu", [&] {
        CMenu menu;
        if (!menu.LoadMenu(IDR_VARDO_MONITOR_MENU))
            return;
        CMenu* popup = menu.GetSubMenu(0);
        if (popup == nullptr)
            return;
        for (UINT id : kMonitorCommands)
            popup->EnableMenuItem(id, MF_BYCOMMAND | (IsCommandEnabled(id) ? MF_ENABLED : MF_GRAYED));
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    });
}

void CVARDOMonitorCtrl::OnConnect() {
    m_bMonitoring = TRUE;
    if (m_pView != nullptr)
        m_pView->StartMonitoring();
}

void CVARDOMonitorCtrl::OnDisconnect() {
    m_bMonitoring = FALSE;
    if (m_pView != nullptr)
        m_pView->StopMonitoring();
}

void CVARDOMonitorCtrl::OnCopy() {
    if (m_pView != nullptr)
        m_pView->CopySelectedMsg();
}

void CVARDOMonitorCtrl::OnSaveAs() {
    if (m_pView != nullptr)
        m_pView->SaveToFileMsg();
}

void CVARDOMonitorCtrl::OnClear() {
    if (m_pView != nullptr)
        m_pView->RemoveOldMonitoring();
}

void CVARDOMonitorCtrl::OnProperties() {
    if (m_pView != nullptr)
        m_pView->EditProperties();
}
