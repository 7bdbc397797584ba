#include "app/programs/CVARDONetworkCollection.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/records/CVARDOOpcXml.h"
#include "app/programs/CVARDOOpcXmlTreeBuilder.h"

#include "zukcommon/CFileUtility.h"
#include "zukcommon/CUniqueId.h"

namespace {

zuk::CUniqueId gNetworkCollectionIds(0.4);

const char* const kVersion = "1.0";
const char* const kEncoding = "utf-8";

} // namespace

CVARDONetworkCollection::CVARDONetworkCollection() {
    Initialize();
}

CVARDONetworkCollection::~CVARDONetworkCollection() {
    RemoveAllNetworks();
}

bool CVARDONetworkCollection::Initialize() {
    return vardo::Guarded("CVARDONetworkCollection::Initialize", false, [&] {
        m_type = "Networks";
        m_regInfo = std::make_unique<CVARDOOpcRegInfo>();
        SetNewUniqueId();
        // Tools and tests read and write configuration files without an application object;
        // only the edition's identity is missing then.
        m_app = CVARDOManagerAppCore::GetApp();
        if (m_app == nullptr) {
            vardo::LogFailure("CVARDONetworkCollection::Initialize - Failed to get main application");
            return false;
        }
        return true;
    });
}

bool CVARDONetworkCollection::SetNewUniqueId() {
    return vardo::Guarded("CVARDONetworkCollection::SetNewUniqueId", false, [&] {
        m_id = gNetworkCollectionIds.CreateId();
        return true;
    });
}

zuk::CXmlHandler* CVARDONetworkCollection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDONetworkCollection::startElement", zuk::gNullHandler, [&] {
        if (!getString(event).empty())
            return zuk::gSwallowTagSet;
        return startRead() ? zuk::gSwallowTagSet : zuk::gNullHandler;
    });
}

bool CVARDONetworkCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDONetworkCollection::streamElement", false, [&] {
        CVARDOConversions conversions;
        tabs(stream, indent) << '<' << CVARDOOpcXml::Escape(conversions.MakeOpcElementName(tag.c_str())) << " xmlns=\""
                             << CVARDOOpcXml::kOpcNamespace << "\" xmlns:xsd=\"" << CVARDOOpcXml::kSchemaNamespace
                             << "\" xmlns:xsi=\"" << CVARDOOpcXml::kSchemaInstanceNamespace << "\">" << std::endl;
        if (!CVARDOXml::Present(m_regInfo.get()).streamElement(stream, "", indent + 1))
            return false;
        const bool written = CVARDOOpcXml::BrowseGroup(stream, indent + 1, conversions.MakeOpcElementName(GetName()),
                                                       conversions.ReplaceUmlauts(m_type), GetId(),
                                                       // A network opens two levels below the depth it is given.
                                                       [&](int depth) { return WriteNetworks(stream, depth - 2); });
        return written && CVARDOXml::EndLine(stream, tag, indent);
    });
}

// In the order the networks were added, which a save and a read keep, so that the file does not
// change from one run to the next.
bool CVARDONetworkCollection::WriteNetworks(std::ostream& stream, int depth) const {
    for (const CVARDONetwork* network : m_networks->InAddedOrder()) {
        const bool exported = network->GetCountChannels() > 0 && network->IsActive() == 1;
        if (exported && !network->streamElement(stream, "", depth))
            return false;
    }
    return true;
}

bool CVARDONetworkCollection::AddNetwork(CVARDONetwork* network) {
    return vardo::Guarded("CVARDONetworkCollection::AddNetwork", false,
                          [&] { return AddNetworkTo(*m_networks, network); });
}

bool CVARDONetworkCollection::AddNetworkTo(Networks& networks, CVARDONetwork* network) {
    if (network == nullptr) {
        vardo::LogFailure("CVARDONetworkCollection::AddNetwork - Invalid network");
        return false;
    }
    if (network->GetId().IsEmpty()) {
        vardo::LogFailure("CVARDONetworkCollection::AddNetwork - Invalid network id");
        return false;
    }
    networks.Put(network->GetId(), network);
    return true;
}

CVARDONetwork* CVARDONetworkCollection::GetNetworkAt(int position) const {
    return vardo::Guarded("CVARDONetworkCollection::GetNetworkAt", static_cast<CVARDONetwork*>(nullptr), [&] {
        if (position < 0 || position > GetCount() - 1) {
            vardo::LogFailure("CVARDONetworkCollection::GetNetworkAt - Invalid index");
            return static_cast<CVARDONetwork*>(nullptr);
        }
        return m_networks->At(position);
    });
}

bool CVARDONetworkCollection::ChangeNetworkId(CString oldId, CString newId) {
    return vardo::Guarded("CVARDONetworkCollection::ChangeNetworkId", false, [&] {
        if (newId.IsEmpty() || m_networks->Get(oldId) == nullptr)
            return false;
        CVARDONetwork* network = m_networks->Take(oldId);
        network->SetId(newId);
        return AddNetworkTo(*m_networks, network);
    });
}

CVARDONetwork* CVARDONetworkCollection::GetNetworkWithId(CString id) const {
    return m_networks->Get(id);
}

CVARDONetwork* CVARDONetworkCollection::GetNetworkWithMac(CString mac) const {
    return vardo::Guarded("CVARDONetworkCollection::GetNetworkWithMac", static_cast<CVARDONetwork*>(nullptr), [&] {
        return m_networks->FindIf(
            [&](const CString&, CVARDONetwork* network) { return network->GetMac().CompareNoCase(mac) == 0; });
    });
}

CVARDOSubNetwork* CVARDONetworkCollection::GetSubNetworkWithId(CString id) const {
    return vardo::Guarded("CVARDONetworkCollection::GetSubNetworkWithId", static_cast<CVARDOSubNetwork*>(nullptr), [&] {
        CVARDOSubNetwork* subNetwork = nullptr;
        m_networks->FindIf([&](const CString&, CVARDONetwork* network) {
            subNetwork = network->GetSubNetworkWithId(id);
            return subNetwork != nullptr;
        });
        return subNetwork;
    });
}

int CVARDONetworkCollection::GetCountChannel() const {
    return vardo::Guarded("CVARDONetworkCollection::GetCountChannel", 0, [&] {
        int count = 0;
        m_networks->FindIf([&](const CString&, CVARDONetwork* network) {
            count += network->GetCountChannels() + network->GetCountSubNetworkChannels();
            return false;
        });
        return count;
    });
}

bool CVARDONetworkCollection::RemoveAllNetworks() {
    return vardo::Guarded("CVARDONetworkCollection::RemoveAllNetworks", false, [&] {
        m_networks->RemoveIf([](const CString&, CVARDONetwork* network) {
            network->RemoveAllChannels();
            return true;
        });
        m_networks->RemoveAll();
        return true;
    });
}

bool CVARDONetworkCollection::RemoveNetworkWithId(CString id) {
    return vardo::Guarded("CVARDONetworkCollection::RemoveNetworkWithId", false, [&] {
        CVARDONetwork* network = m_networks->Get(id);
        if (network == nullptr)
            return false;
        network->RemoveAllChannels();
        network->RemoveAllSubNetworks();
        return m_networks->Remove(id);
    });
}

bool CVARDONetworkCollection::RemoveSubNetworkWithId(CString id) {
    return vardo::Guarded("CVARDONetworkCollection::RemoveSubNetworkWithId", false, [&] {
        return m_networks->FindIf([&](const CString&, CVARDONetwork* network) {
            return network->RemoveSubNetworkWithId(id);
        }) != nullptr;
    });
}

bool CVARDONetworkCollection::RemoveAllChannelFromNetworkWithId(CString id) {
    return vardo::Guarded("CVARDONetworkCollection::RemoveAllChannelFromNetworkWithId", false, [&] {
        CVARDONetwork* network = m_networks->Get(id);
        return network != nullptr && network->RemoveAllChannels();
    });
}

bool CVARDONetworkCollection::RemoveAllChannelFromSubNetworkWithId(CString id) {
    return vardo::Guarded("CVARDONetworkCollection::RemoveAllChannelFromSubNetworkWithId", false, [&] {
        CVARDOSubNetwork* subNetwork = GetSubNetworkWithId(id);
        return subNetwork != nullptr && subNetwork->RemoveAllChannels();
    });
}

bool CVARDONetworkCollection::RemoveChannelFromNetworkWithId(CString networkId, CString channelId) {
    return vardo::Guarded("CVARDONetworkCollection::RemoveChannelFromNetworkWithId", false, [&] {
        CVARDONetwork* network = m_networks->Get(networkId);
        if (network == nullptr || network->RemoveChannelWithId(channelId))
            return true;
        vardo::LogFailure(
            "CVARDONetworkCollection::RemoveChannelFromNetworkWithId - Failed to remove channel with ID: " + channelId);
        return false;
    });
}

bool CVARDONetworkCollection::RemoveChannelFromSubNetworkWithId(CString subNetworkId, CString channelId) {
    return vardo::Guarded("CVARDONetworkCollection::RemoveChannelFromSubNetworkWithId", false, [&] {
        CVARDOSubNetwork* subNetwork = GetSubNetworkWithId(subNetworkId);
        if (subNetwork == nullptr || subNetwork->RemoveChannelWithId(channelId))
            return true;
        vardo::LogFailure(
            "CVARDONetworkCollection::RemoveChannelFromSubNetworkWithId - Failed to remove channel with ID: " +
            channelId);
        return false;
    });
}

bool CVARDONetworkCollection::SaveToOpcConfigFile(CString path) {
    return vardo::Guarded("CVARDONetworkCollection::SaveToOpcConfigFile", false, [&] {
        CVARDOOpcXmlTreeBuilder builder(this, kVersion, kEncoding);
        if (path.IsEmpty()) {
            vardo::LogFailure("CVARDONetworkCollection::SaveToOpcConfigFile - Invalid config file name");
            return false;
        }
        const CVARDOFileSpec target(path.GetString());
        const CString folder = target.Directory();
        if (!folder.IsEmpty() && !zuk::CFileUtility::existDirectory(folder.GetString()) &&
            !zuk::CFileUtility::createDirectory(folder.GetString())) {
            vardo::LogFailure("CVARDONetworkCollection::SaveToOpcConfigFile - error creating directory " + folder);
            return false;
        }
        if (!builder.WriteDataFile(path, "Server")) {
            vardo::LogFailure("CVARDONetworkCollection::SaveToOpcConfigFile - error saving to " + target.GetFullSpec());
            return false;
        }
        return true;
    });
}

bool CVARDONetworkCollection::OpenFromOpcConfigFile(CString path) {
    return vardo::Guarded("CVARDONetworkCollection::OpenFromOpcConfigFile", false, [&] {
        CVARDOOpcXmlTreeBuilder builder(this, kVersion, kEncoding);
        if (path.IsEmpty()) {
            vardo::LogFailure("CVARDONetworkCollection::OpenFromOpcConfigFile - Invalid config file name");
            return false;
        }
        const CVARDOFileSpec target(path.GetString());
        const CString folder = target.Directory();
        if (!folder.IsEmpty() && !zuk::CFileUtility::existDirectory(folder.GetString())) {
            vardo::LogFailure("CVARDONetworkCollection::OpenFromOpcConfigFile - Invalid import directory " + folder);
            return false;
        }
        m_configFileName = path;
        if (!builder.ReadDataFile(path, true)) {
            vardo::LogFailure("CVARDONetworkCollection::OpenFromOpcConfigFile - error opening file " +
                              target.GetFullSpec());
            return false;
        }
        return true;
    });
}
