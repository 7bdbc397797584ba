// The drawing helpers: the memory DC on a bitmap and on a printer, the colour button's four
// faces, and the clock's hands at a pinned time.
#include "ControlHost.h"
#include "PdfPages.h"
#include "app/ui/controls/CClrButton.h"
#include "app/ui/controls/CVARDOClock.h"
#include "app/ui/framework/CVARDOMemDC.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/testing/WindowTesting.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace controltest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

QColor Colour(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QImage Grab(CWnd& window) {
    Settle();
    return Widget(window)->grab().toImage();
}

TEST(MemDC, WithAnAreaFillsDrawsAndCopiesOnlyThatArea) {
    CDC target;
    ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&target, 100, 100));
    CBitmap* old = target.SelectObject(&bitmap);
    target.FillSolidRect(0, 0, 100, 100, kWhite);
    target.SetBkColor(kGreen);
    {
        const CRect area(10, 10, 50, 50);
        CVARDOMemDC memory(&target, &area);
        CPen pen(PS_SOLID, 3, kRed);
        CPen* oldPen = memory.SelectObject(&pen);
        memory.MoveTo(0, 0); // drawn in the target's own coordinates, across the whole bitmap
        memory.LineTo(100, 100);
        memory.SelectObject(oldPen);
        EXPECT_EQ(target.GetPixel(30, 30), kWhite); // nothing reaches the target before the copy
    }
    EXPECT_EQ(target.GetPixel(30, 30), kRed);
    EXPECT_EQ(target.GetPixel(40, 15), kGreen); // the area starts in the target's background colour
    EXPECT_EQ(target.GetPixel(5, 5), kWhite);   // outside the area nothing changed
    EXPECT_EQ(target.GetPixel(70, 70), kWhite);
    target.SelectObject(old);
}

TEST(MemDC, WithoutAnAreaCoversTheClipBox) {
    CDC target;
    ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&target, 60, 40));
    CBitmap* old = target.SelectObject(&bitmap);
    target.FillSolidRect(0, 0, 60, 40, kWhite);
    target.IntersectClipRect(20, 0, 60, 40);
    target.SetBkColor(kGreen);
    { CVARDOMemDC memory(&target); }
    target.SelectClipRgn(nullptr);
    EXPECT_EQ(target.GetPixel(10, 20), kWhite);
    EXPECT_EQ(target.GetPixel(30, 20), kGreen);
    EXPECT_EQ(target.GetPixel(59, 39), kGreen);
    target.SelectObject(old);
}

TEST(MemDC, OnAPrinterDrawsStraightToThePrinterAndLeavesItOpen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("memdc.pdf");
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(nullptr, nullptr, pdf.toLocal8Bit().constData(), nullptr));
    printer.m_bPrinting = TRUE;
    ASSERT_GT(printer.StartDoc("Speicher-DC"), 0);
    ASSERT_GT(printer.StartPage(), 0);
    printer.SetMapMode(MM_ANISOTROPIC);
    printer.SetWindowExt(1000, 1000);
    printer.SetViewportExt(printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES));
    {
        const CRect area(0, 0, 1000, 1000);
        CVARDOMemDC memory(&printer, &area);
        EXPECT_EQ(memory.m_hDC, printer.m_hDC);
        EXPECT_TRUE(memory.IsPrinting());
        memory.FillSolidRect(100, 100, 300, 300, RGB(0, 0, 0));
    }
    EXPECT_NE(CDC::FromHandle(printer.m_hDC), nullptr); // the printer DC outlived the memory DC
    ASSERT_GT(printer.EndPage(), 0);
    ASSERT_GT(printer.EndDoc(), 0);
    const QImage page = afxwin::testing::RenderPdfPage(pdf, 1, 40);
    ASSERT_FALSE(page.isNull());
    const int x = page.width() * 25 / 100, y = page.height() * 25 / 100;
    EXPECT_LT(afxwin::testing::ColourDistance(page.pixelColor(x, y), Qt::black), 40);
    EXPECT_LT(afxwin::testing::ColourDistance(page.pixelColor(page.width() * 3 / 4, y), Qt::white), 40);
}

TEST(ClrButton, ShowsItsNormalPressedFocusedAndDisabledFaces) {
    ControlHost host("Farbknoepfe", 360, 80);
    CClrButton buttons[4];
    const char* captions[] = {"Normal", "Gedrueckt", "Fokus", "Gesperrt"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(buttons[i].Create(captions[i], WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                                      CRect(10 + i * 85, 20, 90 + i * 85, 50), &host, 100 + i));
        buttons[i].SetColour(kRed, RGB(255, 255, 0), RGB(0, 128, 128));
    }
    buttons[3].EnableWindow(FALSE);
    buttons[2].SetFocus();
    const QImage shot = Grab(host);
    Shot(host, "CClrButton-faces");

    auto at = [&](int button, int x, int y) { return shot.pixelColor(10 + button * 85 + x, 20 + y); };
    EXPECT_EQ(at(0, 6, 6), Colour(RGB(255, 255, 0)));
    EXPECT_EQ(at(3, 6, 6), Colour(RGB(0, 128, 128)));                // the disabled face
    EXPECT_EQ(at(0, 0, 0), Colour(GetSysColor(COLOR_BTNHIGHLIGHT))); // raised
    EXPECT_EQ(at(2, 0, 0), Colour(RGB(0, 0, 0)));                    // outline of the focused one
    EXPECT_EQ(at(2, 1, 1), Colour(GetSysColor(COLOR_BTNHIGHLIGHT))); // then the raised edge

    // The pressed face, drawn as the owner-draw notification asks for it.
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap face;
    face.CreateCompatibleBitmap(&memory, 80, 30);
    CBitmap* old = memory.SelectObject(&face);
    DRAWITEMSTRUCT pressed{ODT_BUTTON,     101, 0, ODA_DRAWENTIRE, ODS_SELECTED, buttons[1].m_hWnd, memory.m_hDC,
                           {0, 0, 80, 30}, 0};
    buttons[1].DrawItem(&pressed);
    EXPECT_EQ(memory.GetPixel(0, 0), GetSysColor(COLOR_3DDKSHADOW)); // sunken: dark outside
    EXPECT_EQ(memory.GetPixel(1, 1), GetSysColor(COLOR_BTNSHADOW));  // then shadow
    EXPECT_EQ(memory.GetPixel(79, 29), GetSysColor(COLOR_3DDKSHADOW));
    memory.SelectObject(old);

    // SetColour with two colours puts the disabled face back to the system's button face.
    buttons[3].SetColour(kRed, RGB(255, 255, 0));
    EXPECT_EQ(Grab(host).pixelColor(10 + 3 * 85 + 6, 26), Colour(GetSysColor(COLOR_BTNFACE)));
}

TEST(Clock, AtHalfPastSixTheHourHandPointsAt195Degrees) {
    PinnedClock pinned(2026, 3, 2, 6, 30, 0);
    ControlHost host("Uhr", 260, 240);
    CVARDOClock clock;
    ASSERT_TRUE(clock.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 210), &host, 200));
    clock.SetHandColor(RGB(0, 0, 255));
    clock.SetSecondHandColor(RGB(255, 0, 0));
    ASSERT_TRUE(clock.Start());
    const QImage shot = Grab(clock);
    Shot(host, "CVARDOClock-0630");

    // 1000 units span the 200 pixels: the hour hand's tip lies 250 units out at its angle.
    auto blueNear = [&](double degrees, int length) {
        const double radians = degrees * 3.14159265 / 180.0;
        const int x = 100 + static_cast<int>(std::lround(std::sin(radians) * length / 5.0));
        const int y = 100 - static_cast<int>(std::lround(std::cos(radians) * length / 5.0));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (shot.pixelColor(x + dx, y + dy) == QColor(0, 0, 255))
                    return true;
        return false;
    };
    EXPECT_TRUE(blueNear(195, 250));
    EXPECT_FALSE(blueNear(210, 250));
    EXPECT_FALSE(blueNear(165, 250));
    EXPECT_TRUE(blueNear(180, 400)); // the minute hand straight down

    // A tick at an unchanged time draws nothing new; a new second moves the second hand.
    pinned.Set(2026, 3, 2, 6, 30, 15);
    clock.SendMessage(WM_TIMER, 32942);
    const QImage later = Grab(clock);
    EXPECT_EQ(later.pixelColor(100 + 50, 100), QColor(255, 0, 0)); // 15 s: pointing at 3 o'clock
}

} // namespace
