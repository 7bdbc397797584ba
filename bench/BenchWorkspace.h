// The workspaces of the file and window benchmarks: `projects` projects, each with two buildings
// of two devices with their settings, and on the first device the global time program of 100
// lines (10, 100 and 1000 projects make about 1.5, 15 and 150 MB).
#pragma once

#include "app/document/CVARDOManagerDoc.h"

#include <string>

class CVARDOWorkSpace;

namespace bench {

// The document as the program has it after its start: initialised, with no frame to redraw.
class BenchDoc : public CVARDOManagerDoc {
public:
    BenchDoc() { m_bInitialized = TRUE; }
    CVARDOWorkSpace* WorkSpace() const { return m_pWorkSpace; }
    void Take(CVARDOWorkSpace* workspace);
    void Close();
};

CVARDOWorkSpace* MakeWorkspace(int projects);

// The workspace of `projects` projects written by the document to `path`; false when the save
// failed. Needs the running application (CVARDOManagerAppCore or the program's own).
bool WriteWorkspaceFile(int projects, const std::string& path);

} // namespace bench
