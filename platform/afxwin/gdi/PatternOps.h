// Pattern operations beyond the common ones: the raster operation that darkens through a pattern
// brush (PATAND, for drop shadows), and the reset of a brush's origin.
#pragma once

#include "afxwin/gdi/GdiTypes.h"

#define PATAND 0x00A000C9u

// Pattern brushes are laid on the device's own pixel grid here, so there is no origin to reset:
// TRUE for an object that exists.
BOOL UnrealizeObject(HGDIOBJ hObject);
