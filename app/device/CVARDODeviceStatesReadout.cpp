// Small parts of the connected device's configuration copied into its model: the relays' start
// states, the inputs' states, the constants, the global timer tables, and the check that the
// error behaviour has its record. None of them shows a message.
#include "app/device/CVARDODeviceStatesReadout.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/Guard.h"
#include "app/device/CVARDORelayExchange.h"
#include "app/device/CVARDOStateExchange.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDOState.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/device/OwnedSafeArray.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

#include <array>

namespace {

// From this firmware on the device gives the relay and input states as lists.
constexpr int kStateListFirmware = 2021;
constexpr int kRelays = 2;
constexpr int kInputs = CVARDOStateFields::kInputs;

} // namespace

BOOL CVARDODeviceStatesReadout::GetRelaysStateFromConnectedDevice() {
    return vardo::Guarded("CVARDOManagerView::GetRelaysStateFromConnectedDevice", FALSE, [&]() -> BOOL {
        NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::GetRelaysStateFromConnectedDevice - Invalid connected device");
            return FALSE;
        }
        CVARDOCalibrationCollection* calibration = device->GetCalibrationCollection();
        CVARDORelay* relays = calibration != nullptr ? calibration->GetRelay() : nullptr;
        if (relays == nullptr) {
            vardo::LogFailure(
                "CVARDOManagerView::GetRelaysStateFromConnectedDevice - Failed to get relays from connected device");
            return FALSE;
        }
        CComPtr<IVardoConnection> connection = StoredDocumentConnection(
            "CVARDOManagerView::GetRelaysStateFromConnectedDevice - ", "Invalid document", "Invalid vardo connection");
        if (!connection)
            return FALSE;
        if (m_unit.m_nFirmwareVersion < kStateListFirmware)
            return TRUE;
        zuk::CIntArray states;
        // A device that lists the states but gave none has not answered: the record keeps what
        // it had, and the caller learns that nothing was read.
        if (CVARDORelayExchange(*connection).ReadStartStates(states) != CVARDORelayExchange::Answer::kRead) {
            vardo::LogFailure("CVARDOManagerView::GetRelaysStateFromConnectedDevice - Failed to get relay states");
            return FALSE;
        }
        if (states.GetSize() != kRelays) {
            vardo::LogFailure("CVARDOManagerView::GetRelaysStateFromConnectedDevice - Invalid count relays");
            return FALSE;
        }
        CVARDORelayExchange::Store(states, *relays);
        return TRUE;
    });
}

BOOL CVARDODeviceStatesReadout::GetInputsStateFromConnectedDevice() {
    return vardo::Guarded("CVARDOManagerView::GetInputsStateFromConnectedDevice", FALSE, [&]() -> BOOL {
        if (!m_host.IsDeviceConnected()) {
            vardo::LogFailure("CVARDOManagerView::GetInputsStateFromConnectedDevice - Invalid connection");
            return FALSE;
        }
        NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::GetInputsStateFromConnectedDevice - Invalid connected device");
            return FALSE;
        }
        CVARDOCalibrationCollection* calibration = device->GetCalibrationCollection();
        CVARDOState* record = calibration != nullptr ? calibration->GetState() : nullptr;
        if (record == nullptr) {
            vardo::LogFailure(
                "CVARDOManagerView::GetInputsStateFromConnectedDevice - Failed to get state from connected device");
            return FALSE;
        }
        CComPtr<IVardoConnection> connection = StoredDocumentConnection(
            "CVARDOManagerView::GetInputsStateFromConnectedDevice - ", "Invalid document", "Invalid vardo connection");
        if (!connection)
            return FALSE;
        CVARDOStateExchange exchange(*connection);
        CVARDOStateExchange::States states{};
        if (m_unit.m_nFirmwareVersion >= kStateListFirmware) {
            const CVARDOStateExchange::Answer answer = exchange.ReadAll(states);
            if (answer == CVARDOStateExchange::Answer::kWrongCount) {
                vardo::LogFailure("CVARDOManagerView::GetInputsStateFromConnectedDevice - Invalid input count state");
                return FALSE;
            }
            if (answer == CVARDOStateExchange::Answer::kRead) {
                CVARDOStateExchange::Store(states, *record);
                return TRUE;
            }
        }
        // One by one; a state that cannot be read leaves the whole record as it was, rather than
        // showing 0 for an input whose state is not known.
        for (int input = 0; input < kInputs; ++input) {
            int channel = input;
            if (!m_host.StoredUnitDocument()->GetStateValueForConnectedDevice(
                    channel, states[static_cast<std::size_t>(input)])) {
                CString text;
                text.Format("CVARDOManagerView::GetInputsStateFromConnectedDevice - Failed to get state of input %i",
                            input + 1);
                vardo::LogFailure(text);
                return FALSE;
            }
        }
        CVARDOStateExchange::Store(states, *record);
        return TRUE;
    });
}

BOOL CVARDODeviceStatesReadout::GetFromConnectedDeviceConstantsSettings() {
    if (m_host.StoredUnitDocument() == nullptr) {
        vardo::LogFailure("CVARDOManagerView::GetFromConnectedDeviceConstantsSettings - Failed to get document");
        return FALSE;
    }
    NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
    if (!device) {
        vardo::LogFailure(
            "CVARDOManagerView::GetFromConnectedDeviceConstantsSettings - Failed to get connected device");
        return FALSE;
    }
    CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
    return m_host.StoredUnitDocument()->SetConnectedDeviceConstantsSettings(
        configuration != nullptr ? configuration->GetConstants() : nullptr, false);
}

BOOL CVARDODeviceStatesReadout::GetFromConnectedDeviceGlobalTimerSettings() {
    return vardo::Guarded("CVARDOManagerView::GetFromConnectedDeviceGlobalTimerSettings", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::GetFromConnectedDeviceGlobalTimerSettings - ";
        NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
        if (!device) {
            vardo::LogFailure(prefix + "Failed to get connected device");
            return FALSE;
        }
        CComPtr<IVardoConnection> connection =
            StoredDocumentConnection(prefix, "Failed to get document", "Invalid connection");
        if (!connection)
            return FALSE;
        CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
        CVARDOGlobalTimer* timer = configuration != nullptr ? configuration->GetGlobalTimer() : nullptr;
        if (timer == nullptr) {
            vardo::LogFailure(prefix + "Failed to get global timer");
            return FALSE;
        }
        CComPtr<IGlobalTimerTable> week;
        com::ThrowIfFailed(connection->GetGlobalTimerTable(&week));
        if (!week) {
            vardo::LogFailure(prefix + "Failed to get week global timer settings");
            return FALSE;
        }
        if (!timer->SetWeekGlobalTimerTable(week)) {
            vardo::LogFailure(prefix + "Failed to set week global timer settings");
            return FALSE;
        }
        OwnedSafeArray days;
        OwnedSafeArray table;
        CComVariant read;
        com::ThrowIfFailed(connection->GetGlobalTimerDays(days.Out(), table.Out(), &read));
        if (!CVARDOComValues::Flag(read) || days.Get() == nullptr || table.Get() == nullptr) {
            vardo::LogFailure(prefix + "Failed to get days global timer table");
            return FALSE;
        }
        if (!timer->SetDayTimerTableAsSafeArray(days.Out(), table.Out())) {
            vardo::LogFailure(prefix + "Failed to set day global timer settings as safearray");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDODeviceStatesReadout::GetFromConnectedDeviceHardwareErrorMessageBehaviour() {
    return vardo::Guarded(
        "CVARDOManagerView::GetFromConnectedDeviceHardwareErrorMessageBehaviour", FALSE, [&]() -> BOOL {
            const CString prefix = "CVARDOManagerView::GetFromConnectedDeviceHardwareErrorMessageBehaviour - ";
            NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
            if (!device) {
                vardo::LogFailure(prefix + "Failed to get connected device");
                return FALSE;
            }
            if (!StoredDocumentConnection(prefix, "Failed to get document", "Invalid connection"))
                return FALSE;
            CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
            if (configuration == nullptr || configuration->GetErrorState() == nullptr) {
                vardo::LogFailure(prefix + "Failed to get error state");
                return FALSE;
            }
            return TRUE;
        });
}
