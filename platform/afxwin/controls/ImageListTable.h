// The image lists behind HIMAGELIST handles: images of one size, each with its transparency
// (from the mask colour or mask bitmap), and a background colour. Private to the layer; the
// controls that show images take them from here.
#pragma once

#include "afxwin/controls/CImageList.h"

#include <QImage>
#include <QPixmap>
#include <vector>

class QPainter;

namespace afxwin {

struct ImageListRecord {
    QSize size;
    UINT flags = 0;
    int grow = 0;
    COLORREF background = CLR_NONE;
    std::vector<QImage> images;
};

class ImageListTable {
public:
    static HIMAGELIST Add(ImageListRecord record);
    static ImageListRecord* Find(HIMAGELIST handle);
    static bool Remove(HIMAGELIST handle);
};

// Image `index` of `list` as the list draws it with ILD_TRANSPARENT; null when there is none.
QPixmap ImageListPixmap(HIMAGELIST list, int index);
// Draws image `index` at `at`, cut to `size` (empty: the image's size), as ImageList_DrawEx does.
bool DrawListImage(QPainter& painter, HIMAGELIST list, int index, QPoint at, QSize size, COLORREF background,
                   UINT style);

} // namespace afxwin
