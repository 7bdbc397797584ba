// Dialog templates at the original's pixel sizes: the 8-point dialog faces give base units of
// 6 by 13 pixels, so a template of 584 by 256 units is 876 by 416 pixels, and German labels sized
// in those units for the original face fit on the stand-in face.
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/testing/WindowTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace {

constexpr UINT kLabelIds = 300;

struct Label {
    const char* text;
    short x, y, cx, cy;
};
// Labels of the configuration pages with the widths their templates give them.
constexpr Label kLabels[] = {
    {"Lesezyklus in Minuten:", 110, 28, 72, 8},
    {"Daten gelesen:", 131, 238, 50, 8},
    {"Feed:", 7, 9, 20, 8},
    {"Req:", 237, 9, 16, 8},
};

class DialogUnitsTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (m_window.m_hWnd != nullptr)
            m_window.DestroyWindow();
    }

    // A popup without frame from a template of `cx` by `cy` units holding the labels above.
    CRect Build(const char* face, short cx, short cy) {
        for (std::size_t i = 0; i < std::size(kLabels); ++i) {
            const Label& label = kLabels[i];
            m_items[i] = afxwin::DialogItemResource{"Static",
                                                    label.text,
                                                    static_cast<UINT>(kLabelIds + i),
                                                    SS_LEFT | WS_VISIBLE,
                                                    0,
                                                    label.x,
                                                    label.y,
                                                    label.cx,
                                                    label.cy,
                                                    nullptr,
                                                    0};
        }
        const afxwin::DialogResource dialog{
            WS_POPUP | WS_VISIBLE, 0, 0, 0, cx, cy, "Einheiten", face, 8, 400, 0, m_items, std::size(kLabels)};
        m_font = afxwin::DialogBuilder::TemplateFont(dialog);
        EXPECT_TRUE(afxwin::DialogBuilder::Create(m_window, dialog, nullptr));
        CRect client;
        m_window.GetClientRect(&client);
        return client;
    }

    afxwin::DialogItemResource m_items[std::size(kLabels)]{};
    CWnd m_window;
    HFONT m_font = nullptr;
};

TEST_F(DialogUnitsTest, EightPointDialogFacesGiveTheOriginalsPixelSizes) {
    struct Case {
        const char* face;
        short cx, cy;
        LONG width, height;
    };
    const Case cases[] = {
        {"MS Shell Dlg", 584, 256, 876, 416},
        {"MS Sans Serif", 584, 256, 876, 416},
        {"MS Shell Dlg", 236, 150, 354, 244}, // 243.75 rounds up
        {"MS Sans Serif", 212, 114, 318, 185},
    };
    for (const Case& c : cases) {
        const CRect client = Build(c.face, c.cx, c.cy);
        EXPECT_EQ(client.Width(), c.width) << c.face << " " << c.cx;
        EXPECT_EQ(client.Height(), c.height) << c.face << " " << c.cy;
        const SIZE units = afxwin::DialogBaseUnits(m_font);
        EXPECT_EQ(units.cx, 6) << c.face;
        EXPECT_EQ(units.cy, 13) << c.face;
        // Controls go through the same units: the first label's box.
        CRect place;
        m_window.GetDlgItem(kLabelIds)->GetWindowRect(&place);
        m_window.ScreenToClient(&place);
        EXPECT_EQ(place, CRect(165, 46, 273, 59)) << c.face; // 110,28 72×8 units
        m_window.DestroyWindow();
    }
    EXPECT_EQ(HIWORD(GetDialogBaseUnits()), 13);
}

TEST_F(DialogUnitsTest, LabelsSizedForTheOriginalFaceFitOnTheStandIn) {
    Build("MS Shell Dlg", 584, 256);
    LOGFONT logFont{};
    ASSERT_NE(CFont::FromHandle(m_font)->GetLogFont(&logFont), 0);
    EXPECT_EQ(logFont.lfHeight, -11); // still 8 points: narrowed, never made smaller
    EXPECT_EQ(logFont.lfWidth, 6);
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        CWnd* label = m_window.GetDlgItem(static_cast<int>(kLabelIds + i));
        ASSERT_NE(label, nullptr);
        CClientDC dc(label);
        dc.SelectObject(label->GetFont());
        CRect box;
        label->GetClientRect(&box);
        EXPECT_LE(dc.GetTextExtent(kLabels[i].text).cx, box.Width()) << kLabels[i].text;
        EXPECT_GE(box.Height(), dc.GetTextExtent(kLabels[i].text).cy) << kLabels[i].text;
    }
    afxwin::testing::SaveScreenshot(m_window.m_hWnd, "DialogUnits_labels");
}

TEST(DialogUnits, AWidthNarrowsAFaceToThatAverageAndNoneKeepsItsOwn) {
    LOGFONT logFont{};
    logFont.lfHeight = -11;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    CFont natural;
    ASSERT_TRUE(natural.CreateFontIndirect(&logFont));
    for (LONG width : {5L, 6L}) {
        logFont.lfWidth = width;
        CFont narrowed;
        ASSERT_TRUE(narrowed.CreateFontIndirect(&logFont));
        EXPECT_EQ(afxwin::DialogBaseUnits(narrowed.m_hObject).cx, width);
        EXPECT_EQ(afxwin::DialogBaseUnits(narrowed.m_hObject).cy, afxwin::DialogBaseUnits(natural.m_hObject).cy);
    }
    // A face no wider than its base unit is drawn as it is.
    std::strcpy(logFont.lfFaceName, "Verdana");
    logFont.lfWidth = 0;
    CFont verdana;
    ASSERT_TRUE(verdana.CreateFontIndirect(&logFont));
    EXPECT_EQ(afxwin::TemplateTextWidth(verdana.m_hObject), 0);
}

} // namespace
