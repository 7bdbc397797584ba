// What the RSS feed tests share: the document's unit table as the program lookup that the feeds
// ask, and a feed filled in one call.
#pragma once

#include "UnitTableLookup.h"

#include "app/sidefiles/CNYX_RSSFeedConfig.h"

#include <initializer_list>

namespace feedtest {

// The document's unit table: "°C" 1, "%" 2, "km/h" 3, "hPa" 4 and "ohne" for the code "0".
class UnitLookup : public modeltest::UnitTableLookup {
public:
    UnitLookup();
};

struct Token {
    const char* text;
    const char* unit;
};
// A feed with those values and tokens; the caller owns it.
CNYX_RSSFeedConfig* NewFeed(const char* name, int minutes, bool flash, const char* request, const char* host,
                            std::initializer_list<Token> tokens);

} // namespace feedtest
