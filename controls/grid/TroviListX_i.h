// The type library TROVILISTXLib of the grid control server: the class, its property pages, the
// dispatch interfaces of the control, of its events, of its column and row objects with their
// dispatch identifiers, and the enumerations hosts pass as long values. Hosts bind by dispatch
// identifier only, so the library carries no type information; this header is what a host
// includes.
#pragma once

#include "com/Dispatch.h"
#include "com/Guid.h"

// The dispatch interfaces: members only through Invoke.
struct _DTroviListX : IDispatch {
protected:
    // The destructor is protected and not virtual: code that holds the interface cannot delete
    // through it and has to end its use with Release, and the vtable keeps exactly the slots of
    // IDispatch.
    ~_DTroviListX() = default;
};
// Compiled hosts ask QueryInterface for this identifier, so it is part of the binary contract; an
// interface with another meaning needs a new one.
DECLARE_INTERFACE_IID(_DTroviListX, "DEF65818-7BA2-4C5E-985B-6B9405C79905");

// The control's default source: the host's sink answers Invoke by the event identifiers below.
struct _DTroviListXEvents : IDispatch {
protected:
    ~_DTroviListXEvents() = default;
};
DECLARE_INTERFACE_IID(_DTroviListXEvents, "8FC199EA-B6E1-4229-8B24-8AE7B002B0A2");

// A column as the host sees it. The interface adds no method to IDispatch: a host calls Invoke
// with a number from TroviColumnDispid, so a new property needs a new number but leaves the vtable
// as it is.
struct ITroviColumn : IDispatch {
protected:
    ~ITroviColumn() = default;
};
DECLARE_INTERFACE_IID(ITroviColumn, "89683120-2D5D-4061-8A75-9353F0D0F8E8");

// A row as the host sees it, reached through Invoke with the numbers of TroviRowDispid. These
// start at 1 like those of the column, so a number means something only together with its
// interface: 3 is a row's value but a column's width.
struct ITroviRow : IDispatch {
protected:
    ~ITroviRow() = default;
};
DECLARE_INTERFACE_IID(ITroviRow, "0B226E10-1C39-443B-BC07-FCEC5FCDB57C");

inline constexpr GUID LIBID_TROVILISTXLib = com::MakeGuid("E5561B28-9EF2-4293-B049-B21D2C82ABA0");
// TroviListX.cpp hands both numbers to the type library's registration, while the control keys
// there hold a separate text "1.1" that does not follow these constants.
inline constexpr WORD kTroviListXLibMajor = 1;
inline constexpr WORD kTroviListXLibMinor = 1;
inline constexpr CLSID CLSID_TroviListX = com::MakeGuid("B09527D1-C009-4C90-8058-6397333750C9");
// Used by address as a template argument of the page's class object in TroviListX.cpp. That needs
// a constant with static storage, and being inline it has one address across all sources that
// include this header.
inline constexpr CLSID CLSID_TroviListXPropPage = com::MakeGuid("560EABFD-0BC8-4D8A-9585-5F23B2FB735F");
inline constexpr CLSID CLSID_TroviListXPropPage2 = com::MakeGuid("3B8199D7-4DDB-4EF3-9DF0-2C00963DC8ED");
// The column and row objects are made by the grid only; their classes are not registered.
inline constexpr CLSID CLSID_Column = com::MakeGuid("191BCE0A-6527-46A0-A3DB-7634FB343894");
inline constexpr CLSID CLSID_Row = com::MakeGuid("7F950345-5860-4905-AF94-739A39916A08");

// _DTroviListX: properties 1 to 21, methods 22 to 46 and the About box.
enum TroviListXDispid : DISPID {
    // The values are written out because hosts compile these numbers into their calls: a
    // renumbered member would make an old host reach another one. Zero is left out, as Automation
    // reserves it for the default member.
    DISPID_TROVILISTX_GSTYPE = 1,
    DISPID_TROVILISTX_EDITROW = 2,
    DISPID_TROVILISTX_HGRID = 3,
    DISPID_TROVILISTX_VGRID = 4,
    DISPID_TROVILISTX_BUTTONBAR = 5,
    DISPID_TROVILISTX_SHOWSELALWAYS = 6,
    DISPID_TROVILISTX_READONLY = 7,
    DISPID_TROVILISTX_SINGLESELECT = 8,
    DISPID_TROVILISTX_NOHEADER = 9,
    DISPID_TROVILISTX_ALLOWCOLUMNREMOVAL = 10,
    DISPID_TROVILISTX_BUTTONCOPY = 11,
    DISPID_TROVILISTX_BUTTONUP = 12,
    DISPID_TROVILISTX_BUTTONNEW = 13,
    DISPID_TROVILISTX_BUTTONDOWN = 14,
    DISPID_TROVILISTX_BUTTONDELETE = 15,
    DISPID_TROVILISTX_VSCROLLBAR = 16,
    DISPID_TROVILISTX_HSCROLLBAR = 17,
    DISPID_TROVILISTX_COLUMNCOUNT = 18,
    DISPID_TROVILISTX_ROWCOUNT = 19,
    DISPID_TROVILISTX_SELECTEDROWS = 20,
    DISPID_TROVILISTX_SELECTEDROWCOUNT = 21,
    // From here on the members are methods, which a host invokes with DISPATCH_METHOD; for 1 to 21
    // it uses the property get and put flags.
    DISPID_TROVILISTX_ADDCOLUMN = 22,
    DISPID_TROVILISTX_INSERTCOLUMN = 23,
    DISPID_TROVILISTX_ADDROW = 24,
    DISPID_TROVILISTX_INSERTROW = 25,
    DISPID_TROVILISTX_GETCOLUMN = 26,
    DISPID_TROVILISTX_DELETEROW = 27,
    DISPID_TROVILISTX_DELETECOLUMN = 28,
    DISPID_TROVILISTX_GETROW = 29,
    DISPID_TROVILISTX_DELETEALL = 30,
    DISPID_TROVILISTX_SORTCOLUMN = 31,
    DISPID_TROVILISTX_SETSELECTEDROW = 32,
    DISPID_TROVILISTX_GETFOCUSEDCOLUMN = 33,
    DISPID_TROVILISTX_SETFOCUSEDCOLUMN = 34,
    DISPID_TROVILISTX_SETVSCROLL = 35,
    DISPID_TROVILISTX_SETHSCROLL = 36,
    DISPID_TROVILISTX_GETROWWITHID = 37,
    DISPID_TROVILISTX_EXPORTEXCEL = 38,
    DISPID_TROVILISTX_COPYTOCLIPBOARD = 39,
    DISPID_TROVILISTX_STOREPROFILE = 40,
    DISPID_TROVILISTX_RESTOREPROFILE = 41,
    DISPID_TROVILISTX_REFRESH = 42,
    DISPID_TROVILISTX_LOADPALETTE = 43,
    DISPID_TROVILISTX_CHANGECOLOR = 44,
    DISPID_TROVILISTX_GETPALETTEAT = 45,
    DISPID_TROVILISTX_SETLOCALEID = 46,
    // Negative dispatch identifiers are set aside for standard members; -552 is the one OLE
    // defines for the About box, so a container can find the command without knowing this control.
    DISPID_TROVILISTX_ABOUTBOX = -552,
};

// _DTroviListXEvents. Every event with a result passes it last as VT_BOOL | VT_BYREF; a host
// that sets it non-zero stops the step.
enum TroviListXEventDispid : DISPID {
    // Events are counted on their own, since they go to another interface: 1 is a double click
    // here and the first property in TroviListXDispid.
    DISPID_TROVILISTXEV_ITEMDBLCLICK = 1,
    DISPID_TROVILISTXEV_ITEMCLICK = 2,
    DISPID_TROVILISTXEV_ITEMRIGHTCLICK = 3,
    DISPID_TROVILISTXEV_ITEMEDITBEGIN = 4,
    DISPID_TROVILISTXEV_ITEMEDITEND = 5,
    DISPID_TROVILISTXEV_ENTRYNEW = 6,
    DISPID_TROVILISTXEV_ENTRYDELETE = 7,
    DISPID_TROVILISTXEV_ENTRYUP = 8,
    DISPID_TROVILISTXEV_ENTRYDOWN = 9,
    DISPID_TROVILISTXEV_ROWINSERTED = 10,
    DISPID_TROVILISTXEV_HTMLHELP = 11,
    // The End events do not stand at a fixed distance from their beginnings: delete is 7 and 12,
    // down 9 and 13, up 8 and 14, copy 17 and 18. Code that pairs them must name both.
    DISPID_TROVILISTXEV_ENTRYDELETEEND = 12,
    DISPID_TROVILISTXEV_ENTRYDOWNEND = 13,
    DISPID_TROVILISTXEV_ENTRYUPEND = 14,
    DISPID_TROVILISTXEV_SELECTIONCHANGED = 15,
    DISPID_TROVILISTXEV_SELECTIONCHANGING = 16,
    DISPID_TROVILISTXEV_ENTRYCOPY = 17,
    DISPID_TROVILISTXEV_ENTRYCOPYEND = 18,
    DISPID_TROVILISTXEV_FOCUSCHANGED = 19,
    DISPID_TROVILISTXEV_VSCROLL = 20,
    DISPID_TROVILISTXEV_HSCROLL = 21,
    DISPID_TROVILISTXEV_SORTCHANGED = 22,
    DISPID_TROVILISTXEV_PREVENTBUTTON = 23,
    DISPID_TROVILISTXEV_BUTTONPRESSED = 24,
    DISPID_TROVILISTXEV_POPUPSELECTED = 25,
};

// ITroviColumn.
enum TroviColumnDispid : DISPID {
    DISPID_TROVICOLUMN_DATATYPE = 1,
    DISPID_TROVICOLUMN_COLUMNTYPE = 2,
    DISPID_TROVICOLUMN_WIDTH = 3,
    DISPID_TROVICOLUMN_COMBOLIST = 4,
    DISPID_TROVICOLUMN_MINVALUE = 5,
    DISPID_TROVICOLUMN_MAXVALUE = 6,
    DISPID_TROVICOLUMN_FORMATSTRING = 7,
    DISPID_TROVICOLUMN_POSITION = 8,
    DISPID_TROVICOLUMN_DECIMALPLACE = 9,
    DISPID_TROVICOLUMN_BKCOLOR = 10,
    DISPID_TROVICOLUMN_TEXTCOLOR = 11,
    DISPID_TROVICOLUMN_COLUMNID = 12,
    DISPID_TROVICOLUMN_HEADERTEXT = 13,
    DISPID_TROVICOLUMN_MINLISTWIDTH = 14,
    DISPID_TROVICOLUMN_VISIBLE = 15,
    DISPID_TROVICOLUMN_ISRESIZABLE = 16,
    DISPID_TROVICOLUMN_ISDATATYPE = 17,
    DISPID_TROVICOLUMN_ISCOLUMNTYPE = 18,
    DISPID_TROVICOLUMN_ISREQUIRED = 19,
    DISPID_TROVICOLUMN_ISREADONLY = 20,
    DISPID_TROVICOLUMN_UNIT = 21,
};

// ITroviRow.
enum TroviRowDispid : DISPID {
    DISPID_TROVIROW_POSITION = 1,
    DISPID_TROVIROW_ROWID = 2,
    DISPID_TROVIROW_VALUE = 3,
    DISPID_TROVIROW_BKCOLOR = 4,
    DISPID_TROVIROW_TEXTCOLOR = 5,
    DISPID_TROVIROW_MEMID = 6,
    DISPID_TROVIROW_SETVALUEEX = 7,
};

// A column's data type: exactly one of these.
enum DataType : long {
    // Each type is a single bit although a column has just one, so a set of types can be tested
    // with one mask. Empty is 0x1, which leaves zero outside the types. The values are not VARTYPE
    // numbers: DataType_I4 is 4, whereas VT_I4 is 3 and 4 is VT_R4.
    DataType_Empty = 0x1,
    DataType_I2 = 0x2,
    DataType_I4 = 0x4,
    DataType_Number = 0x8,
    DataType_R4 = 0x10,
    DataType_R8 = 0x20,
    DataType_Cy = 0x40,
    DataType_Date = 0x80,
    DataType_BStr = 0x100,
    DataType_Bool = 0x200,
    DataType_UI1 = 0x400,
    DataType_Option = 0x800,
    DataType_StrictOption = 0x1000,
    DataType_Time = 0x2000,
};

// A column's kinds: any combination.
enum ColumnType : long {
    // The bits are joined with |: Sort, Right and Readonly together are 0x1 | 0x4 | 0x100 = 0x105.
    // The result is a long, so C++ needs a cast to store it as a ColumnType again.
    ColumnType_Sort = 0x1,
    ColumnType_Left = 0x2,
    ColumnType_Right = 0x4,
    ColumnType_Center = 0x8,
    ColumnType_Autowidth = 0x10,
    ColumnType_Fixedwidth = 0x20,
    ColumnType_Persistent = 0x40,
    ColumnType_Required = 0x80,
    ColumnType_Readonly = 0x100,
    ColumnType_Button = 0x200,
};

enum Palette : long {
    Palette_NONE = -1,
    Palette_STANDARD = 0,
    Palette_ACAD = 1,
};

// Colours are indexes of the loaded palette, never RGB values; under the standard palette each
// is the colour of its name.
enum ColorType : long {
    // Lies below the indexes, so one test for >= 0 tells a colour from none; the engine's cells
    // use -1 in the same way.
    NoColor = -1,
    // The indexes run without a gap from 0 to 146, so a table for them has 147 entries. A name put
    // in between would shift the later ones, and with them the values hosts already pass.
    Color_ALICEBLUE = 0,
    Color_ANTIQUEWHITE = 1,
    Color_AQUA = 2,
    Color_AQUAMARINE = 3,
    Color_AZURE = 4,
    Color_BEIGE = 5,
    Color_BISQUE = 6,
    Color_BLACK = 7,
    Color_BLANCHEDALMOND = 8,
    Color_BLUE = 9,
    Color_BLUEVIOLET = 10,
    Color_BROWN = 11,
    Color_BURLYWOOD = 12,
    Color_CADETBLUE = 13,
    Color_CHARTREUSE = 14,
    Color_CHOCOLATE = 15,
    Color_CORAL = 16,
    Color_CORNFLOWERBLUE = 17,
    Color_CORNSILK = 18,
    Color_CRIMSON = 19,
    // The same colour as Color_AQUA (2) under the standard palette: the web colour names contain
    // synonyms, and here each has its own index. Fuchsia and magenta, or the gray and grey
    // spellings, are other such pairs, so different indexes do not prove different colours.
    Color_CYAN = 20,
    Color_DARKBLUE = 21,
    Color_DARKCYAN = 22,
    Color_DARKGOLDENROD = 23,
    Color_DARKGRAY = 24,
    Color_DARKGREEN = 25,
    Color_DARKGREY = 26,
    Color_DARKKHAKI = 27,
    Color_DARKMAGENTA = 28,
    Color_DARKOLIVEGREEN = 29,
    Color_DARKORANGE = 30,
    Color_DARKORCHID = 31,
    Color_DARKRED = 32,
    Color_DARKSALMON = 33,
    Color_DARKSEAGREEN = 34,
    Color_DARKSLATEBLUE = 35,
    Color_DARKSLATEGRAY = 36,
    Color_DARKSLATEGREY = 37,
    Color_DARKTURQUOISE = 38,
    Color_DARKVIOLET = 39,
    Color_DEEPPINK = 40,
    Color_DEEPSKYBLUE = 41,
    Color_DIMGRAY = 42,
    Color_DIMGREY = 43,
    Color_DODGERBLUE = 44,
    Color_FIREBRICK = 45,
    Color_FLORALWHITE = 46,
    Color_FORESTGREEN = 47,
    Color_FUCHSIA = 48,
    Color_GAINSBORO = 49,
    Color_GHOSTWHITE = 50,
    Color_GOLD = 51,
    Color_GOLDENROD = 52,
    Color_GRAY = 53,
    Color_GREY = 54,
    Color_GREEN = 55,
    Color_GREENYELLOW = 56,
    Color_HONEYDEW = 57,
    Color_HOTPINK = 58,
    Color_INDIANRED = 59,
    Color_INDIGO = 60,
    Color_IVORY = 61,
    Color_KHAKI = 62,
    Color_LAVENDER = 63,
    Color_LAVENDERBLUSH = 64,
    Color_LAWNGREEN = 65,
    Color_LEMONCHIFFON = 66,
    Color_LIGHTBLUE = 67,
    Color_LIGHTCORAL = 68,
    Color_LIGHTCYAN = 69,
    Color_LIGHTGOLDENRODYELLOW = 70,
    Color_LIGHTGRAY = 71,
    Color_LIGHTGREEN = 72,
    Color_LIGHTGREY = 73,
    Color_LIGHTPINK = 74,
    Color_LIGHTSALMON = 75,
    Color_LIGHTSEAGREEN = 76,
    Color_LIGHTSKYBLUE = 77,
    Color_LIGHTSLATEGRAY = 78,
    Color_LIGHTSLATEGREY = 79,
    Color_LIGHTSTEELBLUE = 80,
    Color_LIGHTYELLOW = 81,
    Color_LIME = 82,
    Color_LIMEGREEN = 83,
    Color_LINEN = 84,
    Color_MAGENTA = 85,
    Color_MAROON = 86,
    Color_MEDIUMAQUAMARINE = 87,
    Color_MEDIUMBLUE = 88,
    Color_MEDIUMORCHID = 89,
    Color_MEDIUMPURPLE = 90,
    Color_MEDIUMSEAGREEN = 91,
    Color_MEDIUMSLATEBLUE = 92,
    Color_MEDIUMSPRINGGREEN = 93,
    Color_MEDIUMTURQUOISE = 94,
    Color_MEDIUMVIOLETRED = 95,
    Color_MIDNIGHTBLUE = 96,
    Color_MINTCREAM = 97,
    Color_MISTYROSE = 98,
    Color_MOCCASIN = 99,
    Color_NAVAJOWHITE = 100,
    Color_NAVY = 101,
    Color_OLDLACE = 102,
    Color_OLIVE = 103,
    Color_OLIVEDRAB = 104,
    Color_ORANGE = 105,
    Color_ORANGERED = 106,
    Color_ORCHID = 107,
    Color_PALEGOLDENROD = 108,
    Color_PALEGREEN = 109,
    Color_PALETURQUOISE = 110,
    Color_PALEVIOLETRED = 111,
    Color_PAPAYAWHIP = 112,
    Color_PEACHPUFF = 113,
    Color_PERU = 114,
    Color_PINK = 115,
    Color_PLUM = 116,
    Color_POWDERBLUE = 117,
    Color_PURPLE = 118,
    Color_RED = 119,
    Color_ROSYBROWN = 120,
    Color_ROYALBLUE = 121,
    Color_SADDLEBROWN = 122,
    Color_SALMON = 123,
    Color_SANDYBROWN = 124,
    Color_SEAGREEN = 125,
    Color_SEASHELL = 126,
    Color_SIENNA = 127,
    Color_SILVER = 128,
    Color_SKYBLUE = 129,
    Color_SLATEBLUE = 130,
    Color_SLATEGRAY = 131,
    Color_SLATEGREY = 132,
    Color_SNOW = 133,
    Color_SPRINGGREEN = 134,
    Color_STEELBLUE = 135,
    Color_TAN = 136,
    Color_TEAL = 137,
    Color_THISTLE = 138,
    Color_TOMATO = 139,
    Color_TURQUOISE = 140,
    Color_VIOLET = 141,
    Color_WHEAT = 142,
    Color_WHITE = 143,
    Color_WHITESMOKE = 144,
    Color_YELLOW = 145,
    Color_YELLOWGREEN = 146,
};
