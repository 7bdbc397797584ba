// The document's encodings that need no document: the workspace file's root element and the
// display time zone's byte.
#include "app/ui/framework/IVARDODocument.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <string>

bool IVARDODocument::IsWorkspaceFile(const CString& path) {
    // Read as the workspace's reader reads the file, up to the root element's start only.
    return zuk::CXmlTreeBuilder::ReadRootName(path.GetString()) == kRootTag;
}

CString IVARDODocument::UnreadableWorkspaceText(const CString& path, int faultLine) {
    CString text;
    text.Format(vardo::LoadText(IDS_VARDO_UNREADABLE_WORKSPACE), path.GetString());
    if (faultLine > 0) {
        CString line;
        line.Format(vardo::LoadText(IDS_VARDO_UNREADABLE_WORKSPACE_LINE), faultLine);
        text += " " + line;
    }
    return text;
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

