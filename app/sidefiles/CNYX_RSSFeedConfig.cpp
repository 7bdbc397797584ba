#include "app/sidefiles/CNYX_RSSFeedConfig.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/records/CVARDOXmlFile.h"

#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

constexpr const char* kRootTag = "RSSFeedConfig";
constexpr const char* kTokenTag = "TOKEN";
// The server's lines: the feed's name, its request and its host, then one line a token.
constexpr int kHeaderLines = 3;
constexpr int kTokenType = 1;

void LogNoFeed() {
    zuk::LogLine(zuk::CMonitor::Info, "CNYX_RSSFeedConfig::TakeDataFromInterfaceDevice - no feed");
}

struct Line {
    CString text;
    int type = 0;
    int displayPosition = 0;
    BYTE unit = 0;
};

// Line `position` of the server object; false when the object has no such line.
bool ReadLine(INYXRssFeedConfig& feed, int position, Line& line) {
    CComBSTR text;
    CComVariant type, displayPosition, unit, result;
    com::ThrowIfFailed(feed.GetCodeAt(CComVariant(position), &text, &type, &displayPosition, &unit, &result));
    com::ThrowIfFailed(result.ChangeType(VT_I4));
    if (result.lVal == 0)
        return false;
    com::ThrowIfFailed(type.ChangeType(VT_I4));
    com::ThrowIfFailed(displayPosition.ChangeType(VT_I4));
    com::ThrowIfFailed(unit.ChangeType(VT_I4));
    line.text = CString(com::Cp1252FromBstr(text).c_str());
    line.type = type.lVal;
    line.displayPosition = displayPosition.lVal;
    line.unit = static_cast<BYTE>(unit.lVal & 0xFF);
    return true;
}

// True when the server took the line.
bool AddLine(INYXRssFeedConfig& feed, const CString& text, const VARIANT& type, const VARIANT& displayPosition,
             const VARIANT& unit) {
    CComVariant result;
    com::ThrowIfFailed(feed.AddCode(CComBSTR(text.GetString()), type, displayPosition, unit, &result));
    return CVARDOComValues::Number(result) != 0;
}

// The document's code of a unit text; 0 without a document.
BYTE UnitCode(const CString& unit) {
    const CVARDOInstructionLookup* lookup = CVARDOInstructionLookup::GetCurrent();
    return lookup != nullptr ? lookup->GetUnitCodeFromString(unit) : 0;
}

} // namespace

// In write order.
const std::array<CVARDOXmlField<CNYX_RSSFeedConfig>, 5> CNYX_RSSFeedConfig::kFields{{
    {"FEEDNAME", kXmlMember<&CNYX_RSSFeedConfig::m_feedName>},
    {"REQUEST", kXmlMember<&CNYX_RSSFeedConfig::m_request>},
    {"IP", kXmlMember<&CNYX_RSSFeedConfig::m_host>},
    {"FLASH", kXmlMember<&CNYX_RSSFeedConfig::m_flash>},
    {"MINUTECYCLE", kXmlMember<&CNYX_RSSFeedConfig::m_minuteCycle>},
}};

CNYX_RSSFeedConfig::~CNYX_RSSFeedConfig() {
    Clear();
}

CNYX_RSSFeedConfigToken* CNYX_RSSFeedConfig::AddToken() {
    auto* token = new CNYX_RSSFeedConfigToken;
    m_tokens.Add(token);
    return token;
}

CNYX_RSSFeedConfigToken* CNYX_RSSFeedConfig::GetTokenAt(int index) const {
    return index >= 0 && index < GetTokenCount() ? m_tokens.GetAt(index) : nullptr;
}

void CNYX_RSSFeedConfig::Clear() {
    for (INT_PTR i = 0; i < m_tokens.GetSize(); ++i)
        delete m_tokens.GetAt(i);
    m_tokens.RemoveAll();
    m_feedName = "";
    m_request = "";
    m_host = "";
    m_minuteCycle = 0;
    m_flash = false;
}

bool CNYX_RSSFeedConfig::LoadFromFile(CString path) {
    Clear();
    return CVARDOXmlFile::ReadAsIs(*this, path);
}

bool CNYX_RSSFeedConfig::SaveToFile(CString path) const {
    return CVARDOXmlFile::WriteAsIs(*this, path, kRootTag);
}

zuk::CXmlHandler* CNYX_RSSFeedConfig::startElement(const StartElementEvent& event) {
    if (getString(event) == kTokenTag)
        return AddToken();
    return CVARDOXml::Child(kFields, event, *this);
}

// The tokens' own results do not fail the feed.
bool CNYX_RSSFeedConfig::streamElement(std::ostream& stream, std::string tag, int depth) const {
    CVARDOXml::StartLine(stream, tag, depth);
    if (!CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1))
        return false;
    for (INT_PTR i = 0; i < m_tokens.GetSize(); ++i)
        m_tokens.GetAt(i)->streamElement(stream, kTokenTag, depth + 1);
    return CVARDOXml::EndLine(stream, tag, depth);
}

bool CNYX_RSSFeedConfig::TakeDataFromInterfaceDevice(INYXRssFeedConfig* feed) {
    try {
        Clear();
        return TakeLines(CVARDOXml::Present(feed));
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfig::TakeDataFromInterfaceDevice - exception");
        return false;
    }
}

bool CNYX_RSSFeedConfig::TakeLines(INYXRssFeedConfig& feed) {
    CComVariant count;
    com::ThrowIfFailed(feed.get_Count(&count));
    com::ThrowIfFailed(count.ChangeType(VT_I4));
    Line name, request, host;
    if (count.lVal < kHeaderLines || !ReadLine(feed, 0, name) || !ReadLine(feed, 1, request) ||
        !ReadLine(feed, 2, host)) {
        LogNoFeed();
        return false;
    }
    SetFeedName(name.text);
    // The device keeps the cycle in one unsigned byte: 200 minutes are 200, not -56.
    SetMinuteCycle(name.type & 0xFF);
    SetFlash(name.displayPosition != 0);
    SetRequest(request.text);
    SetIP(host.text);
    const CVARDOInstructionLookup* lookup = CVARDOInstructionLookup::GetCurrent();
    for (int position = kHeaderLines; position < count.lVal; ++position) {
        Line line;
        if (!ReadLine(feed, position, line))
            break;
        CNYX_RSSFeedConfigToken* token = AddToken();
        token->SetToken(line.text);
        if (lookup != nullptr)
            token->SetUnit(lookup->GetUnitStringFromCode(line.unit));
    }
    return true;
}

INYXRssFeedConfig* CNYX_RSSFeedConfig::GetDataToInterface() const {
    try {
        if (m_minuteCycle < 0 || m_minuteCycle > kMaxMinuteCycle) {
            zuk::LogFormat(zuk::CMonitor::Error,
                           "CNYX_RSSFeedConfig::GetDataToInterface - minute cycle %d outside 0 to 255",
                           static_cast<int>(m_minuteCycle));
            return nullptr;
        }
        CComPtr<INYXRssFeedConfig> feed;
        if (FAILED(feed.CoCreateInstance(CLSID_NYXRssFeedConfig, nullptr, CLSCTX_ALL)) || !feed) {
            vardo::LogFailure("CNYX_RSSFeedConfig::GetDataToInterface - internal error creating object");
            return nullptr;
        }
        if (!PutLines(*feed))
            return nullptr;
        return feed.Detach();
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfig::GetDataToInterface - exception");
        return nullptr;
    }
}

// A line the server refuses (its record is full) fails the whole feed: sent without it, the
// device would read the feed with a token left out.
bool CNYX_RSSFeedConfig::PutLines(INYXRssFeedConfig& feed) const {
    const CComVariant none;
    const CComVariant noType(0);
    const CComVariant noPosition(false);
    int position = 0;
    auto refused = [&](bool added) {
        if (!added)
            zuk::LogFormat(zuk::CMonitor::Error, "CNYX_RSSFeedConfig::GetDataToInterface - the server refused line %d",
                           position);
        ++position;
        return !added;
    };
    if (refused(
            AddLine(feed, GetFeedName(), CComVariant(static_cast<int>(m_minuteCycle)), CComVariant(IsFlash()), none)) ||
        refused(AddLine(feed, GetRequest(), noType, noPosition, none)) ||
        refused(AddLine(feed, GetIP(), noType, noPosition, none)))
        return false;
    for (int k = 0; k < GetTokenCount(); ++k) {
        const CNYX_RSSFeedConfigToken& token = *GetTokenAt(k);
        if (refused(AddLine(feed, token.GetToken(), CComVariant(kTokenType), CComVariant(k),
                            CComVariant(UnitCode(token.GetUnit())))))
            return false;
    }
    return true;
}
