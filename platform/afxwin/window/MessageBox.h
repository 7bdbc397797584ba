// Message boxes with the MB_* buttons, icons and default button, German button texts.
#pragma once

#include "afxwin/window/WinHandles.h"

#include <string>

int MessageBox(HWND hWnd, LPCSTR text, LPCSTR caption, UINT type);
// The application's name as caption; a string id is loaded from the current resource module.
int AfxMessageBox(LPCSTR lpszText, UINT nType = 0, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = UINT(-1));

namespace afxwin {

// The box MessageBox would show, drawn into a PNG file at `path` without running it: a record of
// a box that an answerer took in its place. FALSE when the file could not be written.
bool SaveMessageBoxPicture(LPCSTR text, LPCSTR caption, UINT type, const std::string& path);

} // namespace afxwin
