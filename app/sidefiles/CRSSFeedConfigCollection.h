// The device's RSS feeds in the order they were added; the collection owns them.
#pragma once

#include "afx/CPtrArray.h"
#include "afx/CTypedPtrArray.h"
#include "app/sidefiles/CNYX_RSSFeedConfig.h"

class CRSSFeedConfigCollection : public CTypedPtrArray<CPtrArray, CNYX_RSSFeedConfig*> {
public:
    CRSSFeedConfigCollection() = default;
    CRSSFeedConfigCollection(const CRSSFeedConfigCollection&) = delete;
    CRSSFeedConfigCollection& operator=(const CRSSFeedConfigCollection&) = delete;
    ~CRSSFeedConfigCollection();
};
