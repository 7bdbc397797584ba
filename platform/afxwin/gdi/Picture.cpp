#include "afxwin/gdi/Picture.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/DeviceContext.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace afxwin {

struct Picture::Image {
    QImage pixels;
};

Picture::Picture(std::unique_ptr<Image> image) : m_image(std::move(image)) {}

Picture::~Picture() = default;

std::unique_ptr<Picture> Picture::Load(const void* data, std::size_t size) {
    if (data == nullptr || size == 0)
        return nullptr;
    QByteArray bytes(static_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    auto image = std::make_unique<Image>();
    if (!reader.read(&image->pixels) || image->pixels.isNull())
        return nullptr;
    image->pixels = image->pixels.convertToFormat(QImage::Format_ARGB32);
    return std::unique_ptr<Picture>(new Picture(std::move(image)));
}

int Picture::Width() const {
    return m_image->pixels.width();
}

int Picture::Height() const {
    return m_image->pixels.height();
}

DWORD Picture::PixelAt(int x, int y) const {
    return m_image->pixels.valid(x, y) ? static_cast<DWORD>(m_image->pixels.pixel(x, y)) : 0;
}

BOOL Picture::Render(CDC& dc, const RECT& target, const RECT& source) const {
    DeviceContext* device = DeviceContext::Find(dc.m_hDC);
    QPainter* painter = device != nullptr ? device->Painter() : nullptr;
    if (painter == nullptr)
        return FALSE;
    const QRect from(QPoint(source.left, source.top), QPoint(source.right - 1, source.bottom - 1));
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(device->ToDevice(target), m_image->pixels, from);
    painter->restore();
    return TRUE;
}

} // namespace afxwin
