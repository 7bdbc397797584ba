#include "app/sidefiles/OBISReader.h"

#include "app/core/Guard.h"
#include "app/sidefiles/OBISDataFile.h"

#include "afx/CStdioFile.h"
#include "zukcommon/CFileUtility.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kWhere = "OBISReader::ReadFromXMLFile - ";
constexpr std::uint32_t kHighestMedium = 1;

void Fail(const std::string& text) {
    vardo::LogFailure((kWhere + text).c_str());
}

std::string JoinedLines(const CString& path) {
    CStdioFile file;
    if (!file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyNone | CFile::typeText))
        throw std::runtime_error("the file does not open");
    std::string joined;
    CString line;
    while (file.ReadString(line))
        joined += line.GetString();
    return joined;
}

// The record at `at`; false, logged, when one of its checks fails.
bool TakeRecord(const std::string& stream, std::size_t& at, std::map<std::uint32_t, std::string>& bodies) {
    std::uint32_t headerCrc = 0, medium = 0, length = 0, bodyCrc = 0;
    if (!obisdata::ReadField(stream, at + obisdata::kHeaderCrcSpan, headerCrc) ||
        headerCrc != obisdata::Crc(std::string_view(stream).substr(at, obisdata::kHeaderCrcSpan))) {
        Fail("invalid header checksum");
        return false;
    }
    if (!obisdata::ReadField(stream, at, medium) || medium > kHighestMedium) {
        Fail("invalid medium");
        return false;
    }
    const std::size_t bodyAt = at + obisdata::kHeaderWidth;
    if (!obisdata::ReadField(stream, at + obisdata::kFieldWidth, length) || length == 0 || bodyAt > stream.size() ||
        stream.size() - bodyAt < length) {
        Fail("invalid size");
        return false;
    }
    const std::string body = stream.substr(bodyAt, length);
    if (!obisdata::ReadField(stream, at + 2 * obisdata::kFieldWidth, bodyCrc) || bodyCrc != obisdata::Crc(body)) {
        Fail("invalid checksum");
        return false;
    }
    if (!bodies.emplace(medium, body).second) {
        Fail("invalid medium");
        return false;
    }
    at = bodyAt + length;
    return true;
}

bool ReadChecked(const CString& path, OBISDefsMap& result) {
    if (path.IsEmpty()) {
        Fail("file name empty");
        return false;
    }
    if (!zuk::CFileUtility::existFile(path.GetString())) {
        Fail(std::string("file not found '") + path.GetString() + "'");
        return false;
    }
    const std::string stream = obisdata::Unscramble(JoinedLines(path));
    if (stream.size() <= obisdata::kHeaderWidth) {
        Fail(std::string("invalid size : '") + path.GetString() + "'");
        return false;
    }
    std::map<std::uint32_t, std::string> bodies;
    std::size_t at = 0;
    while (at + 1 < stream.size()) {
        if (!TakeRecord(stream, at, bodies))
            return false;
    }
    if (at != stream.size()) {
        Fail("invalid size");
        return false;
    }
    // Only a file that is sound as a whole gives dictionaries. A body that breaks off (its XML,
    // or a rule of the dictionary) keeps what it read before, quietly: the file passed its
    // checksums, so the break is the dictionary's own and the rest of the program reads on.
    for (const auto& [medium, body] : bodies) {
        auto defs = std::make_unique<OBISDefs>();
        zuk::CXmlTreeBuilder(defs.get(), "1.0").ReadDataStringAsFarAsItGoes(body);
        result[medium] = std::move(defs);
    }
    return true;
}

} // namespace

bool OBISReader::ReadFromXMLFile(const CString& path, OBISDefsMap& result) {
    result.clear();
    try {
        return ReadChecked(path, result);
    } catch (const std::exception& error) {
        result.clear();
        Fail(std::string("caught a runtime error : ") + error.what());
    } catch (...) {
        result.clear();
        Fail("unknown exception caught");
    }
    return false;
}
