// The images of a module's BITMAP, ICON and CURSOR resources, decoded. Private to the layer.
#pragma once

#include "win/Resource.h"

#include <QImage>

namespace afxwin {

// The image of resource `name` of `type` in `instance`; a null image when there is none.
QImage LoadResourceImage(HINSTANCE instance, LPCSTR name, LPCSTR type);

} // namespace afxwin
