// A picture decoded from the bytes of a picture stream (GIF, PNG, BMP, JPEG): the layer's stand-in
// for the system picture loader and its picture object. Qt's image reader decodes the stream's
// first image; a GIF image comes as its logical screen with the image placed in it.
#pragma once

#include "afxwin/gdi/GdiTypes.h"

#include <cstddef>
#include <memory>

class CDC;

namespace afxwin {

class Picture {
public:
    // Null when the bytes hold no picture the reader knows.
    static std::unique_ptr<Picture> Load(const void* data, std::size_t size);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // In pixels.
    int Width() const;
    int Height() const;
    // The colour of a pixel, with its alpha in the top byte (0: transparent); 0 outside.
    DWORD PixelAt(int x, int y) const;

    // Draws the part `source` of the picture (pixels) into `target` (logical units of `dc`),
    // scaled to it; transparent pixels leave what lies below. FALSE when `dc` draws on nothing.
    BOOL Render(CDC& dc, const RECT& target, const RECT& source) const;

private:
    struct Image;
    explicit Picture(std::unique_ptr<Image> image);
    std::unique_ptr<Image> m_image;
};

} // namespace afxwin
