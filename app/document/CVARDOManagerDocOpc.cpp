// The OPC network collection: its mirror of the workspace's devices, the OPC server tree's
// commands and the OPC server configuration file.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/CVARDOComponentVersion.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOSubTroviboxCollection.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetwork.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDONetworkCollection.h"
#include "app/programs/CVARDOSubNetwork.h"
#include "app/ui/framework/IVARDOOpcServerTree.h"

#include <cstdlib>

namespace {

constexpr UINT IDS_NETWORKS = 33230;

// The OPC server program by edition; the version reader finds a module by its bare name.
constexpr const char* kOpcServerTbq = "VavOZEzuvev";
constexpr const char* kOpcServerOther = "RozOVAvezed";

// Interface kinds of the OPC configuration file.
enum InterfaceKind { TCP_IP = 1, ISDN = 2, MODEM = 3, SERIAL = 4, PROXY = 6 };

// What a router's connection record gives its network attribute, by connection type.
struct ConnectionMapping {
    const char* type;
    int kind;
    void (*fill)(CVARDONetworkAttribute& attribute, const CVARDOConnection& connection);
};

long Number(const CString& text) {
    return std::atol(text.GetString());
}

const ConnectionMapping kConnectionMappings[] = {
    {"TCP_IP", TCP_IP,
     [](CVARDONetworkAttribute& a, const CVARDOConnection& c) {
         a.SetAddress(c.GetIp());
         a.SetPort(Number(c.GetPort()));
         a.SetPassword(c.GetPassword());
     }},
    {"SERIAL", SERIAL,
     [](CVARDONetworkAttribute& a, const CVARDOConnection& c) {
         a.SetPort(Number(c.GetPort()));
         a.SetPassword(c.GetPassword());
         a.SetPhone(c.GetTelephone());
     }},
    {"ISDN", ISDN,
     [](CVARDONetworkAttribute& a, const CVARDOConnection& c) {
         a.SetPassword(c.GetPassword());
         a.SetPhone(c.GetTelephone());
     }},
    {"MODEM", MODEM,
     [](CVARDONetworkAttribute& a, const CVARDOConnection& c) {
         a.SetPassword(c.GetPassword());
         a.SetPhone(c.GetTelephone());
         a.SetCom(c.GetCom());
         a.SetBaud(Number(c.GetBaud()));
         a.SetModemInit(Number(c.GetModemInit()));
     }},
    {"PROXY", PROXY,
     [](CVARDONetworkAttribute& a, const CVARDOConnection& c) {
         a.SetPassword(c.GetPassword());
         a.SetUser(c.GetUser());
         a.SetAddress(c.GetIp());
         a.SetDevNum(c.GetDeviceNum());
     }},
};

void FillFromConnection(CVARDONetworkAttribute& attribute, const CVARDOConnection& connection) {
    const CString type = connection.GetType();
    attribute.SetType(type);
    attribute.SetInterface(type);
    for (const ConnectionMapping& mapping : kConnectionMappings) {
        if (type.CompareNoCase(mapping.type) == 0) {
            attribute.SetInterfaceKind(mapping.kind);
            mapping.fill(attribute, connection);
            return;
        }
    }
}

bool IsOpcType(const CString& type, const char* name) {
    return type.CompareNoCase(name) == 0;
}

} // namespace

BOOL CVARDOManagerDoc::CheckOpcInstalation() {
    return vardo::Guarded("CVARDOManagerDoc::CheckOpcInstalation", FALSE, [&] {
        const bool tbq = m_pApp == nullptr || m_pApp->IsTBQEdition();
        const CVARDOComponentVersion version(tbq ? kOpcServerTbq : kOpcServerOther);
        return version.GetFileVersion().IsEmpty() ? FALSE : TRUE;
    });
}

BOOL CVARDOManagerDoc::InitOpcNetworks() {
    return vardo::Guarded("CVARDOManagerDoc::InitOpcNetworks", FALSE, [&] {
        if (!CheckOpcInstalation())
            return TRUE;
        // The replaced collection goes first: the OPC server tree shows the new one from now on.
        if (m_pNetworkCollection != nullptr) {
            m_pNetworkCollection->RemoveAllNetworks();
            delete m_pNetworkCollection;
        }
        m_pNetworkCollection = new CVARDONetworkCollection();
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::UpdateNetworkCollectionFromWorkSpace() {
    return vardo::Guarded("CVARDOManagerDoc::UpdateNetworkCollectionFromWorkSpace", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerDoc::UpdateNetworkCollectionFromWorkSpace - ";
        if (m_pWorkSpace == nullptr) {
            vardo::LogFailure(prefix + "Invalid workspace");
            return FALSE;
        }
        const CString id = m_pWorkSpace->GetId();
        const CString name = m_pWorkSpace->GetName();
        if (id.IsEmpty()) {
            vardo::LogFailure(prefix + "Empty workspace ID");
            return FALSE;
        }
        if (name.IsEmpty()) {
            vardo::LogFailure(prefix + "Empty workspace name");
            return FALSE;
        }
        InitOpcNetworks();
        if (m_pNetworkCollection == nullptr) {
            vardo::LogFailure(prefix + "Invalid network collection");
            return FALSE;
        }
        m_pNetworkCollection->RemoveAllNetworks();
        m_pNetworkCollection->SetId(id);
        m_pNetworkCollection->SetName(name);
        for (const CVARDOProject* project : m_pWorkSpace->ProjectsInPositionOrder()) {
            for (int b = 0; b < project->GetCountBuildings(); ++b) {
                const CVARDOBuilding* building = project->GetBuildingWithPos(b);
                if (building == nullptr) {
                    vardo::LogFailure(prefix + "Failed to get building");
                    return FALSE;
                }
                for (int d = 0; d < building->GetCountDeviceRouter(); ++d) {
                    if (!MirrorRouter(building->GetDeviceWithPos(d)))
                        return FALSE;
                }
            }
        }
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::MirrorRouter(const Device& router) {
    const CString prefix = "CVARDOManagerDoc::UpdateNetworkCollectionFromWorkSpace - ";
    if (router.get() == nullptr) {
        vardo::LogFailure(prefix + "Failed to get trovibox");
        return FALSE;
    }
    const CVARDOConnection* connection = router->GetConnection();
    if (connection == nullptr) {
        vardo::LogFailure(prefix + "Failed to get connection");
        return FALSE;
    }
    auto network = std::make_unique<CVARDONetwork>();
    network->SetId(router->GetId());
    network->SetName(router->GetName());
    CVARDONetworkAttribute* attribute = network->GetNetworkAttribute();
    if (attribute == nullptr) {
        vardo::LogFailure(prefix + "Failed to get network attribute");
        return FALSE;
    }
    FillFromConnection(*attribute, *connection);
    // RS-485 devices first, then TCP/IP devices, each in the collection's order.
    bool complete = true;
    for (const char* type : {"DEVICE_VIA_RS485", "DEVICE_VIA_TCPIP"}) {
        if (const CVARDOSubTroviboxCollection* below = router->GetSubTroviboxCollection()) {
            below->ForEachDevice([&](const Device& device) {
                if (!complete)
                    return;
                if (device.get() == nullptr) {
                    complete = false;
                    return;
                }
                if (device->GetType().CompareNoCase(type) != 0)
                    return;
                auto subNetwork = std::make_unique<CVARDOSubNetwork>();
                subNetwork->SetId(device->GetId());
                subNetwork->SetName(device->GetName());
                subNetwork->GetNetworkAttribute()->SetType(device->GetType());
                if (network->AddSubNetwork(subNetwork.get()))
                    subNetwork.release();
            });
        }
    }
    if (!complete) {
        vardo::LogFailure(prefix + "Invalid subtrovibox");
        return FALSE;
    }
    if (m_pNetworkCollection->AddNetwork(network.get()))
        network.release();
    return TRUE;
}

BOOL CVARDOManagerDoc::IsNetworkCollectionEmptyFromChannel() {
    return vardo::Guarded("CVARDOManagerDoc::IsNetworkCollectionEmptyFromChannel", FALSE, [&]() -> BOOL {
        if (m_pNetworkCollection == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::IsNetworkCollectionEmptyFromChannel - Invalid network collection");
            return FALSE;
        }
        return m_pNetworkCollection->GetCountChannel() > 0;
    });
}

void CVARDOManagerDoc::EditSelectedNetworkProperty(CString id, CString type) {
    vardo::Guarded("CVARDOManagerDoc::EditSelectedNetworkProperty", [&] {
        const CString prefix = "CVARDOManagerDoc::EditSelectedNetworkProperty - ";
        if (m_pNetworkCollection == nullptr) {
            vardo::LogFailure(prefix + "Invalid network collection");
            return;
        }
        IVARDODocumentPrompts* prompts = Prompts();
        if (IsOpcType(type, "NETWORKS")) {
            CString name = m_pNetworkCollection->GetName();
            if (prompts == nullptr || !prompts->AskNetworksName(name))
                return;
            m_pNetworkCollection->SetName(name);
            HTREEITEM root = OpcTree() != nullptr ? OpcTree()->NetworksRoot() : nullptr;
            if (root == nullptr) {
                vardo::LogFailure(prefix + "Failed to get parent item");
                return;
            }
            OpcTree()->SetNetworksCaption(vardo::LoadText(IDS_NETWORKS) + ": \"" + name + "\"");
            return;
        }
        CVARDONetworkAttribute* attribute = nullptr;
        if (IsOpcType(type, "DEVICE_ROUTER")) {
            CVARDONetwork* network = m_pNetworkCollection->GetNetworkWithId(id);
            if (network == nullptr) {
                vardo::LogFailure(prefix + "Failed to get network with ID: " + id);
                return;
            }
            if ((attribute = network->GetNetworkAttribute()) == nullptr) {
                vardo::LogFailure(prefix + "Failed to get network attribute");
                return;
            }
        } else if (IsOpcType(type, "DEVICE_VIA_TCPIP") || IsOpcType(type, "DEVICE_VIA_RS485")) {
            CVARDOSubNetwork* subNetwork = m_pNetworkCollection->GetSubNetworkWithId(id);
            if (subNetwork == nullptr) {
                vardo::LogFailure(prefix + "Failed to get subnetwork with ID: " + id);
                return;
            }
            if ((attribute = subNetwork->GetNetworkAttribute()) == nullptr) {
                vardo::LogFailure(prefix + "Failed to get subnetwork attribute");
                return;
            }
        } else {
            return;
        }
        // Without a workspace device the dialog only shows them.
        if (prompts != nullptr)
            prompts->EditNetworkProperty(Device(), attribute->GetType(), std::atoi(attribute->GetId().GetString()));
    });
}

BOOL CVARDOManagerDoc::RemoveFromCollection(const char* operation, const std::function<bool()>& removal) {
    return vardo::Guarded(operation, FALSE, [&]() -> BOOL {
        if (m_pNetworkCollection == nullptr) {
            vardo::LogFailure(CString(operation) + " - Invalid network collection");
            return FALSE;
        }
        if (!removal())
            return FALSE;
        if (m_pWorkSpace != nullptr)
            m_pWorkSpace->SetModified(TRUE);
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::deleteNetworkWithId(CString networkId) {
    return RemoveFromCollection("CVARDOManagerDoc::deleteNetworkWithId",
                                [&] { return m_pNetworkCollection->RemoveNetworkWithId(networkId); });
}

BOOL CVARDOManagerDoc::deleteSubNetworkWithId(CString subNetworkId) {
    return RemoveFromCollection("CVARDOManagerDoc::deleteSubNetworkWithId",
                                [&] { return m_pNetworkCollection->RemoveSubNetworkWithId(subNetworkId); });
}

BOOL CVARDOManagerDoc::deleteAllChannelFromNetworkWithId(CString networkId) {
    return RemoveFromCollection("CVARDOManagerDoc::deleteAllChannelFromNetworkWithId",
                                [&] { return m_pNetworkCollection->RemoveAllChannelFromNetworkWithId(networkId); });
}

BOOL CVARDOManagerDoc::deleteAllChannelFromSubNetworkWithId(CString subNetworkId) {
    return RemoveFromCollection("CVARDOManagerDoc::deleteAllChannelFromSubNetworkWithId", [&] {
        return m_pNetworkCollection->RemoveAllChannelFromSubNetworkWithId(subNetworkId);
    });
}

BOOL CVARDOManagerDoc::deleteChannelFromNetworkWithId(CString networkId, CString channelId) {
    return RemoveFromCollection("CVARDOManagerDoc::deleteChannelFromNetworkWithId", [&] {
        return m_pNetworkCollection->RemoveChannelFromNetworkWithId(networkId, channelId);
    });
}

BOOL CVARDOManagerDoc::deleteChannelFromSubNetworkWithId(CString subNetworkId, CString channelId) {
    return RemoveFromCollection("CVARDOManagerDoc::deleteChannelFromSubNetworkWithId", [&] {
        return m_pNetworkCollection->RemoveChannelFromSubNetworkWithId(subNetworkId, channelId);
    });
}

BOOL CVARDOManagerDoc::RemoveAllNetwork() {
    return RemoveFromCollection("CVARDOManagerDoc::RemoveAllNetwork",
                                [&] { return m_pNetworkCollection->RemoveAllNetworks(); });
}

BOOL CVARDOManagerDoc::UpdateOpcServerNetworkWithId(CString networkId, CMapStringToPtr& channels) {
    return vardo::Guarded("CVARDOManagerDoc::UpdateOpcServerNetworkWithId", FALSE, [&]() -> BOOL {
        if (networkId.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerDoc::UpdateOpcServerNetworkWithId - Invalid network ID");
            return FALSE;
        }
        if (OpcTree() != nullptr)
            OpcTree()->UpdateAllChannelFromNetworkWithId(networkId, channels);
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::UpdateOpcServerSubNetworkWithId(CString subNetworkId, CMapStringToPtr& channels) {
    return vardo::Guarded("CVARDOManagerDoc::UpdateOpcServerSubNetworkWithId", FALSE, [&]() -> BOOL {
        if (subNetworkId.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerDoc::UpdateOpcServerSubNetworkWithId - Invalid subnetwork ID");
            return FALSE;
        }
        if (OpcTree() != nullptr)
            OpcTree()->UpdateAllChannelFromSubNetworkWithId(subNetworkId, channels);
        return TRUE;
    });
}

CVARDONetwork* CVARDOManagerDoc::getNetworkWithId(CString networkId) {
    return vardo::Guarded("CVARDOManagerDoc::getNetworkWithId", static_cast<CVARDONetwork*>(nullptr),
                          [&]() -> CVARDONetwork* {
                              if (networkId.IsEmpty()) {
                                  vardo::LogFailure("CVARDOManagerDoc::getNetworkWithId - Invalid network ID");
                                  return nullptr;
                              }
                              if (m_pNetworkCollection == nullptr) {
                                  vardo::LogFailure("CVARDOManagerDoc::getNetworkWithId - Invalid network collection");
                                  return nullptr;
                              }
                              return m_pNetworkCollection->GetNetworkWithId(networkId);
                          });
}

// The checks that the channel operations share, each logged under the operation's name: a
// collection, an ID, a channel when one is given, and the element with that ID.
template <class Element, class Find>
Element* CVARDOManagerDoc::FindForChannel(const char* operation, const CString& id, const char* invalidIdText,
                                          bool channelGiven, const char* invalidChannelText, Find&& find) {
    const CString prefix = CString(operation) + " - ";
    if (m_pNetworkCollection == nullptr) {
        vardo::LogFailure(prefix + "Invalid network collection");
        return nullptr;
    }
    if (id.IsEmpty()) {
        vardo::LogFailure(prefix + invalidIdText);
        return nullptr;
    }
    if (!channelGiven) {
        vardo::LogFailure(prefix + invalidChannelText);
        return nullptr;
    }
    Element* element = find(id);
    if (element == nullptr)
        vardo::LogFailure(prefix + "Failed to get network with ID: " + id);
    return element;
}

BOOL CVARDOManagerDoc::AddChannelInSubNetworkWithId(CString subNetworkId, CVARDOChannel* channel) {
    const char* operation = "CVARDOManagerDoc::AddChannelInSubNetworkWithId";
    return vardo::Guarded(operation, FALSE, [&]() -> BOOL {
        CVARDOSubNetwork* subNetwork = FindForChannel<CVARDOSubNetwork>(
            operation, subNetworkId, "Invalid network ID", channel != nullptr, "Invalid channel",
            [&](const CString& id) { return m_pNetworkCollection->GetSubNetworkWithId(id); });
        return subNetwork != nullptr && subNetwork->AddChannel(channel);
    });
}

BOOL CVARDOManagerDoc::AddChannelInNetworkWithId(CString networkId, CVARDOChannel* channel) {
    const char* operation = "CVARDOManagerDoc::AddChannelInNetworkWithId";
    return vardo::Guarded(operation, FALSE, [&]() -> BOOL {
        CVARDONetwork* network = FindForChannel<CVARDONetwork>(
            operation, networkId, "Invalid network ID", channel != nullptr, "Invalid channel",
            [&](const CString& id) { return m_pNetworkCollection->GetNetworkWithId(id); });
        return network != nullptr && network->AddChannel(channel);
    });
}

CVARDOChannel* CVARDOManagerDoc::getChannelFromNetworkWithId(CString networkId, CString channelId) {
    const char* operation = "CVARDOManagerDoc::getChannelFromNetworkWithId";
    return vardo::Guarded(operation, static_cast<CVARDOChannel*>(nullptr), [&]() -> CVARDOChannel* {
        CVARDONetwork* network = FindForChannel<CVARDONetwork>(
            operation, networkId, "Invalid network ID", !channelId.IsEmpty(), "Invalid channel ID",
            [&](const CString& id) { return m_pNetworkCollection->GetNetworkWithId(id); });
        return network != nullptr ? network->GetChannelWithId(channelId) : nullptr;
    });
}

CVARDOChannel* CVARDOManagerDoc::getChannelFromSubNetworkWithId(CString subNetworkId, CString channelId) {
    const char* operation = "CVARDOManagerDoc::getChannelFromSubNetworkWithId";
    return vardo::Guarded(operation, static_cast<CVARDOChannel*>(nullptr), [&]() -> CVARDOChannel* {
        CVARDOSubNetwork* subNetwork = FindForChannel<CVARDOSubNetwork>(
            operation, subNetworkId, "Invalid subnetwork ID", !channelId.IsEmpty(), "Invalid channel ID",
            [&](const CString& id) { return m_pNetworkCollection->GetSubNetworkWithId(id); });
        return subNetwork != nullptr ? subNetwork->GetChannelWithId(channelId) : nullptr;
    });
}

BOOL CVARDOManagerDoc::SaveNetworkCollectionToFile(CString path) {
    return vardo::Guarded("CVARDOManagerDoc::SaveNetworkCollectionToFile", FALSE, [&]() -> BOOL {
        if (path.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerDoc::SaveNetworkCollectionToFile - Invalid file name");
            return FALSE;
        }
        if (m_pNetworkCollection == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::SaveNetworkCollectionToFile - Invalid network collection");
            return FALSE;
        }
        // The writer's result is the caller's answer: a file that was not written is no export.
        return m_pNetworkCollection->SaveToOpcConfigFile(path);
    });
}

BOOL CVARDOManagerDoc::OpenNetworkCollectionFromFile(CString path) {
    return vardo::Guarded("CVARDOManagerDoc::OpenNetworkCollectionFromFile", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerDoc::OpenNetworkCollectionFromFile - ";
        if (path.IsEmpty()) {
            vardo::LogFailure(prefix + "Invalid file name");
            return FALSE;
        }
        if (m_pNetworkCollection == nullptr) {
            vardo::LogFailure(prefix + "Invalid network collection");
            return FALSE;
        }
        // A file that does not read leaves the networks as they were: it is tried on a scratch collection first.
        CVARDONetworkCollection trial;
        const bool readable = trial.OpenFromOpcConfigFile(path);
        if (OpcTree() == nullptr || !OpcTree()->DeleteAllNetworksFromParent()) {
            vardo::LogFailure(prefix + "Failed to delete all OPC-Server network");
            return FALSE;
        }
        const bool read = readable && m_pNetworkCollection->OpenFromOpcConfigFile(path);
        if (!OpcTree()->AddEntryNetworkCollection(m_pNetworkCollection)) {
            vardo::LogFailure(prefix + "Failed to add OPC-Server network collection in tree view");
            return FALSE;
        }
        if (!read)
            vardo::LogFailure(prefix + "Failed to read " + path);
        return read;
    });
}
