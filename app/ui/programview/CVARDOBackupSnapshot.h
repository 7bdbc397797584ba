// The text of the workspace's backup copy, made on the window's thread a few projects at a time
// between the window's messages, so that a large workspace never holds the window for the whole
// text. It is the document's file text byte for byte. A project is always written whole within
// one step; between steps the user may change the workspace, and a step that finds another
// workspace or other projects than those it began with gives up, as the copy would no longer be
// of one workspace.
#pragma once

#include "win/WinTypes.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CVARDOAppInfo;
class CVARDOProject;
class CVARDOWorkSpace;

namespace zuk {
class XmlDocumentBuffer;
}

class CVARDOBackupSnapshot {
public:
    enum class Step { Going, Done, Changed, Failed };

    // Writes the start of the text: the document's application information (none when null) and
    // the workspace's own fields.
    CVARDOBackupSnapshot(const CVARDOWorkSpace& workspace, const CVARDOAppInfo* appInfo);
    ~CVARDOBackupSnapshot();
    CVARDOBackupSnapshot(const CVARDOBackupSnapshot&) = delete;
    CVARDOBackupSnapshot& operator=(const CVARDOBackupSnapshot&) = delete;

    // Writes projects for about `budgetMs` of the clock, at least one; `workspace` is the
    // document's workspace now. Done once the text is whole.
    Step Continue(const CVARDOWorkSpace* workspace, DWORD budgetMs);
    // The whole text in the pieces it was made in, once Continue said Done.
    std::vector<std::string> TakePieces();

private:
    bool Unchanged(const CVARDOWorkSpace* workspace) const;
    Step Finish();

    const CVARDOWorkSpace* m_workspace;
    std::vector<CVARDOProject*> m_projects;
    std::size_t m_next = 0;
    bool m_failed = false;
    // Kept as made rather than joined: a text of many megabytes that grows in one string is
    // copied whenever it outgrows its room, which would hold the window waiting for the buffer.
    std::vector<std::string> m_pieces;
    // Windows-1252 from the model to UTF-8 in m_pieces, on the buffer's own thread.
    std::unique_ptr<zuk::XmlDocumentBuffer> m_buffer;
    std::unique_ptr<std::ostream> m_stream;
};
