// The device context behind an HDC: what it draws on (an image or a printer), its attributes,
// its mapping from logical to device units and its saved states. Private to the layer; CDC is
// the wrapper callers see, and several CDC objects may name one device context, as in Win32.
#pragma once

#include "afxwin/gdi/GdiTable.h"

#include <QPainter>
#include <QRegion>
#include <memory>
#include <vector>

class QPrinter;

namespace afxwin {

// The attributes SaveDC keeps and RestoreDC brings back.
struct DcState {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backColor = RGB(255, 255, 255);
    int backMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
    POINT position{0, 0};
    bool clipped = false;
    QRegion clip; // device units
};

class DeviceContext {
public:
    DeviceContext(); // the stock pen, brush and font selected
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    ~DeviceContext();

    // A new device context that draws on nothing until an image or a bitmap is given.
    static HDC Create();
    static DeviceContext* Find(HDC hDC);
    static bool Delete(HDC hDC);
    static HBITMAP DefaultBitmap();
    // Every device context drawing on `image` stops: its bitmap is going.
    static void ReleaseImage(const QImage* image);

    // Back to a new DC's attributes, drawing on nothing.
    void Reset();
    // `origin`: the point of the drawing coordinates that lands on the image's top-left corner
    // (an owner-drawn item drawn in its control's client coordinates).
    void DrawOn(QImage* image, QPoint origin = QPoint());
    // A memory DC draws into its selected bitmap.
    void DrawOnBitmap(HBITMAP bitmap);
    void Stop();
    QPainter* Painter() const { return m_painter.get(); }
    QImage* Image() const { return m_image; }
    QPoint Origin() const { return m_origin; }
    QPrinter* Printer() const { return m_printer.get(); }
    bool RasterOps() const; // false on printers: their engines mix no pixels

    // Mapping: logical to device units and back, rounded to the nearest unit (halves away from zero).
    QPoint ToDevice(int x, int y) const;
    POINT ToLogical(int x, int y) const;
    QRect ToDevice(const RECT& rect) const; // normalised: right and bottom exclusive
    int WidthToDevice(int width) const;
    int HeightToDevice(int height) const;
    int WidthToLogical(int width) const;
    int HeightToLogical(int height) const;
    void SetMapMode(int mode);
    // MM_ISOTROPIC keeps logical units square: the viewport extent shrinks on one axis.
    void AdjustIsotropic();

    // The selected font, its height and width scaled to device units.
    QFont DeviceFont() const;
    // The selected font's escapement in tenths of a degree, counter-clockwise; 0 without a font.
    int FontEscapement() const;
    // A brush as it draws here: a monochrome pattern in the text and background colours.
    QBrush BrushOf(HBRUSH brush) const;
    QBrush Brush() const { return BrushOf(state.brush); }
    QPen Pen() const;
    void ApplyClip();
    // The whole surface in device units: the image, or the printer's printable area.
    QRect Surface() const;
    int DeviceCaps(int index) const;

    // The pen mixing mode as the painter's composition, for a painter save()d by the caller.
    void ApplyRop2() const;

    // Print jobs: a document opens the painter on the printer, pages after the first add a page.
    bool StartDocument(const QString& name, const QString& output);
    bool StartPage();
    bool EndPage();
    bool EndDocument();
    bool AbortDocument();

    DcState state;
    std::vector<DcState> saved;

private:
    friend HDC CreatePrinterDC(std::unique_ptr<QPrinter> printer);

    std::unique_ptr<QPainter> m_painter;
    QImage* m_image = nullptr;
    QPoint m_origin;
    std::unique_ptr<QPrinter> m_printer;
    bool m_documentStarted = false;
    bool m_pageStarted = false;
    int m_pagesEnded = 0;
};

// A printer device context over `printer`, which it owns; it draws once a document is started.
// The print dialog hands its chosen printer over through this.
HDC CreatePrinterDC(std::unique_ptr<QPrinter> printer);

// `image` with its black pixels in `zero` and every other pixel in `one`: how a monochrome
// bitmap or pattern lands on a colour device.
QImage Colourised(const QImage& image, const QColor& zero, const QColor& one);

} // namespace afxwin
