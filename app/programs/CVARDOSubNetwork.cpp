/*
 * Holds a device's ID, name and attribute together with an owned map of its channels. The field
 * table covers just the ID and name, so channels and attribute take no part in reading or writing.
 */
#include "app/programs/CVARDOSubNetwork.h"

#include "app/core/Guard.h"

const CVARDOXmlField<CVARDOSubNetwork> CVARDOSubNetwork::kFields[2] = {
    {"UNICUEID", kXmlMember<&CVARDOSubNetwork::m_id>},
    {"NAME", kXmlMember<&CVARDOSubNetwork::m_name>},
};

CVARDOSubNetwork::~CVARDOSubNetwork() {
    RemoveAllChannels();
}

zuk::CXmlHandler* CVARDOSubNetwork::startElement(const StartElementEvent& event) {
    return CVARDOXml::Child(kFields, event, *this);
}

bool CVARDOSubNetwork::streamElement(std::ostream& stream, std::string, int indent) const {
    return CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1);
}

bool CVARDOSubNetwork::AddChannel(CVARDOChannel* channel) {
    if (channel == nullptr)
        return false;
    // The channel is filed under the ID it has now; changing that ID later does not move it to
    // another key. Only a null channel stays with the caller.
    m_channels.Put(channel->GetId(), channel);
    return true;
}

bool CVARDOSubNetwork::RemoveAllChannels() {
    m_channels.RemoveAll();
    return true;
}

bool CVARDOSubNetwork::RemoveChannelWithId(CString id) {
    return vardo::Guarded("CVARDOSubNetwork::RemoveChannelWithId", false, [&] { return m_channels.Remove(id); });
}

CVARDOChannel* CVARDOSubNetwork::GetChannelWithId(CString id) const {
    return vardo::Guarded("CVARDOSubNetwork::GetChannelWithId", static_cast<CVARDOChannel*>(nullptr),
                          [&] { return m_channels.Get(id); });
}
