#include "app/model/CVARDOTroviBox.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/records/CVARDOModelSettings.h"

#include "win/WinBase.h"
#include "zukcommon/CFileUtility.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <string>
#include <string_view>

namespace {

const char* const kRouterType = "DEVICE_ROUTER";
const int kHighestNetworkId = 255;

} // namespace

// A configuration or calibration record that the device writes and reads under its name.
struct CVARDOTroviBox::Record {
    // A view, so that the reader's comparisons of a device's every child start with the lengths.
    std::string_view name;
    zuk::CXmlHandler* (*get)(const CVARDOTroviBox& device);
};

namespace {

template <auto Get> zuk::CXmlHandler* Configuration(const CVARDOTroviBox& device) {
    return (CVARDOXml::Present(device.GetConfigurationCollection()).*Get)();
}
template <auto Get> zuk::CXmlHandler* Calibration(const CVARDOTroviBox& device) {
    return (CVARDOXml::Present(device.GetCalibrationCollection()).*Get)();
}
zuk::CXmlHandler* TcpIp(const CVARDOTroviBox& device) {
    return CVARDOXml::Present(device.GetConfigurationCollection()).GetTcpIp().get();
}

} // namespace

// In write order; names are unique, so the reader's first match is the only one.
const CVARDOTroviBox::Record CVARDOTroviBox::kRecords[16] = {
    {"PASSWORD", Configuration<&CVARDOConfigurationCollection::GetPassword>},
    {"GUEST_PASSWORD", Configuration<&CVARDOConfigurationCollection::GetGuestPassword>},
    {"TCP_IP_PROPERTY", TcpIp},
    {"ROUTER", Configuration<&CVARDOConfigurationCollection::GetRouter>},
    {"EMAIL_TARGETS", Configuration<&CVARDOConfigurationCollection::GetEmailTargets>},
    {"TCP_IP_TARGETS", Configuration<&CVARDOConfigurationCollection::GetTcpIpTargets>},
    {"TELEPHONE_TARGETS", Configuration<&CVARDOConfigurationCollection::GetTelephoneTargets>},
    {"ERROR_STATES", Configuration<&CVARDOConfigurationCollection::GetErrorState>},
    {"TIME", Configuration<&CVARDOConfigurationCollection::GetTime>},
    {"GLOBAL_TIMER", Configuration<&CVARDOConfigurationCollection::GetGlobalTimer>},
    {"CONSTANTS", Configuration<&CVARDOConfigurationCollection::GetConstants>},
    {"MODEM", Configuration<&CVARDOConfigurationCollection::GetModem>},
    {"TEMP_SENSOR", Calibration<&CVARDOCalibrationCollection::GetTempSensor>},
    {"AD_CONVERTER", Calibration<&CVARDOCalibrationCollection::GetADConverter>},
    {"COUNTER", Calibration<&CVARDOCalibrationCollection::GetCounter>},
    {"CLBUS_OBISKZ", Calibration<&CVARDOCalibrationCollection::GetCLBusObisKz>},
};

CVARDOTroviBox::CVARDOTroviBox() {
    Initialize();
}

CVARDOTroviBox::~CVARDOTroviBox() {
    RemoveAll();
}

LONG CVARDOTroviBox::AddRef() {
    return InterlockedIncrement(&m_references);
}

LONG CVARDOTroviBox::Release() {
    const LONG count = InterlockedDecrement(&m_references);
    if (count == 0)
        delete this;
    return count;
}

bool CVARDOTroviBox::Initialize() {
    return vardo::Guarded("CVARDOTroviBox::Initialize", false, [&] {
        RemoveAll();
        m_app = CVARDOManagerAppCore::GetApp();
        if (m_app == nullptr) {
            vardo::LogFailure("CVARDOTroviBox::Initialize - Failed to get main application");
            return false;
        }
        // The records below ask the settings again and again: one look at the store serves them.
        const CVARDOModelSettings::Snapshot settings;
        m_connection = std::make_unique<CVARDOConnection>();
        m_programming = std::make_unique<CVARDOProgramming>();
        m_networkAttribute = std::make_unique<CVARDONetworkAttribute>();
        m_subDevices = std::make_unique<CVARDOSubTroviboxCollection>();
        m_calibration = std::make_unique<CVARDOCalibrationCollection>();
        m_configuration = std::make_unique<CVARDOConfigurationCollection>();
        m_globalVariables = std::make_unique<CVARDOGlobalVariableCollection>();
        m_networkVariables = std::make_unique<CVARDONetworkVariableCollection>();
        m_subDevices->SetParentId(GetId());
        return true;
    });
}

bool CVARDOTroviBox::RemoveAll() {
    return vardo::Guarded("CVARDOTroviBox::RemoveAll", false, [&] {
        RemoveAllPrograms();
        RemoveAllSubTrovibox();
        RemoveAllGlobalVariables();
        RemoveAllNetworkVariables();
        ClearConstantsCache();
        setWorkTableCollection(nullptr);
        m_connection.reset();
        m_configuration.reset();
        m_calibration.reset();
        m_subDevices.reset();
        m_networkAttribute.reset();
        m_networkVariables.reset();
        m_globalVariables.reset();
        m_programming.reset();
        m_rssFeeds.reset();
        return true;
    });
}

void CVARDOTroviBox::SetElementName(CString type) {
    m_type = type.CompareNoCase("TROVIBOX") == 0 ? CString(kRouterType) : type;
}

bool CVARDOTroviBox::IsRouter() const {
    return m_type.CompareNoCase(kRouterType) == 0 || m_type.CompareNoCase("TROVIBOX") == 0;
}

bool CVARDOTroviBox::IsTBQ() const {
    return CVARDOXml::Present(m_app).IsTBQEdition() != FALSE;
}

CString CVARDOTroviBox::GetMacAddress() const {
    const CVARDOConfigurationCollection* configuration = GetConfigurationCollection();
    if (configuration == nullptr || !configuration->GetTcpIp())
        return CString();
    return configuration->GetTcpIp()->GetMacAddress();
}

zuk::CXmlHandler* CVARDOTroviBox::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOTroviBox::startElement", zuk::gSwallowTagSet, [&] { return Child(event); });
}

zuk::CXmlHandler* CVARDOTroviBox::Child(const StartElementEvent& event) {
    const std::string_view tag = event.name;
    if (tag == "CONNECTION") {
        // Without a TYPE the element holds the fields of a new connection's kind: an empty
        // kind would skip them and leave the whole element out of the next save.
        const std::string type = getAttribute("TYPE", event);
        CVARDOXml::Present(m_connection.get()).SetType(type.empty() ? CVARDOConnection::kDefaultType : type.c_str());
        return m_connection.get();
    }
    if (tag == "SUBNETWORK") {
        // The router's reader sets its real ID before its children arrive.
        CVARDOXml::Present(m_subDevices.get()).SetParentId(GetId());
        return m_subDevices.get();
    }
    if (tag == "NETWORK_PROPERTY")
        return &CVARDOXml::Present(m_networkAttribute.get());
    if (tag == "STARTREADFLASH")
        return &m_startReadFlash;
    for (const Record& record : kRecords) {
        if (tag == record.name)
            return &CVARDOXml::Present(record.get(*this));
    }
    if (tag == "RSSFeedConfig") {
        CNYX_RSSFeedConfig* feed = new CNYX_RSSFeedConfig;
        Feeds().Add(feed);
        return feed;
    }
    if (tag == "VE24_COUNTER" && IsTBQ())
        return CVARDOXml::Present(m_calibration.get()).GetVE24CounterCollection();
    return CVARDOElement::startElement(event);
}

bool CVARDOTroviBox::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOTroviBox::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent, {{"ID", GetId().GetString()}, {"TYPE", m_type.GetString()}});
        return CVARDOElement::streamElement(stream, tag, indent) && WriteChildren(stream, indent + 1) &&
               CVARDOXml::EndLine(stream, tag, indent);
    });
}

bool CVARDOTroviBox::WriteChildren(std::ostream& stream, int depth) const {
    if (!m_startReadFlash.streamElement(stream, "STARTREADFLASH", depth))
        return false;
    if (!IsRouter()) {
        if (!CVARDOXml::Present(m_networkAttribute.get()).streamElement(stream, "NETWORK_PROPERTY", depth))
            return false;
    } else if (!CVARDOXml::Present(m_connection.get()).GetType().IsEmpty() &&
               !m_connection->streamElement(stream, "CONNECTION", depth)) {
        return false;
    }
    for (const Record& record : kRecords) {
        if (!CVARDOXml::Present(record.get(*this)).streamElement(stream, std::string(record.name), depth))
            return false;
    }
    if (IsTBQ() && !CVARDOXml::Present(CVARDOXml::Present(m_calibration.get()).GetVE24CounterCollection())
                        .streamElement(stream, "VE24_COUNTER", depth))
        return false;
    CVARDOSubTroviboxCollection& subDevices = CVARDOXml::Present(m_subDevices.get());
    subDevices.SetParentId(GetId());
    if (subDevices.GetCountDevices() > 0 && !subDevices.streamElement(stream, "SUBNETWORK", depth))
        return false;
    if (m_networkVariables && !m_networkVariables->streamElement(stream, "NETWORK_VARIABLES", depth))
        return false;
    if (m_globalVariables && !m_globalVariables->streamElement(stream, "GLOBAL_VARIABLES", depth))
        return false;
    // A feed that fails to write fails the element: a file without it would lose the feed.
    for (INT_PTR i = 0; m_rssFeeds && i < m_rssFeeds->GetSize(); ++i) {
        if (!CVARDOXml::Present(m_rssFeeds->GetAt(i)).streamElement(stream, "RSSFeedConfig", depth))
            return false;
    }
    return true;
}

CRSSFeedConfigCollection& CVARDOTroviBox::Feeds() {
    if (!m_rssFeeds)
        m_rssFeeds = std::make_unique<CRSSFeedConfigCollection>();
    return *m_rssFeeds;
}

CRSSFeedConfigCollection* CVARDOTroviBox::GetRssFeedConfigCollection() {
    return &Feeds();
}

bool CVARDOTroviBox::SaveConfigurationAndCalibrationToFile(CString path) const {
    return vardo::Guarded("CVARDOTroviBox::SaveConfigurationAndCalibrationToFile", false, [&] {
        if (path.IsEmpty()) {
            vardo::LogFailure("CVARDOTroviBox::SaveConfigurationAndCalibrationToFile - Invalid file name");
            return false;
        }
        const CString folder = CVARDOFileSpec(path.GetString()).Directory();
        if (!folder.IsEmpty() && !zuk::CFileUtility::existDirectory(folder.GetString()) &&
            !zuk::CFileUtility::createDirectory(folder.GetString())) {
            vardo::LogFailure("CVARDOTroviBox::SaveConfigurationAndCalibrationToFile - error creating directory " +
                              folder);
            return false;
        }
        // The builder takes its root as a handler to read into too; writing leaves it as it is.
        zuk::CXmlTreeBuilder builder(const_cast<CVARDOTroviBox*>(this), "1.0");
        if (!builder.WriteDataFile(path.GetString(), "CONFIG", true, true, win::ReplaceMode::OwnerOnly)) {
            vardo::LogFailure("CVARDOTroviBox::SaveConfigurationAndCalibrationToFile - error saving to " + path);
            return false;
        }
        return true;
    });
}

bool CVARDOTroviBox::OpenConfigurationAndCalibrationFromFile(CString path) {
    return vardo::Guarded("CVARDOTroviBox::OpenConfigurationAndCalibrationFromFile", false, [&] {
        if (path.IsEmpty()) {
            vardo::LogFailure("CVARDOTroviBox::OpenConfigurationAndCalibrationFromFile - Invalid file name");
            return false;
        }
        if (!zuk::CFileUtility::existFile(path.GetString())) {
            vardo::LogFailure("CVARDOTroviBox::OpenConfigurationAndCalibrationFromFile - file not found " + path);
            return false;
        }
        // The reader parses the whole file before any handler sees it: a file that is not
        // well-formed changes nothing.
        return zuk::CXmlTreeBuilder(this, "1.0").ReadDataFile(path.GetString(), true);
    });
}

void CVARDOTroviBox::SetConstantsCache(const ConstantsCache& cache) {
    m_constantsCache = cache;
    m_constantsCacheValid = true;
}

void CVARDOTroviBox::ClearConstantsCache() {
    m_constantsCache.clear();
    m_constantsCacheValid = false;
}

bool CVARDOTroviBox::AddChannelsProgram(CVARDOProgram* program) {
    return vardo::Guarded("CVARDOTroviBox::AddChannelsProgram", false, [&] {
        if (program == nullptr) {
            vardo::LogFailure("CVARDOTroviBox::AddChannelsProgram - Invalid program for add");
            return false;
        }
        const CString id = program->GetId();
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOTroviBox::AddChannelsProgram - Empty program ID");
            return false;
        }
        if (m_programs.Get(id) != nullptr) {
            vardo::LogFailure("CVARDOTroviBox::AddChannelsProgram - Already exists program with ID: " + id);
            return false;
        }
        m_programs.Put(id, program);
        return true;
    });
}

CVARDOProgram* CVARDOTroviBox::getProgramWithId(CString id) const {
    return vardo::Guarded("CVARDOTroviBox::getProgramWithId", static_cast<CVARDOProgram*>(nullptr),
                          [&] { return m_programs.Get(id); });
}

CVARDOProgram* CVARDOTroviBox::getProgramWithPosition(CString position) const {
    return vardo::Guarded("CVARDOTroviBox::getProgramWithPosition", static_cast<CVARDOProgram*>(nullptr), [&] {
        return m_programs.FindIf([&](const CString&, CVARDOProgram* program) {
            return program->GetNumberText().CompareNoCase(position) == 0;
        });
    });
}

zuk::CXmlHandler* CVARDOTroviBox::getChannelWithId(CString id) const {
    return vardo::Guarded("CVARDOTroviBox::getChannelWithId", static_cast<zuk::CXmlHandler*>(nullptr), [&] {
        zuk::CXmlHandler* channel = nullptr;
        m_programs.FindIf([&](const CString&, CVARDOProgram* program) {
            channel = program->GetChannelWithId(id);
            return channel != nullptr;
        });
        return channel;
    });
}

bool CVARDOTroviBox::removeChannelWithId(CString id) {
    return vardo::Guarded("CVARDOTroviBox::removeChannelWithId", false, [&] {
        return m_programs.FindIf(
                   [&](const CString&, CVARDOProgram* program) { return program->RemoveChannelWithId(id); }) != nullptr;
    });
}

void CVARDOTroviBox::RemoveAllPrograms() {
    vardo::Guarded("CVARDOTroviBox::RemoveAllPrograms", false, [&] {
        m_programs.RemoveAll();
        return true;
    });
}

bool CVARDOTroviBox::UpdateAllPrograms() {
    return vardo::Guarded("CVARDOTroviBox::UpdateAllPrograms", false, [&] {
        m_programs.RemoveIf([](const CString&, CVARDOProgram* program) { return program->GetCountChannels() == 0; });
        return true;
    });
}

void CVARDOTroviBox::AddSubTrovibox(NYXAutoRelease<CVARDOTroviBox> device) {
    vardo::Guarded("CVARDOTroviBox::AddSubTrovibox", false, [&] {
        if (!device) {
            vardo::LogFailure("CVARDOTroviBox::AddSubTrovibox - Invalid trovibox");
            return false;
        }
        CVARDOSubTroviboxCollection& subDevices = CVARDOXml::Present(m_subDevices.get());
        for (int number = 1; number <= kHighestNetworkId; ++number) {
            CString networkId;
            networkId.Format("%i", number);
            if (!subDevices.GetDeviceWithNetworkId(networkId)) {
                CVARDOXml::Present(device->GetNetworkAttribute()).SetId(networkId);
                subDevices.SetDevice(device->GetId(), device);
                return true;
            }
        }
        return false;
    });
}

void CVARDOTroviBox::RemoveAllSubTrovibox() {
    vardo::Guarded("CVARDOTroviBox::RemoveAllSubTrovibox", false,
                   [&] { return !m_subDevices || m_subDevices->RemoveAllDevices(); });
}

void CVARDOTroviBox::RemoveAllGlobalVariables() {
    vardo::Guarded("CVARDOTroviBox::RemoveAllGlobalVariables", false, [&] {
        if (m_globalVariables)
            m_globalVariables->RemoveAllVariables();
        return true;
    });
}

void CVARDOTroviBox::RemoveAllNetworkVariables() {
    vardo::Guarded("CVARDOTroviBox::RemoveAllNetworkVariables", false, [&] {
        if (m_networkVariables)
            m_networkVariables->RemoveAllVariables();
        return true;
    });
}

void CVARDOTroviBox::setWorkTableCollection(CVARDOWorkTableCollection* workTables) {
    vardo::Guarded("CVARDOTroviBox::setWorkTableCollection", false, [&] {
        if (m_workTables)
            m_workTables->RemoveAllPrograms();
        m_workTables.reset(workTables);
        return true;
    });
}
