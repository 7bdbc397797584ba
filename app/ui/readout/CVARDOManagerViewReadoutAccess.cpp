// How every read-out step reaches the connected device: the connection check, and the records
// of the connected device that the steps write into.
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/window/CWinThread.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/frame/CMainFrame.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"

// Gives the read-out steps one way to the connected device. RunReadoutStep gets the connection
// through checkConnection and runs a step's function on it inside a guard, with the wait cursor
// showing. The configuration and calibration accessors return null without a connected device, so
// a step has to test them before writing. Failures are logged under the view's class name and the
// step's own name.
CComPtr<IVardoConnection> CVARDOManagerView::checkConnection() {
    if (!m_connectedDevice) {
        vardo::LogFailure("CVARDOManagerView::checkConnection - Failed to get connected device");
        return CComPtr<IVardoConnection>();
    }
    CVARDOManagerDoc* document = GetManagerDocument();
    if (document == nullptr) {
        vardo::LogFailure("CVARDOManagerView::checkConnection - Failed to get document");
        return CComPtr<IVardoConnection>();
    }
    return document->GetConnection();
}

BOOL CVARDOManagerView::ReadoutFailure(const char* operation, const char* text) {
    vardo::LogFailure(CString("CVARDOManagerView::") + operation + " - " + text);
    return FALSE;
}

CVARDOConfigurationCollection* CVARDOManagerView::ConnectedConfiguration() {
    return m_connectedDevice.get() != nullptr ? m_connectedDevice->GetConfigurationCollection() : nullptr;
}

CVARDOCalibrationCollection* CVARDOManagerView::ConnectedCalibration() {
    return m_connectedDevice.get() != nullptr ? m_connectedDevice->GetCalibrationCollection() : nullptr;
}

// The code is wrapped in a VT_UI1 variant, which owns no memory and so needs no clearing. The
// returned string belongs to the CComBSTR and is copied into the result before that frees it.
CString CVARDOManagerView::UnitText(IVardoConnection& connection, BYTE code) {
    VARIANT unitCode;
    VariantInit(&unitCode);
    unitCode.vt = VT_UI1;
    unitCode.bVal = code;
    CComBSTR unit;
    com::ThrowIfFailed(connection.GetUnit(unitCode, &unit));
    return CString(unit.m_str);
}

// The stored frame is preferred; otherwise the application's main window is tried, and the result
// is null when that is of another class. Callers must test it.
CMainFrame* CVARDOManagerView::ReadoutFrame() {
    return m_pMainFrame != nullptr ? m_pMainFrame : dynamic_cast<CMainFrame*>(::AfxGetMainWnd());
}

BOOL CVARDOManagerView::RunReadoutStep(const StepFrame& frame, const std::function<BOOL(IVardoConnection&)>& read) {
    // Only steps that ask for it are stopped here, before the wait cursor appears.
    if (frame.connectedFirst && !IsDeviceConnected())
        return ReadoutFailure(frame.step, "Invalid connection");
    CWaitCursor wait;
    const CString where = CString("CVARDOManagerView::") + frame.step;
    return vardo::Guarded(where.GetString(), FALSE, [&]() -> BOOL {
        CComPtr<IVardoConnection> connection = checkConnection();
        if (!connection)
            return frame.noConnection != nullptr ? ReadoutFailure(frame.step, frame.noConnection) : FALSE;
        // The step receives a plain reference; the smart pointer above keeps the connection alive
        // until the step returns.
        return read(*connection);
    });
}
