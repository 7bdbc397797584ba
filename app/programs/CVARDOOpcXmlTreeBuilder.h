// Writes and reads the OPC server configuration file of a network collection. The document is
// built whole in memory, in the program's 8-bit text with CR LF line ends, then turned into
// UTF-8 as its declaration says and put in place of the target in one step, readable by its
// owner only: a save that fails leaves the previous file as it was.
#pragma once

#include "afx/CString.h"

#include <string>

class CVARDONetworkCollection;

class CVARDOOpcXmlTreeBuilder {
public:
    CVARDOOpcXmlTreeBuilder(CVARDONetworkCollection* collection, const char* version, const char* encoding);
    virtual ~CVARDOOpcXmlTreeBuilder() = default;

    bool WriteDataFile(const CString& path, const char* rootTag);
    // Has the collection read the file it was last asked to open; the arguments are not used.
    bool ReadDataFile(const CString& path, bool flag);

private:
    // The declaration and the collection's document, as written to the file.
    bool BuildDocument(const char* rootTag, std::string& document) const;

    CVARDONetworkCollection* m_collection;
    std::string m_version;
    std::string m_encoding;
};
