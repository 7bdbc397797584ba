/*
 * Finds the resource on every call, since its handle is part of the cache key, but decodes it only
 * when the cache lacks that form.
 */
#include "afxwin/resource/ImageResources.h"

#include "afxwin/resource/DecodedImageCache.h"
#include "afxwin/resource/ResourceTypes.h"

namespace afxwin {

QImage LoadResourceImage(HINSTANCE instance, LPCSTR name, LPCSTR type, QImage::Format form) {
    const HRSRC found = FindResource(instance, name, type);
    const auto* image = static_cast<const ImageResource*>(win::ResourceData(found));
    if (image == nullptr)
        return QImage();
    return DecodedImageCache::Instance().Image(instance, found, form, [image, form] {
        QImage decoded;
        decoded.loadFromData(image->data, static_cast<int>(image->size), image->format);
        // A failed decode skips the conversion and is returned as a null image.
        return form == QImage::Format_Invalid || decoded.isNull() ? decoded : decoded.convertToFormat(form);
    });
}

} // namespace afxwin
