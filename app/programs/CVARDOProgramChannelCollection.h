// The channels of one OPC program: values of the entries of one device program, each on its
// cell of the program's grid. It behaves as every channel collection does, save that a channel
// whose cell is taken moves to a free cell of the grid; the class tells the kind.
#pragma once

#include "app/records/CVARDOChannelCollection.h"

class CVARDOProgramChannelCollection : public CVARDOChannelCollection {
public:
    // The first free cell after the given one in row order, wrapping from the last cell to the
    // first: past the last column a channel would be left out of what is written cell by cell.
    // With every cell taken, the next free X on the row, as for any collection, so that the
    // channel is still held (its callers cannot take back a refused one).
    bool GetChannelFreePostion(long& x, long& y, long& z) const override;
};
