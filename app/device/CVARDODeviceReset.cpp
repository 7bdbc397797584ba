#include "app/device/CVARDODeviceReset.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOTempSensor.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

namespace {

constexpr int kProgramSlots = 16;
constexpr int kResetPriorityFirmware = 1412;

// The live connection, or none after "<operation> - Invalid connection".
CComPtr<IVardoConnection> ResetConnection(IVARDOUnitDocument* document, const CString& operation) {
    CComPtr<IVardoConnection> connection =
        document != nullptr ? document->GetConnection() : CComPtr<IVardoConnection>();
    CComVariant connected;
    if (connection)
        com::ThrowIfFailed(connection->Connected(&connected));
    if (!connection || !CVARDOComValues::Flag(connected)) {
        vardo::LogFailure(operation + " - Invalid connection");
        return CComPtr<IVardoConnection>();
    }
    return connection;
}

} // namespace

BOOL CVARDODeviceReset::WriteProgramListInConnectedDevice(const char* operation, const char* namesFailed,
                                                          const char* prioritiesFailed, const CString& firstName) {
    const CString where = vardo::Where("CVARDOManagerView", operation);
    return vardo::Guarded(where.GetString(), FALSE, [&]() -> BOOL {
        Waiting wait(m_host);
        CComPtr<IVardoConnection> connection = ResetConnection(m_host.UnitDocument(), where);
        if (!connection)
            return FALSE;
        CComVariant reset;
        com::ThrowIfFailed(connection->ResetWorkingTable(&reset));
        if (!CVARDOComValues::Flag(reset)) {
            vardo::LogFailure(where + " - Failed to reset program list in connected device");
            return FALSE;
        }
        CStringArray names;
        zuk::CIntArray priorities;
        for (int slot = 0; slot < kProgramSlots; ++slot) {
            names.Add(slot == 0 ? firstName : CString());
            priorities.Add(0);
        }
        CComVariant list;
        zuk::CVariantUtilities::VariantFromCStringArray(list, names);
        CComVariant written;
        const bool withPriorities = m_unit.m_nFirmwareVersion >= kResetPriorityFirmware;
        if (withPriorities) {
            SAFEARRAY* array = nullptr;
            zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, priorities);
            const HRESULT sent = connection->SetWorkingTableNamesWithPriorities(&list, array, &written);
            SafeArrayDestroy(array);
            com::ThrowIfFailed(sent);
        } else {
            com::ThrowIfFailed(connection->SetWorkingTableNames(&list, &written));
        }
        if (!CVARDOComValues::Flag(written)) {
            vardo::LogFailure(where + " - " + (withPriorities ? prioritiesFailed : namesFailed));
            return FALSE;
        }
        CComVariant saved;
        com::ThrowIfFailed(connection->SaveWorkingTable(&saved));
        if (!CVARDOComValues::Flag(saved)) {
            vardo::LogFailure(where + " - Failed to save empty program list in connected device");
            return FALSE;
        }
        if (!m_host.RemoveAllProgramsFromView()) {
            vardo::LogFailure(where + " - Failed to remove all programs from view");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDODeviceReset::SaveEmptyProgramListInConnectedDevice() {
    return WriteProgramListInConnectedDevice("SaveEmptyProgramListInConnectedDevice",
                                             "Failed to set empty program list names",
                                             "Failed to set empty program list names with priorites", CString());
}

BOOL CVARDODeviceReset::CreateAndSaveEmptyFirstProgramInConnectedDevice() {
    CString first;
    first.Format("%s %i", static_cast<LPCSTR>(vardo::LoadText(kTextProgram)), 1);
    return WriteProgramListInConnectedDevice("CreateAndSaveEmptyFirstProgramInConnectedDevice",
                                             "Failed to set program list names",
                                             "Failed to set program list names with priorites", first);
}

BOOL CVARDODeviceReset::RemoveAllMeasuredDataInDevice() {
    return vardo::Guarded("CVARDOManagerView::RemoveAllMeasuredDataInDevice", FALSE, [&]() -> BOOL {
        Waiting wait(m_host);
        CComPtr<IVardoConnection> connection =
            ResetConnection(m_host.UnitDocument(), "CVARDOManagerView::RemoveAllMeasuredDataInDevice");
        if (!connection)
            return FALSE;
        CComVariant erased;
        com::ThrowIfFailed(connection->EraseFlash(&erased));
        if (!CVARDOComValues::Flag(erased)) {
            vardo::LogFailure("CVARDOManagerView::RemoveAllMeasuredDataInDevice - Failed to erase flash");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDODeviceReset::ResetCalibrationSettingsInConnectedDevice() {
    return vardo::Guarded("CVARDOManagerView::ResetCalibrationSettingsInConnectedDevice", FALSE, [&]() -> BOOL {
        const CString where = "CVARDOManagerView::ResetCalibrationSettingsInConnectedDevice";
        Waiting wait(m_host);
        IVARDOUnitDocument* document = m_host.UnitDocument();
        if (!ResetConnection(document, where))
            return FALSE;
        CVARDOTempSensor sensors;
        CVARDOADConverter converters;
        CVARDOCounter counters;
        if (!document->SetTempSensorSettingsForConnectedDevice(&sensors)) {
            vardo::LogFailure(where + " - Failed to reset temp. senseor settings in connected device");
            return FALSE;
        }
        if (!document->SetADConverterSettingsForConnectedDevice(&converters)) {
            vardo::LogFailure(where + " - Failed to reset AD settings in connected device");
            return FALSE;
        }
        if (!document->SetCounterSettingsForConnectedDevice(&counters, FALSE, FALSE)) {
            vardo::LogFailure(where + " - Failed to reset counter settings in connected device");
            return FALSE;
        }
        return TRUE;
    });
}
