// A device below a router's network as the OPC server tree shows it: its ID, name and kind
// (its attribute's TYPE, "DEVICE_VIA_RS485" or "DEVICE_VIA_TCPIP") and the channels chosen for
// it, keyed by channel ID. It lives in memory only; the configuration file holds none.
#pragma once

#include "app/records/CVARDOChannel.h"
#include "app/records/CVARDOOwnedMap.h"
#include "app/programs/CVARDONetworkAttribute.h"

class CVARDOSubNetwork : public zuk::CXmlHandler {
public:
    CVARDOSubNetwork() = default;
    ~CVARDOSubNetwork() override;
    CVARDOSubNetwork(const CVARDOSubNetwork&) = delete;
    CVARDOSubNetwork& operator=(const CVARDOSubNetwork&) = delete;

    // UNICUEID and NAME; anything else is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // UNICUEID and NAME one level deeper, without an element of its own.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    // The sub-network takes ownership; a channel under the same ID is replaced. A missing
    // channel is refused.
    bool AddChannel(CVARDOChannel* channel);
    bool RemoveAllChannels();
    // Exact ID, no sub-channels.
    bool RemoveChannelWithId(CString id);
    CVARDOChannel* GetChannelWithId(CString id) const;
    int GetCountChannels() const { return m_channels.GetCount(); }

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    // In the map's order; null past the last.
    CVARDOChannel* GetChannelAt(int position) const { return m_channels.At(position); }
    CVARDONetworkAttribute* GetNetworkAttribute() { return &m_attribute; }

private:
    static const CVARDOXmlField<CVARDOSubNetwork> kFields[2];

    CVARDOOwnedMap<CVARDOChannel> m_channels;
    CVARDONetworkAttribute m_attribute;
    zuk::CXmlString m_id;
    zuk::CXmlString m_name;
};
