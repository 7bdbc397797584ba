// The device's RSS feeds in the order they were added; the collection owns them. Position p of
// the list is the device's feed position p + 1.
#pragma once

#include "afx/CPtrArray.h"
#include "afx/CString.h"
#include "afx/CTypedPtrArray.h"
#include "app/sidefiles/CNYX_RSSFeedConfig.h"

class CRSSFeedConfigCollection : public CTypedPtrArray<CPtrArray, CNYX_RSSFeedConfig*> {
public:
    // A token is the device variable 65200 + 50 × feed position + token position.
    static constexpr int kFirstTokenId = 65200;
    static constexpr int kTokensPerFeed = 50;

    CRSSFeedConfigCollection() = default;
    CRSSFeedConfigCollection(const CRSSFeedConfigCollection&) = delete;
    CRSSFeedConfigCollection& operator=(const CRSSFeedConfigCollection&) = delete;
    ~CRSSFeedConfigCollection();

    // The token of a variable identifier, or none.
    CNYX_RSSFeedConfigToken* GetTokenWithID(CString id) const;
};
