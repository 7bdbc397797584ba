// The program view in its frame: zoom steps and limits with the profile, the kept middle point,
// totals beyond the scroll bars' range, the colour and grid commands, the sheet drawn at three
// zooms against references drawn from the sheet's numbers, the selection by head cells and the
// boxes kept on their entries' cells.
#include "ProgramViewFixture.h"

#include "afxwin/dialogs/CColorDialog.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/SheetGeometry.h"
#include "app/document/CVARDODrawTableCell.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace programviewtest;
using afxwin::ModalKind;

constexpr UINT kZoomIn = 32873;
constexpr UINT kZoomOut = 32874;

class ProgramViewTest : public ProgramViewFixture {
protected:
    bool Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(view, FALSE);
        return ui.m_bEnabled != FALSE;
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    CString ZoomBoxText() {
        CVARDOZoomComboBox& box = mainToolBar.GetZoomComboBox();
        CString text;
        if (box.GetCurSel() >= 0)
            box.GetLBText(box.GetCurSel(), text);
        return text;
    }
};

// The initial update cuts both drag-image strips into 19-pixel squares (the first edition has
// the VE24 strip too) and looks for the workspace view, which this host frame has not.
TEST_F(ProgramViewTest, TheInitialUpdateCutsTheDragImageStripsAndLooksForTheWorkspaceView) {
    apptest::LogCapture log;
    Open();
    EXPECT_EQ(view->m_imageEntries.GetImageCount(), 40);
    EXPECT_GT(view->m_imageVE24Entries.GetImageCount(), 0);
    for (const IMAGEINFO& info : {view->m_infoEntries, view->m_infoVE24Entries}) {
        EXPECT_EQ(info.rcImage.right - info.rcImage.left, 19);
        EXPECT_EQ(info.rcImage.bottom - info.rcImage.top, 19);
    }
    EXPECT_NE(log.Lines().find("CVARDOManagerView::OnInitialUpdate - Failed to get workspace view"), std::string::npos);
}

// A workspace named at start-up becomes the application's workspace file, and the initial update
// has the document open it; without one nothing is opened. This host has no trees, so the
// document's open stops at its initialisation and says so.
TEST_F(ProgramViewTest, TheInitialUpdateOpensTheWorkspaceNamedAtStartUp) {
    const char* const kOpenLine = "CVARDOManagerDoc::Open - Failed to initialise document";
    {
        apptest::LogCapture log;
        Open();
        EXPECT_TRUE(app.GetWorkspaceFileName().IsEmpty());
        EXPECT_EQ(log.Lines().find(kOpenLine), std::string::npos);
    }
    Close(app);
    ASSERT_TRUE(doc.OnOpenDocument("/nowhere/start.tbq"));
    apptest::LogCapture log;
    Open();
    EXPECT_NE(log.Lines().find(kOpenLine), std::string::npos);
    // The open failed, so neither the program nor the document keeps the name.
    EXPECT_TRUE(app.GetWorkspaceFileName().IsEmpty());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

// The modem names that depend on the firmware take it from the connected device the
// document's program view keeps.
TEST_F(ProgramViewTest, ModemNamesFollowTheFirmwareOfTheViewsConnectedDevice) {
    Open();
    ASSERT_EQ(app.GetDocument(), &doc);
    ASSERT_EQ(doc.GetView(), view);
    BYTE type = 5;
    view->ConnectedUnit().m_nFirmwareVersion = 2506;
    EXPECT_EQ(app.GetModemStringFromModemType(type), "Multitech Bluetooth");
    view->ConnectedUnit().m_nFirmwareVersion = 2507;
    EXPECT_EQ(app.GetModemStringFromModemType(type), "Sierra Wireless V2.3");
}

// A text asked of no language module is empty, and the missing module is logged.
TEST_F(ProgramViewTest, ATextFromNoLanguageModuleIsEmptyAndLogged) {
    Open();
    CString text = "alt";
    HINSTANCE none = nullptr;
    UINT id = 33603;
    apptest::LogCapture log;
    view->LoadStringFromDLL(text, &none, &id);
    EXPECT_EQ(text, "");
    EXPECT_NE(log.Lines().find("CVARDOManagerView::LoadStringFromDLL - Invalid resource instance"), std::string::npos);
}

TEST_F(ProgramViewTest, FiveZoomInsFromHundredPercentReachTwoHundredAndDisableTheCommand) {
    Open();
    // The view's own cursor comes from the program's resources.
    EXPECT_NE(view->GetSheetCursor(), nullptr);
    ASSERT_EQ(view->m_nZoom, 1000);
    EXPECT_EQ(ZoomBoxText(), "100%");
    std::vector<int> zooms;
    for (int step = 0; step < 5; ++step) {
        Command(kZoomIn);
        zooms.push_back(view->m_nZoom);
    }
    EXPECT_EQ(zooms, (std::vector<int>{1250, 1500, 1750, 2000, 2000}));
    EXPECT_FALSE(Enabled(kZoomIn));
    EXPECT_TRUE(Enabled(kZoomOut));
    EXPECT_EQ(ReadSetting("Zoom", 0), 2000);
    EXPECT_EQ(ZoomBoxText(), "200%");
    EXPECT_EQ(view->GetRequestedTotalSize(), CSize(5400, 4000));

    Command(kZoomOut);
    Command(kZoomOut);
    Command(kZoomOut);
    Command(kZoomOut);
    EXPECT_EQ(view->m_nZoom, 1000);
    Command(kZoomOut);
    Command(kZoomOut);
    EXPECT_EQ(view->m_nZoom, 500);
    EXPECT_FALSE(Enabled(kZoomOut));
    EXPECT_TRUE(Enabled(kZoomIn));
    Command(kZoomOut);
    EXPECT_EQ(view->m_nZoom, 500);
}

TEST_F(ProgramViewTest, AProfileZoomOffTheStepsStepsToTheLimit) {
    WriteSetting("Zoom", 1100);
    Open();
    EXPECT_EQ(view->m_nZoom, 1100);
    mainToolBar.GetZoomComboBox().SetCurSel(2);
    std::vector<int> zooms;
    std::vector<CString> shown;
    for (int step = 0; step < 4; ++step) {
        Command(kZoomIn);
        zooms.push_back(view->m_nZoom);
        shown.push_back(ZoomBoxText());
    }
    EXPECT_EQ(zooms, (std::vector<int>{1350, 1600, 1850, 2000}));
    // No entry of the zoom box reads 135, 160 or 185: it keeps what it showed.
    EXPECT_EQ(shown, (std::vector<CString>{"100%", "100%", "100%", "200%"}));
    EXPECT_FALSE(Enabled(kZoomIn));
}

TEST_F(ProgramViewTest, AProfileZoomBelowTheLimitIsRaisedAndWrittenBack) {
    WriteSetting("Zoom", 300);
    Open();
    EXPECT_EQ(view->m_nZoom, 500);
    EXPECT_EQ(ReadSetting("Zoom", 0), 500);
    EXPECT_FALSE(Enabled(kZoomOut));
    EXPECT_EQ(ZoomBoxText(), "50%");
}

TEST_F(ProgramViewTest, ZoomResetKeepsTheMiddlePointOfTheWindow) {
    Open(CSize(600, 400));
    // From a page smaller than the window to one larger: the page's middle stays in the middle.
    view->OnZoom(500);
    view->OnZoom(2000);
    CPoint middle = view->GetLogClientCenter();
    // One device pixel is 2.6 logical units at 100 %, 5.3 at 200 %.
    EXPECT_NEAR(middle.x, 2700, 6);
    EXPECT_NEAR(middle.y, -2000, 6);

    view->CenterOnPoint(3000, -2400);
    const CPoint before = view->GetLogClientCenter();
    ASSERT_NEAR(before.x, 3000, 6);
    ASSERT_NEAR(before.y, -2400, 6);
    Command(32872);
    EXPECT_EQ(view->m_nZoom, 1000);
    const CPoint after = view->GetLogClientCenter();
    EXPECT_NEAR(after.x, 1500, 3);
    EXPECT_NEAR(after.y, -1200, 3);
}

TEST_F(ProgramViewTest, ATotalBeyondTheScrollRangeIsClampedAndReachedThroughTheOffset) {
    Open(CSize(600, 400));
    apptest::LogCapture log;
    view->SetScrollSizes(MM_LOMETRIC, CSize(40000, 2000));
    EXPECT_NE(log.Lines().find("CVARDOZoomView::SetScrollSizes - Invalid total size by CX"), std::string::npos);
    EXPECT_TRUE(view->IsOverflowX());
    EXPECT_FALSE(view->IsOverflowY());
    EXPECT_EQ(view->GetTotalSize().cx, 32767);
    EXPECT_EQ(view->GetRequestedTotalSize().cx, 40000);

    view->CenterOnPoint(39500, -1000);
    EXPECT_EQ(view->GetOffset().x, 40000 - 32768);
    CRect client;
    view->GetClientRect(&client);
    const CPoint right = view->GetLogPosition(CPoint(client.right, client.top));
    EXPECT_GT(right.x, 32767);
    EXPECT_LE(right.x, 40000 + view->GetPixelSize());

    // Back at the start of the range, a line to the left lowers the offset, never below 0.
    view->CenterOnPoint(0, -1000);
    EXPECT_EQ(view->GetOffset().x, 0);
    view->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(view->GetOffset().x, 0);

    // Neither axis above zero is refused and changes no size.
    apptest::LogCapture refused;
    view->SetScrollSizes(MM_LOMETRIC, CSize(0, 0));
    EXPECT_NE(refused.Lines().find("CVARDOZoomView::SetScrollSizes - Invalid size"), std::string::npos);
    EXPECT_EQ(view->GetRequestedTotalSize().cx, 40000);
}

TEST_F(ProgramViewTest, ColourCommandsStoreTheChosenColourAndRepaint) {
    Open(CSize(600, 400));
    const struct {
        UINT command;
        const char* key;
        COLORREF (*get)(SheetView&);
    } cases[] = {
        {32792, "ColorGrid", [](SheetView& v) { return v.GetGridColor(); }},
        {32793, "ColorPaper", [](SheetView& v) { return v.GetPaperColor(); }},
        {32794, "ColorBackGnd", [](SheetView& v) { return v.GetBackgroundColor(); }},
    };
    COLORREF chosen = RGB(10, 20, 30);
    for (const auto& c : cases) {
        chosen += RGB(5, 0, 0);
        responder.Expect(ModalKind::ColorDialog, CColorDialog::Chosen(chosen));
        view->UpdateWindow();
        afxwin::testing::PaintCounter paints(view->m_hWnd);
        Command(c.command);
        EXPECT_EQ(c.get(*view), chosen) << c.key;
        EXPECT_EQ(static_cast<COLORREF>(ReadSetting(c.key, 0)), chosen) << c.key;
        EXPECT_TRUE(afxwin::testing::RunUntil([&] { return paints.Count() > 0; }, 2000)) << c.key;
        // Cancelled, nothing changes.
        responder.Expect(ModalKind::ColorDialog, IDCANCEL);
        Command(c.command);
        EXPECT_EQ(c.get(*view), chosen) << c.key;
    }
}

// ---- The sheet as drawn, against a reference drawn from the sheet's numbers.

// Logical units of the sheet point at `zoom`, the sheet's top edge at y = 0 (no overflow).
CPoint SheetToLogical(int x, int y, int zoom) {
    return CPoint(afxwin::MulDiv(x + 1350, zoom, 1000),
                  afxwin::MulDiv(y + 1000, zoom, 1000) - afxwin::MulDiv(2000, zoom, 1000));
}

QColor Colour(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

class SheetPicture {
public:
    SheetPicture(SheetView& view, QSize size) : m_dc(&view), m_image(size, QImage::Format_RGB32), m_mask(size, false) {
        view.OnPrepareDC(&m_dc, nullptr);
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
    }
    ~SheetPicture() {
        if (m_painter.isActive())
            m_painter.end();
    }
    QPoint Device(CPoint logical) {
        m_dc.LPtoDP(&logical);
        return QPoint(logical.x, logical.y);
    }
    QRect DeviceRect(const CRect& logical) {
        const QPoint a = Device(logical.TopLeft());
        const QPoint b = Device(logical.BottomRight());
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
    }
    void Line(QColor colour, QPoint a, QPoint b) {
        m_painter.setPen(QPen(colour, 0));
        m_painter.drawLine(a, b);
    }
    void Mask(QRect rect) {
        for (int y = std::max(rect.top(), 0); y <= std::min(rect.bottom(), m_mask.Height() - 1); ++y)
            for (int x = std::max(rect.left(), 0); x <= std::min(rect.right(), m_mask.Width() - 1); ++x)
                m_mask.Set(x, y);
    }
    QPainter& Painter() { return m_painter; }
    QImage Finish() {
        m_painter.end();
        return m_image;
    }
    struct Mask2D {
        Mask2D(QSize size, bool value) : w(size.width()), h(size.height()), bits(static_cast<size_t>(w * h), value) {}
        int Width() const { return w; }
        int Height() const { return h; }
        void Set(int x, int y) { bits[static_cast<size_t>(y * w + x)] = true; }
        bool At(int x, int y) const { return bits[static_cast<size_t>(y * w + x)]; }
        int w;
        int h;
        std::vector<bool> bits;
    };
    const Mask2D& MaskBits() const { return m_mask; }

private:
    CClientDC m_dc;
    QImage m_image;
    Mask2D m_mask;
    QPainter m_painter;
};

// Pixels that differ beyond the masked areas and beyond a pixel along the edges: a pixel
// matches when its colour is in the reference's 3 x 3 neighbourhood, or the reference's colour
// in the picture's.
int Differences(const QImage& actual, const QImage& reference, const SheetPicture::Mask2D& mask, std::string& first) {
    int count = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (mask.At(x, y))
                continue;
            const QRgb pixel = actual.pixel(x, y) & 0xFFFFFF;
            const QRgb expected = reference.pixel(x, y) & 0xFFFFFF;
            const auto near = [x, y](const QImage& image, QRgb colour) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                            (image.pixel(nx, ny) & 0xFFFFFF) == colour)
                            return true;
                    }
                return false;
            };
            const bool found = near(reference, pixel) || near(actual, expected);
            if (!found && count++ < 12) {
                char text[96];
                std::snprintf(text, sizeof text, " (%d,%d) %06x/%06x", x, y, pixel, reference.pixel(x, y) & 0xFFFFFF);
                first += text;
            }
        }
    }
    return count;
}

TEST_F(ProgramViewTest, TheSheetAtThreeZoomsMatchesItsReference) {
    Open(CSize(1200, 900));
    ASSERT_TRUE(programs().OpenFromFile(ZUK_SOURCE_DIR "/tests/app/ui/programview/fixtures/three-programs.qvt", TRUE));
    // The first program of the file: an active entry in flash referenced by the second entry,
    // an active one and an inactive one. The boxes of the two other programs are not drawn.
    const struct {
        int cell;
        BOOL active;
        BOOL flash;
        BOOL referenced;
    } boxes[] = {{0, TRUE, TRUE, TRUE}, {1, TRUE, FALSE, FALSE}, {8, FALSE, FALSE, FALSE}};
    std::vector<CSize> pictures;
    // The boxes as the rebuild places them at the current zoom.
    const auto rebuild = [&] {
        ASSERT_TRUE(view->UpdateAllPrograms());
        view->SelectFirstProgramItem();
        pictures.clear();
        for (const auto& b : boxes) {
            CVARDODrawObject* box = view->GetObjectWithPosFromProgramWithPosition("1", b.cell % 8, b.cell / 8);
            ASSERT_NE(box, nullptr) << b.cell;
            EXPECT_EQ(box->IsActive(), b.active) << b.cell;
            EXPECT_EQ(box->IsFlash(), b.flash) << b.cell;
            EXPECT_EQ(box->IsReferenced(), b.referenced) << b.cell;
            EXPECT_EQ(box->GetPosition(), view->GetCellRect(b.cell)) << b.cell;
            pictures.push_back(box->GetBitmapSize());
            // Text is not compared: the boxes carry none.
            box->SetValue("");
            box->SetAddressText("");
            box->SetName("");
        }
    };

    const vardo::sheet::Grid grid = vardo::sheet::GridOf(2700, 2000);
    for (const int zoom : {1000, 500, 2000}) {
        view->OnZoom(zoom);
        rebuild();
        const QImage actual = Grab();
        afxwin::testing::SaveScreenshot(view->m_hWnd, "sheet-" + std::to_string(zoom));
        SheetPicture picture(*view, actual.size());
        QPainter& painter = picture.Painter();
        const CSize margin = view->GetCenterMargin();
        int mode = 0;
        SIZE total{};
        SIZE page{};
        SIZE line{};
        view->GetDeviceScrollSizes(mode, total, page, line);
        if (margin != CSize(0, 0)) {
            painter.fillRect(actual.rect(), Colour(view->GetBackgroundColor()));
            const QRect sheet(margin.cx, margin.cy, total.cx, total.cy);
            painter.fillRect(sheet, Colour(view->GetPaperColor()));
            // The 2-pixel frame around the page, and the 3-pixel shadow right and below.
            const QRect frameRect(sheet.left() - 1, sheet.top() - 1, sheet.width() + 3, sheet.height() + 3);
            painter.setPen(
                QPen(Colour(::GetSysColor(COLOR_WINDOWFRAME)), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frameRect.adjusted(0, 0, -1, -1));
            painter.setPen(QPen(Colour(::GetSysColor(COLOR_BTNSHADOW)), 3, Qt::SolidLine, Qt::FlatCap));
            const int right = frameRect.right() + 2;
            const int bottom = frameRect.bottom() + 2;
            painter.drawLine(QPoint(right, frameRect.top() + 2), QPoint(right, bottom));
            painter.drawLine(QPoint(frameRect.left() + 2, bottom), QPoint(right, bottom));
        } else {
            painter.fillRect(actual.rect(), Colour(view->GetPaperColor()));
        }
        // 9 columns and 14 rows of grid lines.
        const QColor gridColour = Colour(view->GetGridColor());
        for (int column = 0; column <= 8; ++column) {
            const int x = grid.left + column * grid.cellWidth;
            picture.Line(gridColour, picture.Device(SheetToLogical(x, grid.bottom, zoom)),
                         picture.Device(SheetToLogical(x, grid.top, zoom)));
        }
        for (int row = 0; row <= 13; ++row) {
            const int y = grid.bottom + row * grid.cellHeight;
            picture.Line(gridColour, picture.Device(SheetToLogical(grid.left, y, zoom)),
                         picture.Device(SheetToLogical(grid.right, y, zoom)));
        }
        // The raised head cells: grey, framed black, light edge left and top, shadow right and below.
        const auto logical = [&](const CRect& sheetRect) {
            return CRect(SheetToLogical(sheetRect.left, sheetRect.top, zoom),
                         SheetToLogical(sheetRect.right, sheetRect.bottom, zoom));
        };
        for (int head = 0; head < 22; ++head) {
            CRect cell = logical(vardo::sheet::HeadCell(grid, head));
            cell.left += 1;
            cell.right -= 1;
            const QRect device = picture.DeviceRect(cell);
            painter.fillRect(device, QColor(192, 192, 192));
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(device.adjusted(0, 0, -1, -1));
            const QPoint lightFrom = picture.Device(CPoint(cell.left + 3, cell.bottom + 5));
            const QPoint lightCorner = picture.Device(CPoint(cell.left + 3, cell.top - 5));
            const QPoint lightTo = picture.Device(CPoint(cell.right - 3, cell.top - 5));
            picture.Line(Qt::white, lightFrom, lightCorner);
            picture.Line(Qt::white, lightCorner, lightTo);
            const QPoint shadowFrom = picture.Device(CPoint(cell.right - 5, cell.top - 5));
            const QPoint shadowCorner = picture.Device(CPoint(cell.right - 5, cell.bottom + 5));
            const QPoint shadowTo = picture.Device(CPoint(cell.left + 4, cell.bottom + 5));
            picture.Line(QColor(180, 180, 180), shadowFrom, shadowCorner);
            picture.Line(QColor(180, 180, 180), shadowCorner, shadowTo);
            // The label in the middle is text; it reaches up to the raised edges.
            const int inset = picture.Device(CPoint(6, 0)).x() - picture.Device(CPoint(0, 0)).x() + 1;
            picture.Mask(device.adjusted(inset, inset, -inset, -inset));
            // The label's face has no size below 8 points on the screen (a 13-pixel cell): below
            // 100 % it stands out of the head cell around its middle.
            if (zoom < 1000)
                picture.Mask(QRect(device.center() - QPoint(8, 8), QSize(17, 17)));
        }
        // The boxes: rounded, filled by state, with their band lines and the reference mark.
        const double f = zoom > 1000 ? zoom / 1000.0 : 1000.0 / zoom;
        const int band = static_cast<int>(zoom > 1000 ? 35 * f : 35 / f);
        const double scale = zoom > 1000 ? f + 1.5 : (zoom == 1000 ? 2.5 : 3.5 - f);
        for (size_t index = 0; index < std::size(boxes); ++index) {
            const auto& b = boxes[index];
            const CRect box = logical(vardo::sheet::EntryCell(grid, b.cell));
            const QRect device = picture.DeviceRect(box);
            const QColor fill =
                !b.active ? QColor(250, 250, 250) : (!b.flash ? QColor(225, 225, 225) : QColor(192, 192, 192));
            const QPoint corner = picture.Device(CPoint(25, 0)) - picture.Device(CPoint(0, 0));
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(fill);
            painter.drawRoundedRect(device.adjusted(0, 0, -1, -1), corner.x() / 2.0, corner.x() / 2.0);
            // The command type's picture left of the label is masked; the line follows it.
            const int pictureWidth = static_cast<int>(pictures[index].cx * scale);
            const int pictureHeight = static_cast<int>(pictures[index].cy * scale);
            const int pictureLeft = static_cast<int>(box.left + 4 * f);
            const int middleY = (box.top + box.bottom) / 2;
            if (pictureWidth > 0)
                picture.Mask(picture
                                 .DeviceRect(CRect(pictureLeft, middleY + pictureHeight / 2, pictureLeft + pictureWidth,
                                                   middleY - pictureHeight / 2))
                                 .adjusted(-1, -1, 1, 1));
            const int lineX = pictureLeft + pictureWidth;
            picture.Line(Qt::black, picture.Device(CPoint(box.left, box.top - band)),
                         picture.Device(CPoint(box.right - 1, box.top - band)));
            picture.Line(Qt::black, picture.Device(CPoint(box.left, box.bottom + band)),
                         picture.Device(CPoint(box.right - 1, box.bottom + band)));
            picture.Line(Qt::black, picture.Device(CPoint(lineX, box.bottom + band)),
                         picture.Device(CPoint(lineX, box.top - band)));
            const int middle = (box.left + box.right) / 2;
            picture.Line(Qt::black, picture.Device(CPoint(middle, box.bottom + band)),
                         picture.Device(CPoint(middle, box.bottom)));
            // The table ID right of it is text.
            picture.Mask(picture.DeviceRect(CRect(middle + 1, box.bottom + band - 1, box.right - 1, box.bottom + 1))
                             .adjusted(1, 1, -1, -1));
            if (b.referenced) {
                const int s = zoom * 25 / 1000;
                const QPoint points[] = {picture.Device(CPoint(box.right - s, box.top - band)),
                                         picture.Device(CPoint(box.right, box.top - band - s)),
                                         picture.Device(CPoint(box.right, box.top - band))};
                painter.setPen(QPen(QColor(250, 50, 50), 0));
                painter.setBrush(QColor(250, 50, 50));
                painter.drawPolygon(points, 3);
            }
        }
        // Only the client area: the scroll bars are no part of the sheet.
        CRect client;
        view->GetClientRect(&client);
        picture.Mask(QRect(client.right, 0, actual.width(), actual.height()));
        picture.Mask(QRect(0, client.bottom, actual.width(), actual.height()));
        const QImage reference = picture.Finish();
        reference.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/sheet-" + std::to_string(zoom) +
                                              "-reference.png"));
        std::string first;
        EXPECT_EQ(Differences(actual, reference, picture.MaskBits(), first), 0) << "zoom " << zoom << first;
    }
}

// A box's label at 100 %: its font asks for 1.2 mm in the sheet's tenths of a millimetre, some 5
// pixels; the screen's face has no size below 8 points, so the label stands legibly in the box.
TEST_F(ProgramViewTest, ABoxsLabelAtOneHundredPercentIsLegible) {
    Open(CSize(1200, 900));
    ASSERT_TRUE(programs().OpenFromFile(ZUK_SOURCE_DIR "/tests/app/ui/programview/fixtures/three-programs.qvt", TRUE));
    view->OnZoom(1000);
    ASSERT_TRUE(view->UpdateAllPrograms());
    view->SelectFirstProgramItem();
    CVARDODrawObject* box = view->GetObjectWithPosFromProgramWithPosition("1", 1, 0);
    ASSERT_NE(box, nullptr);
    box->SetValue("");
    box->SetAddressText("");
    box->SetName("Heizung");
    const QImage shown = Grab();
    afxwin::testing::SaveScreenshot(view->m_hWnd, "sheet-label-1000");
    // The label's band: between the box's upper and lower band lines, right of its picture.
    CRect band = box->GetPosition();
    band.top -= 40;
    band.bottom += 40;
    band.left += (band.right - band.left) / 3;
    CClientDC dc(view);
    view->OnPrepareDC(&dc, nullptr);
    dc.LPtoDP(&band);
    band.NormalizeRect();
    int first = -1;
    int last = -1;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            if (qGray(shown.pixel(x, y)) < 100) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    ASSERT_GE(first, 0) << "no label drawn";
    EXPECT_GE(last - first + 1, 10) << "the label's ink, from the H to the g, in pixels";
}

TEST_F(ProgramViewTest, TheGridCommandTogglesTheGrid) {
    Open(CSize(1200, 900));
    ShowPrograms(1);
    const vardo::sheet::Grid grid = vardo::sheet::GridOf(2700, 2000);
    // A point half-way up a vertical grid line.
    CPoint onLine = SheetToLogical(grid.left + 3 * grid.cellWidth, grid.bottom + 5 * grid.cellHeight / 2, 1000);
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc, nullptr);
        dc.LPtoDP(&onLine);
    }
    const QRgb gridColour = Colour(view->GetGridColor()).rgb() & 0xFFFFFF;
    const QRgb paper = Colour(view->GetPaperColor()).rgb() & 0xFFFFFF;
    const auto lineThere = [&](const QImage& image) {
        for (int dx = -1; dx <= 1; ++dx)
            if ((image.pixel(onLine.x + dx, onLine.y) & 0xFFFFFF) == gridColour)
                return true;
        return false;
    };
    ASSERT_TRUE(view->IsGridShown());
    EXPECT_TRUE(lineThere(Grab()));
    Command(ID_VARDO_GRID);
    EXPECT_FALSE(view->IsGridShown());
    const QImage without = Grab();
    EXPECT_FALSE(lineThere(without));
    EXPECT_EQ(without.pixel(onLine.x, onLine.y) & 0xFFFFFF, paper);
    Command(ID_VARDO_GRID);
    EXPECT_TRUE(lineThere(Grab()));
    // Without a program tab there is no grid, the paper still is.
    tabs().RemoveAllItems();
    EXPECT_FALSE(lineThere(Grab()));
}

// ---- Selection and placement.

TEST_F(ProgramViewTest, HeadCellsSelectTheirEntriesOfTheActiveProgramAndToggle) {
    Open(CSize(600, 400));
    ShowPrograms(2);
    ASSERT_TRUE(view->CreateTableForm());
    CVARDODrawObject* a1 = AddBox(0, 0, TRUE, FALSE);
    CVARDODrawObject* b1 = AddBox(8, 0, TRUE, FALSE);
    CVARDODrawObject* a2 = AddBox(1, 0, TRUE, FALSE);
    CVARDODrawObject* otherProgram = AddBox(16, 1, TRUE, FALSE);
    std::vector<CVARDODrawObject*> heads;
    for (POSITION position = doc.GetObjects()->GetHeadPosition(); position != nullptr;) {
        CVARDODrawObject* object = doc.GetObjects()->GetNext(position);
        if (object->GetObjectType() == "TABLE_CELL")
            heads.push_back(object);
    }
    ASSERT_EQ(heads.size(), 22u);
    const auto selected = [&] {
        std::vector<CVARDODrawObject*> list;
        for (POSITION position = view->GetSelection().GetHeadPosition(); position != nullptr;)
            list.push_back(view->GetSelection().GetNext(position));
        return list;
    };

    view->Select(heads[0]); // column "1"
    EXPECT_EQ(selected(), (std::vector<CVARDODrawObject*>{a1, b1}));
    EXPECT_EQ(view->GetSelectedCell(), heads[0]);
    EXPECT_TRUE(a1->IsSelectedFlag());
    view->Select(a2, TRUE);
    view->Select(heads[0], TRUE); // again: its column leaves, the other entry stays
    EXPECT_EQ(selected(), (std::vector<CVARDODrawObject*>{a2}));
    EXPECT_EQ(view->GetSelectedCell(), nullptr);
    EXPECT_FALSE(a1->IsSelectedFlag());

    view->Select(heads[21]); // the corner: the whole active program
    EXPECT_EQ(selected(), (std::vector<CVARDODrawObject*>{a1, b1, a2}));
    EXPECT_EQ(view->GetSelectedObject(), nullptr);
    view->Select(otherProgram, TRUE);
    EXPECT_FALSE(view->IsSelected(otherProgram));

    view->Select(heads[8]); // row "A"
    EXPECT_EQ(selected(), (std::vector<CVARDODrawObject*>{a1, a2}));
    view->Remove(a1);
    EXPECT_EQ(selected(), (std::vector<CVARDODrawObject*>{a2}));
    EXPECT_EQ(view->GetSelectedObject(), a2);
    view->DeselectAll();
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(view->GetSelectedCell(), nullptr);
}

// An entry placed off the grid never indexes the rectangle table; one on it takes its cell.
TEST_F(ProgramViewTest, BoxesFollowTheirEntriesCellOnlyOnTheGrid) {
    Open(CSize(600, 400));
    auto* program = new CVARDOWorkTable("1", view->m_pPrograms);
    ASSERT_TRUE(view->m_pPrograms->AddProgram(program));
    const struct {
        long x;
        long y;
        BOOL moved;
    } cases[] = {{3, 2, TRUE},   {7, 12, TRUE},  {8, 0, FALSE},      {0, 13, FALSE},
                 {-1, 0, FALSE}, {0, -1, FALSE}, {1000000, 0, FALSE}};
    int tableId = 1;
    for (const auto& c : cases) {
        auto* entry = new CVARDOWorkTableEntry(program, 250);
        CString id;
        id.Format("%i", tableId++);
        entry->SetId(id);
        entry->SetXPosition(c.x);
        entry->SetYPosition(c.y);
        ASSERT_TRUE(program->AddEntry(entry)) << c.x << ", " << c.y;
        CVARDODrawInputTableItem* box = AddBox(0, tableId, TRUE, FALSE);
        box->SetTableId(id);
        apptest::LogCapture log;
        EXPECT_EQ(view->UpdateObjPosFromEntry(box), c.moved) << c.x << ", " << c.y;
        if (c.moved) {
            const int cell = static_cast<int>(c.x + 8 * c.y);
            EXPECT_EQ(box->GetPosition(), view->GetCellRect(cell));
            EXPECT_EQ(box->GetCellNumber(), cell);
            // Column and row stay as they were until the entry's cell is written back.
            EXPECT_EQ(box->GetColumn(), 0);
            EXPECT_EQ(box->GetRow(), 0);
        } else {
            EXPECT_EQ(box->GetPosition(), view->GetCellRect(0));
            EXPECT_EQ(box->GetCellNumber(), 0);
            EXPECT_NE(log.Lines().find("CVARDOManagerView::UpdateObjPosFromEntry - Invalid entry position"),
                      std::string::npos);
        }
    }
    // Cell 20 of program 0 has table id 21, which no box above holds, so the document takes it.
    CVARDODrawInputTableItem* orphan = AddBox(20, 0, TRUE, FALSE);
    ASSERT_EQ(doc.GetObjectWithTableId("21"), orphan);
    orphan->SetTableId("999");
    EXPECT_FALSE(view->UpdateObjPosFromEntry(orphan));
    EXPECT_FALSE(view->UpdateObjPosFromEntry(nullptr));
    EXPECT_EQ(view->GetCellRect(127), CRect());
    EXPECT_EQ(view->GetCellRect(-1), CRect());
}

} // namespace

namespace {

// The marks follow the collection: an entry nobody refers to clears its box's mark, a box whose
// entry is not in the collection keeps its own.
TEST_F(ProgramViewTest, ReferenceMarksFollowTheEntriesOfTheCollection) {
    Open(CSize(600, 400));
    auto* program = new CVARDOWorkTable("1", view->m_pPrograms);
    ASSERT_TRUE(view->m_pPrograms->AddProgram(program));
    auto* entry = new CVARDOWorkTableEntry(program, 250);
    entry->SetId("1");
    entry->SetReferenced(1);
    ASSERT_TRUE(program->AddEntry(entry));
    CVARDODrawInputTableItem* shown = AddBox(0, 0, TRUE, FALSE);
    shown->SetTableId("1");
    shown->SetReferenced(TRUE);
    CVARDODrawInputTableItem* stranger = AddBox(1, 0, TRUE, FALSE);
    stranger->SetTableId("77");
    stranger->SetReferenced(TRUE);

    view->RefreshReferenceMarks();
    EXPECT_FALSE(entry->IsReferenced());
    EXPECT_FALSE(shown->IsReferenced());
    EXPECT_TRUE(stranger->IsReferenced());
}

} // namespace

namespace {

// The contrast of two colours as the accessibility guidelines define it: the relative
// luminances, each plus 0.05, the lighter over the darker.
double Luminance(QColor colour) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(QColor first, QColor second) {
    const double a = Luminance(first) + 0.05;
    const double b = Luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

} // namespace

// The label colours of a box, as its drawing takes them.
struct LabelColours : CVARDODrawInputTableItem {
    LabelColours() : CVARDODrawInputTableItem(CRect(), "DEF_UNDEFINED") {}
    using CVARDODrawObject::m_crText;
    using CVARDODrawObject::m_crTextSelected;
};

// A selected box's name (and a selected head cell's) stands out from the fill it is drawn on as
// a readable text must (4.5:1): the grey of an active box not yet stored, the grey of a stored
// one and of a head cell; so does a name that is not selected, on those and on an inactive box.
TEST_F(ProgramViewTest, SelectedAndUnselectedNamesAreReadableOnTheirFills) {
    Open(CSize(600, 400));
    ShowPrograms(1);
    ASSERT_TRUE(view->CreateTableForm());
    CVARDODrawInputTableItem* shown = AddBox(1, 0, TRUE, TRUE);
    shown->SetLabel("Vorlauf");
    view->Select(shown);
    Grab();
    afxwin::testing::SaveScreenshot(view->m_hWnd, "selected-box");
    const LabelColours box;
    const auto colour = [](COLORREF value) { return QColor(GetRValue(value), GetGValue(value), GetBValue(value)); };
    for (const QColor fill : {QColor(225, 225, 225), QColor(192, 192, 192)})
        EXPECT_GE(Contrast(colour(box.m_crTextSelected), fill), 4.5) << fill.name().toStdString();
    for (const QColor fill : {QColor(250, 250, 250), QColor(225, 225, 225), QColor(192, 192, 192)})
        EXPECT_GE(Contrast(colour(box.m_crText), fill), 4.5) << fill.name().toStdString();
    EXPECT_NE(box.m_crTextSelected, box.m_crText); // the selection still shows in the name
}
