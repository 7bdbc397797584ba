// The codes of control containment: the parameter-type strings of InvokeHelper, FireEvent and
// event sink maps, the ambient and stock dispatch identifiers, and OLE_COLOR.
#pragma once

#include "com/DispatchTable.h"

// Parameter types are strings of one byte per argument (VTS_I4 VTS_BSTR …), concatenated by the
// preprocessor. A reference is the type with VT_MFCBYREF; the argument is then a pointer.
#define VT_MFCBYREF 0x40
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_BSTR "\x08"     // LPCSTR, Windows-1252
#define VTS_DISPATCH "\x09" // LPDISPATCH
#define VTS_SCODE "\x0A"
#define VTS_BOOL "\x0B"    // BOOL
#define VTS_VARIANT "\x0C" // const VARIANT*
#define VTS_UNKNOWN "\x0D" // LPUNKNOWN
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43" // long*
#define VTS_PR8 "\x45"
#define VTS_PBOOL "\x4B"    // BOOL*
#define VTS_PVARIANT "\x4C" // VARIANT*
#define VTS_NONE ""

using OLE_COLOR = DWORD;

// Ambient properties that a container answers.
#define DISPID_AMBIENT_BACKCOLOR (-701)
#define DISPID_AMBIENT_LOCALEID (-705)
#define DISPID_AMBIENT_USERMODE (-709)

// Stock properties of controls.
#define DISPID_BACKCOLOR (-501)
#define DISPID_ENABLED (-514)
#define DISPID_HWND (-515)
#define DISPID_ABOUTBOX (-552)
