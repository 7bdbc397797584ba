// The program sheet's geometry as plain values: the grid of 8 columns and 13 rows with its head
// cells, the 127 rectangles the view keeps, the transform from sheet units (origin in the
// sheet's middle, y up) to the view's logical units, the zoom's clamp and steps, and the kept
// centre of the zoom view's overflowing axes. The view's members call these.
#pragma once

#include "afx/CRect.h"

#include <array>

namespace vardo::sheet {

constexpr int kColumns = 8;
constexpr int kRows = 13;
constexpr int kEntryCells = kColumns * kRows; // 0 to 103, row by row
constexpr int kTitleCell = 104;
constexpr int kFirstHeadCell = 105; // 8 column heads, 13 row heads, the corner
constexpr int kHeadCells = 22;
constexpr int kCellCount = kFirstHeadCell + kHeadCells;
constexpr int kHeadDepth = 50;
constexpr int kMinZoom = 500;
constexpr int kMaxZoom = 2000;
constexpr int kZoomStep = 250;

using CellTable = std::array<CRect, kCellCount>;

// The grid of a sheet W x H in sheet units.
struct Grid {
    int cellWidth;
    int cellHeight;
    int left;
    int right;
    int bottom;
    int top;
};
Grid GridOf(int sheetWidth, int sheetHeight);

// Sheet to logical units at `zoom` per mille: MulDiv(v + half, zoom, 1000) - origin.
struct Transform {
    int halfWidth;
    int halfHeight;
    int zoom;
    int originX;
    int originY;
    int X(int x) const;
    int Y(int y) const;
    CRect Rect(int x1, int y1, int x2, int y2) const; // as transformed, not normalised
};

// The rectangles of the table in sheet units, before the transform.
CRect EntryCell(const Grid& grid, int cell);
CRect TitleStrip(const Grid& grid);
CRect HeadCell(const Grid& grid, int head); // 0 to 21
// Fills the entry cells and the title strip, or the head cells, of the table.
void FillEntryCells(CellTable& table, const Grid& grid, const Transform& transform);
void FillHeadCells(CellTable& table, const Grid& grid, const Transform& transform);

// Column + 8 x row, unchecked; and back, with 0 <= column <= 7 also for a negative cell.
constexpr int CellNumber(int column, int row) {
    return column + kColumns * row;
}
void CellColumnAndRow(int cell, int& column, int& row);
// Whether the column and row lie on the grid.
constexpr bool OnGrid(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}
constexpr bool IsEntryCell(int cell) {
    return cell >= 0 && cell < kEntryCells;
}
// The first entry cell holding the point, its smaller bounds inside; -1 when none.
int EntryCellAt(const CellTable& table, int x, int y);

// The zoom inside the limits, with whether a step in or out stays possible.
struct ZoomState {
    int zoom;
    bool canZoomIn;
    bool canZoomOut;
};
ZoomState ClampZoom(int zoom, int minZoom = kMinZoom, int maxZoom = kMaxZoom);

// One axis of the zoom view's CenterOnPoint: the scroll position and offset that put `point`
// in the middle with half extent `half` on an axis of requested size `total`.
struct AxisPosition {
    int position;
    int offset;
};
AxisPosition CenterAxis(int point, int half, int total, bool overflow);

// SetScaleToFitSize's size for a total in a client area, both logical.
CSize ScaleToFit(CSize total, CSize client);

} // namespace vardo::sheet
