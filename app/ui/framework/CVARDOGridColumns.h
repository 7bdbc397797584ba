// The columns of a hosted grid control from a table of rows, and the grid's locale for the
// language the user chose in the profile.
#pragma once

#include "win/WinTypes.h"

#include <span>

class CTroviListX;
class IVARDOApplication;

class CVARDOGridColumns {
public:
    // `header` is the heading's string id; 0 leaves the column without a heading.
    struct Column {
        UINT header;
        long width;
        long dataType;
        long columnType;
    };

    // Inserts the columns at positions 0 on, in the table's order.
    static void Insert(CTroviListX& grid, std::span<const Column> columns);
    // German (7) where the profile's language is German, English (9) otherwise and without an
    // application.
    static long Locale(IVARDOApplication* app);
};
