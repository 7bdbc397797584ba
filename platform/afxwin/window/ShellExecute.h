// Handing a document or an address to the desktop, as the shell's ShellExecute does.
#pragma once

#include "afxwin/window/WinHandles.h"

#define SE_ERR_FNF 2
#define SE_ERR_NOASSOC 31

// Only the verb "open" (or none): an address with a scheme ("https://...") goes to the desktop as
// it stands, anything else as a local file. An installed modal answerer (ModalKind::Shell, the
// verb as caption, the file as text) takes the call instead; its answer is the result. A value
// above 32 means success; SE_ERR_NOASSOC for another verb, SE_ERR_FNF when the desktop refuses.
HINSTANCE ShellExecute(HWND hWnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                       INT nShowCmd);
