#include "app/ui/framework/SheetGeometry.h"

#include "afxwin/gdi/DialogUnits.h"

namespace vardo::sheet {

using afxwin::MulDiv;

Grid GridOf(int sheetWidth, int sheetHeight) {
    Grid grid{};
    grid.cellWidth = MulDiv(sheetWidth, 95, 100) / kColumns - 10;
    grid.cellHeight = MulDiv(sheetHeight, 95, 100) / (kRows + 1);
    grid.left = -(kColumns / 2) * grid.cellWidth + 25;
    // Half the rows plus a half, negated and truncated toward zero.
    grid.bottom = -(kRows / 2) * grid.cellHeight - 35;
    grid.right = grid.left + kColumns * grid.cellWidth;
    grid.top = grid.bottom + kRows * grid.cellHeight;
    return grid;
}

int Transform::X(int x) const {
    return MulDiv(x + halfWidth, zoom, 1000) - originX;
}

int Transform::Y(int y) const {
    return MulDiv(y + halfHeight, zoom, 1000) - originY;
}

CRect Transform::Rect(int x1, int y1, int x2, int y2) const {
    return CRect(X(x1), Y(y1), X(x2), Y(y2));
}

CRect EntryCell(const Grid& grid, int cell) {
    int column = 0;
    int row = 0;
    CellColumnAndRow(cell, column, row);
    const int w = grid.cellWidth;
    const int h = grid.cellHeight;
    return CRect(grid.left + column * w + 2, grid.top - row * h - 1, grid.left + (column + 1) * w - 1,
                 grid.top - (row + 1) * h + 1);
}

CRect TitleStrip(const Grid& grid) {
    return CRect(grid.left, grid.top + grid.cellHeight / 2, grid.right, grid.top + grid.cellHeight);
}

CRect HeadCell(const Grid& grid, int head) {
    const int w = grid.cellWidth;
    const int h = grid.cellHeight;
    if (head < kColumns)
        return CRect(grid.left + head * w, grid.top + kHeadDepth, grid.left + (head + 1) * w, grid.top);
    if (head < kColumns + kRows) {
        const int row = head - kColumns;
        return CRect(grid.left - kHeadDepth, grid.top - row * h, grid.left - 1, grid.top - (row + 1) * h);
    }
    return CRect(grid.left - kHeadDepth, grid.top + kHeadDepth, grid.left, grid.top);
}

namespace {

CRect Transformed(const Transform& transform, const CRect& rect) {
    return transform.Rect(rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace

void FillEntryCells(CellTable& table, const Grid& grid, const Transform& transform) {
    for (int cell = 0; cell < kEntryCells; ++cell)
        table[cell] = Transformed(transform, EntryCell(grid, cell));
    table[kTitleCell] = Transformed(transform, TitleStrip(grid));
}

void FillHeadCells(CellTable& table, const Grid& grid, const Transform& transform) {
    for (int head = 0; head < kHeadCells; ++head)
        table[kFirstHeadCell + head] = Transformed(transform, HeadCell(grid, head));
}

void CellColumnAndRow(int cell, int& column, int& row) {
    column = ((cell % kColumns) + kColumns) % kColumns;
    row = (cell - column) / kColumns;
}

int EntryCellAt(const CellTable& table, int x, int y) {
    for (int cell = 0; cell < kEntryCells; ++cell) {
        CRect rect = table[cell];
        rect.NormalizeRect();
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
            return cell;
    }
    return -1;
}

ZoomState ClampZoom(int zoom, int minZoom, int maxZoom) {
    ZoomState state{zoom, true, true};
    if (state.zoom <= minZoom) {
        state.zoom = minZoom;
        state.canZoomOut = false;
    }
    if (state.zoom >= maxZoom) {
        state.zoom = maxZoom;
        state.canZoomIn = false;
    }
    return state;
}

AxisPosition CenterAxis(int point, int half, int total, bool overflow) {
    constexpr int kHalfRange = 16384;
    constexpr int kRange = 32768;
    if (!overflow)
        return {point - half, 0};
    if (point < half)
        return {0, 0};
    if (point < kHalfRange)
        return {point - half, 0};
    if (point + half > total)
        return {kRange - 2 * half, total - kRange};
    if (point + kHalfRange > total)
        return {point - half - total + kRange, total - kRange};
    return {kHalfRange - half, point - kHalfRange};
}

CSize ScaleToFit(CSize total, CSize client) {
    if (total.cx == 0 || total.cy == 0)
        return client;
    const int fitHeight = MulDiv(total.cy, client.cx, total.cx);
    if (client.cy < fitHeight)
        return CSize(MulDiv(total.cx, client.cy, MulDiv(total.cy, 101, 100)), client.cy);
    return CSize(client.cx, MulDiv(total.cy, client.cx, MulDiv(total.cx, 101, 100)));
}

} // namespace vardo::sheet
