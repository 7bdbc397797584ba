#include "app/ui/framework/CVARDOColumnShares.h"

#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/WinUserCodes.h"

#include <algorithm>

std::vector<int> CVARDOColumnShares::Widths(std::span<const Column> columns, int shares, int width,
                                            bool lastTakesRest) {
    std::vector<int> widths;
    int given = 0;
    for (const Column& column : columns) {
        widths.push_back(Width(column.share, shares, width));
        given += widths.back();
    }
    if (lastTakesRest && !widths.empty())
        widths.back() = width - (given - widths.back()) - 2;
    return widths;
}

int CVARDOColumnShares::Width(int share, int shares, int width) {
    return width * share / shares;
}

namespace {

constexpr int kTextMargin = 14;     // a cell's text margins on both sides, and a pixel each to spare
constexpr int kPictureHeading = 40; // a blank heading shows a picture, such as a check box

// The widest text of `column` among the list's rows, in the list's own font.
int WidestValue(CListCtrl& list, CDC& dc, int column) {
    CFont* font = list.GetFont();
    CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
    int widest = 0;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const CString text = list.GetItemText(row, column);
        if (!text.IsEmpty())
            widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx) + kTextMargin);
    }
    if (previous != nullptr)
        dc.SelectObject(previous);
    return widest;
}

} // namespace

void CVARDOColumnShares::KeepHeadingsWhole(CListCtrl& list, std::vector<int>& widths, std::span<const CString> headings,
                                           std::span<const int> shares, int width, bool besideScrollBar) {
    if (widths.size() != headings.size() || shares.size() != headings.size() || list.GetSafeHwnd() == nullptr)
        return;
    // The headings are measured as their header paints them: in its own device context and font.
    CHeaderCtrl* header = list.GetHeaderCtrl();
    CWnd* painter = header != nullptr && header->GetSafeHwnd() != nullptr ? static_cast<CWnd*>(header) : &list;
    CClientDC headingDc(painter);
    CFont* font = painter->GetFont();
    CFont* previous = font != nullptr ? headingDc.SelectObject(font) : nullptr;
    std::vector<int> needed;
    for (std::size_t index = 0; index < headings.size(); ++index) {
        CString text = headings[index];
        needed.push_back(text.Trim().IsEmpty()
                             ? kPictureHeading
                             : static_cast<int>(headingDc.GetTextExtent(headings[index]).cx) + kTextMargin);
    }
    if (previous != nullptr)
        headingDc.SelectObject(previous);
    CClientDC dc(&list);
    int neededSum = 0, shareSum = 0;
    bool cut = false;
    for (std::size_t index = 0; index < headings.size(); ++index) {
        needed[index] = std::max(needed[index], WidestValue(list, dc, static_cast<int>(index)));
        neededSum += needed[index];
        shareSum += shares[index];
        cut = cut || widths[index] < needed[index];
    }
    if (!cut || shareSum == 0)
        return;
    // The columns share what the list shows inside its edge and beside a vertical scroll bar.
    CRect client;
    list.GetClientRect(&client);
    const int bar = besideScrollBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int shown = std::min(width, static_cast<int>(client.Width()) - bar);
    // Headings and values that need more than that together each keep their whole width, and
    // the list scrolls sideways to the rest: a cut heading or value tells the user nothing.
    if (neededSum + 2 > shown) {
        for (std::size_t index = 0; index < headings.size(); ++index)
            widths[index] = std::max(widths[index], needed[index]);
        return;
    }
    const int spare = shown - neededSum - 2;
    for (std::size_t index = 0; index < headings.size(); ++index)
        widths[index] = needed[index] + spare * shares[index] / shareSum;
}

void CVARDOColumnShares::FitToContents(CListCtrl& list, std::span<const CString> headings, std::span<const int> shares,
                                       int width, bool besideScrollBar) {
    if (list.GetSafeHwnd() == nullptr)
        return;
    std::vector<int> widths;
    for (std::size_t column = 0; column < headings.size(); ++column)
        widths.push_back(list.GetColumnWidth(static_cast<int>(column)));
    const std::vector<int> before = widths;
    KeepHeadingsWhole(list, widths, headings, shares, width, besideScrollBar);
    for (std::size_t column = 0; column < widths.size(); ++column)
        if (widths[column] != before[column])
            list.SetColumnWidth(static_cast<int>(column), widths[column]);
}
