/*
 * Arranges child windows in a grid by placing their widgets in nested Qt splitters. CreateStatic
 * must come first: it builds the splitters with a placeholder in each cell. PlacePanes later swaps
 * the placeholders for panes, which it finds by their child ids. The row and column tracks hold
 * the wanted sizes; RecalcLayout applies them on each resize, and a dragged border writes its
 * sizes back into them.
 */
#include "afxwin/docview/CSplitterWnd.h"

#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CView.h"
#include "afxwin/window/WindowTable.h"

#include <QSplitter>
#include <numeric>
#include <vector>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// A row's or column's ideal and smallest size.
struct Track {
    // Zero until a pane's first size, SetRowInfo, SetColumnInfo or a dragged border sets it.
    int ideal = 0;
    int minimum = 0;
};

} // namespace

// Two levels of splitters are used only for a grid with several rows and several columns; a single
// row or column sits directly in the outer one.
struct CSplitterWnd::Impl {
    QSplitter* outer = nullptr;           // the rows (or the columns of a single row)
    std::vector<QSplitter*> rowSplitters; // the columns of each row, when there are rows and columns
    std::vector<Track> rows;
    std::vector<Track> cols;

    // The QSplitter that holds cell (row, col) and the cell's index in it.
    QSplitter* Holder(int row, int col, int* index) const {
        // In a grid of 3 rows and 1 column, cell (2, 0) is index 2 of the outer splitter; in a 2
        // by 2 grid, cell (1, 0) is index 0 of the second row's splitter.
        if (rowSplitters.empty()) {
            *index = rows.size() > 1 ? row : col;
            return outer;
        }
        *index = col;
        return rowSplitters[static_cast<std::size_t>(row)];
    }
};

namespace {

QWidget* WidgetOfWindow(HWND hWnd) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    return record != nullptr ? record->widget.data() : nullptr;
}

// Sizes for a splitter of `tracks`: the ideal ones, the last track taking what remains.
QList<int> SizesOf(const std::vector<Track>& tracks, int total) {
    QList<int> sizes;
    int used = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const bool last = i + 1 == tracks.size();
        // Ideals of 100 and 50 in a total of 400 give 100 and 300. If only 20 remain and the last
        // minimum is 40, it gets 40, and the sum then exceeds the total.
        const int size =
            last ? std::max(total - used, tracks[i].minimum) : std::max(tracks[i].ideal, tracks[i].minimum);
        sizes.append(size);
        used += size;
    }
    return sizes;
}

// A border the user drags makes the sizes it leaves the ideal ones, as the class library's
// splitter keeps them, so that the next layout keeps them too.
void Follow(QSplitter* splitter, std::vector<Track>* tracks) {
    // The connection keeps a pointer to the track vector, which therefore must not move while the
    // splitter lives; inside the heap-held Impl it keeps its address. Using the splitter as
    // context ends the connection with it.
    QObject::connect(splitter, &QSplitter::splitterMoved, splitter, [splitter, tracks] {
        const QList<int> sizes = splitter->sizes();
        for (qsizetype i = 0; i < sizes.size() && static_cast<std::size_t>(i) < tracks->size(); ++i)
            (*tracks)[static_cast<std::size_t>(i)].ideal = sizes[i];
    });
}

} // namespace

CSplitterWnd::CSplitterWnd() : m_impl(std::make_unique<Impl>()) {}

CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    // A splitter is created once, with 1 to 16 rows and columns.
    if (pParentWnd == nullptr || nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16 || m_hWnd != nullptr)
        return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    m_impl->rows.assign(static_cast<std::size_t>(nRows), Track{});
    m_impl->cols.assign(static_cast<std::size_t>(nCols), Track{});
    if (!CWnd::Create(nullptr, nullptr, dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    QWidget* widget = WidgetOfWindow(m_hWnd);
    m_impl->outer = new QSplitter(nRows > 1 ? Qt::Vertical : Qt::Horizontal, widget);
    // Keeps a user from dragging a pane shut.
    m_impl->outer->setChildrenCollapsible(false);
    Follow(m_impl->outer, nRows > 1 ? &m_impl->rows : &m_impl->cols);
    // Each cell holds a placeholder until its pane comes.
    for (int row = 0; row < nRows && nRows > 1 && nCols > 1; ++row) {
        auto* columns = new QSplitter(Qt::Horizontal);
        columns->setChildrenCollapsible(false);
        // All rows share the column tracks, so a border dragged in one row moves the others at the
        // next layout.
        Follow(columns, &m_impl->cols);
        m_impl->outer->addWidget(columns);
        m_impl->rowSplitters.push_back(columns);
    }
    for (int row = 0; row < nRows; ++row)
        for (int col = 0; col < nCols; ++col) {
            int index = 0;
            QSplitter* holder = m_impl->Holder(row, col, &index);
            // Cells are visited in index order, so appending puts each placeholder at its own
            // index. They keep the indexes fixed while panes arrive in any order.
            if (holder->count() <= index)
                holder->addWidget(new QWidget);
        }
    m_impl->outer->setGeometry(widget->rect());
    if (auto* outer = dynamic_cast<CSplitterWnd*>(pParentWnd))
        outer->RecalcLayout(); // a nested splitter is its outer splitter's pane
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
    // An occupied cell is refused, as is one outside the grid.
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || pViewClass == nullptr || GetPane(row, col) != nullptr)
        return FALSE;
    auto* view = dynamic_cast<CWnd*>(pViewClass->CreateObject());
    if (view == nullptr)
        return FALSE;
    // The id made from row and column is what GetPane later finds the view by.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, sizeInit.cx, sizeInit.cy), this,
                      static_cast<UINT>(IdFromRowCol(row, col)), pContext))
        return FALSE; // a view that fails deletes itself
    Track& rowTrack = m_impl->rows[static_cast<std::size_t>(row)];
    Track& colTrack = m_impl->cols[static_cast<std::size_t>(col)];
    // A track grows to the largest pane put in it: heights of 100, 150 and 80 in one row leave
    // 150. The sizes take effect at the next RecalcLayout.
    rowTrack.ideal = std::max(rowTrack.ideal, static_cast<int>(sizeInit.cy));
    colTrack.ideal = std::max(colTrack.ideal, static_cast<int>(sizeInit.cx));
    PlacePanes();
    return TRUE;
}

// Child windows with a pane id take their cell's place in the Qt splitters.
void CSplitterWnd::PlacePanes() {
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            CWnd* pane = GetPane(row, col);
            QWidget* widget = pane != nullptr ? WidgetOfWindow(pane->m_hWnd) : nullptr;
            int index = 0;
            QSplitter* holder = m_impl->Holder(row, col, &index);
            // A pane already in its cell is passed over, so this can run on every layout.
            if (widget == nullptr || holder->widget(index) == widget)
                continue;
            // replaceWidget hands the old widget back without a parent, so it must be deleted
            // here.
            QWidget* placeholder = holder->replaceWidget(index, widget);
            delete placeholder;
            widget->show();
        }
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return nullptr;
    return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) {
    // Compares window handles, not object pointers, so another CWnd for the same window also
    // matches. The outputs are left untouched when nothing is found.
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (pWnd != nullptr && GetPane(row, col) != nullptr && GetPane(row, col)->m_hWnd == pWnd->m_hWnd) {
                if (pRow != nullptr)
                    *pRow = row;
                if (pCol != nullptr)
                    *pCol = col;
                return TRUE;
            }
    return FALSE;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    // Only stores the sizes, with negative ones raised to 0; call RecalcLayout to apply them.
    if (row >= 0 && row < m_nRows)
        m_impl->rows[static_cast<std::size_t>(row)] = Track{std::max(cyIdeal, 0), std::max(cyMin, 0)};
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    if (col >= 0 && col < m_nCols)
        m_impl->cols[static_cast<std::size_t>(col)] = Track{std::max(cxIdeal, 0), std::max(cxMin, 0)};
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
    // Zeros are the answer for a row outside the grid.
    cyCur = 0;
    cyMin = 0;
    if (row < 0 || row >= m_nRows)
        return;
    cyMin = m_impl->rows[static_cast<std::size_t>(row)].minimum;
    cyCur = m_nRows > 1 ? m_impl->outer->sizes().value(row) : m_impl->outer->height(); // rows are the outer's
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    cxCur = 0;
    cxMin = 0;
    if (col < 0 || col >= m_nCols)
        return;
    cxMin = m_impl->cols[static_cast<std::size_t>(col)].minimum;
    int index = 0;
    // Row 0 answers for all rows, as they share the column tracks.
    QSplitter* holder = m_impl->Holder(0, col, &index);
    cxCur = m_nCols > 1 ? holder->sizes().value(index) : m_impl->outer->width();
}

void CSplitterWnd::RecalcLayout() {
    // Creating the window can bring a resize here before the splitters exist.
    if (m_impl->outer == nullptr)
        return;
    // Runs before the sizing, and also picks up panes that were created without CreateView, such
    // as a nested splitter.
    PlacePanes();
    CRect client;
    GetClientRect(&client);
    m_impl->outer->setGeometry(0, 0, client.Width(), client.Height());
    // The handles take room between the tracks: a height of 400 with two rows and a handle of 5
    // leaves 395 to share.
    const int handle = m_impl->outer->handleWidth();
    if (m_nRows > 1)
        m_impl->outer->setSizes(SizesOf(m_impl->rows, client.Height() - handle * (m_nRows - 1)));
    const int width = client.Width() - handle * (m_nCols - 1);
    if (m_nCols > 1 && m_impl->rowSplitters.empty())
        m_impl->outer->setSizes(SizesOf(m_impl->cols, width));
    for (QSplitter* columns : m_impl->rowSplitters)
        columns->setSizes(SizesOf(m_impl->cols, width));
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) {
    CFrameWnd* frame = CFrameWnd::ParentFrameOf(this);
    CWnd* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    // The frame's active view may lie outside this splitter; the result is then null.
    return view != nullptr && IsChildPane(view, pRow, pCol) ? view : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd) {
    // A given window takes precedence over the row and column.
    CWnd* pane = pWnd != nullptr ? pWnd : GetPane(row, col);
    CFrameWnd* frame = CFrameWnd::ParentFrameOf(this);
    // A view is activated through its frame, so that GetActivePane finds it afterwards; any other
    // pane just gets the focus.
    if (auto* view = dynamic_cast<CView*>(pane); view != nullptr && frame != nullptr)
        frame->SetActiveView(view);
    else if (pane != nullptr)
        pane->SetFocus();
}
