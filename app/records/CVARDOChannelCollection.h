// A collection of channels keyed by channel ID, each at its own X position (its index in the
// order of adding). It owns its channels and writes them, in ascending X, as the Children of a
// BrowseElement of the OPC server configuration; it reads nothing.
#pragma once

#include "app/records/CVARDOChannel.h"
#include "app/records/CVARDOOwnedMap.h"

#include <vector>

class CVARDOChannelCollection : public zuk::CXmlHandler {
public:
    CVARDOChannelCollection();
    ~CVARDOChannelCollection() override;
    CVARDOChannelCollection(const CVARDOChannelCollection&) = delete;
    CVARDOChannelCollection& operator=(const CVARDOChannelCollection&) = delete;

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }

    // Every child is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    int GetCountChannels() const { return m_channels.GetCount(); }
    // Every channel, in the order it was added.
    std::vector<CVARDOChannel*> ChannelsInAddedOrder() const { return m_channels.InAddedOrder(); }
    // The collection takes ownership on success. A taken ID gives the channel a new one; a taken
    // position moves it to the next free X.
    bool AddChannel(CVARDOChannel* channel);
    // The first X from `x` on at which no channel stands, with y and z fixed; a collection laid
    // out on a grid keeps to its cells.
    virtual bool GetChannelFreePostion(long& x, long& y, long& z) const;
    bool RemoveAllChannels();
    // Exact ID among the collection's own channels.
    bool RemoveChannelWithId(CString id);
    CVARDOChannel* GetChannelAt(const long& x) const;
    // A channel's ID without regard to case, else a sub-channel's exact ID, one level deep.
    CVARDOChannel* GetChannelWithId(CString id) const;
    CVARDOChannel* GetChannelWithXYZPosition(const long& x, const long& y, const long& z) const;

private:
    zuk::CXmlString m_id;
    CVARDOOwnedMap<CVARDOChannel> m_channels;
};
