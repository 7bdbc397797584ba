/*
 * Starts the gallery: registers one document template, lets the command line decide on the first
 * document, then restores the bar layout. Its command handlers append to a log that the document
 * and the views share, so the entries show which object took a command.
 */
#include "GalleryApp.h"

#include "DocGalleryResource.h"
#include "GalleryDoc.h"
#include "GalleryFrame.h"
#include "GalleryView.h"
#include "afxwin/docview/CCommandLineInfo.h"
#include "afxwin/docview/CSingleDocTemplate.h"

BEGIN_MESSAGE_MAP(GalleryApp, CWinApp)
ON_COMMAND(ID_TEST_APP, OnTestApp)
ON_COMMAND(ID_TEST_SHARED, OnTestShared)
END_MESSAGE_MAP()

GalleryApp::GalleryApp(LPCSTR profile) : CWinApp("Dokumentgalerie") {
    SetProfileFile(profile);
}

GalleryApp* GalleryTheApp() {
    return static_cast<GalleryApp*>(AfxGetApp());
}

BOOL GalleryApp::InitInstance() {
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(GalleryDoc), RUNTIME_CLASS(GalleryFrame),
                                          RUNTIME_CLASS(GalleryView)));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    // Loading waits until the shell command has run, because the frame exists only once a document
    // was created or opened.
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
        frame->LoadBarState("Leisten");
    return TRUE;
}

void GalleryApp::OnTestApp() {
    log.push_back("application");
    ++commandCount;
}

void GalleryApp::OnTestShared() {
    log.push_back("application shared");
}
