// The document's encodings that need no document: the workspace file's root element and the
// display time zone's byte.
#include "app/ui/framework/IVARDODocument.h"

#include "afx/CFile.h"
#include "app/core/CVARDOTimeZoneInfoManager.h"
#include "app/core/Guard.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The name of the document's root element: the first tag that is neither the declaration, a
// processing instruction, a comment nor a document type. Empty when there is none. `text` is
// the document's start, all of it when `whole`; no answer while the start could still give
// another one than the whole document.
std::optional<std::string> RootElementName(const std::string& text, bool whole) {
    const std::optional<std::string> undecided;
    std::size_t at = text.find('<');
    while (at != std::string::npos && at + 1 < text.size()) {
        const char next = text[at + 1];
        if (next != '?' && next != '!') {
            const std::size_t end = text.find_first_of(" \t\r\n/>", at + 1);
            if (end == std::string::npos && !whole)
                return undecided;
            return text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        }
        if (at + 4 > text.size() && !whole)
            return undecided;
        const std::size_t close = text.compare(at, 4, "<!--") == 0 ? text.find("-->", at) : text.find('>', at);
        at = close == std::string::npos ? close : text.find('<', close);
    }
    return whole ? std::optional<std::string>(std::string()) : undecided;
}

} // namespace

bool IVARDODocument::IsWorkspaceFile(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    // The root element is found in the file's start: a workspace is read once, by its reader.
    std::string text;
    UINT piece = 4096;
    for (;;) {
        const std::size_t filled = text.size();
        text.resize(filled + piece);
        const UINT read = file.Read(text.data() + filled, piece);
        text.resize(filled + read);
        if (const std::optional<std::string> name = RootElementName(text, read < piece))
            return *name == kRootTag;
        piece = std::min<UINT>(2 * piece, 16 * 1024 * 1024);
    }
}

std::uint8_t IVARDODocument::DisplayTimeZoneByte(long index, std::uint8_t deviceByte) {
    if (index < 0)
        return 0;
    if (index >= kDisplayZoneLimit) {
        CString text;
        text.Format("CVARDOManagerDoc::DisplayTimeZoneByte - time zone index %ld has no display byte, the device "
                    "keeps 0x%02X",
                    index, static_cast<unsigned>(deviceByte));
        vardo::LogFailure(text);
        return deviceByte;
    }
    return static_cast<std::uint8_t>((index / 10) << 4 | index % 10);
}

int IVARDODocument::DisplayTimeZoneIndex(std::uint8_t byte, long minutes, CVARDOTimeZoneInfoManager& zones) {
    const auto hasMinutes = [&](int index) {
        const CVARDORegistryTimeZoneInfo* zone =
            index >= 0 && index < zones.GetCount() ? zones.GetRegistryTimeZoneInfoFromIndex(index) : nullptr;
        // Biases count minutes west of UTC, the device minutes east.
        return zone != nullptr && -zone->m_tzi.Bias == minutes;
    };
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    if (high <= 9 && low <= 9 && hasMinutes(high * 10 + low))
        return high * 10 + low;
    for (int index = 0; index < zones.GetCount(); ++index)
        if (hasMinutes(index))
            return index;
    return -1;
}
