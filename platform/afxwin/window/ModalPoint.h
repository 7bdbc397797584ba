// Where the layer would run something modal (a message box, a pop-up menu, a file or colour
// dialog, a shell or help call): an installed answerer (the tests' modal responder) may answer
// in its place, so no test waits on a window nobody closes.
#pragma once

#include "afx/CString.h"

#include <functional>

namespace afxwin {

enum class ModalKind { MessageBox, Dialog, FileDialog, ColorDialog, FontDialog, FolderDialog, PopupMenu, Shell, Help };

struct ModalRequest {
    ModalKind kind;
    CString caption;
    CString text;
    UINT style = 0;
};

class ModalPoint {
public:
    using Answerer = std::function<INT_PTR(const ModalRequest&)>;

    // TRUE with *answer when an answerer is installed.
    static bool Answer(const ModalRequest& request, INT_PTR* answer);
    static void SetAnswerer(Answerer answerer);
};

} // namespace afxwin
