// One device of the workspace as a network of the OPC server configuration: its identity
// (UNICUEID, NAME, MAC), how it is reached (its attribute record), its channels in four groups
// (standard, program, network and relay channels; program channels grouped by program) and
// the devices below it as sub-networks. The network owns all of them. Only an active network
// with at least one channel goes into the configuration file.
#pragma once

#include "app/records/CVARDOOwnedMap.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDONetworkChannelCollection.h"
#include "app/programs/CVARDOProgramCollection.h"
#include "app/programs/CVARDORelayChannelCollection.h"
#include "app/programs/CVARDOStandardChannelCollection.h"
#include "app/programs/CVARDOSubNetwork.h"

#include <memory>

class CVARDONetwork : public zuk::CXmlHandler {
public:
    CVARDONetwork();
    ~CVARDONetwork() override;
    CVARDONetwork(const CVARDONetwork&) = delete;
    CVARDONetwork& operator=(const CVARDONetwork&) = delete;

    bool Initialize();
    // Deletes everything the network owns; it is an empty shell afterwards.
    bool RemoveAll();

    // UNICUEID, NAME and MAC; anything else is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The network's BrowseElement of the configuration file, two levels below `indent`; the tag
    // is not used.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    // Hands the channel to the group of its kind; true for every channel, even one that no
    // group takes. The group owns what it takes.
    bool AddChannel(CVARDOChannel* channel);
    bool AddStandardChannel(CVARDOChannel* channel);
    bool AddNetworkChannel(CVARDOChannel* channel);
    bool AddRelayChannel(CVARDOChannel* channel);
    // Into the program of the channel's program ID, which is created on its first channel.
    bool AddProgramChannel(CVARDOChannel* channel);
    bool RemoveAllChannels();
    // The first of the standard, program, network and relay groups that holds the ID.
    bool RemoveChannelWithId(CString id);
    CVARDOChannel* GetChannelWithId(CString id) const;
    CVARDOChannel* GetStandardChannelAt(const int& index) const;
    CVARDOChannel* GetNetworkChannelAt(const int& index) const;
    CVARDOChannel* GetRelayChannelAt(const int& index) const;
    CVARDOChannel* GetProgramChannelAt(const int& index) const;
    CVARDOProgram* GetProgramAt(const int& index) const;
    int GetCountChannels() const;
    int GetCountStandardChannels() const;
    int GetCountNetworkChannels() const;
    int GetCountRelayChannels() const;
    int GetCountProgramChannels() const;
    int GetCountPrograms() const;
    int GetCountChannelsOfProgram(CString programId) const;

    // The network takes ownership on success; a sub-network under the same ID is replaced.
    bool AddSubNetwork(CVARDOSubNetwork* subNetwork);
    CVARDOSubNetwork* GetSubNetworkWithId(CString id) const;
    bool RemoveSubNetworkWithId(CString id);
    bool RemoveAllSubNetworks();
    int GetCountSubNetworks() const { return m_subNetworks.GetCount(); }
    // In the map's order; null past the last.
    CVARDOSubNetwork* GetSubNetworkAt(int position) const { return m_subNetworks.At(position); }
    // The channels of all sub-networks together; not part of GetCountChannels.
    int GetCountSubNetworkChannels() const;

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    void SetUniqueId(CString id) { SetId(id); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    CString GetMac() const { return CVARDOXml::Text(m_mac); }
    void SetMac(CString mac) { CVARDOXml::Store(m_mac, mac); }
    void SetMacAddress(CString mac) { SetMac(mac); }
    // 1 puts the network into the configuration file; any other value keeps it out.
    int IsActive() const { return m_active; }
    void SetActive(int active) { m_active = active; }

    CVARDONetworkAttribute* GetNetworkAttribute() const { return m_attribute.get(); }
    CVARDOProgramCollection* GetProgramCollection() const { return m_programs.get(); }

private:
    static const CVARDOXmlField<CVARDONetwork> kFields[3];

    // The NetworkAttribute BrowseElement: the polling figures and the attribute's Property lines.
    bool WriteAttributeItem(std::ostream& stream, const CString& elementName, int depth) const;
    // Each group that holds channels, in the file's order.
    bool WriteGroups(std::ostream& stream, int depth) const;

    CVARDOOwnedMap<CVARDOSubNetwork> m_subNetworks;
    std::unique_ptr<CVARDONetworkAttribute> m_attribute;
    std::unique_ptr<CVARDOProgramCollection> m_programs;
    std::unique_ptr<CVARDORelayChannelCollection> m_relayChannels;
    std::unique_ptr<CVARDOStandardChannelCollection> m_standardChannels;
    std::unique_ptr<CVARDONetworkChannelCollection> m_networkChannels;
    long m_scanRate = 0;
    long m_period = 0;
    long m_samplingRate = 0;
    zuk::CXmlString m_id;
    zuk::CXmlString m_mac;
    zuk::CXmlString m_name;
    int m_active = 1;
};
