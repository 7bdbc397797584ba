#include "app/sidefiles/CRSSFeedConfigCollection.h"

#include "app/core/Guard.h"
#include "app/sidefiles/SideFileText.h"

CRSSFeedConfigCollection::~CRSSFeedConfigCollection() {
    while (GetSize() > 0) {
        delete GetAt(0);
        RemoveAt(0);
    }
}

CNYX_RSSFeedConfigToken* CRSSFeedConfigCollection::GetTokenWithID(CString id) const {
    try {
        const std::int64_t offset = std::int64_t(sidefiles::DecimalInt(id.GetString())) - kFirstTokenId;
        if (offset < 0)
            return nullptr;
        const std::int64_t feed = offset / kTokensPerFeed;
        if (feed >= GetSize() || GetAt(static_cast<INT_PTR>(feed)) == nullptr)
            return nullptr;
        return GetAt(static_cast<INT_PTR>(feed))->GetTokenAt(static_cast<int>(offset % kTokensPerFeed));
    } catch (...) {
        vardo::LogFailure("CRSSFeedConfigCollection::GetTokenWithID - exeption");
        return nullptr;
    }
}
