// The steps that the model's own files (timer, template files) share around the tree builder:
// the checks of a path to read, the folder of a path to write, and the read and the write
// themselves, each logging "<method> - <text>" at level 3 when it fails.
#pragma once

#include "afx/CString.h"
#include "win/ReplaceFileContent.h"
#include "zukcommon/CXmlHandler.h"

class CVARDOXmlFile {
public:
    // Whether the path names an existing file; logs `emptyText` for an empty path and
    // "file not found <path>" for a missing file.
    static bool CanOpen(const CString& method, const CString& path, const char* emptyText);
    // Reads the file into `root` (version "1.0"); logs "error reading <path>" when it does not
    // read.
    static bool Read(const CString& method, zuk::CXmlHandler& root, const CString& path);
    // Writes `root` as the file's `rootTag` element (version "1.0") after creating the path's
    // folder when it is missing; logs "Invalid file name", "error creating directory <folder>"
    // or `failureText` followed by the path.
    static bool Write(const CString& method, const zuk::CXmlHandler& root, const CString& path, const char* rootTag,
                      win::ReplaceMode mode, const char* failureText);
    // The tree builder's own read and write (version "1.0", both flags false): its result, no
    // check of the path, no folder made, nothing logged here.
    static bool ReadAsIs(zuk::CXmlHandler& root, const CString& path);
    static bool WriteAsIs(const zuk::CXmlHandler& root, const CString& path, const char* rootTag);
};
