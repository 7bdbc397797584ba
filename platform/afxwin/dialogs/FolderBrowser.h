// The layer's folder browser behind SHBrowseForFolder (BrowseForFolder.h). Private to the layer.
#pragma once

#include "afxwin/dialogs/BrowseForFolder.h"

#include <QString>

namespace afxwin {

class FolderBrowser {
public:
    explicit FolderBrowser(const BROWSEINFO& info);
    ~FolderBrowser();
    FolderBrowser(const FolderBrowser&) = delete;
    FolderBrowser& operator=(const FolderBrowser&) = delete;

    // Shows the browser until it ends; the chosen folder, null when cancelled.
    LPITEMIDLIST Run();
    // Ends the browser with IDOK (taking the selected folder) or anything else (cancelling).
    void End(INT_PTR result);
    // The browser that runs in `hWnd`, null when none does.
    static FolderBrowser* Of(HWND hWnd);

private:
    static LRESULT BrowserProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT KeyboardHook(int code, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool BuildWindow();
    void Initialise();
    void Answer();
    void RunLoop();
    int Callback(UINT message, LPARAM lParam) const;
    void OnSelectionChanged() const;
    bool Select(const QString& path) const;
    void ShowPathField() const;
    QString TypedPath() const;
    QString Selected() const;
    LPITEMIDLIST Chosen() const;

    BROWSEINFO m_info;
    HWND m_hWnd = nullptr;
    HWND m_owner = nullptr;
    bool m_running = false;
    bool m_initialised = false;
    HHOOK m_keyboard = nullptr;
    // The browser that ran before this one started (a browser opened from another's callback).
    FolderBrowser* m_outer = nullptr;
    INT_PTR m_result = IDCANCEL;
    // The path typed into the path field when OK ended the browser.
    QString m_typed;
};

} // namespace afxwin
