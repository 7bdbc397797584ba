/*
 * Builds the backup text step by step through an ostream whose buffer hands its output to
 * m_pieces. The constructor writes the head, repeated Continue calls write the projects in the
 * order captured at the start, and Finish closes the elements, after which TakePieces moves the
 * result out. A failure is kept in m_failed, so the steps after it fail too.
 */
#include "app/ui/programview/CVARDOBackupSnapshot.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/ui/framework/IVARDODocument.h"
#include "win/WinBase.h"
#include "zukcommon/XmlDocumentBuffer.h"

namespace {

// The document's own levels: its root element holds the application information and, one level
// in, the workspace.
constexpr int kWorkspaceIndent = 1;
constexpr const char* kWorkspaceTag = "WORKSPACE";

} // namespace

// The buffer's callback holds this and appends to m_pieces. Members are destroyed in reverse
// order, so the stream and the buffer go before the pieces they feed. A failed head shows only at
// the first Continue.
CVARDOBackupSnapshot::CVARDOBackupSnapshot(const CVARDOWorkSpace& workspace, const CVARDOAppInfo* appInfo)
    : m_workspace(&workspace), m_projects(workspace.ProjectsInAddedOrder()),
      m_buffer(
          std::make_unique<zuk::XmlDocumentBuffer>([this](std::string_view piece) { m_pieces.emplace_back(piece); })),
      m_stream(std::make_unique<std::ostream>(m_buffer.get())) {
    std::ostream& stream = *m_stream;
    stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << std::endl;
    stream << "<" << IVARDODocument::kRootTag << ">" << std::endl;
    m_failed = !vardo::Guarded("CVARDOBackupSnapshot", false, [&] {
        return (appInfo == nullptr || appInfo->streamElement(stream, "APPINFO", 0)) &&
               workspace.streamHead(stream, kWorkspaceTag, kWorkspaceIndent);
    });
}

// Defined here because unique_ptr needs the complete XmlDocumentBuffer, which the header only
// declares.
CVARDOBackupSnapshot::~CVARDOBackupSnapshot() = default;

// The address test comes first, so a null or different workspace is never dereferenced. The list
// compares pointers in order: an added, removed or moved project counts as a change.
bool CVARDOBackupSnapshot::Unchanged(const CVARDOWorkSpace* workspace) const {
    return workspace == m_workspace && workspace->ProjectsInAddedOrder() == m_projects;
}

CVARDOBackupSnapshot::Step CVARDOBackupSnapshot::Continue(const CVARDOWorkSpace* workspace, DWORD budgetMs) {
    if (m_failed)
        return Step::Failed;
    if (!Unchanged(workspace))
        return Step::Changed;
    const ULONGLONG start = ::GetTickCount64();
    do {
        // Reached on the first step when the workspace has no projects; the text is then just head
        // and tail.
        if (m_next == m_projects.size())
            return Finish();
        const CVARDOProject& project = *m_projects[m_next++];
        m_failed = !vardo::Guarded("CVARDOBackupSnapshot::Continue", false, [&] {
            return CVARDOWorkSpace::streamProject(*m_stream, project, kWorkspaceIndent);
        });
        if (m_failed)
            return Step::Failed;
    } while (::GetTickCount64() - start < budgetMs);
    // When the budget runs out on the last project, the tail follows in the same step. Do not call
    // again after Done: the tail would be written a second time.
    return m_next == m_projects.size() ? Finish() : Step::Going;
}

CVARDOBackupSnapshot::Step CVARDOBackupSnapshot::Finish() {
    m_failed = !vardo::Guarded("CVARDOBackupSnapshot::Finish", false, [&] {
        std::ostream& stream = *m_stream;
        if (!CVARDOWorkSpace::streamTail(stream, kWorkspaceTag, kWorkspaceIndent))
            return false;
        stream << "</" << IVARDODocument::kRootTag << ">" << std::endl;
        if (!stream)
            return false;
        // Only after this may the pieces be taken, as the buffer delivers them from its own
        // thread.
        m_buffer->finish();
        return true;
    });
    return m_failed ? Step::Failed : Step::Done;
}

std::vector<std::string> CVARDOBackupSnapshot::TakePieces() {
    return std::move(m_pieces);
}
