// The application object as dialogs, pages and controls see it: the window layer's application
// (profile, resources, help) and the window-free core (edition, language, vocabulary, the
// registered objects), with the members of the windowed application that they ask for declared
// here. The program's application object derives from it; nothing below the views needs its
// whole header. The frame and the trees are reached through their narrow interfaces.
#pragma once

#include "afx/CRect.h"
#include "afxwin/docview/CWinApp.h"
#include "app/core/CVARDOManagerAppCore.h"

class CRecentFileList;
class IVARDODocument;
class IVARDOMainFrame;
class IVARDOOpcServerTree;
class IVARDOProjectTree;

class IVARDOApplication : public CWinApp, public CVARDOManagerAppCore {
public:
    // The running application object when it is the program's own; null otherwise.
    static IVARDOApplication* Running();

    // The most recently opened workspace files, or null before the profile was read.
    virtual CRecentFileList* GetRecentFileList() const = 0;
    // Whether the help file is there; help buttons are enabled by it.
    virtual BOOL IsHelpInstalled() const = 0;
    virtual void SetHelpInstalled(BOOL installed) = 0;
    // The help file becomes that of the current language; its path in `helpFile`.
    virtual BOOL ChangeAndGetExtensionForHelpFile(CString& helpFile) = 0;
    // The last input tick becomes now, so that a long operation that pumps messages does not
    // count as the user's idle time; TRUE.
    virtual BOOL SetLastTickToZero() = 0;
    // The tracking of the user's input that an idle link is measured by: started and stopped by
    // the connected unit through the frame, and the tick of the last input it saw.
    virtual BOOL InitialiseIdleTracker() = 0;
    virtual BOOL TerminatedIdleTracker() = 0;
    virtual DWORD GetLastInputTick() = 0;
    // Rises with every input the application's hooks see and every restart of the last input
    // tick, for the whole process, and never goes back: while it stands, neither the user nor an
    // operation can have changed anything. CountActivity() adds one.
    static unsigned long GetActivityCount();
    static void CountActivity();

    // The document and the main frame register themselves here, and the windows reach them
    // through their interfaces; null until they registered. Windows that need their whole classes
    // ask CMainFrame::Of and CVARDOManagerDoc::Of.
    IVARDODocument* Document() const { return m_document; }
    void SetDocument(IVARDODocument* document) { m_document = document; }
    IVARDOMainFrame* MainFrame() const { return m_mainFrame; }
    void SetMainFrame(IVARDOMainFrame* frame) { m_mainFrame = frame; }

    // The registered trees; null until they registered.
    virtual IVARDOProjectTree* ProjectTree() const = 0;
    virtual IVARDOOpcServerTree* OpcServerTree() const = 0;
    // Where the start picture shows on the screen, an empty rectangle when it does not: a window
    // that asks the user something during the start stands beside the picture, not over it.
    virtual CRect GetStartPictureRect() const { return CRect(); }

protected:
    explicit IVARDOApplication(Edition edition) : CWinApp(nullptr), CVARDOManagerAppCore(edition) {}

private:
    IVARDOMainFrame* m_mainFrame = nullptr;
    IVARDODocument* m_document = nullptr;
};
