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

void CVARDOColumnShares::KeepHeadingsWhole(CListCtrl& list, std::vector<int>& widths, std::span<const CString> headings,
                                           std::span<const int> shares, int width, bool besideScrollBar) {
    constexpr int kHeadingMargin = 14;  // a header's text margins on both sides, and a pixel each to spare
    constexpr int kPictureHeading = 40; // a blank heading shows a picture, such as a check box
    if (widths.size() != headings.size() || shares.size() != headings.size() || list.GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(&list);
    CHeaderCtrl* header = list.GetHeaderCtrl();
    CFont* font = header != nullptr ? header->GetFont() : list.GetFont();
    CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
    std::vector<int> needed;
    int neededSum = 0, shareSum = 0;
    bool cut = false;
    for (std::size_t index = 0; index < headings.size(); ++index) {
        CString text = headings[index];
        needed.push_back(text.Trim().IsEmpty()
                             ? kPictureHeading
                             : static_cast<int>(dc.GetTextExtent(headings[index]).cx) + kHeadingMargin);
        neededSum += needed.back();
        shareSum += shares[index];
        cut = cut || widths[index] < needed.back();
    }
    if (previous != nullptr)
        dc.SelectObject(previous);
    // The columns share what the list shows inside its edge and beside a vertical scroll bar;
    // headings that need more than that together keep the shares, every column in sight.
    CRect client;
    list.GetClientRect(&client);
    const int bar = besideScrollBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int shown = std::min(width, static_cast<int>(client.Width()) - bar);
    if (!cut || shareSum == 0 || neededSum + 2 > shown)
        return;
    const int spare = shown - neededSum - 2;
    for (std::size_t index = 0; index < headings.size(); ++index)
        widths[index] = needed[index] + spare * shares[index] / shareSum;
}
