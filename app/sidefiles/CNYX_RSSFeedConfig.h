// One RSS feed of the device (element RSSFeedConfig of the device, one per feed).
#pragma once

#include "app/model/CVARDOOpaqueRecord.h"

class CNYX_RSSFeedConfig : public CVARDOOpaqueRecord<CNYX_RSSFeedConfig> {

private:
    friend class CVARDOXmlRecord<CNYX_RSSFeedConfig>;
    static constexpr const char* kClassName = "CNYX_RSSFeedConfig";
};
