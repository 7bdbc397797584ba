// The colours a dialog gives its controls by default: statics, read-only and disabled edits
// show the dialog's face, editable edits the window colour, and a dialog that answers the
// colour request itself has its brush and text colour shown instead; check boxes and radio buttons
// paint the same brush under themselves. A group box paints nothing inside its frame, so a label
// in it shows the same face as the box around it.
#include "DialogsResource.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CtlColorCodes.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <set>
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
    for (const int button : {IDC_ACTIVE, IDC_TCP}) {
        EXPECT_EQ(InsideOf(dialog.GetDlgItem(button)), QColor(250, 230, 0)) << button;
        EXPECT_EQ(WidgetOf(dialog.GetDlgItem(button)->m_hWnd)->palette().color(QPalette::WindowText), QColor(0, 0, 160));
    }
    EXPECT_EQ(InsideOf(dialog.GetDlgItem(IDC_NAME)), Colour(GetSysColor(COLOR_WINDOW)));

    dialog.useDefault = true;
    port->Invalidate();
    EXPECT_EQ(InsideOf(port), Colour(GetSysColor(COLOR_3DFACE)));
    EXPECT_EQ(WidgetOf(port->m_hWnd)->palette().color(QPalette::Text), QColor(0, 0, 160));
}

// Erases only around its controls, as a dialog does that keeps its background from flickering:
// what lies under a control is the control's own to paint.
class ClippingDialog : public FieldsDialog {
protected:
    BOOL OnEraseBkgnd(CDC* dc) {
        CRect client;
        GetClientRect(&client);
        CRgn around;
        around.CreateRectRgnIndirect(&client);
        for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
            CRect rect;
            child->GetWindowRect(&rect);
            ScreenToClient(&rect);
            CRgn under;
            under.CreateRectRgnIndirect(&rect);
            around.CombineRgn(&around, &under, RGN_DIFF);
        }
        CBrush face(GetSysColor(COLOR_3DFACE));
        dc->FillRgn(&around, &face);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClippingDialog, FieldsDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST(DialogColours, CheckBoxesAndRadioButtonsPaintTheFaceUnderThemselves) {
    ClippingDialog dialog;
    dialog.Open();
    for (const int button : {IDC_ACTIVE, IDC_TCP, IDC_SERIAL})
        EXPECT_EQ(InsideOf(dialog.GetDlgItem(button)), Colour(GetSysColor(COLOR_3DFACE))) << button;
}

// A dialog of one group box with a label in it.
class GroupedDialog : public CDialog {
public:
    GroupedDialog() : CDialog(IDD_GROUPED) {}
    ~GroupedDialog() override {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
};

// The colours shown along a line of the dialog, from `from` to `to` (in the dialog's widget).
std::set<QRgb> ColoursAlong(const QImage& shown, QPoint from, QPoint to) {
    std::set<QRgb> colours;
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int step = 0; step <= steps; ++step)
        colours.insert(shown.pixel(from + (to - from) * step / std::max(steps, 1)));
    return colours;
}

TEST(DialogColours, ALabelInAGroupBoxShowsTheFaceOfTheBoxAroundIt) {
    GroupedDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_GROUPED));
    dialog.ShowWindow(SW_SHOW);
    QWidget* label = WidgetOf(dialog.GetDlgItem(IDC_GROUPED_LABEL)->m_hWnd);
    QWidget* frame = WidgetOf(dialog.GetDlgItem(IDC_GROUPED_FRAME)->m_hWnd);
    QWidget* window = label->window();
    const QImage shown = window->grab().toImage();
    const std::set<QRgb> face{Colour(GetSysColor(COLOR_3DFACE)).rgb()};
    const QRect box(frame->mapTo(window, QPoint(0, 0)), frame->size());
    const QRect text(label->mapTo(window, QPoint(0, 0)), label->size());
    const int inside = 6; // within the frame's line

    // Right of the text, through the label's middle and on beyond its end to the frame.
    EXPECT_EQ(ColoursAlong(shown, QPoint(text.center().x(), text.center().y()),
                           QPoint(box.right() - inside, text.center().y())),
              face);
    // Just above and below the label, across the whole inside of the box.
    for (const int y : {text.top() - 1, text.bottom() + 1})
        EXPECT_EQ(ColoursAlong(shown, QPoint(box.left() + inside, y), QPoint(box.right() - inside, y)), face)
            << "row " << y;
    // The frame itself is still drawn: its left line crosses the label's row.
    EXPECT_NE(ColoursAlong(shown, QPoint(box.left(), text.center().y()),
                           QPoint(box.left() + inside, text.center().y())),
              face);
}

} // namespace
