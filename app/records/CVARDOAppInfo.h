// The APPINFO header of the workspace, program, template and timer files: the product name as
// NAME, the program file's version, size and modification time, the edition's copyright and
// the time of the export. The program view fills it before each save; the model computes none
// of it. Its start and end lines stand at the start of the line whatever the indent, its
// children one level deeper than the indent passed.
#pragma once

#include "app/records/CVARDORoot.h"

#include "zukcommon/CDateTime.h"
#include "zukcommon/CXmlDateTime.h"

class CVARDOAppInfo : public CVARDORoot {
public:
    // VERSION, FILESIZE, TIMEMODIFIED, EXPORT_DATETIME, COPYRIGHT, then what CVARDORoot reads.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    void SetVersion(CString version);
    void SetFileSize(CString size);
    void SetTimeModified(CString time);
    void SetCopyright(CString copyright);
    void SetExportDateTime(zuk::CDateTime time) { m_exportDateTime = time; }

private:
    static const CVARDOXmlField<CVARDOAppInfo> kFields[5];

    zuk::CXmlString m_version;
    zuk::CXmlString m_fileSize;
    zuk::CXmlString m_timeModified;
    zuk::CXmlString m_copyright;
    zuk::CXmlDateTime m_exportDateTime;
};
