// The view's commands on what the connected device keeps for its web pages: the web log's data
// points and the files on its card.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/dialogs/device/CNYXFilesOnSDCardDlg.h"
#include "app/ui/dialogs/device/NYXDlgWebLogDataPoints.h"

#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

// Opens the two modal dialogs that work on the connected device's stored data, one for the web
// log's data points and one for the files on its card. Both commands take the connection interface
// from the document and open nothing, but log a line, when it is missing. The data point dialog
// also needs the view's program collection.
void CVARDOManagerView::OnWeblogDatapoints() {
    vardo::Guarded("CVARDOManagerView::OnWeblogDatapoints", [&] {
        CVARDOManagerDoc* document = GetManagerDocument();
        // A missing document gives a null interface, so the one test below covers both cases. The
        // smart pointer holds its reference until the dialog has closed.
        const CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        if (connection == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnWeblogDatapoints - Failed to get vardo connection interface");
            return;
        }
        CVARDOWorkTableCollection* programs = GetWorkTableCollection();
        if (programs == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnWeblogDatapoints - Failed to get ProgramCollection");
            return;
        }
        NYXDlgWebLogDataPoints dialog(connection, programs, nullptr);
        dialog.DoModal();
    });
}

void CVARDOManagerView::OnDatafiles() {
    vardo::Guarded("CVARDOManagerView::OnDatafiles", [&] {
        CVARDOManagerDoc* document = GetManagerDocument();
        const CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        if (connection == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnDatafiles - Failed to get vardo connection interface");
            return;
        }
        // DoModal returns only when the dialog is closed, so the local dialog and the connection
        // it was given both last for its whole run.
        CNYXFilesOnSDCardDlg dialog(connection, this);
        dialog.DoModal();
    });
}
