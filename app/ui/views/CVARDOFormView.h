// The class of every form view of the program; the layout builder knows form views by it when
// it hands out a font.
#pragma once

#include "app/ui/views/CVARDOScrollFormView.h"
#include "afx/CString.h"

#include <cstddef>

class CDC;

class CVARDOFormView : public CVARDOScrollFormView {
    DECLARE_DYNAMIC(CVARDOFormView)
protected:
    explicit CVARDOFormView(UINT nIDTemplate);
    // The bottom edge, in the view's client coordinates, of a control of the row at the top: the
    // data views lay their lists out below it (the control's height when the row stands at the
    // top edge).
    int RowBottom(CWnd& control);
    // The form view's initial update with only the base's look-up of the application, the
    // document and the program view, not a derived view's Initialize; an exception is logged
    // under `where`.
    void InitialUpdateWithLookUp(const char* where);
    // The whole client area in the system colour `sysColor`; the views' background erase.
    BOOL FillClient(CDC* pDC, int sysColor);

public:
    // A text of a language library a view relabels itself with, and the line logged when the
    // library lacks it.
    struct LanguageText {
        UINT id;
        const char* failure;
    };

protected:
    // Each text from the library into `loaded`, in order, through the program view; FALSE, after
    // logging its line, at the first one the library lacks.
    BOOL LoadLanguageTexts(HINSTANCE hInstance, const LanguageText* texts, std::size_t count, CString* loaded);
};
