#include "app/device/CVARDOReadoutStep.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/CVARDOConversions.h"
#include "app/core/Guard.h"
#include "app/device/CVARDORecordExchange.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

BOOL CVARDOReadoutStep::ReadoutFailure(const char* operation, const char* text) {
    vardo::LogFailure(vardo::Where("CVARDOManagerView", operation) + " - " + text);
    return FALSE;
}

CString CVARDOReadoutStep::UnitText(IVardoConnection& connection, BYTE code) {
    return CVARDORecordExchange(connection).UnitText(code);
}

CString CVARDOReadoutStep::FormatIntAsHex(unsigned value) {
    return CVARDOConversions().IntToHexString(value);
}

CString CVARDOReadoutStep::FormatByteAsHex(int value) {
    return FormatIntAsHex(static_cast<unsigned>(value) & 0xFFu);
}

BOOL CVARDOReadoutStep::RunReadoutStep(const StepFrame& frame, const std::function<BOOL(IVardoConnection&)>& read) {
    if (frame.connectedFirst && !m_host.IsDeviceConnected())
        return ReadoutFailure(frame.step, "Invalid connection");
    Waiting wait(m_host);
    const CString where = vardo::Where("CVARDOManagerView", frame.step);
    return vardo::Guarded(where.GetString(), FALSE, [&]() -> BOOL {
        CComPtr<IVardoConnection> connection = m_host.checkConnection();
        if (!connection)
            return frame.noConnection != nullptr ? ReadoutFailure(frame.step, frame.noConnection) : FALSE;
        return read(*connection);
    });
}

CVARDOConfigurationCollection* CVARDOReadoutStep::ConnectedConfiguration() {
    return m_unit.m_device.get() != nullptr ? m_unit.m_device->GetConfigurationCollection() : nullptr;
}

CVARDOCalibrationCollection* CVARDOReadoutStep::ConnectedCalibration() {
    return m_unit.m_device.get() != nullptr ? m_unit.m_device->GetCalibrationCollection() : nullptr;
}

CComPtr<IVardoConnection> CVARDOReadoutStep::StoredDocumentConnection(const CString& prefix, const char* noDocument,
                                                                      const char* noConnection) {
    IVARDOUnitDocument* document = m_host.StoredUnitDocument();
    if (document == nullptr) {
        vardo::LogFailure(prefix + noDocument);
        return CComPtr<IVardoConnection>();
    }
    CComPtr<IVardoConnection> connection = document->GetConnection();
    if (!connection)
        vardo::LogFailure(prefix + noConnection);
    return connection;
}
