// Reads and writes a whole XML document through its root handler.
//
// Writing: the XML declaration (the version text, encoding UTF-8), then the root handler's
// streamElement with the root tag at depth 0. The handlers write Windows-1252 text; the
// document is UTF-8. Nothing is written when the root handler reports a failure: a file is
// written beside the target as the handlers go and renamed over it once it is complete and
// synced, so a write that fails, or a handler, leaves the previous file as it was.
//
// Reading: a document is read in its declared encoding (UTF-8 when it declares none); one
// whose bytes are not valid in it is read again as Windows-1252, with a warning in the log.
// The root element belongs to the root handler, which gets the root element's children through
// startElement, and so on down the tree (see CXmlHandler). A document that is not well-formed
// reaches no handler at all: the read fails, and the parser's line and message are logged
// (ReadDataStringAsFarAsItGoes hands on what came before the fault instead).
//
// The flags of the callers' calls do not change what is written or read.
#pragma once

#include "win/ReplaceFileContent.h"
#include "zukcommon/CXmlHandler.h"

#include <string>

namespace zuk {

class CXmlTreeBuilder {
public:
    CXmlTreeBuilder(CXmlHandler* root, const std::string& version);

    // `mode` sets who may read the new file; by default it keeps the mode of the file it
    // replaces. Files that can hold secrets are written OwnerOnly. On a failure the thread's
    // last error is the file layer's cause, or ERROR_INVALID_DATA when a handler failed.
    bool WriteDataFile(const char* path, const char* rootTag, bool, bool,
                       win::ReplaceMode mode = win::ReplaceMode::KeepExisting);
    // The document as WriteDataFile would write it to a file: UTF-8 bytes.
    bool WriteDataString(std::string& document, const char* rootTag, bool, bool);
    bool ReadDataFile(const char* path, bool);
    bool ReadDataString(const std::string& document, bool);
    // The name of the root element of the file at `path`, as ReadDataFile would read it, from
    // the file's start only; empty when the file cannot be read or its start is no document's.
    static std::string ReadRootName(const char* path);
    // For a reader that keeps what came before a break: the handlers get the document's events
    // as far as it is well-formed, up to a handler's failure or exception, and nothing is
    // logged. True when the whole document was read.
    bool ReadDataStringAsFarAsItGoes(const std::string& document);
    // The line of the syntax fault that ended the last read, so that a message to the user can
    // name it as the log does; 0 when the last read did not end on one.
    int FaultLine() const { return m_faultLine; }

private:
    CXmlHandler* m_root;
    std::string m_version;
    int m_faultLine = 0;
};

} // namespace zuk
