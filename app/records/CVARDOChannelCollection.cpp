#include "app/records/CVARDOChannelCollection.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOIdCheck.h"
#include "app/records/CVARDOOpcXml.h"

#include "zukcommon/CUniqueId.h"

namespace {

zuk::CUniqueId gCollectionIds(0.4);

} // namespace

CVARDOChannelCollection::CVARDOChannelCollection() {
    m_id = gCollectionIds.CreateId();
}

CVARDOChannelCollection::~CVARDOChannelCollection() {
    RemoveAllChannels();
}

zuk::CXmlHandler* CVARDOChannelCollection::startElement(const StartElementEvent&) {
    return zuk::gSwallowTagSet;
}

bool CVARDOChannelCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOChannelCollection::streamElement", false, [&] {
        return CVARDOOpcXml::BrowseGroup(stream, indent, tag.c_str(), tag.c_str(), GetId(), [&](int depth) {
            for (long x = 0; x < GetCountChannels(); ++x) {
                const CVARDOChannel* channel = GetChannelAt(x);
                if (channel != nullptr && !channel->streamElement(stream, "", depth))
                    return false;
            }
            return true;
        });
    });
}

bool CVARDOChannelCollection::AddChannel(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDOChannelCollection::AddChannel", false, [&] {
        if (!vardo::CanAddWithId("CVARDOChannelCollection::AddChannel", "channel", channel))
            return false;
        if (GetChannelWithId(channel->GetId()) != nullptr)
            channel->SetNewUniqueId();
        long x = channel->GetXPosition();
        long y = channel->GetYPosition();
        long z = channel->GetZPosition();
        if (GetChannelWithXYZPosition(x, y, z) != nullptr) {
            if (!GetChannelFreePostion(x, y, z)) {
                vardo::LogFailure("CVARDOChannelCollection::AddChannel - Failed to get for channel free XYZ position");
                return false;
            }
            channel->SetXPosition(x);
            channel->SetYPosition(y);
        }
        m_channels.Put(channel->GetId(), channel);
        return true;
    });
}

bool CVARDOChannelCollection::GetChannelFreePostion(long& x, long& y, long& z) const {
    return vardo::Guarded("CVARDOChannelCollection::GetChannelFreePostion", false, [&] {
        while (GetChannelWithXYZPosition(x, y, z) != nullptr)
            ++x;
        return true;
    });
}

bool CVARDOChannelCollection::RemoveAllChannels() {
    return vardo::Guarded("CVARDOChannelCollection::RemoveAllChannels", false, [&] {
        m_channels.RemoveAll();
        return true;
    });
}

bool CVARDOChannelCollection::RemoveChannelWithId(CString id) {
    return vardo::Guarded("CVARDOChannelCollection::RemoveChannelWithId", false, [&] { return m_channels.Remove(id); });
}

CVARDOChannel* CVARDOChannelCollection::GetChannelAt(const long& x) const {
    return vardo::Guarded("CVARDOChannelCollection::GetChannelAt", static_cast<CVARDOChannel*>(nullptr), [&] {
        return m_channels.FindIf([&](const CString&, CVARDOChannel* each) { return each->GetXPosition() == x; });
    });
}

CVARDOChannel* CVARDOChannelCollection::GetChannelWithId(CString id) const {
    return vardo::Guarded("CVARDOChannelCollection::GetChannelWithId", static_cast<CVARDOChannel*>(nullptr), [&] {
        CVARDOChannel* found = nullptr;
        m_channels.FindIf([&](const CString& key, CVARDOChannel* each) {
            found = key.CompareNoCase(id) == 0 ? each : each->GetSubChannelWithId(id);
            return found != nullptr;
        });
        return found;
    });
}

CVARDOChannel* CVARDOChannelCollection::GetChannelWithXYZPosition(const long& x, const long& y, const long& z) const {
    return vardo::Guarded(
        "CVARDOChannelCollection::GetChannelWithXYZPosition", static_cast<CVARDOChannel*>(nullptr),
        [&] { return m_channels.FindIf([&](const CString&, CVARDOChannel* each) { return each->IsAt(x, y, z); }); });
}
