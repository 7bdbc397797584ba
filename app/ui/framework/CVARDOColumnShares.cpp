#include "app/ui/framework/CVARDOColumnShares.h"

#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CFont.h"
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

HGDIOBJ FontOf(CWnd& window) {
    CFont* font = window.GetFont();
    return font != nullptr ? font->GetSafeHandle() : nullptr;
}

// The window its headings are painted in: the header, in its own device context and font.
CWnd& HeadingPainter(CListCtrl& list) {
    CHeaderCtrl* header = list.GetHeaderCtrl();
    return header != nullptr && header->GetSafeHwnd() != nullptr ? static_cast<CWnd&>(*header) : list;
}

// The widths of `texts` in `window`'s own device context and font; an empty text needs none.
template <class Width> void MeasureIn(CWnd& window, Width&& width) {
    CClientDC dc(&window);
    CFont* font = window.GetFont();
    CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
    width([&](const CString& text) { return static_cast<int>(dc.GetTextExtent(text).cx) + kTextMargin; });
    if (previous != nullptr)
        dc.SelectObject(previous);
}

} // namespace

bool CVARDOColumnShares::IsMeasured(CListCtrl& list, std::span<const CString> headings, HGDIOBJ headingFont) const {
    const int rows = list.GetItemCount();
    if (rows != m_rows || headingFont != m_headingFont || FontOf(list) != m_listFont ||
        m_texts.size() != headings.size() * (static_cast<std::size_t>(rows) + 1))
        return false;
    if (!std::equal(headings.begin(), headings.end(), m_texts.begin()))
        return false;
    auto text = m_texts.begin() + static_cast<std::ptrdiff_t>(headings.size());
    for (int row = 0; row < rows; ++row)
        for (std::size_t column = 0; column < headings.size(); ++column)
            if (list.GetItemText(row, static_cast<int>(column)) != *text++)
                return false;
    return true;
}

void CVARDOColumnShares::Measure(CListCtrl& list, std::span<const CString> headings, CWnd& headingPainter) {
    m_texts.assign(headings.begin(), headings.end());
    m_rows = list.GetItemCount();
    m_headingFont = FontOf(headingPainter);
    m_listFont = FontOf(list);
    m_needed.clear();
    MeasureIn(headingPainter, [&](auto&& extent) {
        for (const CString& heading : headings) {
            CString text = heading;
            m_needed.push_back(text.Trim().IsEmpty() ? kPictureHeading : extent(heading));
        }
    });
    MeasureIn(list, [&](auto&& extent) {
        for (int row = 0; row < m_rows; ++row)
            for (std::size_t column = 0; column < headings.size(); ++column) {
                m_texts.push_back(list.GetItemText(row, static_cast<int>(column)));
                if (!m_texts.back().IsEmpty())
                    m_needed[column] = std::max(m_needed[column], extent(m_texts.back()));
            }
    });
}

const std::vector<int>& CVARDOColumnShares::Needed(CListCtrl& list, std::span<const CString> headings) {
    CWnd& painter = HeadingPainter(list);
    if (!IsMeasured(list, headings, FontOf(painter)))
        Measure(list, headings, painter);
    return m_needed;
}

void CVARDOColumnShares::KeepHeadingsWhole(CListCtrl& list, std::vector<int>& widths, std::span<const CString> headings,
                                           std::span<const int> shares, int width, bool besideScrollBar) {
    if (widths.size() != headings.size() || shares.size() != headings.size() || list.GetSafeHwnd() == nullptr)
        return;
    const std::vector<int>& needed = Needed(list, headings);
    int neededSum = 0, shareSum = 0;
    bool cut = false;
    for (std::size_t index = 0; index < headings.size(); ++index) {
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
