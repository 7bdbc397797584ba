/*
 * Decides whether a selection may move to new cells by mapping each corner to an entry cell and
 * looking up the command that already stands there.
 */
#include "app/ui/readout/SheetPlacement.h"

namespace vardo::placement {

int CommandAt(std::span<const SheetCommand> commands, int cell, int program) {
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (commands[index].cell == cell && commands[index].program == program)
            return static_cast<int>(index);
    }
    return -1;
}

bool CanMoveSelection(const sheet::CellTable& cells, std::span<const POINT> corners,
                      std::span<const SheetCommand> commands, int program) {
    for (const POINT& corner : corners) {
        const int cell = sheet::EntryCellAt(cells, corner.x, corner.y);
        if (cell < 0)
            return false;
        const int standing = CommandAt(commands, cell, program);
        // A selected command in the target cell is no obstacle, because it moves away with the
        // selection. Without corners the loop does not run and the move is allowed.
        if (standing >= 0 && !commands[static_cast<std::size_t>(standing)].selected)
            return false;
    }
    return true;
}

} // namespace vardo::placement
