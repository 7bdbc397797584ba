// The workspace file: root "Device_Manager", "APPINFO" (written only) and "WORKSPACE".
#include "app/document/CVARDOManagerDoc.h"

#include "afx/CFile.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/records/CVARDOModelSettings.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOFileFault.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "zukcommon/CFileUtility.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <memory>
#include <string>

// Saves to the application's workspace file name. Both a missing name and a failed write are
// logged and told to the user, so a caller that gets FALSE from either need not show a message of
// its own.
BOOL CVARDOManagerDoc::SaveAll() {
    return vardo::Guarded("CVARDOManagerDoc::SaveAll", FALSE, [&]() -> BOOL {
        const CString fileName = m_pApp != nullptr ? m_pApp->GetWorkspaceFileName() : CString();
        if (fileName.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerDoc::SaveAll - Invalid file name");
            // No system call has failed at this point, so the error code is supplied by hand
            // instead of being taken from GetLastError.
            ShowUnsavedWorkSpace(fileName, ERROR_INVALID_NAME);
            return FALSE;
        }
        // Has to come before the write, because streamElement writes the stored application
        // information. Without a view the information stored earlier is written.
        if (IVARDOProgramView* view = KeptView())
            SetAppInfo(view->GetApplicationInfo());
        if (!SaveAllInFile(fileName)) {
            // Fetched before the logging, which could change the thread's last error.
            // SaveAllInFile puts the code back after its own logging for this purpose.
            const DWORD cause = ::GetLastError();
            vardo::LogFailure("CVARDOManagerDoc::SaveAll - Failed to save all in file: " + fileName);
            ShowUnsavedWorkSpace(fileName, cause);
            return FALSE;
        }
        // The modified mark is cleared after the file has been written, so a failed save leaves
        // the workspace marked as it was.
        if (m_pWorkSpace != nullptr)
            m_pWorkSpace->SetModified(FALSE);
        return TRUE;
    });
}

// Writes the document to `path` and creates the directory first when it does not exist. It shows
// the user nothing: after a directory or write failure the cause is left in the thread's last
// error for the caller.
BOOL CVARDOManagerDoc::SaveAllInFile(CString path) {
    return vardo::Guarded("CVARDOManagerDoc::SaveAllInFile", FALSE, [&]() -> BOOL {
        zuk::CXmlTreeBuilder builder(this, "1.0");
        if (path.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerDoc::SaveAllInFile - Invalid file name");
            return FALSE;
        }
        const CVARDOFileSpec spec(path);
        const CString directory = spec.Directory();
        // A bare file name has no directory part, so neither the test nor the creation is run for
        // it.
        if (!directory.IsEmpty() && !zuk::CFileUtility::existDirectory(directory.GetString()) &&
            !zuk::CFileUtility::createDirectory(directory.GetString())) {
            const DWORD cause = ::GetLastError();
            vardo::LogFailure("CVARDOManagerDoc::SaveAllInFile - error creating directory " + directory);
            ::SetLastError(cause);
            return FALSE;
        }
        const CString fullPath = spec.GetFullSpec();
        // The file holds the device passwords: only its owner may read it, and a write that
        // fails leaves the file that was there.
        if (!builder.WriteDataFile(fullPath.GetString(), kRootTag, true, false, win::ReplaceMode::OwnerOnly)) {
            const DWORD cause = ::GetLastError();
            vardo::LogFailure("CVARDOManagerDoc::SaveAllInFile - error saving to file: " + fullPath);
            ::SetLastError(cause);
            return FALSE;
        }
        return TRUE;
    });
}

// Gives the same XML as the file, but into `text`. The application information is not refreshed
// here, as SaveAll does.
BOOL CVARDOManagerDoc::SaveAllInString(std::string& text) {
    return vardo::Guarded("CVARDOManagerDoc::SaveAllInString", FALSE, [&]() -> BOOL {
        zuk::CXmlTreeBuilder builder(this, "1.0");
        return builder.WriteDataString(text, kRootTag, true, false) ? TRUE : FALSE;
    });
}

// Writes the opening tag, the parts that exist and the closing tag. A missing part is left out and
// is no error, so a document with neither gives just the two tags. A part that fails ends the
// output at once, without the closing tag.
bool CVARDOManagerDoc::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOManagerDoc::streamElement", false, [&] {
        stream << "<" << tag << ">" << std::endl;
        if (m_pAppInfo != nullptr && !m_pAppInfo->streamElement(stream, "APPINFO", depth))
            return false;
        if (m_pWorkSpace != nullptr && !m_pWorkSpace->streamElement(stream, "WORKSPACE", depth + 1))
            return false;
        stream << "</" << tag << ">" << std::endl;
        // Stream insertions do not throw by default, so a failed write shows up in the stream's
        // state, which is tested here once for all of them.
        return static_cast<bool>(stream);
    });
}

// Replaces the open workspace by the one in the file. The new one is read completely into `read`
// first, so when reading fails the open workspace is still in place.
BOOL CVARDOManagerDoc::Open() {
    return vardo::Guarded("CVARDOManagerDoc::Open", FALSE, [&]() -> BOOL {
        std::unique_ptr<CVARDOWorkSpace> read;
        if (!ReadWorkSpaceFile(m_pApp != nullptr ? m_pApp->GetWorkspaceFileName() : CString(), read))
            return FALSE;
        // AdoptWorkSpace overwrites the pointer without freeing anything, so the old workspace
        // must be deleted before the call.
        delete m_pWorkSpace;
        m_pWorkSpace = nullptr;
        AdoptWorkSpace(std::move(read));
        return TRUE;
    });
}

// Reads the file into a workspace apart from the open one and hands it over in `read`, which is
// empty whenever false is returned. A failed initialisation, an empty name and a missing file are
// just logged; a file that cannot be read is also told to the user. Exceptions pass through to the
// caller's guard.
bool CVARDOManagerDoc::ReadWorkSpaceFile(const CString& path, std::unique_ptr<CVARDOWorkSpace>& read) {
    read.reset();
    if (!Initialize()) {
        vardo::LogFailure("CVARDOManagerDoc::Open - Failed to initialise document");
        return false;
    }
    if (path.IsEmpty()) {
        vardo::LogFailure("CVARDOManagerDoc::Open - Empty file name for open");
        return false;
    }
    if (!zuk::CFileUtility::existFile(path.GetString())) {
        vardo::LogFailure("CVARDOManagerDoc::Open - file not found " + path);
        return false;
    }
    // The reader's elements land in the document's member: the open workspace waits aside until
    // the file has been read, and comes back whatever the reader does.
    CVARDOWorkSpace* const open = m_pWorkSpace;
    // startElement deletes whatever the member holds before it stores a new workspace. Were the
    // pointer left in place, the first WORKSPACE element would destroy the open one.
    m_pWorkSpace = nullptr;
    bool complete = false;
    int faultLine = 0;
    try {
        // Every device that the file holds keys its records with the settings: one look at the
        // store serves the whole file.
        const CVARDOModelSettings::Snapshot settings;
        zuk::CXmlTreeBuilder builder(this, "1.0");
        complete = builder.ReadDataFile(path.GetString(), true) && IsWorkspaceFile(path);
        // Kept in an outer variable because the builder is gone when the try block ends, while the
        // message to the user needs the line later.
        faultLine = builder.FaultLine();
    } catch (...) {
        // The member holds the partly read workspace, or null if no WORKSPACE element had come;
        // deleting null does nothing.
        delete m_pWorkSpace;
        m_pWorkSpace = open;
        throw;
    }
    read.reset(m_pWorkSpace);
    m_pWorkSpace = open;
    if (complete)
        return true;
    // Nothing half-read stays. The reader has logged the parser's line and message.
    read.reset();
    vardo::LogFailure("CVARDOManagerDoc::Open - error reading " + path);
    ShowUnreadableWorkSpace(path, faultLine);
    return false;
}

// Takes ownership of the workspace and starts the device counters again from zero. The
// announcement comes last, so that whoever reacts to it finds the new workspace and the reset
// counters.
void CVARDOManagerDoc::AdoptWorkSpace(std::unique_ptr<CVARDOWorkSpace> workSpace) {
    m_nDeviceCounter = 0;
    m_nTcpIpDeviceCounter = 0;
    m_nRs485DeviceCounter = 0;
    m_pWorkSpace = workSpace.release();
    Announce(Hint::WorkSpaceChanged);
}

// Without prompts the user is told nothing, and the log line written by the caller is the
// remaining trace.
void CVARDOManagerDoc::ShowUnreadableWorkSpace(const CString& path, int faultLine) {
    if (IVARDODocumentPrompts* prompts = Prompts())
        prompts->Tell(UnreadableWorkspaceText(path, faultLine));
}

void CVARDOManagerDoc::ShowUnsavedWorkSpace(const CString& path, DWORD cause) {
    if (IVARDODocumentPrompts* prompts = Prompts())
        prompts->Tell(CVARDOFileFault::Text(IDS_VARDO_WORKSPACE_NOT_SAVED, path, cause));
}

// Chooses the handler for a child element of the root. WORKSPACE gets a new workspace, which then
// receives its own content; any other tag, APPINFO included, is swallowed with all it contains. An
// exception falls back to swallowing too.
zuk::CXmlHandler* CVARDOManagerDoc::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOManagerDoc::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        if (getString(event) != "WORKSPACE")
            return zuk::gSwallowTagSet;
        auto workSpace = std::make_unique<CVARDOWorkSpace>();
        workSpace->SetId(getAttribute("ID", event).c_str());
        // A second WORKSPACE element replaces the first, whose element the reader has finished.
        delete m_pWorkSpace;
        // The member takes ownership before the pointer is returned, so a workspace that is still
        // being filled can be freed by ReadWorkSpaceFile if reading breaks off.
        m_pWorkSpace = workSpace.release();
        return m_pWorkSpace;
    });
}
