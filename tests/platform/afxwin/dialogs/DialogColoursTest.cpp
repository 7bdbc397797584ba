// The colours a dialog gives its controls by default: statics, read-only and disabled edits
// show the dialog's face, editable edits the window colour, and a dialog that answers the
// colour request itself has its brush and text colour shown instead.
#include "DialogsResource.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CtlColorCodes.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::WidgetOf;

QColor Colour(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// A point inside the control near its right edge, away from its text and frame, as the whole
// dialog shows it.
QColor InsideOf(CWnd* control) {
    QWidget* widget = WidgetOf(control->m_hWnd);
    const QPoint at = widget->mapTo(widget->window(), QPoint(widget->width() - 4, widget->height() / 2));
    return widget->window()->grab().toImage().pixelColor(at);
}

// The connection dialog with its port field read-only and its factor field disabled.
class FieldsDialog : public CDialog {
public:
    FieldsDialog() : CDialog(IDD_NAV) {}

    void Open() {
        ASSERT_TRUE(Create(IDD_NAV));
        SendDlgItemMessage(IDC_PORT, EM_SETREADONLY, TRUE, 0);
        GetDlgItem(IDC_FACTOR)->EnableWindow(FALSE);
        ShowWindow(SW_SHOW);
    }
    ~FieldsDialog() override {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
};

TEST(DialogColours, ReadOnlyAndDisabledEditsShowTheFaceAndEditableOnesTheWindowColour) {
    FieldsDialog dialog;
    dialog.Open();
    const QColor face = Colour(GetSysColor(COLOR_3DFACE));
    const QColor window = Colour(GetSysColor(COLOR_WINDOW));
    ASSERT_NE(face, window);
    EXPECT_EQ(InsideOf(dialog.GetDlgItem(IDC_NAME)), window);
    EXPECT_EQ(InsideOf(dialog.GetDlgItem(IDC_PORT)), face);
    EXPECT_EQ(InsideOf(dialog.GetDlgItem(IDC_FACTOR)), face);
    EXPECT_EQ(InsideOf(dialog.GetDlgItem(IDC_NAME_LABEL)), face);
    // The default answer chooses no text colour: the disabled edit keeps its grey text.
    const QPalette disabled = WidgetOf(dialog.GetDlgItem(IDC_FACTOR)->m_hWnd)->palette();
    EXPECT_NE(disabled.color(QPalette::Disabled, QPalette::Text), disabled.color(QPalette::Active, QPalette::Text));

    // Editable again, the field asks for edit colours and shows the window colour.
    dialog.SendDlgItemMessage(IDC_PORT, EM_SETREADONLY, FALSE, 0);
    EXPECT_EQ(InsideOf(dialog.GetDlgItem(IDC_PORT)), window);
}

// Answers the static colour request itself: its own brush and text colour, or, while
// `useDefault`, the default answer with only the text colour changed.
class ColouringDialog : public FieldsDialog {
public:
    bool useDefault = false;
    CBrush yellow{RGB(250, 230, 0)};

protected:
    LRESULT OnStaticColour(WPARAM wParam, LPARAM lParam) {
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        const LRESULT brush = useDefault ? DefWindowProc(WM_CTLCOLORSTATIC, wParam, lParam)
                                         : reinterpret_cast<LRESULT>(static_cast<HBRUSH>(yellow.m_hObject));
        dc->SetTextColor(RGB(0, 0, 160));
        if (!useDefault)
            dc->SetBkColor(RGB(250, 230, 0));
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouringDialog, FieldsDialog)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnStaticColour)
END_MESSAGE_MAP()

TEST(DialogColours, TheDialogsOwnAnswerWinsOverTheFace) {
    ColouringDialog dialog;
    dialog.Open();
    CWnd* port = dialog.GetDlgItem(IDC_PORT);
    EXPECT_EQ(InsideOf(port), QColor(250, 230, 0));
    EXPECT_EQ(WidgetOf(port->m_hWnd)->palette().color(QPalette::Text), QColor(0, 0, 160));
    EXPECT_EQ(InsideOf(dialog.GetDlgItem(IDC_NAME)), Colour(GetSysColor(COLOR_WINDOW)));

    dialog.useDefault = true;
    port->Invalidate();
    EXPECT_EQ(InsideOf(port), Colour(GetSysColor(COLOR_3DFACE)));
    EXPECT_EQ(WidgetOf(port->m_hWnd)->palette().color(QPalette::Text), QColor(0, 0, 160));
}

} // namespace
