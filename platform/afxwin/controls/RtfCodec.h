// The rich text format of a rich edit's streams (SF_RTF), for the part the program writes and
// reads: text in paragraphs (\par, \line, \tab), bold and italic, the colour table with the text
// colours (\cf), the font table with the faces (\f) and the sizes (\fs), and the characters
// beyond ASCII (\'hh, \u). Other control words are passed over, other destinations skipped.
#pragma once

#include "afxwin/controls/RichEditCodes.h"

#include <string>
#include <string_view>
#include <vector>

namespace afxwin {

// Text of one format; '\r' ends a paragraph, as the rich edit counts it. The text is cp1252.
struct RtfRun {
    std::string text;
    CHARFORMAT format;
};

class RtfCodec {
public:
    // The format fields the runs carry: bold, italic, colour (with CFE_AUTOCOLOR), size and face.
    static std::string Write(const std::vector<RtfRun>& runs);
    // The runs of `rtf`; what it does not set keeps `base`. A text without the RTF header is
    // read as plain text.
    static std::vector<RtfRun> Read(std::string_view rtf, const CHARFORMAT& base);
};

} // namespace afxwin
