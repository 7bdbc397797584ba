// One RSS feed of a router device (element RSSFeedConfig of the device, one per feed, and the
// feed export file): name, read cycle, flash flag, request, host and the search tokens whose
// values the device's programs read as variables. It travels to and from the device as the
// server's feed object, a list of code lines.
#pragma once

#include "app/records/CVARDOXml.h"
#include "app/sidefiles/CNYX_RSSFeedConfigToken.h"

#include "afx/CPtrArray.h"
#include "afx/CString.h"
#include "afx/CTypedPtrArray.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlInteger.h"
#include "zukcommon/CXmlString.h"

#include <array>

class CNYX_RSSFeedConfig : public zuk::CXmlHandler {
public:
    // The device keeps the minute cycle in one byte.
    static constexpr int kMaxMinuteCycle = 255;

    CNYX_RSSFeedConfig() = default;
    CNYX_RSSFeedConfig(const CNYX_RSSFeedConfig&) = delete;
    CNYX_RSSFeedConfig& operator=(const CNYX_RSSFeedConfig&) = delete;
    ~CNYX_RSSFeedConfig();

    CString GetFeedName() const { return CVARDOXml::Text(m_feedName); }
    void SetFeedName(CString name) { CVARDOXml::Store(m_feedName, name); }
    CString GetRequest() const { return CVARDOXml::Text(m_request); }
    void SetRequest(CString request) { CVARDOXml::Store(m_request, request); }
    CString GetIP() const { return CVARDOXml::Text(m_host); }
    void SetIP(CString host) { CVARDOXml::Store(m_host, host); }
    bool IsFlash() const { return m_flash; }
    void SetFlash(bool flash) { m_flash = flash; }
    int GetMinuteCycle() const { return m_minuteCycle; }
    void SetMinuteCycle(int minutes) { m_minuteCycle = minutes; }

    // A new empty token at the end of the list, owned by the feed.
    CNYX_RSSFeedConfigToken* AddToken();
    int GetTokenCount() const { return static_cast<int>(m_tokens.GetSize()); }
    // None for an index outside 0 … count − 1.
    CNYX_RSSFeedConfigToken* GetTokenAt(int index) const;
    // Deletes the tokens and sets every value back to its default.
    void Clear();

    // The export file (root RSSFeedConfig); the tree builder's result, nothing logged.
    bool LoadFromFile(CString path);
    bool SaveToFile(CString path) const;

    // Replaces the feed with the server object's lines; false, logged, when it holds no feed.
    bool TakeDataFromInterfaceDevice(INYXRssFeedConfig* feed);
    // A new server object holding the feed's lines, or none, logged: when it cannot be created,
    // the minute cycle does not fit its byte, or the server refuses a line.
    INYXRssFeedConfig* GetDataToInterface() const;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const std::array<CVARDOXmlField<CNYX_RSSFeedConfig>, 5> kFields;

    bool TakeLines(INYXRssFeedConfig& feed);
    bool PutLines(INYXRssFeedConfig& feed) const;

    CTypedPtrArray<CPtrArray, CNYX_RSSFeedConfigToken*> m_tokens;
    zuk::CXmlString m_feedName;
    zuk::CXmlInteger m_minuteCycle;
    zuk::CXmlBool m_flash;
    zuk::CXmlString m_request;
    zuk::CXmlString m_host;
};
