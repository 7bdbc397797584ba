// The document gallery's application: one document template, the recent-file list in its INI
// profile, its own command.
#pragma once

#include "afxwin/docview/CWinApp.h"

#include <string>
#include <vector>

class GalleryApp : public CWinApp {
public:
    // `profile`: the INI file the program's profile lives in.
    explicit GalleryApp(LPCSTR profile);
    BOOL InitInstance() override;

    std::vector<std::string> log;
    int commandCount = 0;

protected:
    void OnTestApp();
    void OnTestShared();

    DECLARE_MESSAGE_MAP()
};

GalleryApp* GalleryTheApp();
