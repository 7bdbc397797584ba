/*
 * Builds the document template that joins the program's own document and view classes to the test
 * frame, each created through its runtime class.
 */
#include "StartupProgram.h"

#include "afxwin/docview/CSingleDocTemplate.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/programview/CVARDOManagerView.h"

namespace startuptest {

IMPLEMENT_DYNCREATE(StartupFrame, CMainFrame)

CSingleDocTemplate* StartupApp::CreateDocTemplate() {
    return new CSingleDocTemplate(128, RUNTIME_CLASS(CVARDOManagerDoc), RUNTIME_CLASS(StartupFrame),
                                  RUNTIME_CLASS(CVARDOManagerView));
}

} // namespace startuptest
