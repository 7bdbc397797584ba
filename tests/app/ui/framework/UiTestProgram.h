// What the framework's window tests share: the program's application object with a document
// and, unless a test leaves it out, the program view; the test templates' module; keys, clicks
// and screenshots.
#pragma once

#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include "AppTestSupport.h"

#include <QtCore/qnamespace.h>

#include <string>
#include <vector>
#include <string>

namespace uitest {

class TestProgram {
public:
    enum View { WithView, WithoutView };
    explicit TestProgram(View view = WithView);
    ~TestProgram();

    apptest::ScopedConfigHome config;
    CVARDOManagerApp app;
    CVARDOManagerDoc doc;
    CVARDOManagerView view;
};

// The tests' own templates are the current resource module while the object lives.
class TestTemplates {
public:
    TestTemplates();
    ~TestTemplates();
    HINSTANCE Module() const { return m_module; }

private:
    HINSTANCE m_module;
    HINSTANCE m_previous;
};

HWND Item(HWND dialog, int id);
CString TextOf(HWND window);
CRect ClientRectIn(HWND dialog, int id);
// A child's rectangle in its parent's client coordinates.
CRect RectIn(const CWnd* parent, CWnd* child);
// The window made wider by `by` pixels, its height and place kept.
void Widen(CWnd* window, int by);
// A key to the window that has the focus, or to `target`.
void Press(Qt::Key key, HWND target = nullptr);
void Click(HWND button);
void Shot(HWND window, const std::string& name);
// The items of a menu as their texts, "-" for a separator and " (grau)" after a disabled one.
std::vector<std::string> MenuItems(HMENU menu);

} // namespace uitest
