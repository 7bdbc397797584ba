// Where the layer would run something modal (a message box, a pop-up menu, a file or colour
// dialog, a shell or help call): an installed answerer (the tests' modal responder) may answer
// in its place, so no test waits on a window nobody closes.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/WinHandles.h"

#include <functional>

namespace afxwin {

enum class ModalKind { MessageBox, Dialog, FileDialog, ColorDialog, FontDialog, FolderDialog, PopupMenu, Shell, Help };

struct ModalRequest {
    ModalKind kind;
    CString caption;
    CString text;
    UINT style = 0;
    // The window itself, for what the layer shows as one of its own windows (dialogs, sheets,
    // file dialogs): an answerer may drive it and let it run (kDriven).
    HWND window = nullptr;
    // The menu a pop-up menu request would show, as it stands: an answerer may read its items.
    HMENU menu = nullptr;
};

class ModalPoint {
public:
    using Answerer = std::function<INT_PTR(const ModalRequest&)>;
    // The answer "the window was driven; run it until it ends itself".
    static constexpr INT_PTR kDriven = -0x7EEF;

    // TRUE with *answer when an answerer is installed.
    static bool Answer(const ModalRequest& request, INT_PTR* answer);
    static void SetAnswerer(Answerer answerer);
};

} // namespace afxwin
