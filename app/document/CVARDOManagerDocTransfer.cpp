// Whole groups of a device's settings moved between the model and the connected device: a saved
// configuration-and-calibration file sent group by group, the connected device's settings saved
// to such a file, the constants, the global timer tables, the RSS feeds, the clock drift and the
// preparation of the device's flash.
#include "app/document/CVARDOManagerDoc.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/sidefiles/CNYX_RSSFeedConfig.h"
#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/IVARDOProjectTree.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <array>

using Check = CVARDOManagerDoc::DeviceCheck;
using After = CVARDOManagerDoc::AfterException;
using Operation = CVARDOManagerDoc::DeviceOperation;
using Choice = CVARDOManagerDoc::TransferChoice;

namespace {

constexpr long kFirmwareManyConstants = 2514;
constexpr int kFewConstants = 20;
constexpr int kManyConstants = 60;
constexpr int kFirstReadConstantId = 65100;

constexpr Operation kConstants{"SetConnectedDeviceConstantsSettings",
                               {{{Check::Live, "Invalid connection"}, {Check::Record, "Invalid constants"}}},
                               nullptr,
                               false,
                               After::Drop};
constexpr Operation kGlobalTimer{"SetConnectedDeviceGlobalTimerSettings",
                                 {{{Check::Live, "Invalid connection"}, {Check::Record, "Invalid global timer"}}},
                                 nullptr,
                                 false,
                                 After::Drop};
constexpr Operation kTimeDrift{"SetTimeDriftForConnectedDevice",
                               {{{Check::Live, "Invalid connection"}, {Check::Record, "Invalid time"}}},
                               nullptr,
                               false,
                               After::Keep};
constexpr Operation kPrepareFlash{"InitializeConnectedTroviboxFlash",
                                  {{{Check::Connection, "Invalid device connection"}}},
                                  "Failed to prepare device flash",
                                  false,
                                  After::Keep};
constexpr int kRssPositions = 3;

// One group of the whole transfer: its choice flag (0-based), its name in the failure message,
// the texts of a missing record and of a refusal, and how it is sent.
struct TransferGroup {
    int flag;
    const char* name;
    const char* missing;
    const char* refused;
    // Empty optional: the record is missing; otherwise whether the device took it.
    std::optional<bool> (*send)(CVARDOManagerDoc& document, CVARDOTroviBox& source, const Choice& choice);
};

CVARDOConfigurationCollection& Configuration(CVARDOTroviBox& device) {
    return *device.GetConfigurationCollection();
}
CVARDOCalibrationCollection& Calibration(CVARDOTroviBox& device) {
    return *device.GetCalibrationCollection();
}

template <class Record, class Send> std::optional<bool> SendRecord(Record* record, Send&& send) {
    if (record == nullptr)
        return std::nullopt;
    return send(record) != FALSE;
}

// The sending order; it differs from the order of the flags only in constants before modem.
constexpr TransferGroup kTransferGroups[] = {
    {0, "Ger\xE4tepasswort", "Failed to get password", "Failed to set password for connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetPassword(),
                           [&](auto* record) { return doc.SetPasswordForConnectedDevice(record); });
     }},
    {1, "Gastpasswort", "Failed to get guest password", "Failed to set guest password for connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetGuestPassword(),
                           [&](auto* record) { return doc.SetGuestPasswordForConnectedDevice(record); });
     }},
    {2, "TCP/IP-Einstellungen", "Failed to get tcp/ip", "Failed to set TCP/IP settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) -> std::optional<bool> {
         NYXAutoRelease<CVARDOTcpIp> settings = Configuration(source).GetTcpIp();
         if (!settings)
             return std::nullopt;
         return doc.SetSelectedTroviBoxTCPIPSettings(settings, FALSE) != FALSE;
     }},
    {3, "Router", "Failed to get router", "Failed to set router settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetRouter(),
                           [&](auto* record) { return doc.SetRouterSettingsForConnectedDevice(record); });
     }},
    {4, "E-Mail-Ziele", "Failed to get email targets", "Failed to set EmailTargets settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetEmailTargets(),
                           [&](auto* record) { return doc.SetEmailTargetsForConnectedDevice(record); });
     }},
    {5, "TCP/IP-Ziele", "Failed to get tcp/ip targets", "Failed to set TcpIpTargets settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetTcpIpTargets(),
                           [&](auto* record) { return doc.SetTcpIpTargetsForConnectedDevice(record); });
     }},
    {6, "Telefonziele", "Failed to get telephone targets", "Failed to set TelephonTargets settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetTelephoneTargets(),
                           [&](auto* record) { return doc.SetPhoneTargetsForConnectedDevice(record); });
     }},
    {7, "Status", "Failed to get error state", "Failed to set error state settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetErrorState(),
                           [&](auto* record) { return doc.SetForConnectedDeviceErrorState(record); });
     }},
    {8, "Zeit, SNTP-Server, Zeitzone", "Failed to get time", "Failed to set time settings for connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetTime(),
                           [&](auto* record) { return doc.SetForConnectedDeviceTimeServers(record); });
     }},
    {8, "Zeitkorrektur", "Failed to get time", "Failed to set time drift for connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetTime(),
                           [&](auto* record) { return doc.SetTimeDriftForConnectedDevice(record); });
     }},
    {9, "Globale Zeitschaltuhr", "Failed to get global timer",
     "Failed to set global timer settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetGlobalTimer(),
                           [&](auto* record) { return doc.SetConnectedDeviceGlobalTimerSettings(record); });
     }},
    {11, "Konstanten", "Failed to get constants", "Failed to set constants settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetConstants(),
                           [&](auto* record) { return doc.SetConnectedDeviceConstantsSettings(record, true); });
     }},
    {10, "Modem", "Failed to get Modem", "Failed to set Modem settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Configuration(source).GetModem(),
                           [&](auto* record) { return doc.SetSelectedTroviBoxModemSettings(record); });
     }},
    {12, "Temperaturf\xFChler", "Failed to get temp. sensor", "Failed to set temp. sensor settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Calibration(source).GetTempSensor(),
                           [&](auto* record) { return doc.SetTempSensorSettingsForConnectedDevice(record); });
     }},
    {13, "A/D-Wandler", "Failed to get AD converter", "Failed to set AD converter settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Calibration(source).GetADConverter(),
                           [&](auto* record) { return doc.SetADConverterSettingsForConnectedDevice(record); });
     }},
    {14, "Z\xE4hlerfaktoren", "Failed to get counter", "Failed to set counter settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice& choice) {
         return SendRecord(Calibration(source).GetCounter(), [&](auto* record) {
             return doc.SetCounterSettingsForConnectedDevice(record, choice[15] != 0, FALSE);
         });
     }},
    {16, "CL-Bus OBIS-Kennzahlen", "Failed to get CLBusObisKz", "Failed to set CLBusObis settings in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) {
         return SendRecord(Calibration(source).GetCLBusObisKz(),
                           [&](auto* record) { return doc.SetCLBusObisKzSettingsForConnectedDevice(record); });
     }},
    {17, "RSS-Feeds", "Failed to get RSS feeds", "Failed to set RSS feeds in connected device",
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& source, const Choice&) -> std::optional<bool> {
         return doc.SendRssFeedsToConnectedDevice(source);
     }},
};

constexpr int kTcpIpFlag = 2;
constexpr int kCounterFactorsFlag = 14;

CString JoinNames(const std::vector<const char*>& names) {
    CString joined;
    for (const char* name : names)
        joined += joined.IsEmpty() ? CString(name) : CString(", ") + name;
    return joined;
}

} // namespace

void CVARDOManagerDoc::ReportTransferFailure(const char* failed, const std::vector<const char*>& sent) {
    IVARDODocumentPrompts* prompts = Prompts();
    if (prompts == nullptr)
        return;
    CString text;
    text.Format(vardo::LoadText(kTextTransferGroupFailed), failed,
                static_cast<LPCSTR>(sent.empty() ? vardo::LoadText(kTextTransferNothingSent) : JoinNames(sent)));
    prompts->ShowNotice(text, vardo::LoadText(kTextOk));
}

bool CVARDOManagerDoc::SendRssFeedsToConnectedDevice(CVARDOTroviBox& source) {
    CRSSFeedConfigCollection* feeds = source.GetRssFeedConfigCollection();
    if (!SetConnectedDeviceRssConifg(feeds))
        return false;
    // Only feeds the device took replace the connected device's feeds in the model.
    NYXAutoRelease<CVARDOTroviBox> connected = m_connectedUnit.GetDevice();
    if (!connected)
        return true;
    connected->RemoveRssFeedConfigCollection();
    CRSSFeedConfigCollection* target = connected->GetRssFeedConfigCollection();
    for (INT_PTR i = 0; i < feeds->GetSize(); ++i)
        target->Add(feeds->GetAt(i));
    feeds->RemoveAll();
    return true;
}

BOOL CVARDOManagerDoc::SetAllSettingsForConnectedDevice(CString path, const Choice& choice, BOOL askForRestart) {
    return vardo::Guarded("CVARDOManagerDoc::SetAllSettingsForConnectedDevice", FALSE, [&] {
        const char* where = "SetAllSettingsForConnectedDevice";
        IVARDOProgramView* view = KeptView();
        if (view == nullptr) {
            LogDeviceFailure(where, "Invalid view");
            return FALSE;
        }
        NYXAutoRelease<CVARDOTroviBox> source(new CVARDOTroviBox);
        NYXAutoRelease<CVARDOTroviBox> connected = m_connectedUnit.GetDevice();
        if (!connected) {
            LogDeviceFailure(where, "Invalid connected device");
            return FALSE;
        }
        const CString id = connected->GetId();
        if (connected->GetConfigurationCollection() == nullptr) {
            LogDeviceFailure(where, "Failed to get configuration collection");
            return FALSE;
        }
        if (connected->GetCalibrationCollection() == nullptr) {
            LogDeviceFailure(where, "Failed to get calibration collection");
            return FALSE;
        }
        if (!source->OpenConfigurationAndCalibrationFromFile(path)) {
            LogDeviceFailure(where, "Failed to read device config file");
            return FALSE;
        }
        std::vector<const char*> sent;
        for (const TransferGroup& group : kTransferGroups) {
            if (choice[group.flag] == 0)
                continue;
            const std::optional<bool> taken = group.send(*this, *source.get(), choice);
            if (!taken || !*taken) {
                LogDeviceFailure(where, taken ? group.refused : group.missing);
                ReportTransferFailure(group.name, sent);
                return FALSE;
            }
            sent.push_back(group.name);
        }
        if (ProjectTree() != nullptr && !ProjectTree()->SelectDevicesWithId(id)) {
            LogDeviceFailure(where, "Failed to select connected device");
            return FALSE;
        }
        if (askForRestart && (choice[kTcpIpFlag] == 1 || choice[kCounterFactorsFlag] == 1))
            AskForRestart(vardo::LoadText(kTextYes), vardo::LoadText(kTextNo));
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::SaveConfigurationFromConnectedDevice(CString path) {
    return vardo::Guarded("CVARDOManagerDoc::SaveConfigurationFromConnectedDevice", FALSE, [&] {
        IVARDOProgramView* view = KeptView();
        if (view == nullptr) {
            LogDeviceFailure("SaveConfigurationFromConnectedDevice", "Invalid view");
            return FALSE;
        }
        NYXAutoRelease<CVARDOTroviBox> connected = m_connectedUnit.GetDevice();
        if (!connected) {
            LogDeviceFailure("SaveConfigurationFromConnectedDevice", "Invalid connected device");
            return FALSE;
        }
        return connected->SaveConfigurationAndCalibrationToFile(path) ? TRUE : FALSE;
    });
}

int CVARDOManagerDoc::ConstantsCapacity() {
    CComVariant firmware;
    com::ThrowIfFailed(LiveConnection().get_FirmVer(&firmware));
    com::ThrowIfFailed(firmware.ChangeType(VT_I4));
    return firmware.lVal < kFirmwareManyConstants ? kFewConstants : kManyConstants;
}

BOOL CVARDOManagerDoc::SetConnectedDeviceConstantsSettings(NYXConstantsConfigCollection* constants, bool sending) {
    CWaitCursor wait;
    return RunDeviceOperation(kConstants, constants, [&] {
        const int capacity = ConstantsCapacity();
        return sending ? SendConstants(*constants, capacity) : ReadConstants(*constants, capacity);
    });
}

bool CVARDOManagerDoc::SendConstants(const NYXConstantsConfigCollection& constants, int capacity) {
    SAFEARRAYBOUND bound{static_cast<ULONG>(capacity), 0};
    SAFEARRAY* names = SafeArrayCreate(VT_BSTR, 1, &bound);
    SAFEARRAY* values = SafeArrayCreate(VT_R8, 1, &bound);
    // Held so that both arrays are freed on every way out.
    const CComVariant heldNames = ArrayVariant(names, VT_BSTR);
    const CComVariant heldValues = ArrayVariant(values, VT_R8);
    LONG slot = 0;
    for (const auto& [id, constant] : constants) {
        if (slot >= capacity)
            break;
        CComBSTR name(static_cast<LPCSTR>(constant->GetName()));
        SafeArrayPutElement(names, &slot, name.m_str);
        double value = constant->GetValue();
        SafeArrayPutElement(values, &slot, &value);
        ++slot;
    }
    if (!Answer([&](VARIANT* result) { return LiveConnection().SetGlobalVars(values, names, result); })) {
        LogDeviceFailure(kConstants.name, "SetGlobalVars call failed");
        return false;
    }
    if (NYXAutoRelease<CVARDOTroviBox> connected = m_connectedUnit.GetDevice(); !!connected)
        connected->ClearConstantsCache();
    return true;
}

bool CVARDOManagerDoc::ReadConstants(NYXConstantsConfigCollection& constants, int capacity) {
    SAFEARRAY* values = nullptr;
    SAFEARRAY* names = nullptr;
    CComVariant result;
    com::ThrowIfFailed(LiveConnection().GetGlobalVars(&values, &names, &result));
    const CComVariant heldNames = ArrayVariant(names, VT_BSTR);
    const CComVariant heldValues = ArrayVariant(values, VT_R8);
    if (result.vt != VT_BOOL || result.boolVal == VARIANT_FALSE || names == nullptr || values == nullptr) {
        LogDeviceFailure(kConstants.name, "GetGlobalVars returned error");
        return false;
    }
    LONG upper = -1;
    SafeArrayGetUBound(names, 1, &upper);
    LONG valueUpper = -1;
    SafeArrayGetUBound(values, 1, &valueUpper);
    for (LONG position = 0; position <= upper && position <= valueUpper && position < capacity; ++position) {
        BSTR name = nullptr;
        double value = 0;
        SafeArrayGetElement(names, &position, &name);
        SafeArrayGetElement(values, &position, &value);
        auto* constant = new NYXConstantsConfig;
        constant->SetId(kFirstReadConstantId + position);
        constant->SetName(CString(com::Cp1252FromBstr(name).c_str()));
        constant->SetValue(value);
        SysFreeString(name);
        constants.Add(constant->GetId(), constant);
    }
    return true;
}

BOOL CVARDOManagerDoc::SetConnectedDeviceGlobalTimerSettings(CVARDOGlobalTimer* timer) {
    return RunDeviceOperation(kGlobalTimer, timer, [&] {
        const int days = timer->GetDayTimerCount();
        const int weeks = timer->GetWeekTimerCount();
        CComPtr<IGlobalTimerTable> table = timer->GetWeekGlobalTimerTable();
        if (!table) {
            LogDeviceFailure(kGlobalTimer.name, "Failed to get week global timer table");
            return false;
        }
        com::ThrowIfFailed(table->put_FirmwareVersion(m_variant.FromLong(ViewFirmware())));
        CComVariant free;
        com::ThrowIfFailed(table->FreeNameSpace(&free));
        com::ThrowIfFailed(free.ChangeType(VT_I4));
        if (free.lVal < 0) {
            CString text;
            text.Format(vardo::LoadText(kTextReduceTimerNames), static_cast<int>(-free.lVal));
            LogDeviceFailure(kGlobalTimer.name, "not enough space for names");
            if (IVARDODocumentPrompts* prompts = Prompts())
                prompts->ShowMessage(text);
            return false;
        }
        if (!Answer([&](VARIANT* result) { return LiveConnection().SetGlobalTimerTable(table, result); })) {
            LogDeviceFailure(kGlobalTimer.name, "Failed to set week global timer table");
            return false;
        }
        if (weeks == 0)
            zuk::LogLine(zuk::CMonitor::Notice,
                         "CVARDOManagerDoc::SetConnectedDeviceGlobalTimerSettings - set empty week global timer table");
        SAFEARRAY* dayArray = nullptr;
        SAFEARRAY* idArray = nullptr;
        if (!timer->GetDayTimerTableAsSafeArrays(&dayArray, &idArray)) {
            LogDeviceFailure(kGlobalTimer.name, "Failed to get days global timer table as safe array");
            return false;
        }
        const CComVariant heldDays = ArrayVariant(dayArray, VT_R8);
        const CComVariant heldIds = ArrayVariant(idArray, VT_I4);
        if (!Answer([&](VARIANT* result) { return LiveConnection().SetGlobalTimerDays(dayArray, idArray, result); })) {
            LogDeviceFailure(kGlobalTimer.name, "Failed to set day global timer table");
            return false;
        }
        if (days == 0)
            zuk::LogLine(zuk::CMonitor::Notice,
                         "CVARDOManagerDoc::SetConnectedDeviceGlobalTimerSettings - set empty days global timer table");
        return true;
    });
}

bool CVARDOManagerDoc::SetConnectedDeviceRssConifg(CRSSFeedConfigCollection* feeds) {
    CWaitCursor wait;
    try {
        if (feeds == nullptr || !IsDeviceConnected())
            return false;
        // The device holds three feeds; a refused position ends the transfer.
        for (INT_PTR i = 0; i < feeds->GetSize() && i < kRssPositions; ++i) {
            CComPtr<INYXRssFeedConfig> config;
            config.Attach(feeds->GetAt(i)->GetDataToInterface());
            if (!config)
                continue;
            const bool taken = Answer([&](VARIANT* result) {
                return LiveConnection().WriteRssFeedConfig(m_variant.FromLong(static_cast<long>(i + 1)), config,
                                                           result);
            });
            if (!taken)
                return false;
        }
        return true;
    } catch (...) {
        vardo::LogFailure("CVARDOManagerDoc::SetConnectedDeviceRssConifg - exception");
        return false;
    }
}

BOOL CVARDOManagerDoc::SetTimeDriftForConnectedDevice(CVARDOTime* time) {
    return RunDeviceOperation(kTimeDrift, time, [&] {
        // S_FALSE: the device did not take the drift, though no error was raised.
        const HRESULT hr =
            LiveConnection().SetTimeDrift(m_variant.FromFloat(static_cast<float>(time->GetSecondsPerDay())));
        com::ThrowIfFailed(hr);
        return hr == S_OK;
    });
}

BOOL CVARDOManagerDoc::InitializeConnectedTroviboxFlash() {
    IVARDODocumentPrompts* prompts = Prompts();
    if (prompts == nullptr || !prompts->AskQuestion(vardo::LoadText(kTextPressF1Flash), CString(), CString()))
        return FALSE;
    return RunDeviceOperation(kPrepareFlash, this, [&] {
        return Answer([&](VARIANT* result) { return LiveConnection().PrepareSF(result); });
    });
}
