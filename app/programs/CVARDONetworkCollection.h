// All networks of the OPC server tree, one a device, keyed by network ID, and the root of the
// OPC server configuration file: it writes the file's frame and has every exported network
// write itself, and it reads a file back into new networks (its reader, in
// CVARDONetworkCollectionReader.cpp). It owns its networks, the server's self-registration
// identity, the password cipher that deciphers the file's passwords and the document of the
// last file read.
#pragma once

#include "app/records/CVARDOCipher.h"
#include "app/records/CVARDOOwnedMap.h"
#include "app/programs/CVARDONetwork.h"
#include "app/programs/CVARDOOpcRegInfo.h"

#include <memory>

class CVARDOManagerAppCore;
struct _xmlDoc;
struct _xmlNode;

class CVARDONetworkCollection : public zuk::CXmlHandler {
public:
    CVARDONetworkCollection();
    ~CVARDONetworkCollection() override;
    CVARDONetworkCollection(const CVARDONetworkCollection&) = delete;
    CVARDONetworkCollection& operator=(const CVARDONetworkCollection&) = delete;

    // False without an application object; the collection is usable all the same.
    bool Initialize();

    // The empty start event reads the configuration file named by the last open: answered with
    // the swallow handler when the read succeeded, the null handler when it failed. An event
    // that names an element reads nothing.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The file's root element `tag` with everything below it.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    bool SetNewUniqueId();
    CString GetConfigFileName() const { return m_configFileName; }

    // The collection takes ownership on success; a network under the same ID is replaced.
    bool AddNetwork(CVARDONetwork* network);
    // In the map's order, from 0.
    CVARDONetwork* GetNetworkAt(int position) const;
    CVARDONetwork* GetNetworkWithId(CString id) const;
    // Without regard to case.
    CVARDONetwork* GetNetworkWithMac(CString mac) const;
    CVARDOSubNetwork* GetSubNetworkWithId(CString id) const;
    int GetCount() const { return m_networks->GetCount(); }
    // Over all networks and their sub-networks.
    int GetCountChannel() const;
    bool RemoveAllNetworks();
    // The network of `oldId` takes `newId`, and the collection finds it under that; false when
    // no network has the old ID or the new one is empty.
    bool ChangeNetworkId(CString oldId, CString newId);
    bool RemoveNetworkWithId(CString id);
    bool RemoveSubNetworkWithId(CString id);
    bool RemoveAllChannelFromNetworkWithId(CString id);
    bool RemoveAllChannelFromSubNetworkWithId(CString id);
    // True without change when no network or sub-network has the ID.
    bool RemoveChannelFromNetworkWithId(CString networkId, CString channelId);
    bool RemoveChannelFromSubNetworkWithId(CString subNetworkId, CString channelId);

    // Writes the file whole or not at all, readable by its owner only (it holds passwords).
    bool SaveToOpcConfigFile(CString path);
    // Replaces the networks with the file's; a file that cannot be read keeps them.
    bool OpenFromOpcConfigFile(CString path);

private:
    using Networks = CVARDOOwnedMap<CVARDONetwork>;
    using Node = _xmlNode;
    struct DocumentDeleter {
        void operator()(_xmlDoc* document) const;
    };
    // What a read gathers before it replaces the collection's content: the collection's name
    // and ID as the file gives them (the current ones when it gives none) and its networks.
    struct Reading {
        CString name;
        CString id;
        std::unique_ptr<Networks> networks = std::make_unique<Networks>();
    };

    static bool AddNetworkTo(Networks& networks, CVARDONetwork* network);
    bool WriteNetworks(std::ostream& stream, int depth) const;

    // The reader's steps, one an element level; each logs its own failure.
    bool startRead();
    bool ReadRoot(Node* root);
    bool ReadRootChildren(Node* root, Reading& reading);
    bool ReadNetworkCollection(Node* node, Reading& reading);
    bool ReadNetworksChildren(Node* node, Reading& reading);
    bool ReadNetwork(Node* node, Reading& reading);
    bool ReadNetworkAttributes(Node* node, CVARDONetwork& network);
    bool ReadNetworkConnectionAttributes(Node* node, CVARDONetwork& network);
    bool ReadConnectionProperty(Node* property, CVARDONetworkAttribute& attribute);
    bool ReadNetworkPrograms(Node* node, CVARDONetwork& network);
    bool ReadNetworkProgram(Node* node, CVARDONetwork& network);
    bool ReadChannels(Node* node, CVARDONetwork& network, int kind, const CString& programId,
                      const CString& programName);
    bool ReadChannel(Node* node, CVARDONetwork& network, int kind, const CString& programId,
                     const CString& programName);
    bool ReadChannelItem(Node* item, CVARDOChannel& channel);

    CVARDOCipher m_cipher;
    zuk::CXmlString m_id;
    zuk::CXmlString m_name;
    CString m_type;
    CString m_configFileName;
    std::unique_ptr<CVARDOOpcRegInfo> m_regInfo;
    std::unique_ptr<_xmlDoc, DocumentDeleter> m_document;
    CVARDOManagerAppCore* m_app = nullptr;
    std::unique_ptr<Networks> m_networks = std::make_unique<Networks>();
};
