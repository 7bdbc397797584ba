#include "afxwin/resource/ImageResources.h"

#include "afxwin/resource/ResourceTypes.h"

namespace afxwin {

QImage LoadResourceImage(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    const auto* image = static_cast<const ImageResource*>(win::ResourceData(FindResource(instance, name, type)));
    QImage decoded;
    if (image != nullptr)
        decoded.loadFromData(image->data, static_cast<int>(image->size), image->format);
    return decoded;
}

} // namespace afxwin
