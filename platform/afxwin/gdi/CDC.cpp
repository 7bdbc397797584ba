/*
 * Carries out GDI drawing with Qt: a call resolves the handle in m_hDC to a DeviceContext, maps
 * logical coordinates to device pixels and paints with that device's QPainter. Attributes need
 * just the device, while drawing also needs an active painter, which comes from BeginOn or a
 * selected bitmap. Colours, selected objects, origins and clipping live in the device's state, so
 * two CDC objects naming one handle share them, and SaveDC and RestoreDC copy them as a whole. Two
 * process-wide maps tie handles to CDC objects: one finds the object for a handle, the other owns
 * the temporaries.
 */
#include "afxwin/gdi/CDC.h"

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/gdi/DeviceContext.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QBitmap>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CDC, CObject)

using afxwin::DeviceContext;

namespace {

// The CDC object that stands for each handle: its owner, or a temporary made by FromHandle.
std::map<HDC, CDC*>& Wrappers() {
    // Never freed, so that a static CDC destroyed at exit can still take itself out of the map.
    static auto& wrappers = *new std::map<HDC, CDC*>; // lives as long as the process
    return wrappers;
}

std::map<HDC, std::unique_ptr<CDC>>& Temporaries() {
    static auto& temporaries = *new std::map<HDC, std::unique_ptr<CDC>>; // lives as long as the process
    return temporaries;
}

// One DT_ bit and the Qt flag it turns on. The Qt side is a plain int because the table mixes
// alignment flags with text flags, which are different enums.
struct Alignment {
    UINT flag;
    int qt;
};

constexpr Alignment kAlignments[] = {
    {DT_CENTER, Qt::AlignHCenter},       {DT_RIGHT, Qt::AlignRight},       {DT_VCENTER, Qt::AlignVCenter},
    {DT_BOTTOM, Qt::AlignBottom},        {DT_WORDBREAK, Qt::TextWordWrap}, {DT_EXPANDTABS, Qt::TextExpandTabs},
    {DT_SINGLELINE, Qt::TextSingleLine},
};

// "&x" underlines x unless DT_NOPREFIX; Qt shows the mnemonic with TextShowMnemonic.
int QtFlags(UINT format) {
    // DT_CENTER | DT_SINGLELINE, for example, gives AlignHCenter and TextSingleLine from the
    // table, then AlignTop because no vertical bit is set and TextShowMnemonic because DT_NOPREFIX
    // is absent.
    int flags = 0;
    for (const Alignment& alignment : kAlignments)
        if (format & alignment.flag)
            flags |= alignment.qt;
    // DT_LEFT and DT_TOP are zero and can't be tested as bits, so the defaults follow from the
    // absence of the other flags.
    if (!(format & (DT_CENTER | DT_RIGHT)))
        flags |= Qt::AlignLeft;
    if (!(format & (DT_VCENTER | DT_BOTTOM)))
        flags |= Qt::AlignTop;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

// What a raster operation takes from the source and the brush, and how it mixes them in.
enum class Operand { Source, Pattern, None };

// Ties a Win32 operation code to the operand it reads and the painter mode that mixes it in.
struct RasterOp {
    DWORD rop;
    Operand operand;
    QPainter::CompositionMode mode;
    bool mixes; // needs the destination's pixels: not on a printer
};

// Just SRCCOPY and PATCOPY can run on a device without raster operations. A code that is not
// listed makes the transfer return FALSE.
constexpr RasterOp kRasterOps[] = {
    {SRCCOPY, Operand::Source, QPainter::CompositionMode_Source, false},
    {SRCPAINT, Operand::Source, QPainter::RasterOp_SourceOrDestination, true},
    {SRCAND, Operand::Source, QPainter::RasterOp_SourceAndDestination, true},
    {SRCINVERT, Operand::Source, QPainter::RasterOp_SourceXorDestination, true},
    {NOTSRCCOPY, Operand::Source, QPainter::RasterOp_NotSource, true},
    {DSTINVERT, Operand::None, QPainter::RasterOp_NotDestination, true},
    {PATCOPY, Operand::Pattern, QPainter::CompositionMode_Source, false},
    {PATINVERT, Operand::Pattern, QPainter::RasterOp_SourceXorDestination, true},
    {PATAND, Operand::Pattern, QPainter::RasterOp_SourceAndDestination, true},
    {BLACKNESS, Operand::None, QPainter::RasterOp_ClearDestination, true},
    {WHITENESS, Operand::None, QPainter::RasterOp_SetDestination, true},
};

// The result points into the constant table: it stays valid and is never freed.
const RasterOp* FindRasterOp(DWORD rop) {
    for (const RasterOp& op : kRasterOps)
        if (op.rop == rop)
            return &op;
    return nullptr;
}

// Win32 leaves a line's end point out; Qt's cosmetic line would draw it.
void DrawSegment(QPainter& painter, QPoint from, QPoint to) {
    // The step holds the sign of the distance on both axes. From (0, 0) to (5, 0) it is (1, 0) and
    // the line stops at (4, 0); a diagonal to (5, 5) stops at (4, 4).
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    // A segment without length draws nothing. Without this test the step would be zero and one
    // point would appear.
    if (to != from)
        painter.drawLine(from, to - step);
}

// Where TextOut's reference point sits on the text: TA_LEFT/RIGHT/CENTER, TA_TOP/BOTTOM/BASELINE.
QPoint TextTopLeft(QPoint reference, UINT align, int width, const afxwin::TextCell& cell) {
    int x = reference.x();
    // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE the TA_BOTTOM bit. The wider value is
    // therefore compared whole and first; testing for a single bit would take right-aligned text
    // for centred.
    if ((align & TA_CENTER) == TA_CENTER)
        x -= width / 2;
    else if (align & TA_RIGHT)
        x -= width;
    int y = reference.y();
    if ((align & TA_BASELINE) == TA_BASELINE)
        y -= cell.ascent;
    else if (align & TA_BOTTOM)
        y -= cell.Height();
    return QPoint(x, y);
}

// A text as Qt shows it (its "&" prefixes taken out when they underline, tabs as blanks unless
// expanded), with where each shown character begins in the text, so that a line broken in the
// shown text is cut from the text with its prefixes.
struct ShownText {
    QString text;
    // Runs parallel to the text: entry k is the index in the original of shown character k, or of
    // its prefix if it had one.
    std::vector<qsizetype> from;
};

ShownText ShownTextOf(const QString& text, int flags) {
    ShownText shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype begin = i;
        // The "&" is stepped over and the next character taken as it is, while `begin` still
        // points at the prefix. "A&&B" is thus shown as "A&B" with the beginnings 0, 1 and 3.
        if ((flags & Qt::TextShowMnemonic) && text[i] == u'&' && ++i == text.size())
            break; // a closing prefix shows nothing
        shown.text += text[i] == u'\t' && !(flags & Qt::TextExpandTabs) ? QChar(u' ') : text[i];
        shown.from.push_back(begin);
    }
    return shown;
}

// Where Qt's word wrap breaks `paragraph` within `width` pixels, each piece keeping its prefixes;
// the blanks a line ends in are left out, as they are when Qt aligns the line.
void AppendWrappedLines(QStringList& lines, const QString& paragraph, const QFont& font, int width, int flags) {
    // The layout measures the shown text, so prefixes take up no width when the breaks are chosen.
    // The breaks are then carried back to `paragraph`, because DrawText needs the prefixes to
    // underline the mnemonics.
    const ShownText shown = ShownTextOf(paragraph, flags);
    QTextLayout layout(shown.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what fills the line with words; the next createLine goes on after
        // them. A negative width counts as 0.
        line.setLineWidth(std::max(0, width));
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    // A paragraph for which the layout gives no line still counts as one, so that a blank line
    // keeps its height.
    if (starts.empty())
        starts.push_back(0);
    for (size_t i = 0; i < starts.size(); ++i) {
        // Turns an index in the shown text into one in the paragraph; an index past the last shown
        // character means the paragraph's end.
        const auto from = [&](qsizetype shownIndex) {
            return shownIndex < static_cast<qsizetype>(shown.from.size()) ? shown.from[static_cast<size_t>(shownIndex)]
                                                                          : paragraph.size();
        };
        const qsizetype begin = from(starts[i]);
        // A piece ends where the next begins, so nothing falls between two lines, and a closing
        // "&" that shows nothing stays with the last piece.
        const qsizetype end = i + 1 < starts.size() ? from(starts[i + 1]) : paragraph.size();
        QString line = paragraph.mid(begin, end - begin);
        // Just the lines the wrap has broken lose their blanks: "one two" broken after the blank
        // gives "one" and "two", while the paragraph's last line keeps the blanks it ends in.
        while (i + 1 < starts.size() && line.endsWith(u' '))
            line.chop(1);
        lines.append(line);
    }
}

// The lines DrawText draws `text` in, one cell of the font apart as the system spaces them (Qt
// would space them by its own line height, a pixel less for the dialog face): broken at line
// feeds (a carriage return before one belongs to it) unless DT_SINGLELINE, and with DT_WORDBREAK
// where the next word would pass `width`.
QStringList DrawnTextLines(const QString& text, const QFont& font, int width, int flags) {
    // Line feeds stay inside the string here, and the caller counts the result as one line,
    // whatever it contains.
    if (flags & Qt::TextSingleLine)
        return {text};
    QStringList lines;
    // An empty text splits into one empty paragraph, so the list is never empty.
    for (QString paragraph : text.split(u'\n')) {
        if (paragraph.endsWith(u'\r'))
            paragraph.chop(1);
        if (flags & Qt::TextWordWrap)
            AppendWrappedLines(lines, paragraph, font, width, flags);
        else
            lines.append(paragraph);
    }
    return lines;
}

// Answers null both for an unknown handle and for an object of another kind, so that one test is
// enough before a kind's own fields are read.
afxwin::GdiRecord* RecordOf(HGDIOBJ handle, afxwin::GdiKind kind) {
    afxwin::GdiRecord* record = afxwin::GdiTable::Find(handle);
    return record != nullptr && record->kind == kind ? record : nullptr;
}

// A source shrunk to `size` as BLACKONWHITE (AND) and WHITEONBLACK (OR) shrink: each target
// pixel combines every source pixel it covers, so that thin black (white) lines stay.
QImage Combined(const QImage& source, QSize size, bool keepBlack) {
    // In RGB32 a pixel is one word of the form 0xFFRRGGBB, so a single AND or OR below combines
    // the three colour channels at once.
    const QImage from = source.convertToFormat(QImage::Format_RGB32);
    QImage shrunk(size, QImage::Format_RGB32);
    // The source pixels under one target pixel, the end left out. Ten source columns on four
    // target columns give 0 to 2, 2 to 5, 5 to 7 and 7 to 10: no column is lost or read twice. The
    // product is taken in 64 bits so that large pictures don't overflow it.
    const auto span = [](int index, int target, int sourceLength) {
        const int first = static_cast<int>(static_cast<long long>(index) * sourceLength / target);
        const int last = static_cast<int>(static_cast<long long>(index + 1) * sourceLength / target);
        // On an axis that grows, both ends can fall on the same source pixel; the range then still
        // holds that one. Two rows on four give the first target row 0 to 0, widened to 0 to 1.
        return std::pair{first, std::max(last, first + 1)};
    };
    for (int y = 0; y < size.height(); ++y) {
        const auto [top, bottom] = span(y, size.height(), from.height());
        for (int x = 0; x < size.width(); ++x) {
            const auto [left, right] = span(x, size.width(), from.width());
            // The neutral start for the operation: white for AND, black for OR.
            QRgb pixel = keepBlack ? 0xFFFFFFFFu : 0xFF000000u;
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx)
                    pixel = keepBlack ? pixel & from.pixel(sx, sy) : pixel | from.pixel(sx, sy);
            shrunk.setPixel(x, y, pixel | 0xFF000000u);
        }
    }
    return shrunk;
}

// A block transfer in device units onto `device`, from `from` where the operation takes a source.
BOOL BlitImage(DeviceContext* device, const QRect& target, DeviceContext* from, const QRect& source, DWORD dwRop) {
    if (device == nullptr || device->Painter() == nullptr)
        return FALSE;
    // The operation, the device and the source are checked before the painter is touched, so a
    // refused transfer leaves the target as it was.
    const RasterOp* op = FindRasterOp(dwRop);
    if (op == nullptr || (op->mixes && !device->RasterOps()))
        return FALSE;
    if (op->operand == Operand::Source && (from == nullptr || from->Image() == nullptr))
        return FALSE;
    QPainter& painter = *device->Painter();
    painter.save();
    // A device without raster operations keeps the painter's own mode; the check above lets just
    // the two plain copies get here on such a device.
    if (device->RasterOps())
        painter.setCompositionMode(op->mode);
    if (op->operand == Operand::Source) {
        // A monochrome source lands in the destination's text (0) and background (1) colours.
        // The painter clips a source reaching past its image and scales the target with it.
        afxwin::GdiRecord* bitmap = RecordOf(from->state.bitmap, afxwin::GdiKind::Bitmap);
        // The image must also be the selected bitmap's own. A DC drawing on another surface, such
        // as a window's picture, is not taken for monochrome because of a bitmap record.
        const bool monochrome = bitmap != nullptr && bitmap->monochrome && &bitmap->image == from->Image();
        // A DC copying within itself (scrolling) reads a copy of the pixels it overwrites.
        const QImage pixels = monochrome ? afxwin::Colourised(*from->Image(), afxwin::ToQColor(device->state.textColor),
                                                              afxwin::ToQColor(device->state.backColor))
                              : from == device ? from->Image()->copy()
                                               : *from->Image();
        // HALFTONE averages the source pixels a target pixel covers; BLACKONWHITE and
        // WHITEONBLACK combine them where the picture shrinks; COLORONCOLOR keeps whole pixels.
        const int mode = device->state.stretchMode;
        // Device coordinates count from the device's grid, the image's pixels from its own corner.
        // With an origin of (10, 20), the device point (15, 25) is pixel (5, 5).
        const QRect taken = source.translated(-from->Origin());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, mode == HALFTONE);
        // One shrinking axis is enough, since Combined reads at least one source pixel along the
        // other.
        const bool shrinks = target.width() < taken.width() || target.height() < taken.height();
        if ((mode == BLACKONWHITE || mode == WHITEONBLACK) && shrinks && !target.isEmpty())
            painter.drawImage(target.topLeft(), Combined(pixels.copy(taken), target.size(), mode == BLACKONWHITE));
        else
            painter.drawImage(QRectF(target), pixels, QRectF(taken));
    } else if (op->operand == Operand::Pattern) {
        // The pattern as an image laid on the device's grid, no larger than the surface: the
        // painter mixes images by raster operation, but not every brush fill.
        if (const QRect area = target & device->Surface(); !area.isEmpty()) {
            QImage pattern(area.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter patternPainter(&pattern);
            // Moving the origin back by the area's corner keeps the tiles in step with
            // neighbouring fills: an area beginning at x = 5 starts with column 5 of the pattern,
            // not column 0.
            patternPainter.setBrushOrigin(-area.topLeft());
            patternPainter.fillRect(pattern.rect(), device->Brush());
            patternPainter.end();
            painter.drawImage(area.topLeft(), pattern);
        }
    } else {
        // The modes of this group clear, set or invert the target whatever colour is painted, so
        // the fill mainly says where.
        painter.fillRect(target, dwRop == WHITENESS ? Qt::white : Qt::black);
    }
    painter.restore();
    return TRUE;
}

} // namespace

namespace afxwin::detail {
CDC* DCFromHandle(HDC hDC) {
    return CDC::FromHandle(hDC);
}
} // namespace afxwin::detail

HDC CDC::GetSafeHdc() const {
    // A compiler may assume that `this` is never null and drop the test below. The trip through an
    // integer keeps it from doing so.
    const auto* self = reinterpret_cast<const CDC*>(reinterpret_cast<std::uintptr_t>(this));
    return self != nullptr ? self->m_hDC : nullptr; // callers may ask through a null DC pointer
}

// As in MFC, a CDC starts without a device context: BeginOn, CreateCompatibleDC, CreateDC or
// Attach gives it one.
CDC::CDC() = default;

// The object deletes the handle it still holds. Whoever merely borrows a handle has to take it out
// again with Detach, or clear m_hDC as ::DeleteDC does for temporaries.
CDC::~CDC() {
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
}

// A later object registered for the same handle takes the earlier one's place, and FromHandle then
// answers the later one.
void CDC::Register() {
    if (m_hDC != nullptr)
        Wrappers()[m_hDC] = this;
}

void CDC::CreateOwnDevice() {
    Detach(); // a printer DC named before stays with whoever made it
    m_hDC = DeviceContext::Create();
    // Both handles name the new device, so GetDeviceCaps speaks of the device that is drawn on.
    m_hAttribDC = m_hDC;
    Register();
}

// An object registered for the handle comes first, then a temporary made earlier, so repeated
// calls give the same object. A handle without a device gives null and leaves no entry behind.
// Callers must not delete the result, nor keep it past the handle's deletion.
CDC* CDC::FromHandle(HDC hDC) {
    if (auto found = Wrappers().find(hDC); found != Wrappers().end())
        return found->second;
    if (DeviceContext::Find(hDC) == nullptr)
        return nullptr;
    auto& temporary = Temporaries()[hDC];
    if (!temporary) {
        temporary = std::make_unique<CDC>();
        temporary->m_hDC = hDC; // not owned: the temporary goes when the handle is deleted
        temporary->m_hAttribDC = hDC;
    }
    return temporary.get();
}

BOOL CDC::Attach(HDC hDC) {
    // The new handle is checked before the old one is deleted, so a failed call leaves the object
    // as it was.
    if (hDC == nullptr || DeviceContext::Find(hDC) == nullptr)
        return FALSE;
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
    m_hDC = hDC;
    m_hAttribDC = hDC;
    Register();
    return TRUE;
}

HDC CDC::Detach() {
    HDC handle = m_hDC;
    // The entry goes just when it names this object. Another CDC may have registered the same
    // handle since, and FromHandle must still find that one.
    if (auto found = Wrappers().find(handle); found != Wrappers().end() && found->second == this)
        Wrappers().erase(found);
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
    return handle;
}

// Looked up afresh on each call. Once the handle has been deleted elsewhere, the methods get null
// here and answer their failure value instead of following a stale pointer.
DeviceContext* CDC::Device() const {
    return DeviceContext::Find(m_hDC);
}

// The test for calls that paint: a device may exist, with its colours and fonts already set, while
// no painter is active on it.
DeviceContext* CDC::Drawing() const {
    DeviceContext* device = Device();
    return device != nullptr && device->Painter() != nullptr ? device : nullptr;
}

QPainter* CDC::Painter() const {
    DeviceContext* device = Drawing();
    return device != nullptr ? device->Painter() : nullptr;
}

// Makes a device at first use and points it at `image`, which must stay alive until End.
void CDC::BeginOn(QImage* image) {
    if (Device() == nullptr)
        CreateOwnDevice();
    if (DeviceContext* device = Device(); device->Printer() == nullptr)
        device->DrawOn(image); // a printer draws on paper only
}

// Stops the drawing but keeps the handle; the destructor or DeleteDC gives that up later.
void CDC::End() {
    if (DeviceContext* device = Device(); device != nullptr && device->Printer() == nullptr)
        device->Stop();
}

// Puts the object's handle into the slot of its kind and answers the handle that was there, so the
// caller can select it back. Null comes back when the object or the device can't be found, and
// also for a region, which becomes the clipping and has no predecessor to return.
HGDIOBJ CDC::SelectHandle(CGdiObject* pObject) {
    afxwin::GdiRecord* record = pObject != nullptr ? afxwin::GdiTable::Find(pObject->m_hObject) : nullptr;
    DeviceContext* device = Device();
    if (record == nullptr || device == nullptr)
        return nullptr;
    if (record->kind == afxwin::GdiKind::Region) {
        SelectClipRgn(CRgn::FromHandle(pObject->m_hObject));
        return nullptr;
    }
    if (record->kind == afxwin::GdiKind::Bitmap && device->Printer() != nullptr)
        return nullptr; // a printer draws on paper, never into a bitmap
    afxwin::DcState& state = device->state;
    // The last branch is left for bitmaps: regions have returned above.
    HGDIOBJ* slot = record->kind == afxwin::GdiKind::Pen     ? &state.pen
                    : record->kind == afxwin::GdiKind::Brush ? &state.brush
                    : record->kind == afxwin::GdiKind::Font  ? &state.font
                                                             : &state.bitmap;
    HGDIOBJ previous = *slot;
    *slot = pObject->m_hObject;
    // A bitmap is more than an attribute: it becomes the surface, so what is drawn from now on
    // lands in its pixels.
    if (record->kind == afxwin::GdiKind::Bitmap)
        device->DrawOnBitmap(pObject->m_hObject);
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return CBitmap::FromHandle(SelectHandle(pBitmap));
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    return SelectObject(CGdiObject::FromHandle(GetStockObject(nIndex)));
}

CBrush* CDC::GetHalftoneBrush() {
    // Built at the first call and shared from then on, so callers must not delete it.
    static CBrush* halftone = [] {
        // Alternate pixels set, each row shifted by one: rows of 16 bits, as monochrome bitmaps are.
        const WORD pattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
        CBitmap bitmap;
        auto* brush = new CBrush; // lives as long as the process, as the stock objects do
        // A row uses the first 8 bits of its word: 0x55 sets every second pixel and 0xAA the ones
        // between. Both bytes of a word are equal, so the byte order plays no part. The bitmap may
        // go at the end of this function because the brush copies its image. If it can't be made,
        // the brush is returned without a pattern.
        if (bitmap.CreateBitmap(8, 8, 1, 1, pattern))
            brush->CreatePatternBrush(&bitmap);
        return brush;
    }();
    return halftone;
}

// The attribute setters share one form: answer the old value, keep the new one.
#define AFXWIN_DC_ATTRIBUTE(Type, Setter, Getter, field, fallback)                                                     \
    Type CDC::Setter(Type value) {                                                                                     \
        DeviceContext* device = Device();                                                                              \
        if (device == nullptr)                                                                                         \
            return fallback;                                                                                           \
        Type previous = device->state.field;                                                                           \
        device->state.field = value;                                                                                   \
        return previous;                                                                                               \
    }                                                                                                                  \
    Type CDC::Getter() const {                                                                                         \
        DeviceContext* device = Device();                                                                              \
        return device != nullptr ? device->state.field : fallback;                                                     \
    }

// These need no painter, so they can be set before a surface is chosen. The value is stored as
// given, without a range check. The last argument is the answer when there is no device;
// CLR_INVALID lies outside the values RGB can make, so it can't be mistaken for a colour.
AFXWIN_DC_ATTRIBUTE(COLORREF, SetTextColor, GetTextColor, textColor, CLR_INVALID)
AFXWIN_DC_ATTRIBUTE(COLORREF, SetBkColor, GetBkColor, backColor, CLR_INVALID)
AFXWIN_DC_ATTRIBUTE(int, SetBkMode, GetBkMode, backMode, 0)
AFXWIN_DC_ATTRIBUTE(int, SetROP2, GetROP2, rop2, 0)
AFXWIN_DC_ATTRIBUTE(UINT, SetTextAlign, GetTextAlign, textAlign, 0)
AFXWIN_DC_ATTRIBUTE(int, SetPolyFillMode, GetPolyFillMode, polyFillMode, 0)
AFXWIN_DC_ATTRIBUTE(int, SetStretchBltMode, GetStretchBltMode, stretchMode, 0)
#undef AFXWIN_DC_ATTRIBUTE

int CDC::SetMapMode(int nMapMode) {
    DeviceContext* device = Device();
    // A mode outside this list is refused with 0, and the mode in force stays.
    constexpr int kModes[] = {MM_TEXT, MM_LOMETRIC, MM_ISOTROPIC, MM_ANISOTROPIC};
    if (device == nullptr || std::find(std::begin(kModes), std::end(kModes), nMapMode) == std::end(kModes))
        return 0;
    // Read first, because the device's SetMapMode replaces it.
    const int previous = device->state.mapMode;
    device->SetMapMode(nMapMode);
    return previous;
}

int CDC::GetMapMode() const {
    DeviceContext* device = Device();
    return device != nullptr ? device->state.mapMode : 0;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    DeviceContext* device = Device();
    if (device == nullptr)
        return CPoint(0, 0);
    // The exchange stores the new origin and yields the old one, which the caller can pass back to
    // restore it.
    return CPoint(std::exchange(device->state.windowOrg, POINT{x, y}));
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
    const CPoint previous = GetWindowOrg();
    // The offset is added in the origin's own units. An origin of (10, 5) moved by (3, -2) becomes
    // (13, 3), and the answer is (10, 5).
    return SetWindowOrg(previous.x + nWidth, previous.y + nHeight);
}

CPoint CDC::GetWindowOrg() const {
    DeviceContext* device = Device();
    return device != nullptr ? CPoint(device->state.windowOrg) : CPoint(0, 0);
}

CPoint CDC::SetViewportOrg(int x, int y) {
    DeviceContext* device = Device();
    if (device == nullptr)
        return CPoint(0, 0);
    return CPoint(std::exchange(device->state.viewportOrg, POINT{x, y}));
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
    const CPoint previous = GetViewportOrg();
    return SetViewportOrg(previous.x + nWidth, previous.y + nHeight);
}

CPoint CDC::GetViewportOrg() const {
    DeviceContext* device = Device();
    return device != nullptr ? CPoint(device->state.viewportOrg) : CPoint(0, 0);
}

// Extents count only in the scalable modes; MM_TEXT and MM_LOMETRIC keep theirs.
CSize CDC::SetWindowExt(int cx, int cy) {
    DeviceContext* device = Device();
    if (device == nullptr)
        return CSize(0, 0);
    const CSize previous(device->state.windowExt);
    const int mode = device->state.mapMode;
    // A zero extent gives no usable scale, so it is ignored, as is a call in a fixed mode. The
    // caller gets the extent in force in either case and can't tell from the answer that nothing
    // changed.
    if ((mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC) && cx != 0 && cy != 0) {
        device->state.windowExt = SIZE{cx, cy};
        // MM_ISOTROPIC keeps one scale for both axes, so a change of either extent calls for a new
        // adjustment.
        device->AdjustIsotropic();
    }
    return previous;
}

CSize CDC::GetWindowExt() const {
    DeviceContext* device = Device();
    return device != nullptr ? CSize(device->state.windowExt) : CSize(0, 0);
}

CSize CDC::SetViewportExt(int cx, int cy) {
    DeviceContext* device = Device();
    if (device == nullptr)
        return CSize(0, 0);
    const CSize previous(device->state.viewportExt);
    const int mode = device->state.mapMode;
    // The same rule as for the window extent. Negative extents are accepted: one of them turns its
    // axis round, which DrawText has to allow for when it reports a rectangle.
    if ((mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC) && cx != 0 && cy != 0) {
        device->state.viewportExt = SIZE{cx, cy};
        device->AdjustIsotropic();
    }
    return previous;
}

CSize CDC::GetViewportExt() const {
    DeviceContext* device = Device();
    return device != nullptr ? CSize(device->state.viewportExt) : CSize(0, 0);
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const {
    DeviceContext* device = Device();
    // The tests stand in the loop condition, so a missing device or array leaves the points
    // unchanged.
    for (int i = 0; device != nullptr && lpPoints != nullptr && i < nCount; ++i) {
        const QPoint point = device->ToDevice(lpPoints[i].x, lpPoints[i].y);
        lpPoints[i] = POINT{point.x(), point.y()};
    }
}

void CDC::LPtoDP(LPSIZE lpSize) const {
    // A size has no position, so it goes through the width and height conversions and not through
    // ToDevice.
    if (DeviceContext* device = Device(); device != nullptr && lpSize != nullptr)
        *lpSize = SIZE{device->WidthToDevice(lpSize->cx), device->HeightToDevice(lpSize->cy)};
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const {
    DeviceContext* device = Device();
    for (int i = 0; device != nullptr && lpPoints != nullptr && i < nCount; ++i)
        lpPoints[i] = device->ToLogical(lpPoints[i].x, lpPoints[i].y);
}

void CDC::DPtoLP(LPSIZE lpSize) const {
    if (DeviceContext* device = Device(); device != nullptr && lpSize != nullptr)
        *lpSize = SIZE{device->WidthToLogical(lpSize->cx), device->HeightToLogical(lpSize->cy)};
}

int CDC::SaveDC() {
    DeviceContext* device = Device();
    if (device == nullptr)
        return 0;
    // The whole state is copied, and the number answered is its level, counted from 1; 0 is left
    // free to mean failure.
    device->saved.push_back(device->state);
    return static_cast<int>(device->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC) {
    DeviceContext* device = Device();
    if (device == nullptr)
        return FALSE;
    const int count = static_cast<int>(device->saved.size());
    // With three states saved, -1 gives 3 + 1 - 1 = 3, the newest, and -3 gives level 1. A value
    // of 0 falls below the range and is refused.
    const int level = nSavedDC < 0 ? count + 1 + nSavedDC : nSavedDC; // -1: the last state saved
    if (level < 1 || level > count)
        return FALSE;
    // Kept to see whether the surface changes: the painter has to move just when the restored
    // state names another bitmap.
    const HBITMAP bitmap = device->state.bitmap;
    device->state = device->saved[static_cast<size_t>(level - 1)];
    // Drops the restored level along with those above it. Restoring level 1 of three copies the
    // first state and leaves none saved.
    device->saved.resize(static_cast<size_t>(level - 1));
    if (device->state.bitmap != bitmap && device->Printer() == nullptr)
        device->DrawOnBitmap(device->state.bitmap);
    // The state holds the clip as data, so the painter has to be told about the restored one.
    device->ApplyClip();
    return TRUE;
}

// Clip rectangles narrow (or cut into) the clip region, or the whole surface when there is none.
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    DeviceContext* device = Device();
    if (device == nullptr)
        return RGN_ERROR;
    const QRegion current = device->state.clipped ? device->state.clip : QRegion(device->Surface());
    // Set even when the result turns out empty. An empty clip region lets nothing through, while
    // no clipping leaves the whole surface open.
    device->state.clipped = true;
    // The rectangle is mapped now and the clip kept in device units, so a later change of origin
    // or scale does not move it. Clipping to 10..50 and then to 30..80 on both axes leaves 30..50.
    device->state.clip = current & device->ToDevice(RECT{x1, y1, x2, y2});
    device->ApplyClip();
    return afxwin::RegionKind(device->state.clip);
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    DeviceContext* device = Device();
    if (device == nullptr)
        return RGN_ERROR;
    const QRegion current = device->state.clipped ? device->state.clip : QRegion(device->Surface());
    device->state.clipped = true;
    // On an unclipped surface this leaves everything but the rectangle. Excluding more rectangles
    // cuts further holes, since the result is the start of the next call.
    device->state.clip = current - device->ToDevice(RECT{x1, y1, x2, y2});
    device->ApplyClip();
    return afxwin::RegionKind(device->state.clip);
}

int CDC::SelectClipRgn(CRgn* pRgn) {
    return SelectClipRgn(pRgn, RGN_COPY);
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
    DeviceContext* device = Device();
    // The range test relies on RGN_AND being the lowest and RGN_COPY the highest of the combining
    // modes.
    if (device == nullptr || nMode < RGN_AND || nMode > RGN_COPY)
        return RGN_ERROR;
    // An object without a live region counts as no region: RGN_COPY then lifts the clipping, and
    // the other modes fail because they have nothing to combine.
    afxwin::GdiRecord* record = pRgn != nullptr ? RecordOf(pRgn->m_hObject, afxwin::GdiKind::Region) : nullptr;
    afxwin::DcState& state = device->state;
    if (record == nullptr && nMode != RGN_COPY)
        return RGN_ERROR;
    if (record == nullptr) {
        state.clipped = false; // a null region with RGN_COPY removes the clipping
    } else {
        // SelectClipRgn combines the region with the clipping in force, RGN_COPY replaces it.
        const QRegion current = state.clipped ? state.clip : QRegion(device->Surface());
        // `current` is a copy, so the result can be written over state.clip while it is still
        // being read. The region's coordinates are taken as device units, where FillRgn takes them
        // as logical ones.
        afxwin::CombineRegions(nMode == RGN_COPY ? record->region : current, record->region, nMode, &state.clip);
        state.clipped = true;
    }
    device->ApplyClip();
    return afxwin::RegionKind(state.clipped ? state.clip : QRegion(device->Surface()));
}

int CDC::GetClipBox(LPRECT lpRect) const {
    DeviceContext* device = Device();
    if (device == nullptr || lpRect == nullptr)
        return RGN_ERROR;
    // Without clipping the box is the whole surface, so callers get a usable rectangle in either
    // case.
    const QRegion region = device->state.clipped ? device->state.clip : QRegion(device->Surface());
    const QRect box = region.boundingRect();
    // Corner for corner, so that in a y-up mode the top lies above the bottom.
    const POINT topLeft = device->ToLogical(box.left(), box.top());
    // QRect::right() is the last pixel inside, while a RECT ends one past it. A box from 0 with a
    // width of 100 has right() = 99 but must be reported as 100, hence left plus width.
    const POINT bottomRight = device->ToLogical(box.left() + box.width(), box.top() + box.height());
    *lpRect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    return afxwin::RegionKind(region);
}

BOOL CDC::TextOut(int x, int y, const CString& str) {
    DeviceContext* device = Drawing();
    if (device == nullptr)
        return FALSE;
    QPainter& painter = *device->Painter();
    const QFont font = device->DeviceFont();
    painter.setFont(font);
    const afxwin::TextCell cell = afxwin::CellOf(font);
    QString text = afxwin::ToQString(static_cast<LPCSTR>(str));
    const int width = afxwin::TextWidth(font, text);
    // Text stands upright in every mapping mode: only its reference point is mapped. A turned
    // font turns the whole cell about the reference point, as GDI places it: at 900 the text runs
    // upward from the point, which is the cell's top-left corner before the turn.
    const QPoint reference = device->ToDevice(x, y);
    const int escapement = device->FontEscapement();
    painter.save();
    // With the reference point as the painter's origin, the turn below goes about that point and
    // the rest is laid out from (0, 0).
    painter.translate(reference);
    // The escapement counts tenths of a degree counter-clockwise, QPainter::rotate whole degrees
    // clockwise: 900 becomes -90.
    if (escapement != 0)
        painter.rotate(-escapement / 10.0);
    const QPoint topLeft = TextTopLeft(QPoint(0, 0), device->state.textAlign, width, cell);
    // Painted before the text, or it would cover it, and inside the turned coordinates, so that
    // the background turns along.
    if (device->state.backMode == OPAQUE)
        painter.fillRect(QRect(topLeft, QSize(width, cell.Height())), afxwin::ToQColor(device->state.backColor));
    painter.setPen(afxwin::ToQColor(device->state.textColor));
    // The text is placed by its baseline. With an ascent of 12, top alignment puts the cell at 0
    // and the baseline at 12; baseline alignment puts the cell at -12 and the baseline at 0, on
    // the reference point.
    afxwin::DrawTextLine(painter, QPointF(topLeft.x(), topLeft.y() + cell.ascent), text);
    painter.restore();
    return TRUE;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    DeviceContext* device = Device();
    // Just the device is required here, so that DT_CALCRECT can measure before there is a surface
    // to draw on.
    if (device == nullptr || lpRect == nullptr)
        return 0;
    QString text = afxwin::ToQString(static_cast<LPCSTR>(str));
    const QRect area = device->ToDevice(*lpRect);
    const int flags = QtFlags(nFormat);
    const QFont font = device->DeviceFont();
    const QFontMetrics metrics(font);
    // Shortened before it is measured and split, so that the box and the lines belong to the text
    // as drawn.
    if (nFormat & DT_END_ELLIPSIS)
        text = metrics.elidedText(text, Qt::ElideRight, area.width(), flags);
    // Each line a cell of the font as GetTextMetrics gives it, the lines aligned in the rectangle
    // as Win32 aligns them.
    QRect needed = metrics.boundingRect(area, flags, text);
    const QStringList lines = DrawnTextLines(text, font, area.width(), flags);
    const int cell = afxwin::CellOf(font).Height();
    const int pixels = static_cast<int>(lines.size()) * cell;
    int top = area.top();
    // The block of lines is placed as a whole: two lines of 16 pixels in a height of 50 start (50
    // - 32) / 2 = 9 below the top. A block taller than the rectangle starts above it.
    if (nFormat & DT_VCENTER)
        top += (area.height() - pixels) / 2;
    else if (nFormat & DT_BOTTOM)
        top += area.height() - pixels;
    // Qt's box supplies the left edge and the width; top and height come from the line count, so
    // measuring and drawing agree.
    needed = QRect(needed.left(), top, needed.width(), pixels);
    const int height = device->HeightToLogical(pixels);
    if (nFormat & DT_CALCRECT) {
        // When exactly one of the two extents is negative, y grows upward and the bottom lies at a
        // smaller value than the top. Two negative extents cancel out.
        const int down = (device->state.viewportExt.cy < 0) != (device->state.windowExt.cy < 0) ? -1 : 1;
        // Left and top stay as the caller set them; the right and bottom edges are moved to fit
        // the text, and nothing is drawn.
        lpRect->right = lpRect->left + device->WidthToLogical(needed.width());
        lpRect->bottom = lpRect->top + down * height;
        return height;
    }
    QPainter* painter = device->Painter();
    if (painter == nullptr)
        return 0;
    painter->setFont(font);
    // The background covers the text's box, not the whole rectangle, and stops at the rectangle's
    // edges.
    if (device->state.backMode == OPAQUE)
        painter->fillRect(needed.intersected(area), afxwin::ToQColor(device->state.backColor));
    painter->setPen(afxwin::ToQColor(device->state.textColor));
    // With clipping in force the rectangle narrows it, so text can't escape the DC's clip. Without
    // it, the rectangle alone is the clip.
    if (!(nFormat & DT_NOCLIP))
        painter->setClipRect(area, device->state.clipped ? Qt::IntersectClip : Qt::ReplaceClip);
    // Vertical alignment and wrapping are already settled in `top` and `lines`. Leaving their
    // flags in would let Qt align or break a line a second time within its cell.
    const int lineFlags = (flags & ~(Qt::AlignVertical_Mask | Qt::TextWordWrap)) | Qt::AlignTop | Qt::TextSingleLine;
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter->drawText(QRect(area.left(), top + static_cast<int>(i) * cell, area.width(), cell), lineFlags,
                          lines[i]);
    // No save and restore surrounds the drawing above, so the clip set for the rectangle is undone
    // here from the state.
    device->ApplyClip();
    return height;
}

CSize CDC::GetTextExtent(const CString& str) const {
    DeviceContext* device = Device();
    if (device == nullptr)
        return CSize(0, 0);
    const QFont font = device->DeviceFont();
    QString text = afxwin::ToQString(static_cast<LPCSTR>(str));
    // Uses the same width and cell as TextOut, so a measured string matches what TextOut draws.
    // Unlike in DrawText, "&" and line feeds get no special treatment.
    return CSize(device->WidthToLogical(afxwin::TextWidth(font, text)),
                 device->HeightToLogical(afxwin::CellOf(font).Height()));
}

CPoint CDC::MoveTo(int x, int y) {
    DeviceContext* device = Device();
    if (device == nullptr)
        return CPoint(0, 0);
    // The position is kept in logical units and mapped when LineTo runs, so a change of origin in
    // between moves the start of the line too.
    return CPoint(std::exchange(device->state.position, POINT{x, y}));
}

CPoint CDC::GetCurrentPosition() const {
    DeviceContext* device = Device();
    return device != nullptr ? CPoint(device->state.position) : CPoint(0, 0);
}

BOOL CDC::LineTo(int x, int y) {
    DeviceContext* device = Drawing();
    if (device == nullptr)
        return FALSE;
    QPainter& painter = *device->Painter();
    painter.save();
    // Set between save and restore, so that the mixing mode does not carry over to text or fills
    // drawn later.
    device->ApplyRop2();
    painter.setPen(device->Pen());
    DrawSegment(painter, device->ToDevice(device->state.position.x, device->state.position.y), device->ToDevice(x, y));
    painter.restore();
    // The position moves to the end point though its pixel was left out. The next LineTo begins
    // there and draws it, so joined lines meet without touching a pixel twice, which an inverting
    // mode would show as a gap.
    device->state.position = POINT{x, y};
    return TRUE;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    DeviceContext* device = Drawing();
    if (device == nullptr || lpPoints == nullptr || nCount < 2)
        return FALSE;
    QPainter& painter = *device->Painter();
    painter.save();
    device->ApplyRop2();
    painter.setPen(device->Pen());
    // Three points make two segments. A corner is left out by the segment that ends there and
    // drawn by the one that starts there; the last point stays undrawn. The current position is
    // neither used nor moved.
    for (int i = 1; i < nCount; ++i)
        DrawSegment(painter, device->ToDevice(lpPoints[i - 1].x, lpPoints[i - 1].y),
                    device->ToDevice(lpPoints[i].x, lpPoints[i].y));
    painter.restore();
    return TRUE;
}

// The painter mixes a pattern brush's fill by no raster operation, but it mixes images: the
// figure's fill is drawn as the pattern's image, clipped to the figure's shape.
template <typename Draw> static void MixPatternFill(DeviceContext* device, const QBrush& brush, Draw draw) {
    const QRect area = device->Surface();
    // The figure is first drawn in black on a transparent image as large as the surface, to learn
    // which pixels it covers.
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter maskPainter(&mask);
    // `draw` works in device coordinates, so the painter is shifted to bring the surface's corner
    // to the image's (0, 0).
    maskPainter.translate(-area.topLeft());
    // No outline here: DrawFigure draws it afterwards, with the real pen.
    maskPainter.setPen(Qt::NoPen);
    maskPainter.setBrush(Qt::black);
    draw(maskPainter);
    // The painter has to let go of the image before the mask is read from it.
    maskPainter.end();
    QImage pattern(area.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter patternPainter(&pattern);
    patternPainter.setBrushOrigin(-area.topLeft()); // the pattern lies on the device's grid
    patternPainter.fillRect(pattern.rect(), brush);
    patternPainter.end();
    QPainter& painter = *device->Painter();
    painter.save();
    device->ApplyRop2();
    // The alpha mask becomes a region and is moved back to device coordinates. Intersecting keeps
    // the DC's own clipping in force.
    painter.setClipRegion(QRegion(QBitmap::fromImage(mask.createAlphaMask())).translated(area.topLeft()),
                          Qt::IntersectClip);
    painter.drawImage(area.topLeft(), pattern);
    painter.restore();
}

// A closed figure: outlined with the pen and filled with the brush, mixed by the ROP2 mode.
template <typename Draw> static BOOL DrawFigure(DeviceContext* device, Draw draw) {
    // Callers pass what Drawing() answers, so a device that gets past this test has a painter, and
    // `draw` is not run without one.
    if (device == nullptr)
        return FALSE;
    QBrush brush = device->Brush();
    // R2_COPYPEN simply covers the target, and solid brushes are mixed by the painter itself; a
    // pattern under another mode is what takes the detour.
    const bool patternMixed = device->RasterOps() && device->state.rop2 != R2_COPYPEN &&
                              brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush;
    if (patternMixed) {
        MixPatternFill(device, brush, draw);
        // The fill is done, so the second pass just outlines. Keeping the brush would mix the fill
        // in twice, and under XOR that would remove it again.
        brush = QBrush(Qt::NoBrush);
    }
    QPainter& painter = *device->Painter();
    painter.save();
    device->ApplyRop2();
    painter.setPen(device->Pen());
    painter.setBrush(brush);
    // For a mixed pattern `draw` runs a second time here, after the mask. It must therefore paint
    // through the painter it is given and change nothing else.
    draw(painter);
    painter.restore();
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    DeviceContext* device = Drawing();
    return DrawFigure(device, [&](QPainter& painter) {
        const QRect area = device->ToDevice(RECT{x1, y1, x2, y2});
        // fillRect covers exactly its width, while drawRect's outline reaches one pixel further.
        // An area from 0 with a width of 10 is filled over 0 to 9 as it is, but has to be outlined
        // with a width of 9 to end on the same pixel.
        if (painter.pen().style() == Qt::NoPen)
            painter.fillRect(area, painter.brush());
        else
            painter.drawRect(area.adjusted(0, 0, -1, -1)); // right and bottom stay outside
    });
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    DeviceContext* device = Drawing();
    return DrawFigure(device, [&](QPainter& painter) {
        // One pixel less each way, as for the rectangle's outline, so the right and bottom edges
        // stay outside.
        painter.drawEllipse(device->ToDevice(RECT{x1, y1, x2, y2}).adjusted(0, 0, -1, -1));
    });
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    DeviceContext* device = Drawing();
    return DrawFigure(device, [&](QPainter& painter) {
        // x3 and y3 are the corner ellipse's width and height; Qt takes its radii.
        painter.drawRoundedRect(device->ToDevice(RECT{x1, y1, x2, y2}).adjusted(0, 0, -1, -1),
                                device->WidthToDevice(x3) / 2.0, device->HeightToDevice(y3) / 2.0);
    });
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount) {
    DeviceContext* device = Drawing();
    if (lpPoints == nullptr || nCount < 2)
        return FALSE;
    // The figure closes itself: the last point is joined to the first, so callers need not repeat
    // it.
    return DrawFigure(device, [&](QPainter& painter) {
        QPolygon polygon;
        for (int i = 0; i < nCount; ++i)
            polygon << device->ToDevice(lpPoints[i].x, lpPoints[i].y);
        // The modes differ where the outline crosses itself: the middle of a five-pointed star
        // drawn in one stroke is filled with WINDING and stays empty otherwise.
        painter.drawPolygon(polygon, device->state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    });
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    DeviceContext* device = Drawing();
    // The handle must name a brush before BrushOf is asked for it. The fill has no outline and
    // pays no heed to the ROP2 mode.
    if (device != nullptr && lpRect != nullptr && pBrush != nullptr &&
        RecordOf(pBrush->m_hObject, afxwin::GdiKind::Brush) != nullptr)
        device->Painter()->fillRect(device->ToDevice(*lpRect), device->BrushOf(pBrush->m_hObject));
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    DeviceContext* device = Drawing();
    afxwin::GdiRecord* region = pRgn != nullptr ? RecordOf(pRgn->m_hObject, afxwin::GdiKind::Region) : nullptr;
    if (device == nullptr || region == nullptr || pBrush == nullptr)
        return FALSE;
    // The region's coordinates are logical here, as the platform's FillRgn takes them.
    QRegion area;
    // The region is mapped rectangle by rectangle, so its shape survives scaling. The added 1
    // turns QRect's last pixel inside into RECT's edge outside.
    for (const QRect& part : region->region)
        area += device->ToDevice(RECT{part.left(), part.top(), part.right() + 1, part.bottom() + 1});
    QPainter& painter = *device->Painter();
    painter.save();
    // The region serves as the clip, so filling its bounding box colours just the pixels inside
    // it. With clipping in force it narrows that clip.
    painter.setClipRegion(area, device->state.clipped ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.fillRect(area.boundingRect(), device->BrushOf(pBrush->m_hObject));
    painter.restore();
    return TRUE;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    if (DeviceContext* device = Drawing(); device != nullptr && lpRect != nullptr)
        device->Painter()->fillRect(device->ToDevice(*lpRect), afxwin::ToQColor(clr));
    // Done even when nothing could be drawn, as long as there is a device. Callers that need their
    // old background colour must save it first.
    SetBkColor(clr); // Win32 leaves the colour as the background colour
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    // The top and left lines stop one pixel short, which leaves the top-right and bottom-left
    // corners to the other colour.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // The width of -1 runs back from the outer edge: with x = 10 and cx = 20 it spans 30 to 29,
    // the last column inside. The row below does the same with its height. FillSolidRect leaves
    // clrBottomRight as the DC's background colour.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
    if (lpRect == nullptr)
        return FALSE;
    // Each ring's colours at the top-left and the bottom-right, raised and sunken, from the
    // outside in, as the classic scheme draws them.
    struct Ring {
        // The first two fields are the BDR_ bits that ask for the ring, the other four are
        // GetSysColor indices.
        UINT raised;
        UINT sunken;
        int raisedTopLeft;
        int raisedBottomRight;
        int sunkenTopLeft;
        int sunkenBottomRight;
    };
    constexpr Ring rings[] = {
        {BDR_RAISEDOUTER, BDR_SUNKENOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT},
        {BDR_RAISEDINNER, BDR_SUNKENINNER, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
    };
    CRect area(*lpRect);
    for (const Ring& ring : rings) {
        // A ring that isn't asked for takes no room: an inner edge alone is drawn on the
        // rectangle's very border.
        if (!(nEdge & (ring.raised | ring.sunken)))
            continue;
        // If both bits of a ring are set, raised wins.
        const bool raised = (nEdge & ring.raised) != 0;
        const COLORREF light = GetSysColor(raised ? ring.raisedTopLeft : ring.sunkenTopLeft);
        const COLORREF dark = GetSysColor(raised ? ring.raisedBottomRight : ring.sunkenBottomRight);
        if (nFlags & BF_TOP)
            FillSolidRect(area.left, area.top, area.Width(), 1, light);
        if (nFlags & BF_LEFT)
            FillSolidRect(area.left, area.top, 1, area.Height(), light);
        // Bottom and right come after top and left and run the full length, so they own the
        // corners they share with them.
        if (nFlags & BF_BOTTOM)
            FillSolidRect(area.left, area.bottom - 1, area.Width(), 1, dark);
        if (nFlags & BF_RIGHT)
            FillSolidRect(area.right - 1, area.top, 1, area.Height(), dark);
        // The next ring lies one pixel further in: with a rectangle from 0 to 20, the second one
        // runs from 1 to 19. The area shrinks on all four sides, also where BF_ flags left a side
        // out.
        area.DeflateRect(1, 1);
    }
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT lpRect) {
    DeviceContext* device = Drawing();
    // Without raster operations the frame could not be taken away again by a second call, so
    // nothing is drawn.
    if (device == nullptr || lpRect == nullptr || !device->RasterOps())
        return;
    // A dotted frame drawn by inversion, so that drawing it twice removes it.
    QPainter& painter = *device->Painter();
    painter.save();
    // XOR with white flips the bits of a channel: 0x30 becomes 0xCF and, the second time, 0x30
    // again. Both calls need the same rectangle and mapping.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 1, Qt::DotLine);
    // Cosmetic keeps the pen one pixel wide whatever transformation the painter has.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(device->ToDevice(*lpRect).adjusted(0, 0, -1, -1));
    painter.restore();
}

COLORREF CDC::GetPixel(int x, int y) const {
    // Reading needs the image but no active painter, so Device() is enough here.
    DeviceContext* device = Device();
    QImage* image = device != nullptr ? device->Image() : nullptr;
    if (image == nullptr)
        return CLR_INVALID;
    // From the device's grid to the image's own pixels, as in BlitImage. A point outside the image
    // answers CLR_INVALID.
    const QPoint point = device->ToDevice(x, y) - device->Origin();
    if (!image->rect().contains(point))
        return CLR_INVALID;
    QColor color = image->pixelColor(point);
    return RGB(color.red(), color.green(), color.blue());
}

int CDC::GetDeviceCaps(int nIndex) const {
    // The attribute handle is asked first, so an object can draw on one device and report the
    // measures of another.
    DeviceContext* device = DeviceContext::Find(m_hAttribDC != nullptr ? m_hAttribDC : m_hDC);
    return device != nullptr ? device->DeviceCaps(nIndex) : 0;
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    // The DC passed in is not consulted. An object that has a device other than a printer reuses
    // it and keeps its handle; one holding a printer lets go of it without deleting it and gets a
    // device of its own.
    if (DeviceContext* device = Device(); device != nullptr && device->Printer() == nullptr) {
        device->Reset(); // drawing waits for a bitmap to be selected
        return TRUE;
    }
    CreateOwnDevice();
    return TRUE;
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData) {
    // The :: picks the free function; without it the method would call itself.
    HDC printer = ::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData);
    if (printer == nullptr)
        return FALSE;
    // Attach deletes the device held so far, which happens just after the printer has been made: a
    // failed call keeps the old one.
    return Attach(printer);
}

BOOL CDC::DeleteDC() {
    if (m_hDC == nullptr)
        return FALSE;
    // Detach clears m_hDC before the deletion, so a second call returns FALSE and the destructor
    // finds nothing left to delete.
    return ::DeleteDC(Detach());
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    DeviceContext* device = Device();
    DeviceContext* from = pSrcDC != nullptr ? pSrcDC->Device() : nullptr;
    if (device == nullptr)
        return FALSE;
    const QRect target = device->ToDevice(RECT{x, y, x + nWidth, y + nHeight});
    // The source keeps the target's device size: a block transfer never stretches.
    const QPoint origin = from != nullptr ? from->ToDevice(xSrc, ySrc) : QPoint();
    // Mapping needs just the device, painting also the painter: Drawing() is null without one, and
    // BlitImage then answers FALSE.
    return BlitImage(Drawing(), target, from, QRect(origin, target.size()), dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop) {
    DeviceContext* device = Device();
    DeviceContext* from = pSrcDC != nullptr ? pSrcDC->Device() : nullptr;
    if (device == nullptr)
        return FALSE;
    const QRect target = device->ToDevice(RECT{x, y, x + nWidth, y + nHeight});
    // Source and target are mapped by their own DCs, whose mapping modes may differ. The picture
    // is scaled whenever the two device sizes do.
    const QRect source =
        from != nullptr ? from->ToDevice(RECT{xSrc, ySrc, xSrc + nSrcWidth, ySrc + nSrcHeight}) : QRect();
    return BlitImage(Drawing(), target, from, source, dwRop);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    const RasterOp* op = FindRasterOp(dwRop);
    DeviceContext* device = Device();
    // An operation that reads a source is refused here, because this call has none to offer.
    if (op == nullptr || op->operand == Operand::Source || device == nullptr)
        return FALSE;
    return BlitImage(Drawing(), device->ToDevice(RECT{x, y, x + nWidth, y + nHeight}), nullptr, QRect(), dwRop);
}

int CDC::StartDoc(LPCSTR lpszDocName) {
    DOCINFO info{sizeof(DOCINFO), lpszDocName, nullptr, nullptr, 0};
    return StartDoc(&info);
}

int CDC::StartDoc(const DOCINFO* lpDocInfo) {
    // Numbers the jobs of the process: the first that starts gets 1, and a failed start uses up no
    // number.
    static int jobs = 0;
    DeviceContext* device = Device();
    if (device == nullptr || lpDocInfo == nullptr)
        return SP_ERROR;
    // Null names become empty ones before they are converted.
    const QString name = afxwin::ToQString(lpDocInfo->lpszDocName != nullptr ? lpDocInfo->lpszDocName : "");
    const QString output = afxwin::ToQString(lpDocInfo->lpszOutput != nullptr ? lpDocInfo->lpszOutput : "");
    return device->StartDocument(name, output) ? ++jobs : SP_ERROR;
}

int CDC::StartPage() {
    DeviceContext* device = Device();
    // Success is 1 and failure SP_ERROR, which is negative, so callers have to test for a value
    // above 0; a plain truth test would take the error for success. The three calls below answer
    // the same way.
    return device != nullptr && device->StartPage() ? 1 : SP_ERROR;
}

int CDC::EndPage() {
    DeviceContext* device = Device();
    return device != nullptr && device->EndPage() ? 1 : SP_ERROR;
}

int CDC::EndDoc() {
    DeviceContext* device = Device();
    return device != nullptr && device->EndDocument() ? 1 : SP_ERROR;
}

int CDC::AbortDoc() {
    DeviceContext* device = Device();
    return device != nullptr && device->AbortDocument() ? 1 : SP_ERROR;
}

HDC CreateDC(LPCSTR, LPCSTR lpszDevice, LPCSTR lpszOutput, const void*) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Without a device name the QPrinter stays with the system's default printer.
    if (lpszDevice != nullptr && *lpszDevice != '\0')
        printer->setPrinterName(afxwin::ToQString(lpszDevice));
    if (lpszOutput != nullptr && *lpszOutput != '\0') {
        // An output name sends the pages to a PDF file of that name in place of the printer.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(afxwin::ToQString(lpszOutput));
    }
    // Asked after the name has been set, so that it speaks of the printer chosen. On failure the
    // QPrinter is freed on return; otherwise its ownership passes to the new DC.
    if (!printer->isValid())
        return nullptr;
    return afxwin::CreatePrinterDC(std::move(printer));
}

BOOL DeleteDC(HDC hDC) {
    Wrappers().erase(hDC); // a CDC still naming the handle finds nothing behind it
    if (auto temporary = Temporaries().find(hDC); temporary != Temporaries().end()) {
        // Taken out of the map first, then destroyed at the end of this block. Its handle has to
        // be cleared before that, or its destructor would call DeleteDC for the same handle again.
        std::unique_ptr<CDC> wrapper = std::move(temporary->second);
        Temporaries().erase(temporary);
        wrapper->m_hDC = nullptr; // it never owned the handle
    }
    // The device goes last, when neither map leads to it any more.
    return DeviceContext::Delete(hDC) ? TRUE : FALSE;
}

namespace afxwin {

CDC* OpenWindowDC(HWND hWnd) {
    // A handle without a window gives null. Otherwise the caller owns the DC and hands it back
    // through CloseWindowDC.
    return CWnd::FromHandle(hWnd) != nullptr ? new CClientDC(CWnd::FromHandle(hWnd)) : nullptr;
}

int CloseWindowDC(HWND, CDC* dc) {
    // The deletion is also what shows the drawing: it runs CClientDC's destructor, which ends the
    // painting and updates the window. A null DC is accepted and answers 0.
    delete dc;
    return dc != nullptr ? 1 : 0;
}

} // namespace afxwin
