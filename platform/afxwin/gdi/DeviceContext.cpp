/*
 * Implements device contexts as a table from HDC to objects that own a QPainter on an image or on
 * a printer. Image contexts get their painter from DrawOn; printer contexts get it only from
 * StartDocument, and pages then run StartPage, EndPage, and at last EndDocument or AbortDocument.
 * The DcState holds the selected objects, extents and clip, and helpers turn logical coordinates,
 * pens, brushes and fonts into device ones. Stop ends the painter and must run before the image it
 * draws on goes away.
 */
#include "afxwin/gdi/DeviceContext.h"

#include "afxwin/gdi/DialogUnits.h"

#include <QFile>
#include <QPaintEngine>
#include <QPrinter>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <strings.h>

namespace afxwin {
namespace {

// A logical inch of the screen: the program runs at 96 DPI.
constexpr int kScreenDpi = 96;
// MM_LOMETRIC: a logical unit is a tenth of a millimetre, 254 of them an inch.
constexpr int kTenthsOfMmPerInch = 254;

std::map<HDC, std::unique_ptr<DeviceContext>>& Devices() {
    static auto& devices = *new std::map<HDC, std::unique_ptr<DeviceContext>>; // lives as long as the process
    return devices;
}

HDC Add(std::unique_ptr<DeviceContext> device) {
    static UINT_PTR next = 0x50000;
    // Handles step by 4 from 0x50004 and are not reused, so a deleted HDC does not come to mean a
    // newer context.
    next += 4;
    auto handle = reinterpret_cast<HDC>(next);
    Devices().emplace(handle, std::move(device));
    return handle;
}

// Zero counts as positive, so the result can always be used as a factor.
int Sign(int value) {
    return value < 0 ? -1 : 1;
}

struct Rop2Mode {
    int rop2;
    QPainter::CompositionMode mode;
};

// ApplyRop2 looks modes up here; one that is not listed leaves the painter's composition mode as
// it is.
constexpr Rop2Mode kRop2Modes[] = {
    {R2_COPYPEN, QPainter::CompositionMode_SourceOver},
    {R2_XORPEN, QPainter::RasterOp_SourceXorDestination},
    {R2_NOTXORPEN, QPainter::RasterOp_NotSourceXorDestination},
    {R2_NOT, QPainter::RasterOp_NotDestination},
    {R2_MASKPEN, QPainter::RasterOp_SourceAndDestination},
    {R2_MERGEPEN, QPainter::RasterOp_SourceOrDestination},
    {R2_BLACK, QPainter::RasterOp_ClearDestination},
    {R2_WHITE, QPainter::RasterOp_SetDestination},
    {R2_NOP, QPainter::CompositionMode_Destination},
};

} // namespace

DeviceContext::DeviceContext() {
    Reset();
}

// A memory DC's first bitmap: 1 × 1 and monochrome, so that selecting a bitmap hands back an
// object to select again before the bitmap is deleted, as in Win32.
HBITMAP DeviceContext::DefaultBitmap() {
    static HBITMAP bitmap = [] {
        GdiRecord record{GdiKind::Bitmap};
        record.image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        record.image.fill(Qt::black);
        record.monochrome = true;
        // A single bitmap shared by all contexts, created on first use. The table's record is
        // marked as stock, and DrawOnBitmap compares with this handle to keep drawing off it.
        record.stock = true;
        return GdiTable::Add(record);
    }();
    return bitmap;
}

// To be called while the image still exists, since a QPainter must end before its paint device is
// destroyed. Several contexts may draw on one image, so the whole table is searched.
void DeviceContext::ReleaseImage(const QImage* image) {
    for (auto& [handle, device] : Devices())
        if (device->m_image == image)
            device->Stop();
}

// Puts back a new DC's state: the default bitmap, the stock pen, brush and font, and no saved
// states. The printer is kept, but the painter goes, so drawing needs a new DrawOn.
void DeviceContext::Reset() {
    Stop();
    state = DcState{};
    state.bitmap = DefaultBitmap();
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font = GetStockObject(DEFAULT_GUI_FONT);
    saved.clear();
}

DeviceContext::~DeviceContext() {
    if (m_documentStarted)
        AbortDocument(); // a job never ended is thrown away, as when its DC is deleted in Win32
    // The painter must end while the image or printer still exists, before the members are
    // destroyed.
    Stop();
}

HDC DeviceContext::Create() {
    return Add(std::make_unique<DeviceContext>());
}

// Takes over the printer. There is no painter yet: until StartDocument the context answers
// DeviceCaps but cannot draw.
HDC CreatePrinterDC(std::unique_ptr<QPrinter> printer) {
    if (!printer)
        return nullptr;
    auto device = std::make_unique<DeviceContext>();
    device->m_printer = std::move(printer);
    return Add(std::move(device));
}

// The pointer is owned by the table and valid until Delete for that handle.
DeviceContext* DeviceContext::Find(HDC hDC) {
    auto found = Devices().find(hDC);
    return found != Devices().end() ? found->second.get() : nullptr;
}

bool DeviceContext::Delete(HDC hDC) {
    return Devices().erase(hDC) > 0;
}

// Drops the previous painter first, then begins one on the image; null or an empty image leaves
// the context without a painter. The image is not owned and must outlive the painter.
void DeviceContext::DrawOn(QImage* image, QPoint origin) {
    Stop();
    m_image = image;
    if (image == nullptr || image->isNull())
        return;
    m_origin = origin;
    m_painter = std::make_unique<QPainter>(image);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    // Device point `origin` lands on the image's pixel (0, 0). With origin (5, 20), a point at (8,
    // 25) is drawn at pixel (3, 5).
    m_painter->translate(-origin);
    // A new painter knows nothing of the clip held in the state, so it is set again.
    ApplyClip();
}

void DeviceContext::DrawOnBitmap(HBITMAP bitmap) {
    GdiRecord* record = GdiTable::Find(bitmap);
    const bool drawable = record != nullptr && record->kind == GdiKind::Bitmap && bitmap != DefaultBitmap();
    DrawOn(drawable ? &record->image : nullptr); // the shared default bitmap takes no drawing
}

void DeviceContext::Stop() {
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_image = nullptr;
    m_origin = QPoint();
}

// Printers are ruled out even if their engine claims raster operations, so ApplyRop2 does nothing
// on a page.
bool DeviceContext::RasterOps() const {
    return m_painter && !m_printer && m_painter->paintEngine() != nullptr &&
           m_painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

// Moves to the window origin, scales by viewport over window extent, then adds the viewport
// origin. In MM_LOMETRIC at 96 dpi with both origins at 0, (254, 254) becomes (96, -96).
QPoint DeviceContext::ToDevice(int x, int y) const {
    return QPoint(MulDiv(x - state.windowOrg.x, state.viewportExt.cx, state.windowExt.cx) + state.viewportOrg.x,
                  MulDiv(y - state.windowOrg.y, state.viewportExt.cy, state.windowExt.cy) + state.viewportOrg.y);
}

// The inverse of ToDevice, with the extents swapped. Integer rounding means a round trip may not
// return the same point.
POINT DeviceContext::ToLogical(int x, int y) const {
    return POINT{MulDiv(x - state.viewportOrg.x, state.windowExt.cx, state.viewportExt.cx) + state.windowOrg.x,
                 MulDiv(y - state.viewportOrg.y, state.windowExt.cy, state.viewportExt.cy) + state.windowOrg.y};
}

QRect DeviceContext::ToDevice(const RECT& rect) const {
    const QPoint a = ToDevice(rect.left, rect.top);
    const QPoint b = ToDevice(rect.right, rect.bottom);
    // An axis may be mirrored, as y is in MM_LOMETRIC, so top can land below bottom; ordering the
    // corners keeps width and height from being negative.
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    return QRect(left, top, std::max(a.x(), b.x()) - left, std::max(a.y(), b.y()) - top);
}

// Sizes scale by the extents' magnitudes: a size has no direction.
int DeviceContext::WidthToDevice(int width) const {
    return MulDiv(width, std::abs(state.viewportExt.cx), std::abs(state.windowExt.cx));
}

int DeviceContext::HeightToDevice(int height) const {
    return MulDiv(height, std::abs(state.viewportExt.cy), std::abs(state.windowExt.cy));
}

int DeviceContext::WidthToLogical(int width) const {
    return MulDiv(width, std::abs(state.windowExt.cx), std::abs(state.viewportExt.cx));
}

int DeviceContext::HeightToLogical(int height) const {
    return MulDiv(height, std::abs(state.windowExt.cy), std::abs(state.viewportExt.cy));
}

// Sets the extents that belong to the mode; the origins stay. An unlisted mode is stored and keeps
// the current extents.
void DeviceContext::SetMapMode(int mode) {
    state.mapMode = mode;
    if (mode == MM_TEXT) {
        state.windowExt = SIZE{1, 1};
        state.viewportExt = SIZE{1, 1};
    } else if (mode == MM_LOMETRIC) {
        state.windowExt = SIZE{kTenthsOfMmPerInch, kTenthsOfMmPerInch};
        // The negative y extent makes logical y grow upwards.
        state.viewportExt = SIZE{DeviceCaps(LOGPIXELSX), -DeviceCaps(LOGPIXELSY)};
    } else if (mode == MM_ISOTROPIC) {
        AdjustIsotropic();
    }
    // MM_ANISOTROPIC keeps the extents the previous mode had, as Win32 does.
}

// Shrinks the viewport extent of the axis with the larger scale, keeping its sign, so that both
// axes scale alike. Window 100 × 100 with viewport 200 × 100 compares 20000 with 10000 and cuts
// viewport.cx to 100.
void DeviceContext::AdjustIsotropic() {
    if (state.mapMode != MM_ISOTROPIC || state.windowExt.cx == 0 || state.windowExt.cy == 0)
        return;
    SIZE& viewport = state.viewportExt;
    const SIZE& window = state.windowExt;
    // Compare |viewport.cx / window.cx| with |viewport.cy / window.cy| without dividing.
    const long long xScale = std::llabs(static_cast<long long>(viewport.cx) * window.cy);
    // Widened to 64 bits, as the product of two extents can exceed an int.
    const long long yScale = std::llabs(static_cast<long long>(viewport.cy) * window.cx);
    if (xScale < yScale)
        viewport.cy = Sign(viewport.cy) * std::abs(MulDiv(window.cy, viewport.cx, window.cx));
    else if (yScale < xScale)
        viewport.cx = Sign(viewport.cx) * std::abs(MulDiv(window.cx, viewport.cy, window.cy));
}

namespace {

// MS Sans Serif is a bitmap face on the screen: the system's font mapper answers a request below
// its smallest size, 8 points (a 13-pixel cell, 11-pixel characters at 96 dpi), with that size,
// so a label drawn small in a scaled mapping mode stays legible. A printer has no bitmap faces;
// it scales the outline face that stands in.
constexpr const char* kBitmapFace = "MS Sans Serif";
constexpr LONG kSmallestBitmapCharacter = 11;
constexpr LONG kSmallestBitmapCell = 13;

bool BelowSmallestBitmapSize(const LOGFONT& font) {
    // Height 0 asks for the default size and is not a small request.
    if (strncasecmp(font.lfFaceName, kBitmapFace, LF_FACESIZE) != 0 || font.lfHeight == 0)
        return false;
    // A negative height measures the characters, a positive one the whole cell, so each has its
    // own limit: -10 and 12 are too small, -11 and 13 are not.
    return font.lfHeight < 0 ? -font.lfHeight < kSmallestBitmapCharacter : font.lfHeight < kSmallestBitmapCell;
}

} // namespace

// Yields the selected font in device pixels: the LOGFONT is scaled by the mapping mode, then
// lifted to the smallest bitmap size on a screen. A missing or wrong handle gives Qt's default
// font.
QFont DeviceContext::DeviceFont() const {
    GdiRecord* record = GdiTable::Find(state.font);
    if (record == nullptr || record->kind != GdiKind::Font)
        return QFont();
    LOGFONT scaled = record->logFont;
    if (state.mapMode != MM_TEXT) {
        scaled.lfHeight = HeightToDevice(scaled.lfHeight);
        scaled.lfWidth = WidthToDevice(scaled.lfWidth);
        // Scaling may round a small height to 0, which would ask for the default size; the sign is
        // kept, because it tells characters from cell.
        if (record->logFont.lfHeight != 0 && scaled.lfHeight == 0)
            scaled.lfHeight = record->logFont.lfHeight < 0 ? -1 : 1; // the smallest font, never the default size
    }
    if (m_printer == nullptr && BelowSmallestBitmapSize(scaled)) {
        scaled.lfHeight = scaled.lfHeight < 0 ? -kSmallestBitmapCharacter : kSmallestBitmapCell;
        // A width scaled for the smaller height would squeeze the enlarged letters; 0 leaves the
        // width to the font.
        scaled.lfWidth = 0;
        return FontFromLogFont(scaled);
    }
    // Nothing is scaled in MM_TEXT, so the font built with the record serves as it is.
    return state.mapMode == MM_TEXT ? record->font : FontFromLogFont(scaled);
}

int DeviceContext::FontEscapement() const {
    GdiRecord* record = GdiTable::Find(state.font);
    return record != nullptr && record->kind == GdiKind::Font ? static_cast<int>(record->logFont.lfEscapement) : 0;
}

QBrush DeviceContext::BrushOf(HBRUSH brush) const {
    GdiRecord* record = GdiTable::Find(brush);
    if (record == nullptr || record->kind != GdiKind::Brush)
        return QBrush(Qt::NoBrush);
    if (!record->monochrome)
        return record->brush;
    // A monochrome pattern is coloured when used, so a later change of text or background colour
    // shows in the next brush: black pixels take the text colour, the others the background
    // colour.
    return QBrush(Colourised(record->image, ToQColor(state.textColor), ToQColor(state.backColor)));
}

QPen DeviceContext::Pen() const {
    GdiRecord* record = GdiTable::Find(state.pen);
    if (record == nullptr || record->kind != GdiKind::Pen)
        return QPen();
    // A pen's width is logical: a 1-unit pen on a 600-dpi page is several pixels wide.
    QPen pen = record->pen;
    // Never thinner than one pixel. In MM_LOMETRIC a 1-unit pen scales to 0.38 at 96 dpi and is
    // raised to 1, while at 600 dpi it is 2 pixels wide.
    const int width = record->penWidth > 0 ? std::max(1, WidthToDevice(record->penWidth)) : 1;
    pen.setWidth(width);
    // A one-pixel pen stays one pixel under any painter transform.
    pen.setCosmetic(width == 1);
    return pen;
}

// Must follow each change of state.clip or state.clipped, as the painter holds its own copy. The
// region is in device units, and the painter's translation moves it onto the image.
void DeviceContext::ApplyClip() {
    if (!m_painter)
        return;
    if (state.clipped)
        m_painter->setClipRegion(state.clip);
    else
        m_painter->setClipping(false);
}

// The drawable area in device coordinates: the printer's page from (0, 0), or the image moved by
// its origin. A 100 × 50 image with origin (5, 20) covers x 5 to 104 and y 20 to 69. Empty when
// there is no image.
QRect DeviceContext::Surface() const {
    if (m_printer)
        return QRect(QPoint(0, 0), m_printer->pageRect(QPrinter::DevicePixel).size().toSize());
    return m_image != nullptr ? m_image->rect().translated(m_origin) : QRect();
}

// Builds the table of answers for the printer or the screen and returns the entry asked for, 0 for
// an unlisted index. A context on an image reports the screen's size, not the image's.
int DeviceContext::DeviceCaps(int index) const {
    const bool printer = m_printer != nullptr;
    const int dpiX = printer ? m_printer->resolution() : kScreenDpi;
    const int dpiY = dpiX;
    const QRect surface =
        printer ? Surface() : QRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const QRectF paper = printer ? m_printer->paperRect(QPrinter::DevicePixel) : QRectF();
    const QRectF page = printer ? m_printer->pageRect(QPrinter::DevicePixel) : QRectF();
    struct Cap {
        int index;
        int value;
    };
    // Millimetres are pixels × 25.4 / dpi, kept in integers as 254 over ten times the dpi: 1920
    // pixels at 96 dpi give 508 mm.
    const Cap caps[] = {
        {TECHNOLOGY, printer ? DT_RASPRINTER : DT_RASDISPLAY},
        {HORZRES, surface.width()},
        {VERTRES, surface.height()},
        {HORZSIZE, MulDiv(surface.width(), kTenthsOfMmPerInch, dpiX * 10)},
        {VERTSIZE, MulDiv(surface.height(), kTenthsOfMmPerInch, dpiY * 10)},
        {LOGPIXELSX, dpiX},
        {LOGPIXELSY, dpiY},
        {BITSPIXEL, 32},
        {PLANES, 1},
        {NUMCOLORS, -1},
        {RASTERCAPS, RC_BITBLT | RC_STRETCHBLT},
        {PHYSICALWIDTH, qRound(paper.width())},
        {PHYSICALHEIGHT, qRound(paper.height())},
        {PHYSICALOFFSETX, qRound(page.left() - paper.left())},
        {PHYSICALOFFSETY, qRound(page.top() - paper.top())},
    };
    for (const Cap& cap : caps)
        if (cap.index == index)
            return cap.value;
    return 0;
}

void DeviceContext::ApplyRop2() const {
    if (!RasterOps())
        return;
    for (const Rop2Mode& mode : kRop2Modes)
        if (mode.rop2 == state.rop2)
            m_painter->setCompositionMode(mode.mode);
}

// Sets the name and the output first and begins the painter last, because the printer takes those
// settings when printing starts. A file name switches the job to PDF; an empty one keeps the
// printer's own setup. Fails on a screen context or while a job is running.
bool DeviceContext::StartDocument(const QString& name, const QString& output) {
    if (!m_printer || m_documentStarted)
        return false;
    m_printer->setDocName(name);
    if (!output.isEmpty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(output);
    }
    if (m_printer->outputFormat() == QPrinter::PdfFormat && m_printer->outputFileName().isEmpty())
        return false; // no printer and no file: nowhere to print to
    Stop();
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        // Without this reset an inactive painter would stay behind and pass for a usable one in
        // the other methods' null tests.
        m_painter.reset();
        return false;
    }
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    ApplyClip();
    m_documentStarted = true;
    m_pageStarted = false;
    m_pagesEnded = 0;
    return true;
}

// A new page is asked for here and not in EndPage, so the last page is not followed by a blank
// one. Fails while a page is open.
bool DeviceContext::StartPage() {
    if (!m_documentStarted || m_pageStarted)
        return false;
    // The painter's begin opened the first page; every later one is a new page.
    if (m_pagesEnded > 0 && !m_printer->newPage())
        return false;
    m_pageStarted = true;
    return true;
}

bool DeviceContext::EndPage() {
    if (!m_pageStarted)
        return false;
    m_pageStarted = false;
    // This count tells StartPage whether the page opened by the painter has been used.
    ++m_pagesEnded;
    return true;
}

bool DeviceContext::EndDocument() {
    if (!m_documentStarted)
        return false;
    // The flags are cleared first, so the job counts as over even when ending the painter fails;
    // that failure is the FALSE the caller gets.
    m_documentStarted = false;
    m_pageStarted = false;
    const bool written = m_painter->end();
    m_painter.reset();
    return written;
}

bool DeviceContext::AbortDocument() {
    if (!m_documentStarted)
        return false;
    m_documentStarted = false;
    m_pageStarted = false;
    // Aborted while the painter is still active, since ending it first would complete the job.
    m_printer->abort();
    m_painter->end();
    m_painter.reset();
    // A file engine cannot take its pages back: the half-written file goes.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        QFile::remove(m_printer->outputFileName());
    return true;
}

// Turns a two-colour image into `zero` for black pixels and `one` for the others, working on a
// converted copy so that the source stays as it was.
QImage Colourised(const QImage& image, const QColor& zero, const QColor& one) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb black = qRgb(0, 0, 0);
    // Alpha is forced to full on both sides, so only the colour counts: 0x00000000 and 0xFF000000
    // both become `zero`, while 0xFF010101 becomes `one`.
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = (line[x] | 0xFF000000u) == (black | 0xFF000000u) ? zero.rgba() : one.rgba();
    }
    return result;
}

} // namespace afxwin
