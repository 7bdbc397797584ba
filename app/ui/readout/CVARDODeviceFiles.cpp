#include "app/ui/readout/CVARDODeviceFiles.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/dialogs/device/CNYXFilesOnSDCardDlg.h"
#include "app/ui/dialogs/device/NYXDlgWebLogDataPoints.h"
#include "app/ui/readout/IVARDOReadoutHost.h"

#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

CComPtr<IVardoConnection> CVARDODeviceFiles::DocumentConnection(const char* operation) {
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    const CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
    if (connection == nullptr)
        vardo::LogFailure(CString(operation) + " - Failed to get vardo connection interface");
    return connection;
}

void CVARDODeviceFiles::OnWeblogDatapoints() {
    vardo::Guarded("CVARDOManagerView::OnWeblogDatapoints", [&] {
        const CComPtr<IVardoConnection> connection = DocumentConnection("CVARDOManagerView::OnWeblogDatapoints");
        if (connection == nullptr)
            return;
        CVARDOWorkTableCollection* programs = m_host.GetWorkTableCollection();
        if (programs == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnWeblogDatapoints - Failed to get ProgramCollection");
            return;
        }
        NYXDlgWebLogDataPoints dialog(connection, programs, nullptr);
        dialog.DoModal();
    });
}

void CVARDODeviceFiles::OnDatafiles() {
    vardo::Guarded("CVARDOManagerView::OnDatafiles", [&] {
        const CComPtr<IVardoConnection> connection = DocumentConnection("CVARDOManagerView::OnDatafiles");
        if (connection == nullptr)
            return;
        CNYXFilesOnSDCardDlg dialog(connection, m_parent);
        dialog.DoModal();
    });
}
