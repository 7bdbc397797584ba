// Builds a window and its controls from a dialog template: sizes and positions in dialog units
// of the template's font, the font given to every control, combo box items from the
// dialog-init data, controls created in template order (the tab order).
#pragma once

#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/CWnd.h"

#include <string>

namespace afxwin {

class DialogBuilder {
public:
    // Creates `window` as a dialog window of class "#32770" from `dialog` under `parent`; FALSE
    // when the window or one of its controls cannot be created. A dialog that initialises
    // itself first (WM_INITDIALOG) shows itself afterwards and passes `show` FALSE.
    static BOOL Create(CWnd& window, const DialogResource& dialog, CWnd* parent, bool show = true);
    // The template `id` of the current resource module (then of the program).
    static const DialogResource* Find(UINT id);
    // The font of a template, made once per face, size, weight and slant.
    static HFONT TemplateFont(const DialogResource& dialog);

    // Makes a template's control entry whose class is a class identifier ("{…}"): the control
    // of that class with its window at `place` (pixels) in `dialog`, its persisted properties
    // from `initData` (the entry's init data lines joined by line feeds). The window, or null.
    using ClassIdControlFactory = HWND (*)(const DialogItemResource& item, CWnd& dialog, const RECT& place,
                                           const std::string& initData);
    // The control containment sets it; without it such an entry fails its dialog.
    static void SetClassIdControlFactory(ClassIdControlFactory factory);
};

} // namespace afxwin
