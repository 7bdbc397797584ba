#include "app/records/CVARDOXmlFile.h"
#include "win/WinBase.h"
#include "win/WinError.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/core/Guard.h"

#include "zukcommon/CFileUtility.h"
#include "zukcommon/CXmlTreeBuilder.h"

bool CVARDOXmlFile::CanOpen(const CString& method, const CString& path, const char* emptyText) {
    if (path.IsEmpty()) {
        vardo::LogFailure(method + " - " + emptyText);
        return false;
    }
    if (!zuk::CFileUtility::existFile(path.GetString())) {
        vardo::LogFailure(method + " - file not found " + path);
        return false;
    }
    return true;
}

bool CVARDOXmlFile::Read(const CString& method, zuk::CXmlHandler& root, const CString& path) {
    if (!zuk::CXmlTreeBuilder(&root, "1.0").ReadDataFile(path.GetString(), true)) {
        vardo::LogFailure(method + " - error reading " + path);
        return false;
    }
    return true;
}

bool CVARDOXmlFile::Write(const CString& method, const zuk::CXmlHandler& root, const CString& path, const char* rootTag,
                          win::ReplaceMode mode, const char* failureText) {
    if (path.IsEmpty()) {
        vardo::LogFailure(method + " - Invalid file name");
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    const CVARDOFileSpec spec(path.GetString());
    const CString folder = spec.Directory();
    if (!folder.IsEmpty() && !zuk::CFileUtility::existDirectory(folder.GetString()) &&
        !zuk::CFileUtility::createDirectory(folder.GetString())) {
        vardo::LogFailure(method + " - error creating directory " + folder);
        return false;
    }
    // The builder takes its root as a handler to read into too; writing leaves it as it is.
    zuk::CXmlTreeBuilder builder(const_cast<zuk::CXmlHandler*>(&root), "1.0");
    if (!builder.WriteDataFile(spec.GetFullSpec().GetString(), rootTag, true, false, mode)) {
        vardo::LogFailure(method + " - " + failureText + spec.GetFullSpec());
        return false;
    }
    return true;
}

bool CVARDOXmlFile::ReadAsIs(zuk::CXmlHandler& root, const CString& path) {
    return zuk::CXmlTreeBuilder(&root, "1.0").ReadDataFile(path.GetString(), false);
}

bool CVARDOXmlFile::WriteAsIs(const zuk::CXmlHandler& root, const CString& path, const char* rootTag) {
    // The builder takes its root as a handler to read into too; writing leaves it as it is.
    zuk::CXmlTreeBuilder builder(const_cast<zuk::CXmlHandler*>(&root), "1.0");
    return builder.WriteDataFile(path.GetString(), rootTag, false, false);
}
