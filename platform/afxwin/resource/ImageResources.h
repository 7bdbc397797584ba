// The images of a module's BITMAP, ICON and CURSOR resources, decoded. Private to the layer.
#pragma once

#include "win/Resource.h"

#include <QImage>

namespace afxwin {

// The image of resource `name` of `type` in `instance`, in `form` where one is given (a bitmap's table holds it in the
// form it draws with, converted once); a null image when there is none.
QImage LoadResourceImage(HINSTANCE instance, LPCSTR name, LPCSTR type, QImage::Format form = QImage::Format_Invalid);

} // namespace afxwin
