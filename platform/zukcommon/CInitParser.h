// Reader of "key=value" entries, one a line (LF or CR LF), as in the firmware checksum files.
#pragma once

#include "afx/CString.h"
#include "zukcommon/DString.h"

namespace zuk {

class CInitParser {
public:
    // Reads the next entry from the text's read position on, which moves past it. Lines without
    // '=' are skipped. key is the text before the first '=', value the text after it, both
    // without surrounding blanks and tabs; rest receives the text not read yet. False, with the
    // three texts emptied, when no entry is left.
    static bool GetNextToken(DString& text, CString& key, CString& value, CString& rest);
};

} // namespace zuk
