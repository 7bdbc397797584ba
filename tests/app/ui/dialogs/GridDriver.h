// The grid of a dialog driven as the user drives it: its tool bar's buttons clicked, a cell
// focused by a click and edited in place by typing, and the cells read back.
#pragma once

#include "app/ui/framework/CTroviListX.h"

#include <string>
#include <vector>

namespace griddriver {

// The grid's entry commands, as its tool bar holds them.
constexpr unsigned kEntryNew = 32768;
constexpr unsigned kEntryDelete = 32769;
constexpr unsigned kEntryUp = 32770;
constexpr unsigned kEntryDown = 32771;
constexpr unsigned kEntryCopy = 32772;

// A click on the tool bar button of `command` once the grid enables it; false when it shows no
// such button or keeps it disabled.
bool ClickTool(CTroviListX& grid, unsigned command);
// The cell opened for editing with a click on it (the first focuses, the second edits), its
// text replaced by `text` typed key by key and the edit ended with Return. For a choice cell
// `text` is the item to pick. False when no editor opened.
bool TypeInCell(CTroviListX& grid, long row, long column, const std::string& text);
// The items a choice cell offers when opened; the editor is closed again with Escape.
std::vector<std::string> CellChoices(CTroviListX& grid, long row, long column);
std::string Cell(CTroviListX& grid, long row, long column);
// The columns' widths as their objects give them, in column order; -1 for one that cannot be read.
std::vector<long> ColumnWidths(CTroviListX& grid);
// The grid's rows, each as its cells in column order.
std::vector<std::vector<std::string>> Rows(CTroviListX& grid);

} // namespace griddriver
