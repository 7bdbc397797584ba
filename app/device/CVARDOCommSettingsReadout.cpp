// The connected device's communication settings read into its records: the router, the e-mail,
// TCP/IP and telephone message targets, and the RSS feeds.
// Each step has every answer in hand before it writes the first member, so a refused call
// leaves the record as it was.
#include "app/device/CVARDOCommSettingsReadout.h"

#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDOEmailTargetsExchange.h"
#include "app/device/CVARDORouterExchange.h"
#include "app/device/CVARDOTcpIpTargetsExchange.h"
#include "app/device/CVARDOTelephoneTargetsExchange.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOEmailTargetsFields.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

constexpr int kRssFeedPositions = 3;

struct EmailLanguage {
    UINT name;
    short code;
};
constexpr EmailLanguage kEmailLanguages[] = {
    {CVARDOCommSettingsReadout::kTextGerman, CVARDOEmailTargetsFields::kGermanCode},
    {CVARDOCommSettingsReadout::kTextEnglish, CVARDOEmailTargetsFields::kEnglishCode}};

} // namespace

CString CVARDOCommSettingsReadout::EmailLanguageText(unsigned code) {
    for (const EmailLanguage& entry : kEmailLanguages)
        if (code == static_cast<unsigned>(entry.code))
            return vardo::LoadText(entry.name);
    return CString();
}

short CVARDOCommSettingsReadout::EmailLanguageCode(const CString& language) {
    for (const EmailLanguage& entry : kEmailLanguages)
        if (language.CompareNoCase(vardo::LoadText(entry.name)) == 0)
            return entry.code;
    return CVARDOEmailTargetsFields::kEnglishCode;
}

BOOL CVARDOCommSettingsReadout::GetFromConnectedTroviBoxRouterSettings() {
    constexpr const char* kStep = "GetFromConnectedTroviBoxRouterSettings";
    return ReadRecord({kStep, false, nullptr}, &CVARDOConfigurationCollection::GetRouter, "Failed to  get router",
                      [&](IVardoConnection& connection, CVARDORouter& router) -> BOOL {
                          CVARDORouterExchange::Settings read;
                          if (!CVARDORouterExchange(connection).Read(read))
                              return ReadoutFailure(kStep, "Failed to get router settings");
                          CVARDORouterExchange::Store(read, router);
                          return TRUE;
                      });
}

// The log-in password goes from the device's answer straight into the record's setter, which
// enciphers it; it is never logged.
BOOL CVARDOCommSettingsReadout::GetFromConnectedDeviceEmailTargets() {
    constexpr const char* kStep = "GetFromConnectedDeviceEmailTargets";
    return ReadRecord({kStep, true, "Invalid vardo connection"}, &CVARDOConfigurationCollection::GetEmailTargets,
                      "Failed to get email targets",
                      [&](IVardoConnection& connection, CVARDOEmailTargets& targets) -> BOOL {
                          CVARDOEmailTargetsExchange::Settings read;
                          if (!CVARDOEmailTargetsExchange(connection).Read(read))
                              return ReadoutFailure(kStep, "Failed to get email settings");
                          // A code of no known language leaves the record's language as it was.
                          if (const CString language = EmailLanguageText(read.language.uiVal); !language.IsEmpty())
                              targets.SetLanguage(language);
                          CVARDOEmailTargetsExchange::StoreTexts(read.texts, targets);
                          targets.SetFormats(read.formats.bVal);
                          return TRUE;
                      });
}

BOOL CVARDOCommSettingsReadout::GetFromConnectedTroviBoxTcpIpTargets() {
    constexpr const char* kStep = "GetFromConnectedTroviBoxTcpIpTargets";
    return ReadRecord({kStep, false, "Invalid vardo connection"}, &CVARDOConfigurationCollection::GetTcpIpTargets,
                      "Failed to get targets", [&](IVardoConnection& connection, CVARDOTcpIpTargets& targets) -> BOOL {
                          CVARDOTcpIpTargetsExchange::Targets read;
                          if (!CVARDOTcpIpTargetsExchange(connection).Read(read))
                              return ReadoutFailure(kStep, "Failed to get TCP/IP targets");
                          CVARDOTcpIpTargetsExchange::Store(read, targets);
                          return TRUE;
                      });
}

BOOL CVARDOCommSettingsReadout::GetFromConnectedTroviBoxTelephoneTargets() {
    constexpr const char* kStep = "GetFromConnectedTroviBoxTelephoneTargets";
    return ReadRecord({kStep, false, nullptr}, &CVARDOConfigurationCollection::GetTelephoneTargets,
                      "Failed to get telephone targets",
                      [&](IVardoConnection& connection, CVARDOTelephoneTargets& targets) -> BOOL {
                          CVARDOTelephoneTargetsExchange::Targets read;
                          if (!CVARDOTelephoneTargetsExchange(connection).Read(read))
                              return ReadoutFailure(kStep, "Failed to get telephone targets");
                          CVARDOTelephoneTargetsExchange::Store(read, targets);
                          return TRUE;
                      });
}

// Feeds already in the model stay; a read that brings no feed leaves no collection behind, so
// that the next read-out asks the device again.
BOOL CVARDOCommSettingsReadout::GetFromConnectedDeviceRssFeedCollection() {
    Waiting wait(m_host);
    try {
        CComPtr<IVardoConnection> connection = m_host.checkConnection();
        if (!connection)
            return FALSE;
        IVARDOUnitDocument* document = m_host.UnitDocument();
        if (document == nullptr || document->GetConnectedDeviceFeatureText().Find("RF") < 0)
            return TRUE;
        if (m_unit.m_device->GetType().CompareNoCase("DEVICE_ROUTER") != 0)
            return TRUE;
        if (m_unit.m_device->GetExistingRssFeedConfigCollection() != nullptr)
            return TRUE;
        CRSSFeedConfigCollection* feeds = m_unit.m_device->GetRssFeedConfigCollection();
        for (int position = 1; position <= kRssFeedPositions; ++position) {
            CComPtr<INYXRssFeedConfig> feed;
            CComVariant result;
            com::ThrowIfFailed(connection->ReadRssFeedConfig(CVARDOVariant().FromLong(position), &feed, &result));
            if (result.uiVal == 0 || !feed)
                break;
            auto config = std::make_unique<CNYX_RSSFeedConfig>();
            if (config->TakeDataFromInterfaceDevice(feed))
                feeds->Add(config.release());
        }
        if (feeds->GetSize() == 0)
            m_unit.m_device->RemoveRssFeedConfigCollection();
        return TRUE;
    } catch (...) {
        vardo::LogFailure("CVARDOManagerView::GetFromConnectedDeviceRssFeedCollection - exception");
        if (m_unit.m_device.get() != nullptr) {
            const CRSSFeedConfigCollection* feeds = m_unit.m_device->GetExistingRssFeedConfigCollection();
            if (feeds != nullptr && feeds->GetSize() == 0)
                m_unit.m_device->RemoveRssFeedConfigCollection();
        }
        return FALSE;
    }
}
