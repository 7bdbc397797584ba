/*
 * Creates the window with its menu, accelerators and child dialog, then logs handled commands in
 * `commands`, while the update handlers turn `bold` and `canOpen` into the items' state.
 */
#include "GalleryWindow.h"

#include "GalleryResource.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/Menu.h"

BEGIN_MESSAGE_MAP(GalleryWindow, CWnd)
ON_COMMAND(ID_GALLERY_NEW, OnNew)
ON_COMMAND(ID_GALLERY_OPEN, OnOpen)
ON_COMMAND(ID_GALLERY_BOLD, OnBold)
ON_COMMAND(ID_GALLERY_DISABLED, OnDisabled)
ON_UPDATE_COMMAND_UI(ID_GALLERY_OPEN, OnUpdateOpen)
ON_UPDATE_COMMAND_UI(ID_GALLERY_BOLD, OnUpdateBold)
ON_UPDATE_COMMAND_UI(ID_GALLERY_DISABLED, OnUpdateDisabled)
END_MESSAGE_MAP()

BOOL GalleryWindow::Create() {
    CString title;
    title.LoadString(IDS_GALLERY_TITLE);
    if (!CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW, 0, 0, 480, 360, nullptr,
                  ::LoadMenu(AfxGetResourceHandle(), IDR_GALLERY_MENU)))
        return FALSE;
    m_accelerators = LoadAccelerators(AfxGetResourceHandle(), IDR_GALLERY_ACCEL);
    // The dialog comes last because this window is its parent; if it fails, the result is FALSE
    // although the window already exists.
    return dialog.Create(this);
}

BOOL GalleryWindow::PreTranslateMessage(MSG* pMsg) {
    // Nonzero means the key was translated into a command, so the message must not be dispatched
    // again.
    return TranslateAccelerator(m_hWnd, m_accelerators, pMsg);
}

void GalleryWindow::OnNew() {
    commands.push_back("new");
}

void GalleryWindow::OnOpen() {
    commands.push_back("open");
}

void GalleryWindow::OnBold() {
    // `bold` starts out true, so the first command clears the check mark.
    bold = !bold;
    commands.push_back("bold");
}

void GalleryWindow::OnDisabled() {
    commands.push_back("disabled");
}

void GalleryWindow::OnUpdateOpen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(canOpen);
}

void GalleryWindow::OnUpdateBold(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(bold ? 1 : 0);
}

void GalleryWindow::OnUpdateDisabled(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}
