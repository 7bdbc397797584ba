/*
 * Implements image lists on Qt images. The ImageList_ functions look up a record by its handle in
 * ImageListTable, and CImageList holds such a handle and forwards to them. An added bitmap is cut
 * into images of the list's size, its hidden pixels are made transparent, and the results are
 * stored in the record. A CImageList owns its list after Create or Attach; the wrappers from
 * FromHandle do not, and they live until ImageList_Destroy. Dragging goes through
 * DragImage::Instance(), apart from any one list.
 */
#include "afxwin/controls/CImageList.h"

#include "afx/AfxResource.h"
#include "afxwin/controls/DragImage.h"
#include "afxwin/controls/ImageListTable.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Cursors.h"

#include <QIcon>
#include <QPainter>
#include <map>
#include <memory>

namespace {

using afxwin::ImageListRecord;
using afxwin::ImageListTable;

// Null for a handle that is unknown or names another kind of GDI object. The result points into
// the table's record, so it must not outlive the bitmap.
const QImage* BitmapImage(HBITMAP bitmap) {
    afxwin::GdiRecord* record = afxwin::GdiTable::Find(bitmap);
    return record != nullptr && record->kind == afxwin::GdiKind::Bitmap ? &record->image : nullptr;
}

// The pixels that are not to show become transparent: those of the mask colour, or those
// that are white in the mask bitmap. Lists without ILC_MASK show every pixel.
QImage Masked(QImage image, const ImageListRecord& list, const QImage* mask, COLORREF maskColour) {
    // Colours are compared before premultiplying, since that would change the colour of
    // half-transparent pixels and they would miss the key.
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!(list.flags & ILC_MASK))
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // COLORREF keeps red in its lowest byte, QRgb in its third, so the channels are regrouped:
    // 0x000000FF becomes 0xFFFF0000.
    const QRgb key = qRgb(GetRValue(maskColour), GetGValue(maskColour), GetBValue(maskColour));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A mask bitmap wins over the mask colour; its pixels hide from grey 128 upwards. The
            // colour test ignores alpha and must rule out CLR_NONE first, because that value has
            // all bits set and its key would be white.
            const bool hidden = mask != nullptr ? (mask->valid(x, y) && qGray(mask->pixel(x, y)) > 127)
                                                : maskColour != CLR_NONE && (line[x] & 0xFFFFFFu) == (key & 0xFFFFFFu);
            if (hidden)
                line[x] = 0;
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Cuts a strip into images of the list's size; answers the images, none when the strip is narrower.
std::vector<QImage> Cut(const QImage& strip, const ImageListRecord& list, const QImage* mask, COLORREF maskColour) {
    std::vector<QImage> images;
    const int width = list.size.width();
    // A width of 0 would keep the loop below from ever advancing.
    if (width <= 0)
        return images;
    // Only whole images are taken. A strip 70 pixels wide with images of 16 gives four, at 0, 16,
    // 32 and 48; the last 6 columns are dropped.
    for (int x = 0; x + width <= strip.width(); x += width) {
        // Each image starts out transparent, so a strip lower than the list's height leaves the
        // rows below it empty. Rows beyond that height are cut off.
        QImage image(list.size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), strip, QRect(x, 0, width, list.size.height()));
        // The painter has to let go of the image before it is copied and converted.
        painter.end();
        // The mask is cut at the same columns, so that image and mask both count from 0 in Masked.
        const QImage part = mask != nullptr ? mask->copy(x, 0, width, list.size.height()) : QImage();
        images.push_back(Masked(image, list, mask != nullptr ? &part : nullptr, maskColour));
    }
    return images;
}

// Appends all images of a strip and answers the index of the first. With 3 images in the list and
// a strip of 4, the answer is 3 and the list holds 7. It is -1, with the list unchanged, for an
// unknown list or bitmap or a strip narrower than one image.
int AddStrip(HIMAGELIST himl, HBITMAP image, HBITMAP mask, COLORREF maskColour) {
    ImageListRecord* list = ImageListTable::Find(himl);
    const QImage* strip = BitmapImage(image);
    if (list == nullptr || strip == nullptr)
        return -1;
    std::vector<QImage> images = Cut(*strip, *list, BitmapImage(mask), maskColour);
    if (images.empty())
        return -1;
    const auto first = static_cast<int>(list->images.size());
    list->images.insert(list->images.end(), images.begin(), images.end());
    return first;
}

QImage IconImage(HICON icon, QSize size) {
    const QIcon image = afxwin::IconOf(icon);
    return image.isNull() ? QImage()
                          : image.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool ValidIndex(const ImageListRecord& list, int index) {
    return index >= 0 && index < static_cast<int>(list.images.size());
}

// Holds the wrappers FromHandle has given out, one per handle. The map is never freed, so the
// destructor of a static CImageList can still reach it through ImageList_Destroy at exit.
std::map<HIMAGELIST, std::unique_ptr<CImageList>>& Temporaries() {
    static auto& temporaries = *new std::map<HIMAGELIST, std::unique_ptr<CImageList>>; // lives as long as the process
    return temporaries;
}

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int grow) {
    // Later code counts on a positive size: Cut steps through a strip by the width. The list
    // starts without images, whatever initial count is asked for.
    if (cx <= 0 || cy <= 0)
        return nullptr;
    ImageListRecord record;
    record.size = QSize(cx, cy);
    record.flags = flags;
    record.grow = grow;
    return ImageListTable::Add(std::move(record));
}

BOOL ImageList_Destroy(HIMAGELIST himl) {
    // The wrapper goes together with its list, so a pointer from FromHandle is dead after this.
    // Its destructor does not come back here, as it does not own the list.
    Temporaries().erase(himl);
    return ImageListTable::Remove(himl) ? TRUE : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST himl) {
    ImageListRecord* list = ImageListTable::Find(himl);
    return list != nullptr ? static_cast<int>(list->images.size()) : 0;
}

int ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask) {
    // CLR_NONE means no colour hides anything; only the mask bitmap, if there is one, decides.
    return AddStrip(himl, image, mask, CLR_NONE);
}

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF mask) {
    return AddStrip(himl, image, nullptr, mask);
}

int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON icon) {
    ImageListRecord* list = ImageListTable::Find(himl);
    // An index of -1 appends; any other must name an existing image, so a list cannot get gaps.
    if (list == nullptr || (i != -1 && !ValidIndex(*list, i)))
        return -1;
    QImage image = IconImage(icon, list->size);
    if (image.isNull())
        return -1;
    if (i == -1) {
        list->images.push_back(image);
        return static_cast<int>(list->images.size()) - 1;
    }
    list->images[static_cast<size_t>(i)] = image;
    return i;
}

BOOL ImageList_Replace(HIMAGELIST himl, int i, HBITMAP image, HBITMAP mask) {
    ImageListRecord* list = ImageListTable::Find(himl);
    const QImage* strip = BitmapImage(image);
    if (list == nullptr || strip == nullptr || !ValidIndex(*list, i))
        return FALSE;
    // The bitmap is cut like an added strip, but only its first image is used.
    std::vector<QImage> images = Cut(*strip, *list, BitmapImage(mask), CLR_NONE);
    if (images.empty())
        return FALSE;
    list->images[static_cast<size_t>(i)] = images.front();
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST himl, int i) {
    ImageListRecord* list = ImageListTable::Find(himl);
    if (list == nullptr || (i != -1 && !ValidIndex(*list, i)))
        return FALSE;
    // An index of -1 empties the list. Removing a single image moves the later ones down: after
    // removing 1, the former image 2 is number 1, so indexes kept elsewhere have to follow.
    if (i == -1)
        list->images.clear();
    else
        list->images.erase(list->images.begin() + i);
    return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy, COLORREF rgbBk, COLORREF,
                      UINT style) {
    CDC* dc = CDC::FromHandle(hdcDst);
    QPainter* painter = dc != nullptr ? dc->Painter() : nullptr;
    // Negative sizes are raised to 0, the value ImageList_Draw passes when it has no size to give.
    return painter != nullptr && afxwin::DrawListImage(*painter, himl, i, QPoint(x, y),
                                                       QSize(std::max(dx, 0), std::max(dy, 0)), rgbBk, style);
}

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT style) {
    return ImageList_DrawEx(himl, i, hdcDst, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk) {
    ImageListRecord* list = ImageListTable::Find(himl);
    // CLR_NONE also stands for an unknown list, so that answer alone does not prove that a list
    // was changed.
    if (list == nullptr)
        return CLR_NONE;
    const COLORREF previous = list->background;
    list->background = clrBk;
    return previous;
}

COLORREF ImageList_GetBkColor(HIMAGELIST himl) {
    ImageListRecord* list = ImageListTable::Find(himl);
    return list != nullptr ? list->background : CLR_NONE;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    ImageListRecord* list = ImageListTable::Find(himl);
    if (list == nullptr || cx == nullptr || cy == nullptr)
        return FALSE;
    *cx = list->size.width();
    *cy = list->size.height();
    return TRUE;
}

CImageList::~CImageList() {
    // Wrappers from FromHandle end here too, and must leave the list to its owner.
    if (m_owned)
        DeleteImageList();
}

HIMAGELIST CImageList::GetSafeHandle() const {
    const auto* self = reinterpret_cast<const CImageList*>(reinterpret_cast<std::uintptr_t>(this));
    return self != nullptr ? self->m_hImageList : nullptr;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
    CBitmap strip;
    if (!strip.LoadBitmap(lpszBitmapID))
        return FALSE;
    const CSize size = strip.GetBitmapDimension();
    // The strip's height becomes the image height, while cx sets the width. ILC_MASK has to be set
    // when there is a mask colour, because Masked ignores the colour without it.
    if (!Create(cx, size.cy, ILC_COLOR32 | (crMask != CLR_NONE ? ILC_MASK : 0u), 0, nGrow))
        return FALSE;
    if (Add(&strip, crMask) >= 0)
        return TRUE;
    DeleteImageList(); // a strip narrower than one image leaves no list behind
    return FALSE;
}

BOOL CImageList::DeleteImageList() {
    // Detaching first means this object never holds a dead handle, and a second call just answers
    // FALSE. The list is destroyed even if the object does not own it. For a wrapper from
    // FromHandle, ImageList_Destroy deletes this very object, so only the local may be used from
    // here on.
    HIMAGELIST list = Detach();
    return list != nullptr && ImageList_Destroy(list);
}

BOOL CImageList::Attach(HIMAGELIST hImageList) {
    // An object that already has a list refuses another; it has to detach or delete the first one
    // before.
    if (hImageList == nullptr || m_hImageList != nullptr)
        return FALSE;
    m_hImageList = hImageList;
    m_owned = true;
    return TRUE;
}

// The caller takes over the handle and with it the duty to destroy the list.
HIMAGELIST CImageList::Detach() {
    HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    m_owned = false;
    return list;
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList) {
    // Checked before the map is touched, since operator[] would add an entry for any handle it is
    // asked for.
    if (ImageListTable::Find(hImageList) == nullptr)
        return nullptr;
    // Repeated calls for the same handle give the same object. The caller must not delete it.
    auto& temporary = Temporaries()[hImageList];
    if (!temporary) {
        temporary = std::make_unique<CImageList>();
        temporary->m_hImageList = hImageList; // not owned: the temporary never destroys it
    }
    return temporary.get();
}

int CImageList::GetImageCount() const {
    return ImageList_GetImageCount(m_hImageList);
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    return pbmImage != nullptr
               ? ImageList_Add(m_hImageList, pbmImage->m_hObject, pbmMask != nullptr ? pbmMask->m_hObject : nullptr)
               : -1;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    return pbmImage != nullptr ? ImageList_AddMasked(m_hImageList, pbmImage->m_hObject, crMask) : -1;
}

int CImageList::Add(HICON hIcon) {
    return ImageList_ReplaceIcon(m_hImageList, -1, hIcon);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
    return pbmImage != nullptr && ImageList_Replace(m_hImageList, nImage, pbmImage->m_hObject,
                                                    pbmMask != nullptr ? pbmMask->m_hObject : nullptr);
}

int CImageList::Replace(int nImage, HICON hIcon) {
    return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
}

BOOL CImageList::Remove(int nImage) {
    return ImageList_Remove(m_hImageList, nImage);
}

// Grows or shrinks at the end: from 3 to 5 adds transparent images 3 and 4, to be filled with
// Replace; from 3 to 2 drops image 2.
BOOL CImageList::SetImageCount(UINT uNewCount) {
    ImageListRecord* list = ImageListTable::Find(m_hImageList);
    if (list == nullptr)
        return FALSE;
    QImage blank(list->size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    list->images.resize(uNewCount, blank);
    return TRUE;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    return pDC != nullptr && ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle) {
    return pDC != nullptr &&
           ImageList_DrawEx(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg, nStyle);
}

COLORREF CImageList::SetBkColor(COLORREF cr) {
    return ImageList_SetBkColor(m_hImageList, cr);
}

COLORREF CImageList::GetBkColor() const {
    return ImageList_GetBkColor(m_hImageList);
}

// The rectangle follows from the index alone: image 2 of a list of 16 by 16 spans 32 to 48 across
// and 0 to 16 down.
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
    ImageListRecord* list = ImageListTable::Find(m_hImageList);
    if (list == nullptr || pImageInfo == nullptr || !ValidIndex(*list, nImage))
        return FALSE;
    // The images live in one strip, as Win32 keeps them; the layer hands out no bitmap handles.
    const int left = nImage * list->size.width();
    *pImageInfo = IMAGEINFO{nullptr, nullptr, 0, 0, RECT{left, 0, left + list->size.width(), list->size.height()}};
    return TRUE;
}

// Opens a drag: image nImage is handed to the shared DragImage, with the hot spot as a point in
// that image. EndDrag closes it.
BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot) {
    return afxwin::DragImage::Instance().Begin(afxwin::ImageListPixmap(m_hImageList, nImage),
                                               QPoint(ptHotSpot.x, ptHotSpot.y));
}

// From here to DragShowNolock no member of this object is used, so it does not matter which list
// object the calls are made on.
BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point) {
    return afxwin::DragImage::Instance().Enter(CWnd::SafeHwnd(pWndLock), QPoint(point.x, point.y));
}

BOOL CImageList::DragMove(CPoint pt) {
    return afxwin::DragImage::Instance().Move(QPoint(pt.x, pt.y));
}

BOOL CImageList::DragLeave(CWnd*) {
    return afxwin::DragImage::Instance().Leave();
}

void CImageList::EndDrag() {
    afxwin::DragImage::Instance().End();
}

BOOL CImageList::DragShowNolock(BOOL bShow) {
    return afxwin::DragImage::Instance().Show(bShow != FALSE);
}

// Here the object counts again: the picture comes from this list, which may be another than the
// one that began the drag.
BOOL CImageList::SetDragCursorImage(int nDrag, CPoint ptHotSpot) {
    return afxwin::DragImage::Instance().CombineCursor(afxwin::ImageListPixmap(m_hImageList, nDrag),
                                                       QPoint(ptHotSpot.x, ptHotSpot.y));
}
