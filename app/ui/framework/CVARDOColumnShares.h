// The widths of a list's columns as fixed shares of the list's width. At creation the last
// column takes what the others leave less 2 pixels, so that the columns fill the list without
// a scroll bar; after a resize every column has its share again.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <span>
#include <vector>

class CListCtrl;

class CVARDOColumnShares {
public:
    // `heading` is the heading's string id; the column gets `share` parts of the list's width.
    struct Column {
        UINT heading;
        int share;
    };

    // Each column's `share` of `shares` in `width`; with `lastTakesRest` the last one instead
    // gets the rest less 2.
    static std::vector<int> Widths(std::span<const Column> columns, int shares, int width, bool lastTakesRest);
    // One column's `share` of `shares` in `width`.
    static int Width(int share, int shares, int width);
    // When a share leaves a heading of `list` or a value in its rows cut and they fit in the list
    // together, every column gets its heading's and its values' width and the list's `width`
    // beyond those goes by the `shares` in place of `widths`: the wide columns give up what the
    // narrow ones need. When they do not fit together, a cut column widens to its heading and
    // values and the list scrolls sideways. `besideScrollBar` leaves room for a vertical scroll
    // bar.
    static void KeepHeadingsWhole(CListCtrl& list, std::vector<int>& widths, std::span<const CString> headings,
                                  std::span<const int> shares, int width, bool besideScrollBar);
    // The same for the list's columns as they stand, once its rows are filled.
    static void FitToContents(CListCtrl& list, std::span<const CString> headings, std::span<const int> shares,
                              int width, bool besideScrollBar);
};
