// Replaces a file's content as a whole: the bytes go to a new file beside it, which is flushed
// and then renamed over the target, so that a failure at any step leaves the old file intact.
#pragma once

#include "afx/CString.h"
#include "zukcommon/DString.h"

class CReplacingFile {
public:
    // With ownerOnly the new file is readable and writable by its owner alone (it holds a
    // secret); otherwise it gets the usual mode under the process's umask.
    static bool Write(const CString& path, const zuk::DString& bytes, bool ownerOnly);
};
