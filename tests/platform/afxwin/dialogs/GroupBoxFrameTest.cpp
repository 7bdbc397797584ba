// Where a group box draws its frame: the top line through the middle of the title, broken by the
// title, which stands on the dialog's face right of the corner; the bottom line at the box's bottom; and in a low box
// the controls inside clear of the line.
#include "DialogsResource.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/testing/WindowTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using afxwin::testing::WidgetOf;

class FramedDialog : public CDialog {
public:
    explicit FramedDialog(UINT id) : CDialog(id) {}
    ~FramedDialog() override {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
};

// What the dialog shows, told apart from its face.
struct BoxPicture {
    QImage image;
    QRgb face;

    bool Painted(int x, int y) const { return image.pixel(x, y) != face; }
    // The first painted row on the walk from `from` to `to` in column `x`, or `to` past its end.
    int FirstPaintedRow(int x, int from, int to) const {
        const int step = from <= to ? 1 : -1;
        for (int y = from; y != to; y += step)
            if (Painted(x, y))
                return y;
        return to;
    }
    bool AnyPainted(const QRect& area) const {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Painted(x, y))
                    return true;
        return false;
    }
};

QRect RectInWindow(CWnd* control) {
    QWidget* widget = WidgetOf(control->m_hWnd);
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

struct FramedCase {
    const char* name;
    UINT dialog;
    UINT frame;
    UINT inside; // a control in the box below its title, 0 for none
};

void PrintTo(const FramedCase& framed, std::ostream* out) {
    *out << framed.name;
}

class GroupBoxFrame : public ::testing::TestWithParam<FramedCase> {};

TEST_P(GroupBoxFrame, TheTopLineRunsThroughTheTitleAndClearOfTheControlsInside) {
    FramedDialog dialog(GetParam().dialog);
    ASSERT_TRUE(dialog.Create(GetParam().dialog));
    dialog.ShowWindow(SW_SHOW);
    afxwin::testing::SaveScreenshot(dialog.m_hWnd, std::string("group-box-") + GetParam().name);
    QWidget* window = WidgetOf(dialog.m_hWnd)->window();
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const BoxPicture shown{window->grab().toImage(), qRgb(GetRValue(face), GetGValue(face), GetBValue(face))};
    const QRect box = RectInWindow(dialog.GetDlgItem(GetParam().frame));
    const int clear = box.right() - 8; // right of the title, away from the rounded corners
    const int line = shown.FirstPaintedRow(clear, box.top(), box.bottom());
    ASSERT_LT(line, box.center().y()) << "a top line is drawn";

    // The title's left half: its letters reach above the line and below it.
    const int titleLeft = box.left() + 7;
    const int titleWidth = box.width() / 2 - 7;
    EXPECT_TRUE(shown.AnyPainted(QRect(titleLeft, box.top(), titleWidth, line - box.top())))
        << "title above the line at " << line - box.top();
    EXPECT_TRUE(shown.AnyPainted(QRect(titleLeft, line + 1, titleWidth, 2)))
        << "title below the line at " << line - box.top();
    // Left of the title the line runs on from the corner.
    for (int x = box.left() + 3; x <= box.left() + 5; ++x)
        EXPECT_TRUE(shown.Painted(x, line)) << "top line at " << x - box.left();
    // The line stops for the title: somewhere along its row the dialog's face shows.
    bool gap = false;
    for (int x = titleLeft; x < clear && !gap; ++x)
        gap = !shown.Painted(x, line);
    EXPECT_TRUE(gap) << "the title stands on the face, not on the line";
    // The bottom line stays at the box's bottom.
    EXPECT_GE(shown.FirstPaintedRow(clear, box.bottom(), box.top()), box.bottom() - 2);

    if (GetParam().inside != 0) {
        const QRect control = RectInWindow(dialog.GetDlgItem(GetParam().inside));
        EXPECT_LT(line + 2, control.top()) << "the control inside stands clear below the line";
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GroupBoxFrame,
                         ::testing::Values(FramedCase{"Label", IDD_GROUPED, IDC_GROUPED_FRAME, IDC_GROUPED_LABEL},
                                           FramedCase{"LowRadios", IDD_LOW_GROUP, IDC_LOW_GROUP_FRAME, IDC_LOW_GROUP_DAY}),
                         [](const ::testing::TestParamInfo<FramedCase>& info) { return std::string(info.param.name); });

} // namespace
