// The placement checks of the program sheet as plain values: which command stands in a cell of
// a program, whether the selection can move to the cells under its corners, and the drawing order
// after an object comes to the front. The program view's sheet operations call these.
#pragma once

#include "app/ui/framework/SheetGeometry.h"
#include "win/WinDef.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vardo::placement {

// A command object of the sheet: the cell it stands in, its program (from 0), whether it is
// selected.
struct SheetCommand {
    int cell;
    int program;
    bool selected;
};

// The first command standing in `cell` of `program`; -1 when none does.
int CommandAt(std::span<const SheetCommand> commands, int cell, int program);

// Whether the selected commands, their position rectangles' top-left corners `corners` in
// selection order, can move onto the cells under those corners of `program`: every corner lies
// in a cell, and no unselected command stands in one of them.
bool CanMoveSelection(const sheet::CellTable& cells, std::span<const POINT> corners,
                      std::span<const SheetCommand> commands, int program);

// The drawing order after the object at `index` comes to the front: it is drawn last.
template <class Object> void BringToFront(std::vector<Object>& order, std::size_t index) {
    if (index < order.size())
        std::rotate(order.begin() + static_cast<std::ptrdiff_t>(index),
                    order.begin() + static_cast<std::ptrdiff_t>(index) + 1, order.end());
}

} // namespace vardo::placement
