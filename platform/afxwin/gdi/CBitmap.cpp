/*
 * Implements bitmaps as QImages held in records of the GDI table, with the handle as the key to
 * the record. Loading and creating end in a new record whose handle is attached to the CBitmap;
 * the reading functions look the record up again and copy from its image. Images are stored as
 * premultiplied 32-bit ARGB, one-bit bitmaps included, while pixels are handed out as RGB32. A
 * handle that is unknown or of another kind reads as no bitmap.
 */
#include "afxwin/gdi/CBitmap.h"

#include "afx/AfxResource.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/resource/ImageResources.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

constexpr int kBytesPerPixel = 4;
// The form every bitmap of the table is drawn in.
constexpr QImage::Format kBitmapForm = QImage::Format_ARGB32_Premultiplied;

// A null image, as from a failed load, gives a null handle and leaves the table untouched.
HBITMAP AddBitmap(QImage image) {
    if (image.isNull())
        return nullptr;
    afxwin::GdiRecord record{afxwin::GdiKind::Bitmap};
    record.image = image.convertToFormat(kBitmapForm);
    return afxwin::GdiTable::Add(record);
}

// The pointer leads into the table's record and is no copy, so use it at once and don't keep it
// beyond the bitmap's life.
const QImage* ImageOf(HGDIOBJ handle) {
    afxwin::GdiRecord* record = afxwin::GdiTable::Find(handle);
    return record != nullptr && record->kind == afxwin::GdiKind::Bitmap ? &record->image : nullptr;
}

} // namespace

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    return AddBitmap(afxwin::LoadResourceImage(instance, name, RT_BITMAP, kBitmapForm));
}

// Answers for bitmaps only: other kinds of object, a null buffer or one smaller than a BITMAP give
// 0.
int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    const QImage* image = ImageOf(object);
    if (image == nullptr || buffer == nullptr || size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    // Describes the stored image: 100 by 20 pixels give 400 bytes per row, one plane and 32 bits.
    // The pixel pointer stays null; GetBitmapBits and GetDIBits deliver the pixels.
    BITMAP info{0, image->width(), image->height(), image->width() * kBytesPerPixel, 1, 32, nullptr};
    std::memcpy(buffer, &info, sizeof info);
    return static_cast<int>(sizeof info);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName) {
    // The resource module is asked first and the program's instance second. The leading :: is
    // needed, because the member functions of the same name hide the global one.
    HBITMAP loaded = ::LoadBitmap(win::GetResourceModule(), lpszResourceName);
    if (loaded == nullptr)
        loaded = ::LoadBitmap(AfxGetInstanceHandle(), lpszResourceName);
    return loaded != nullptr && Attach(loaded);
}

// The device context is ignored, since all bitmaps share one pixel form whatever they are to be
// compatible with.
BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight) {
    if (nWidth <= 0 || nHeight <= 0)
        return FALSE;
    QImage image(nWidth, nHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black); // a new bitmap's pixels are black, as Win32's
    return Attach(AddBitmap(image));
}

// A monochrome bitmap's rows are padded to 16 bits, the first pixel in the highest bit; 1 is white.
static QImage MonochromeImage(int width, int height, const void* bits) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const auto* bytes = static_cast<const unsigned char*>(bits);
    // Ten pixels take 2 bytes per row and seventeen take 4. In a row of ten, pixel 9 is bit 0x40
    // of the second byte.
    const int rowBytes = (width + 15) / 16 * 2;
    // Without bits the loop does not start and the image stays black.
    for (int y = 0; bytes != nullptr && y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bytes[y * rowBytes + x / 8] & (0x80 >> (x % 8)))
                image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

// Takes one plane with 1 or 32 bits per pixel; other layouts and empty sizes are refused before
// anything is allocated.
BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    if (nWidth <= 0 || nHeight <= 0 || nPlanes != 1 || (nBitcount != 32 && nBitcount != 1))
        return FALSE;
    // Adds its record directly instead of through AddBitmap, which has no way to set the
    // monochrome mark. The image already has the table's form.
    if (nBitcount == 1) {
        afxwin::GdiRecord record{afxwin::GdiKind::Bitmap};
        record.image = MonochromeImage(nWidth, nHeight, lpBits);
        record.monochrome = true;
        return Attach(afxwin::GdiTable::Add(record));
    }
    // RGB32 disregards the fourth byte of each source pixel, so the bitmap becomes opaque whatever
    // the caller left there. Source rows follow each other without gaps, top row first: at width
    // 10, row 3 starts at byte 120.
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    if (lpBits != nullptr)
        for (int y = 0; y < nHeight; ++y)
            std::memcpy(image.scanLine(y), static_cast<const unsigned char*>(lpBits) + y * nWidth * kBytesPerPixel,
                        static_cast<size_t>(nWidth) * kBytesPerPixel);
    else
        image.fill(Qt::black);
    return Attach(AddBitmap(image));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const {
    return GetObject(m_hObject, sizeof(BITMAP), pBitMap);
}

CSize CBitmap::GetBitmapDimension() const {
    const QImage* image = ImageOf(m_hObject);
    return image != nullptr ? CSize(image->width(), image->height()) : CSize(0, 0);
}

// Copies rows from the top down and may stop inside one: at width 10 a count of 100 yields 40, 40
// and 20 bytes. The loop condition keeps copied below dwCount, so the unsigned subtraction cannot
// wrap.
DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
    const QImage* image = ImageOf(m_hObject);
    if (image == nullptr || lpBits == nullptr)
        return 0;
    const QImage pixels = image->convertToFormat(QImage::Format_RGB32);
    const auto rowBytes = static_cast<DWORD>(pixels.width() * kBytesPerPixel);
    DWORD copied = 0;
    for (int y = 0; y < pixels.height() && copied < dwCount; ++y) {
        const DWORD length = std::min(rowBytes, dwCount - copied);
        std::memcpy(static_cast<unsigned char*>(lpBits) + copied, pixels.constScanLine(y), length);
        copied += length;
    }
    return copied;
}

// Works in two modes: without a buffer it fills in the header and returns the height, with one it
// copies scan lines and returns how many.
int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info, UINT) {
    const QImage* image = ImageOf(bitmap);
    if (image == nullptr || info == nullptr)
        return 0;
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (bits == nullptr) {
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = image->width();
        header.biHeight = image->height();
        header.biPlanes = 1;
        if (header.biBitCount == 0)
            header.biBitCount = 32;
        // The height set above is positive, so a caller that passes this header back unchanged
        // gets the rows bottom-up.
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(image->width() * kBytesPerPixel * image->height());
        return image->height();
    }
    // Pixels are neither scaled nor converted to another depth: the header must ask for 32 bits
    // and exactly the image's width. Of the height only the sign matters, as it sets the row
    // order.
    if (header.biBitCount != 32 || header.biWidth != image->width())
        return 0;
    const QImage pixels = image->convertToFormat(QImage::Format_RGB32);
    const bool bottomUp = header.biHeight > 0;
    const auto rowBytes = static_cast<std::size_t>(pixels.width() * kBytesPerPixel);
    int copied = 0;
    // Rows count in the order of the output, which begins at the buffer's start whatever the first
    // row is. For a bottom-up image 20 high, start 5 and 4 lines copy image rows 14 down to 11;
    // rows beyond the height are left out.
    for (UINT row = start; row < start + lines && row < static_cast<UINT>(pixels.height()); ++row, ++copied) {
        const int y = bottomUp ? pixels.height() - 1 - static_cast<int>(row) : static_cast<int>(row);
        std::memcpy(static_cast<unsigned char*>(bits) + static_cast<std::size_t>(copied) * rowBytes,
                    pixels.constScanLine(y), rowBytes);
    }
    return copied;
}
