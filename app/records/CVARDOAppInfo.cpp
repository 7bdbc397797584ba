#include "app/records/CVARDOAppInfo.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"

const CVARDOXmlField<CVARDOAppInfo> CVARDOAppInfo::kFields[5] = {
    {"VERSION", kXmlMember<&CVARDOAppInfo::m_version>},
    {"FILESIZE", kXmlMember<&CVARDOAppInfo::m_fileSize>},
    {"TIMEMODIFIED", kXmlMember<&CVARDOAppInfo::m_timeModified>},
    {"EXPORT_DATETIME", kXmlMember<&CVARDOAppInfo::m_exportDateTime>},
    {"COPYRIGHT", kXmlMember<&CVARDOAppInfo::m_copyright>},
};

zuk::CXmlHandler* CVARDOAppInfo::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOAppInfo::startElement", zuk::gSwallowTagSet, [&] {
        zuk::CXmlHandler* handler = CVARDOXml::Find(kFields, getString(event), *this);
        return handler != nullptr ? handler : CVARDORoot::startElement(event);
    });
}

bool CVARDOAppInfo::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOAppInfo::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, 0);
        return CVARDORoot::streamElement(stream, tag, indent) &&
               CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1) && CVARDOXml::EndLine(stream, tag, 0);
    });
}

void CVARDOAppInfo::SetVersion(CString version) {
    CVARDOXml::Store(m_version, version);
}

void CVARDOAppInfo::SetFileSize(CString size) {
    CVARDOXml::Store(m_fileSize, size);
}

void CVARDOAppInfo::SetTimeModified(CString time) {
    CVARDOXml::Store(m_timeModified, time);
}

void CVARDOAppInfo::SetCopyright(CString copyright) {
    CVARDOXml::Store(m_copyright, copyright);
}
