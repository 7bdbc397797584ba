#include "app/programs/CVARDOOpcXmlTreeBuilder.h"

#include "app/core/Guard.h"
#include "app/programs/CVARDONetworkCollection.h"

#include "win/CodePage.h"
#include "zukcommon/CFileUtility.h"

#include <sstream>

namespace {

const int kPrecision = 14;

// The line ends of a text file as the program writes them everywhere: CR LF.
std::string WithCrLf(const std::string& text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (const char character : text) {
        if (character == '\n')
            lines += '\r';
        lines += character;
    }
    return lines;
}

} // namespace

CVARDOOpcXmlTreeBuilder::CVARDOOpcXmlTreeBuilder(CVARDONetworkCollection* collection, const char* version,
                                                 const char* encoding)
    : m_collection(collection), m_version(version), m_encoding(encoding) {}

bool CVARDOOpcXmlTreeBuilder::WriteDataFile(const CString& path, const char* rootTag) {
    if (zuk::CFileUtility::existFile(path.GetString()) && !zuk::CFileUtility::setWritable(path.GetString(), false)) {
        vardo::LogFailure("CVARDOOpcXmlTreeBuilder::WriteDataFile - Failed to set file writable");
        return false;
    }
    std::string document;
    if (!BuildDocument(rootTag, document))
        return false;
    // Only the owner may read the file: it holds the devices' passwords, if enciphered.
    if (!zuk::CFileUtility::replaceFile(path.GetString(), document, win::ReplaceMode::OwnerOnly)) {
        vardo::LogFailure("CVARDOOpcXmlTreeBuilder::WriteDataFile - Failed to write " + path);
        return false;
    }
    return true;
}

bool CVARDOOpcXmlTreeBuilder::BuildDocument(const char* rootTag, std::string& document) const {
    std::ostringstream stream;
    stream.precision(kPrecision);
    stream << "<?xml version=\"" << m_version << "\" encoding=\"" << m_encoding << "\"?>" << std::endl;
    if (m_collection == nullptr || !m_collection->streamElement(stream, rootTag, 0) || !stream)
        return false;
    document = win::Cp1252ToUtf8(WithCrLf(stream.str()));
    return true;
}

bool CVARDOOpcXmlTreeBuilder::ReadDataFile(const CString&, bool) {
    return m_collection != nullptr && m_collection->startElement(StartElementEvent{}) == zuk::gSwallowTagSet;
}
