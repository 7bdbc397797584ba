// The widths of a list's columns as fixed shares of the list's width. At creation the last
// column takes what the others leave less 2 pixels, so that the columns fill the list without
// a scroll bar; after a resize every column has its share again. An object of it keeps the
// widths its list's headings and values need, for the list it serves.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/WinHandles.h"
#include "win/WinTypes.h"

#include <span>
#include <vector>

class CListCtrl;
class CWnd;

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
    void KeepHeadingsWhole(CListCtrl& list, std::vector<int>& widths, std::span<const CString> headings,
                           std::span<const int> shares, int width, bool besideScrollBar);
    // The same for the list's columns as they stand, once its rows are filled.
    void FitToContents(CListCtrl& list, std::span<const CString> headings, std::span<const int> shares, int width,
                       bool besideScrollBar);

private:
    // What each column needs for its heading and its values. A list of many rows is resized with
    // every move of the window's edge: its texts are measured again only when one of them or a
    // font changed since they were last measured.
    const std::vector<int>& Needed(CListCtrl& list, std::span<const CString> headings);
    // Whether the headings, the rows' values and the fonts are those last measured.
    bool IsMeasured(CListCtrl& list, std::span<const CString> headings, HGDIOBJ headingFont) const;
    void Measure(CListCtrl& list, std::span<const CString> headings, CWnd& headingPainter);

    // The headings, then the values row by row, as they were measured, with the rows' count.
    std::vector<CString> m_texts;
    int m_rows = -1;
    HGDIOBJ m_listFont = nullptr;
    HGDIOBJ m_headingFont = nullptr;
    std::vector<int> m_needed;
};
