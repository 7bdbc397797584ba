/*
 * Fills the shared unit table and builds feeds on the heap. Unit texts pass through apptest::G in
 * both places, so that a feed's units can match the table's rows.
 */
#include "RssFeedTestSupport.h"

#include "AppTestSupport.h"

#include <utility>

namespace feedtest {

UnitLookup::UnitLookup() {
    CStringArray texts;
    CByteArray codes;
    // The last row's code is the character '0', which is 48, and not the number 0.
    const std::pair<const char*, BYTE> rows[] = {{"°C", 1}, {"%", 2}, {"km/h", 3}, {"hPa", 4}, {"ohne", '0'}};
    for (const auto& [text, code] : rows) {
        texts.Add(apptest::G(text));
        codes.Add(code);
    }
    Units().Set(texts, codes);
}

CNYX_RSSFeedConfig* NewFeed(const char* name, int minutes, bool flash, const char* request, const char* host,
                            std::initializer_list<Token> tokens) {
    auto* feed = new CNYX_RSSFeedConfig;
    feed->SetFeedName(name);
    feed->SetMinuteCycle(minutes);
    feed->SetFlash(flash);
    feed->SetRequest(request);
    feed->SetIP(host);
    for (const Token& token : tokens) {
        CNYX_RSSFeedConfigToken* added = feed->AddToken();
        added->SetToken(token.text);
        added->SetUnit(apptest::G(token.unit));
    }
    return feed;
}

} // namespace feedtest
