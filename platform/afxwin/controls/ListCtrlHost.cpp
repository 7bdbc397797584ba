/*
 * Answers the messages of a "SysListView32" window with a Qt tree view. ControlMessage is the
 * entry: it reads the parameters by message and hands them to a member. The model's rows hold the
 * Win32 state bits, and ShowState copies selection and focus from there to the view, so changes go
 * through ChangeState, which also tells the parent. Columns belong to a header window that shares
 * the model. A custom-drawn paint runs BeginPaint, DrawCell for the cells, then EndPaint, sharing
 * m_paintAnswer and m_item.
 */
#include "afxwin/controls/ListCtrlHost.h"

#include "afxwin/controls/ControlNotify.h"
#include "afxwin/controls/HeaderHost.h"
#include "afxwin/controls/HeaderView.h"
#include "afxwin/controls/ItemCanvas.h"
#include "afxwin/controls/ReportDelegate.h"
#include "afxwin/controls/ReportModel.h"
#include "afxwin/controls/ReportView.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/QtRect.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstring>
#include <string>

namespace afxwin {
namespace {

// The comma expression makes the registration run while statics are initialised; the constant
// itself carries no information.
const bool kListCtrlHostRegistered = (WindowClass::RegisterBuiltIn("SysListView32", &ListCtrlHost::Create), true);

// The width of the check box at the start of the first column, for hit tests.
constexpr int kStateIconWidth = 20;
// The room an owner-data list's parent gets for a text it writes in place.
constexpr int kAskedTextRoom = 1024;

// Fields whose mask bit is clear keep the row's value, which lets insertion and later changes
// share this.
void TakeDataAndImage(ReportModel::Row& row, const LVITEM& item) {
    if (item.mask & LVIF_PARAM)
        row.data = item.lParam;
    if (item.mask & LVIF_IMAGE)
        row.image = item.iImage;
}

QColor ToColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

// The list's header is a window of its own, a child of the list (id 0), that keeps its items
// in the list's model: its items are the list's columns.
void ListCtrlHost::CreateHeader(const WindowRecord& record) {
    // The list's own handle must exist by now, as it becomes the header's parent.
    HWND header = ::CreateWindowEx(0, "SysHeader32", nullptr, WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HORZ, 0, 0, 0,
                                   0, record.handle, nullptr, record.instance, nullptr);
    WindowRecord* headerRecord = FindWindowRecord(header);
    // The cast relies on "SysHeader32" windows being hosted by HeaderHost. If the creation failed,
    // m_header stays null and the column calls answer failure while the items still work.
    m_header = headerRecord != nullptr ? static_cast<HeaderHost*>(headerRecord->host) : nullptr;
    if (m_header == nullptr)
        return;
    m_header->ShareStore(m_model);
    // The tree view keeps a header's own model; the sections must be the list's columns.
    m_header->View()->setModel(m_model);
    m_view->setHeader(m_header->View());
    m_view->header()->setStretchLastSection(false); // Win32 columns keep the widths they are given
}

WindowHost* ListCtrlHost::Create(WindowRecord& record, QWidget* parent) {
    return new ListCtrlHost(record, new ReportView(parent));
}

ListCtrlHost::ListCtrlHost(WindowRecord& record, ReportView* view)
    : WindowHost(record, view), m_view(view), m_model(new ReportModel) {
    // The view owns the model, so the model goes when the view is destroyed.
    m_model->setParent(view);
    view->setModel(m_model);
    view->setItemDelegate(new ReportDelegate(view, this));
    view->SetHost(this);
    // Presses on the rows go through the window's procedure: a subclass may keep them from the list.
    WatchViewport(view->viewport());
    // A ticked box is state image 2 and an empty one 1, kept in the bits from 12 up: checking
    // gives 0x2000. Going through ChangeState lets the parent refuse the tick in LVN_ITEMCHANGING.
    m_model->onCheck = [this](int row, bool checked) {
        ChangeState(row, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK);
    };
    // Needs m_model in place and comes before ApplyStyle, which sets up the view's header.
    CreateHeader(record);
    // One loop connects both signals. The code is captured under a new name because a lambda can't
    // portably capture a structured binding. The info lives on the stack, so it is good for the
    // parent only during the notification.
    for (auto [signal, code] :
         {std::pair{&QAbstractItemView::clicked, NM_CLICK}, std::pair{&QAbstractItemView::doubleClicked, NM_DBLCLK}})
        QObject::connect(view, signal, this, [this, notifyCode = code](const QModelIndex& index) {
            NMITEMACTIVATE info{};
            info.iItem = index.row();
            info.iSubItem = index.column();
            SendNotify(Handle(), notifyCode, &info.hdr);
        });
    ApplyStyle();
}

// The bars take what the scroll area lays them out with, their size hints.
QSize ListCtrlHost::ClientSize() const {
    // A view 200 wide with a frame of 1 and a visible vertical bar whose hint is 16 has a client
    // width of 200 - 2 - 16 = 182. isVisibleTo also counts a bar that would show while the view
    // itself is still hidden. Views smaller than their frame and bars give 0.
    const int frame = 2 * m_view->frameWidth();
    const QScrollBar* vertical = m_view->verticalScrollBar();
    const QScrollBar* horizontal = m_view->horizontalScrollBar();
    const int width = m_view->width() - frame - (vertical->isVisibleTo(m_view) ? vertical->sizeHint().width() : 0);
    const int height =
        m_view->height() - frame - (horizontal->isVisibleTo(m_view) ? horizontal->sizeHint().height() : 0);
    return QSize(std::max(width, 0), std::max(height, 0));
}

// The view's doubleClicked signal needs a valid index, so a double click on no row is told from
// here, with item and sub-item -1.
void ListCtrlHost::DoubleClickBesideRows() {
    NMITEMACTIVATE info{};
    info.iItem = -1;
    info.iSubItem = -1;
    SendNotify(Handle(), NM_DBLCLK, &info.hdr);
}

void ListCtrlHost::ApplyStyle() {
    // The style is read afresh from the window's record, so calling this again after a style
    // change brings the view in line.
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr)
        return;
    const DWORD style = record->style;
    m_view->setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::ExtendedSelection);
    m_view->setHeaderHidden((style & LVS_NOCOLUMNHEADER) != 0);
    m_view->header()->setSectionsClickable((style & LVS_NOSORTHEADER) == 0);
    m_model->SetEditable((style & LVS_EDITLABELS) != 0);
    m_ownerData = (style & LVS_OWNERDATA) != 0;
    // The callback is set only for an owner-data list and cleared otherwise, so that dropping the
    // style also stops the questions to the parent.
    m_model->askText =
        m_ownerData ? std::function<QString(int, int)>([this](int row, int column) { return AskText(row, column); })
                    : nullptr;
    m_view->setEditTriggers(style & LVS_EDITLABELS
                                ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                : QAbstractItemView::NoEditTriggers);
}

// ---- state changes ------------------------------------------------------------------------

LRESULT ListCtrlHost::NotifyItem(UINT code, int row, UINT oldState, UINT newState, UINT changed) {
    NMLISTVIEW info{};
    info.iItem = row;
    info.uOldState = oldState;
    info.uNewState = newState;
    info.uChanged = changed;
    // Notices about the whole list pass row -1, which has no data, so lParam is 0 for them.
    info.lParam = m_model->ValidRow(row) ? m_model->At(row).data : 0;
    return SendNotify(Handle(), code, &info.hdr);
}

// Changes the bits of one row that are in the mask. The order is fixed: ask the parent, take the
// focus from the row that had it, store, show, tell the parent. False means an invalid row or a
// refusal; a change that alters nothing succeeds without a notification.
bool ListCtrlHost::ChangeState(int row, UINT state, UINT mask) {
    if (!m_model->ValidRow(row))
        return false;
    const UINT old = m_model->At(row).state;
    // Bits outside the mask stay: a focused row (1) given LVIS_SELECTED (2) with mask 2 becomes 3.
    const UINT changed = (old & ~mask) | (state & mask);
    if (changed == old)
        return true;
    // Asked before anything is stored, so a refusal leaves the row and the view as they were.
    if (NotifyItem(LVN_ITEMCHANGING, row, old, changed, LVIF_STATE) != 0)
        return false;
    if ((changed & LVIS_FOCUSED) && !(old & LVIS_FOCUSED)) { // one item has the focus
        // The nested call clears the focus bit and so doesn't enter this branch again; the
        // recursion ends after one level.
        const LRESULT focused = NextItem(-1, LVNI_FOCUSED);
        if (focused >= 0 && focused != row)
            ChangeState(static_cast<int>(focused), 0, LVIS_FOCUSED);
    }
    // Stored before the parent is told, so a handler of LVN_ITEMCHANGED that asks for the state
    // gets the new one.
    m_model->At(row).state = changed;
    ShowState(row);
    NotifyItem(LVN_ITEMCHANGED, row, old, changed, LVIF_STATE);
    return true;
}

bool ListCtrlHost::ChangeAll(UINT state, UINT mask, int except) {
    bool all = true;
    // ChangeState stands left of the && so that a refusal by one row doesn't stop the rows after
    // it. An except of -1 matches no row.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (row != except)
            all = ChangeState(row, state, mask) && all;
    return all;
}

void ListCtrlHost::ShowState(int row) {
    const UINT state = m_model->At(row).state;
    const QModelIndex index = m_model->index(row, 0);
    m_view->selectionModel()->select(
        index, (state & LVIS_SELECTED ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                   QItemSelectionModel::Rows);
    // NoUpdate moves the current index without touching the selection, which the call above has
    // set. A row without the focus bit does nothing here: the current index moves on when another
    // row gets the focus.
    if (state & LVIS_FOCUSED)
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_model->ChangedState(row);
}

void ListCtrlHost::UserSelects(int row, Qt::KeyboardModifiers modifiers) {
    // Ctrl toggles only where several rows may be selected; in a single-selection list a Ctrl
    // press selects like a plain one.
    const bool toggle =
        modifiers.testFlag(Qt::ControlModifier) && m_view->selectionMode() != QAbstractItemView::SingleSelection;
    if (toggle) {
        // The exclusive or flips the bit: a selected row gives 2 ^ 2 = 0 and is deselected, an
        // unselected one 0 ^ 2 = 2. The row takes the focus in both cases.
        const UINT selected = m_model->At(row).state & LVIS_SELECTED;
        ChangeState(row, (selected ^ LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        return;
    }
    // The other rows are deselected first, so the parent hears of the old selection going before
    // the new one comes. The pressed row is left out, so it isn't deselected and selected again if
    // it was already chosen.
    ChangeAll(0, LVIS_SELECTED, row);
    ChangeState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// ---- items ----------------------------------------------------------------------------------

LRESULT ListCtrlHost::InsertItem(const LVITEM& item) {
    // Only whole items can be inserted; the texts of further columns follow through SetItem.
    if (item.iSubItem != 0)
        return -1;
    // A position past the end appends: 99 in a list of five becomes 5, and a negative one becomes
    // 0. The answer is the row really used, so callers should go by it.
    const int row = std::clamp(item.iItem, 0, m_model->rowCount());
    ReportModel::Row entry;
    if (item.mask & LVIF_TEXT)
        entry.texts.push_back(TextOf(item.pszText));
    TakeDataAndImage(entry, item);
    // The first state is part of the new row and goes in without LVN_ITEMCHANGING or
    // LVN_ITEMCHANGED.
    if (item.mask & LVIF_STATE)
        entry.state = item.state & item.stateMask;
    m_model->Insert(row, std::move(entry));
    // Selection and focus are the bits the view keeps for itself, so a row without them needs no
    // copying.
    if (m_model->At(row).state & (LVIS_SELECTED | LVIS_FOCUSED))
        ShowState(row);
    NotifyItem(LVN_INSERTITEM, row, 0, 0, 0);
    return row;
}

bool ListCtrlHost::SetItem(const LVITEM& item) {
    if (!m_model->ValidRow(item.iItem) || item.iSubItem < 0)
        return false;
    if (item.mask & LVIF_TEXT)
        m_model->SetText(item.iItem, item.iSubItem, TextOf(item.pszText));
    // A sub-item has only a text of its own. Data, image and state belong to the item, so they are
    // ignored here for other columns.
    if (item.iSubItem != 0)
        return true;
    TakeDataAndImage(m_model->At(item.iItem), item);
    // Without LVIF_STATE the call has succeeded by now; with it, the answer is that of
    // ChangeState.
    return !(item.mask & LVIF_STATE) || ChangeState(item.iItem, item.state, item.stateMask);
}

bool ListCtrlHost::GetItem(LVITEM& item) const {
    // Each field below is written only if its mask bit asks for it, and the state only in the bits
    // of stateMask.
    if (!m_model->ValidRow(item.iItem))
        return false;
    const ReportModel::Row& row = m_model->At(item.iItem);
    if (item.mask & LVIF_TEXT)
        CopyOutText(m_model->Text(item.iItem, item.iSubItem), item.pszText, item.cchTextMax);
    if (item.mask & LVIF_PARAM)
        item.lParam = row.data;
    if (item.mask & LVIF_IMAGE)
        item.iImage = row.image;
    if (item.mask & LVIF_STATE)
        item.state = row.state & item.stateMask;
    return true;
}

bool ListCtrlHost::DeleteItem(int row) {
    if (!m_model->ValidRow(row))
        return false;
    // Sent while the row still exists, so the parent can read it and release what its data points
    // to.
    NotifyItem(LVN_DELETEITEM, row, 0, 0, 0);
    m_model->Remove(row);
    return true;
}

void ListCtrlHost::DeleteAllItems() {
    // A parent that answers TRUE to LVN_DELETEALLITEMS does not want an LVN_DELETEITEM per item;
    // an owner-data list's parent keeps the items and hears of them all at once.
    if (NotifyItem(LVN_DELETEALLITEMS, -1, 0, 0, 0) == 0 && !m_ownerData)
        for (int row = 0; row < m_model->rowCount(); ++row)
            NotifyItem(LVN_DELETEITEM, row, 0, 0, 0);
    // The rows go together after the notices, so each notice carries the row number the item had
    // before the deletion.
    m_model->Clear();
}

QString ListCtrlHost::AskText(int row, int column) {
    // Filled with nulls, so a parent that doesn't answer leaves an empty text.
    std::string room(kAskedTextRoom, '\0');
    NMLVDISPINFO info{};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = room.data();
    info.item.cchTextMax = kAskedTextRoom;
    // The parent writes into the room or points the item at a text of its own.
    SendNotify(Handle(), LVN_GETDISPINFO, &info.hdr);
    // The text is converted before the room goes out of scope, which matters when the parent wrote
    // into it.
    return info.item.pszText != nullptr ? TextOf(info.item.pszText) : QString();
}

// Looks below start, which is itself left out; -1 begins at row 0. With neither flag set wanted is
// 0 and any row matches, so start 2 gives 3 if there is such a row. Flags other than selected and
// focused have no effect.
LRESULT ListCtrlHost::NextItem(int start, UINT flags) const {
    const UINT wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED);
    for (int row = std::max(start + 1, 0); row < m_model->rowCount(); ++row)
        if ((m_model->At(row).state & wanted) == wanted)
            return row;
    return -1;
}

LRESULT ListCtrlHost::SelectedCount() const {
    // Counts the rows' own bits, which are the reference; the view's selection is a copy of them.
    LRESULT count = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        count += (m_model->At(row).state & LVIS_SELECTED) ? 1 : 0;
    return count;
}

// The callback gets the items' data, not their row numbers, and a negative answer puts the first
// item before the second. Items are thus told apart only by their lParam.
void ListCtrlHost::Sort(PFNLVCOMPARE compare, LPARAM sortData) {
    if (compare == nullptr)
        return;
    m_model->Sort(
        [&](const ReportModel::Row& a, const ReportModel::Row& b) { return compare(a.data, b.data, sortData) < 0; });
    for (int row = 0; row < m_model->rowCount(); ++row)
        ShowState(row); // the selection moves with its items
}

// ---- columns --------------------------------------------------------------------------------

namespace {

// A column's description as its header item: the list keeps its columns in its header.
HDITEM HeaderItemOf(const LVCOLUMN& heading) {
    // The item borrows the heading's text pointer and buffer size, so the heading's buffer must
    // outlive it.
    HDITEM item{};
    // The two structures number their mask bits differently, so each is translated by itself.
    // LVCF_SUBITEM has no counterpart in a header item.
    item.mask = (heading.mask & LVCF_TEXT ? HDI_TEXT : 0u) | (heading.mask & LVCF_WIDTH ? HDI_WIDTH : 0u) |
                (heading.mask & LVCF_FMT ? HDI_FORMAT : 0u) | (heading.mask & LVCF_IMAGE ? HDI_IMAGE : 0u) |
                (heading.mask & LVCF_ORDER ? HDI_ORDER : 0u);
    item.pszText = heading.pszText;
    item.cchTextMax = heading.cchTextMax;
    item.cxy = heading.cx;
    // Justification and image flags have the same bits in both structures and pass unchanged;
    // other format bits are dropped.
    item.fmt = (heading.fmt & (LVCFMT_JUSTIFYMASK | LVCFMT_IMAGE)) | HDF_STRING;
    item.iImage = heading.iImage;
    item.iOrder = heading.iOrder;
    return item;
}

} // namespace

LRESULT ListCtrlHost::InsertColumn(int column, const LVCOLUMN& heading) {
    if (m_header == nullptr)
        return -1;
    HDITEM item = HeaderItemOf(heading);
    // The format is sent even if the caller gave none, and then replaced by plain left-aligned
    // text, since a field without its mask bit may hold anything.
    item.mask |= HDI_FORMAT;
    if (!(heading.mask & LVCF_FMT))
        item.fmt = LVCFMT_LEFT | HDF_STRING;
    return m_header->InsertItem(column, item);
}

bool ListCtrlHost::SetColumn(int column, const LVCOLUMN& heading) {
    return m_header != nullptr && m_header->SetItem(column, HeaderItemOf(heading));
}

bool ListCtrlHost::GetColumn(int column, LVCOLUMN& heading) const {
    // The caller's text buffer travels in the item, so the header can fill it and no text is
    // copied here.
    HDITEM item = HeaderItemOf(heading);
    if (m_header == nullptr || !m_header->GetItem(column, item))
        return false;
    heading.fmt = item.fmt & (LVCFMT_JUSTIFYMASK | LVCFMT_IMAGE);
    heading.cx = item.cxy;
    heading.iImage = item.iImage;
    heading.iOrder = item.iOrder;
    // A column's sub-item is its own index; no separate number is kept.
    if (heading.mask & LVCF_SUBITEM)
        heading.iSubItem = column;
    return true;
}

bool ListCtrlHost::DeleteColumn(int column) {
    return m_header != nullptr && m_header->DeleteItem(column);
}

// The list hears its header's notifications: a click on an item is a click on its column.
bool ListCtrlHost::HeaderNotify(const NMHDR& header) {
    // Only the list's own header is heard; a false sends other notifications on to the default
    // handling.
    if (m_header == nullptr || header.hwndFrom != m_header->Handle())
        return false;
    const auto& notice = reinterpret_cast<const NMHEADER&>(header);
    if (header.code == HDN_ITEMCLICK) {
        // A column click concerns no item, so iItem is -1 and the column goes into iSubItem.
        NMLISTVIEW info{};
        info.iItem = -1;
        info.iSubItem = notice.iItem;
        SendNotify(Handle(), LVN_COLUMNCLICK, &info.hdr);
    }
    if (header.code == HDN_DIVIDERDBLCLICK)
        m_view->resizeColumnToContents(notice.iItem);
    // The header's other codes count as handled as well, with the 0 that ControlMessage has put
    // into the result.
    return true;
}

// ---- geometry -------------------------------------------------------------------------------

QRect ListCtrlHost::ToClient(const QRect& viewportRect) const {
    // The viewport lies inside the frame and below the header: with its corner at (1, 25), a row
    // at y 40 in the viewport is at y 65 for the client.
    return viewportRect.translated(m_view->viewport()->geometry().topLeft());
}

LRESULT ListCtrlHost::HitTest(LVHITTESTINFO& info, bool subItems) const {
    // The reverse of ToClient. A point on the header or the frame falls outside the viewport and
    // is turned away below before the view looks for a row.
    const QPoint point = QPoint(info.pt.x, info.pt.y) - m_view->viewport()->geometry().topLeft();
    const QModelIndex index = m_view->viewport()->rect().contains(point) ? m_view->indexAt(point) : QModelIndex();
    info.iItem = index.isValid() ? index.row() : -1;
    // A plain LVM_HITTEST reports sub-item 0 even if the point is in a later column.
    info.iSubItem = index.isValid() && subItems ? index.column() : 0;
    if (!index.isValid()) {
        info.flags = LVHT_NOWHERE;
        return -1;
    }
    // The check box takes the first 20 pixels of the first column: in a cell starting at 0, x 0 to
    // 19 hits the box and 20 the label.
    const bool onCheck = (m_extended & LVS_EX_CHECKBOXES) && index.column() == 0 &&
                         point.x() < m_view->visualRect(index).left() + kStateIconWidth;
    info.flags = onCheck ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
    return index.row();
}

bool ListCtrlHost::ItemRect(int row, int column, int code, RECT& rect) const {
    if (!m_model->ValidRow(row))
        return false;
    // LVM_GETITEMRECT passes column -1, which starts from the first cell; for LVIR_BOUNDS the
    // other columns are joined to it.
    QRect area = m_view->visualRect(m_model->index(row, std::max(column, 0)));
    // The bounds of an item (and of its sub-item 0) span the whole row, as Win32's.
    if (column <= 0 && code == LVIR_BOUNDS)
        for (int each = 1; each < m_model->columnCount(); ++each)
            area |= m_view->visualRect(m_model->index(row, each));
    // The icon is taken as a square as high as the row, so a row 18 high gives 18 pixels; an item
    // without an image gets an empty width.
    if (code == LVIR_ICON)
        area.setWidth(m_model->At(row).image >= 0 ? area.height() : 0);
    rect = ToRect(ToClient(area));
    return true;
}

// ---- extended style, label editing ---------------------------------------------------------

LRESULT ListCtrlHost::SetExtendedStyle(DWORD mask, DWORD style) {
    const DWORD old = m_extended;
    // A mask of 0 replaces the whole style; otherwise only masked bits change. With 0x21 set, mask
    // 0x20 and style 0x4 leave 0x1: bit 0x20 is cleared, and 0x4 is outside the mask.
    m_extended = mask == 0 ? style : (m_extended & ~mask) | (style & mask);
    // The model is told only when the bit flips, so setting other styles leaves the check boxes
    // alone.
    if ((old ^ m_extended) & LVS_EX_CHECKBOXES)
        m_model->SetCheckBoxes((m_extended & LVS_EX_CHECKBOXES) != 0);
    m_model->SetInfoTips((m_extended & LVS_EX_INFOTIP) != 0);
    m_view->viewport()->update();
    return static_cast<LRESULT>(old);
}

void ListCtrlHost::EditLabel(int row) {
    if (!m_model->ValidRow(row))
        return;
    m_view->setFocus();
    m_view->edit(m_model->index(row, 0));
}

bool ListCtrlHost::BeginLabelEdit(int row) {
    NMLVDISPINFO info{};
    // The parent gets a copy of the label that lives for this call; writing into it doesn't change
    // the item.
    std::string text = FromQString(m_model->Text(row, 0));
    info.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    info.item.iItem = row;
    info.item.pszText = text.data();
    info.item.lParam = m_model->At(row).data;
    info.item.state = m_model->At(row).state;
    return SendNotify(Handle(), LVN_BEGINLABELEDIT, &info.hdr) == 0; // nonzero refuses the editor
}

void ListCtrlHost::EndLabelEdit(int row, const QString* text) {
    // The parent may have deleted the row while its editor was open.
    if (!m_model->ValidRow(row))
        return;
    NMLVDISPINFO info{};
    // Keeps the converted text alive during the notification. A null pszText is how the parent
    // tells a cancel from an emptied label. For "abc" cchTextMax is 4, with the closing null.
    std::string edited = text != nullptr ? FromQString(*text) : std::string();
    info.item.mask = LVIF_TEXT | LVIF_PARAM;
    info.item.iItem = row;
    info.item.pszText = text != nullptr ? edited.data() : nullptr;
    info.item.cchTextMax = static_cast<int>(edited.size()) + 1;
    info.item.lParam = m_model->At(row).data;
    // TRUE from the parent takes the new label; a cancel (null text) changes nothing.
    if (SendNotify(Handle(), LVN_ENDLABELEDIT, &info.hdr) != 0 && text != nullptr)
        m_model->SetText(row, 0, *text);
}

// ---- custom draw ------------------------------------------------------------------------------

UINT ListCtrlHost::SendDrawStage(DWORD stage, int row, int column, const QRect& rect, Stage& colours,
                                 QPainter* painter) {
    WindowRecord* record = FindWindowRecord(Handle());
    // Each stage gets a canvas of its own, the size of its rectangle, with the control's font
    // already selected.
    ItemCanvas canvas(rect, record != nullptr ? record->font : nullptr);
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.dwDrawStage = stage;
    draw.nmcd.hdc = canvas.Handle();
    draw.nmcd.rc = ToRect(rect);
    // The stages for the whole list pass row -1 and leave the item's fields at zero.
    if (m_model->ValidRow(row)) {
        const ReportModel::Row& item = m_model->At(row);
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
        draw.nmcd.uItemState =
            (item.state & LVIS_SELECTED ? CDIS_SELECTED : 0u) | (item.state & LVIS_FOCUSED ? CDIS_FOCUS : 0u);
        draw.nmcd.lItemlParam = item.data;
    }
    // The colours go both ways: the parent sees the present ones and may change them, and what it
    // leaves in the structure is read back for the drawing that follows.
    draw.clrText = colours.text;
    draw.clrTextBk = colours.background;
    draw.iSubItem = column;
    const auto answer = static_cast<UINT>(SendNotify(Handle(), NM_CUSTOMDRAW, &draw.nmcd.hdr));
    colours.text = draw.clrText;
    colours.background = draw.clrTextBk;
    // What the parent drew shows where the list does not draw over it: in place of the
    // default drawing it skipped, and after the default drawing of a post-paint stage.
    if (painter != nullptr && ((answer & CDRF_SKIPDEFAULT) || (stage & CDDS_POSTPAINT)))
        canvas.PaintOnto(*painter, rect.translated(-m_view->viewport()->geometry().topLeft()));
    return answer;
}

void ListCtrlHost::BeginPaint(QPainter& painter) {
    m_painting = true;
    // Forgets the row of the last paint, so that the parent is asked again about the first row
    // drawn, even if it is the same one.
    m_item = Stage{};
    Stage none;
    // DrawCell and EndPaint go by this answer: without the matching flags the parent hears of no
    // items and no post-paint stage. The colours it sets at this stage are dropped.
    m_paintAnswer = SendDrawStage(CDDS_PREPAINT, -1, 0, ToClient(m_view->viewport()->rect()), none, &painter);
}

void ListCtrlHost::EndPaint(QPainter& painter) {
    Stage none;
    if (m_paintAnswer & CDRF_NOTIFYPOSTPAINT)
        SendDrawStage(CDDS_POSTPAINT, -1, 0, ToClient(m_view->viewport()->rect()), none, &painter);
    m_painting = false;
}

bool ListCtrlHost::DrawCell(QPainter* painter, QStyleOptionViewItem& option, int row, int column) {
    // True tells the caller to draw the cell as usual. This is the whole path for a parent that
    // doesn't ask for item stages.
    if (!m_painting || !(m_paintAnswer & CDRF_NOTIFYITEMDRAW))
        return true;
    // The item stage is sent when the row changes, not per cell: a row of three columns drawn in
    // one go causes one item notice and, if asked for, three sub-item notices.
    if (m_item.row != row) {
        m_item = Stage{row};
        RECT bounds{};
        ItemRect(row, -1, LVIR_BOUNDS, bounds);
        // RECT's right and bottom lie outside the area while QRect takes its last point inside,
        // hence the - 1: 0 to 100 becomes 0 to 99, again 100 wide.
        m_item.answer = SendDrawStage(
            CDDS_ITEMPREPAINT, row, 0,
            QRect(QPoint(bounds.left, bounds.top), QPoint(bounds.right - 1, bounds.bottom - 1)), m_item, painter);
    }
    if (m_item.answer & CDRF_SKIPDEFAULT)
        return false;
    // Starts from the item's colours, so these hold for the whole row, while a change made for one
    // sub-item stays in this copy and doesn't reach the next cell.
    Stage cell = m_item;
    if ((m_item.answer & CDRF_NOTIFYSUBITEMDRAW) &&
        (SendDrawStage(CDDS_ITEMPREPAINT | CDDS_SUBITEM, row, column, ToClient(option.rect), cell, painter) &
         CDRF_SKIPDEFAULT))
        return false;
    // CLR_DEFAULT means that no colour was chosen. The background is painted at once, beneath the
    // default drawing; the text colour goes through the palette that this drawing uses.
    if (cell.background != CLR_DEFAULT)
        painter->fillRect(option.rect, ToColor(cell.background));
    if (cell.text != CLR_DEFAULT)
        option.palette.setColor(QPalette::Text, ToColor(cell.text));
    return true;
}

bool ListCtrlHost::OwnerDrawn() const {
    WindowRecord* record = FindWindowRecord(Handle());
    return record != nullptr && (record->style & LVS_OWNERDRAWFIXED);
}

// An owner-drawn list leaves each row to its parent (WM_DRAWITEM, reflected to the list's DrawItem).
void ListCtrlHost::DrawOwnerRow(QPainter& painter, const QRect& rect, int row) {
    if (!m_model->ValidRow(row))
        return;
    // The parent gets the rectangle in client coordinates, while the painter works in the
    // viewport's, so both are passed on.
    const ReportModel::Row& item = m_model->At(row);
    const UINT state = (item.state & LVIS_SELECTED ? ODS_SELECTED : 0u) | (item.state & LVIS_FOCUSED ? ODS_FOCUS : 0u);
    DrawByParent(OwnerItem{Handle(), ODT_LISTVIEW, static_cast<UINT>(row), state, static_cast<ULONG_PTR>(item.data)},
                 ToClient(rect), painter, rect);
}

int ListCtrlHost::OwnerRowHeight(int standard) {
    // The height is measured once and kept; a negative value means not measured yet, which
    // WM_WINDOWPOSCHANGED brings back.
    if (m_ownerRowHeight >= 0)
        return m_ownerRowHeight;
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr || record->parent == nullptr)
        return standard;
    // The standard height is filled in beforehand, so a parent that leaves the structure alone
    // keeps it.
    MEASUREITEMSTRUCT measure{ODT_LISTVIEW, record->id, 0, 0, static_cast<UINT>(standard), 0};
    MessageDispatch::Send(record->parent, WM_MEASUREITEM, record->id, reinterpret_cast<LPARAM>(&measure));
    m_ownerRowHeight = static_cast<int>(measure.itemHeight);
    return m_ownerRowHeight;
}

// ---- messages -------------------------------------------------------------------------------

bool ListCtrlHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The casts only give lParam its possible meanings; a case may use just the one its message
    // defines. True means that the message is done and result holds the answer, false that the
    // default handling goes on.
    const int index = static_cast<int>(wParam);
    auto* item = reinterpret_cast<LVITEM*>(lParam);
    auto* heading = reinterpret_cast<LVCOLUMN*>(lParam);
    auto* rect = reinterpret_cast<RECT*>(lParam);
    switch (message) {
    case LVM_GETITEMCOUNT:
        *result = m_model->rowCount();
        return true;
    case LVM_INSERTITEM:
        *result = item != nullptr ? InsertItem(*item) : -1;
        return true;
    case LVM_SETITEM:
        *result = item != nullptr && SetItem(*item);
        return true;
    case LVM_GETITEM:
        *result = item != nullptr && GetItem(*item);
        return true;
    case LVM_SETITEMTEXT:
        if (item != nullptr) {
            // Works on a copy: the row comes from wParam, and the mask is narrowed to the text,
            // whatever the caller's structure says. The caller's own structure stays unchanged.
            LVITEM text = *item;
            text.mask = LVIF_TEXT;
            text.iItem = index;
            *result = SetItem(text);
        }
        return true;
    case LVM_GETITEMTEXT:
        *result = item != nullptr && m_model->ValidRow(index)
                      ? CopyOutText(m_model->Text(index, item->iSubItem), item->pszText, item->cchTextMax)
                      : 0;
        return true;
    // Index -1 means all rows; the answer is then true only if no row refused the change.
    case LVM_SETITEMSTATE:
        *result = item != nullptr && (index == -1 ? ChangeAll(item->state, item->stateMask, -1)
                                                  : ChangeState(index, item->state, item->stateMask));
        return true;
    // Here lParam is the mask of wanted bits, not a pointer.
    case LVM_GETITEMSTATE:
        *result = m_model->ValidRow(index) ? static_cast<LRESULT>(m_model->At(index).state & lParam) : 0;
        return true;
    case LVM_DELETEITEM:
        *result = DeleteItem(index);
        return true;
    case LVM_SETITEMCOUNT: // a list that keeps its items has nothing to make room for
        if (m_ownerData)
            m_model->SetCount(index);
        *result = TRUE;
        return true;
    case LVM_DELETEALLITEMS:
        DeleteAllItems();
        *result = TRUE;
        return true;
    case LVM_GETNEXTITEM:
        *result = NextItem(index, static_cast<UINT>(lParam));
        return true;
    case LVM_GETSELECTEDCOUNT:
        *result = SelectedCount();
        return true;
    case LVM_INSERTCOLUMN:
        *result = heading != nullptr ? InsertColumn(index, *heading) : -1;
        return true;
    case LVM_SETCOLUMN:
        *result = heading != nullptr && SetColumn(index, *heading);
        return true;
    case LVM_GETCOLUMN:
        *result = heading != nullptr && GetColumn(index, *heading);
        return true;
    case LVM_DELETECOLUMN:
        *result = DeleteColumn(index);
        return true;
    case LVM_GETCOLUMNWIDTH:
        *result = index >= 0 && index < static_cast<int>(m_model->Columns().size())
                      ? m_view->header()->sectionSize(index)
                      : 0;
        return true;
    case LVM_SETCOLUMNWIDTH:
        // The two special widths are negative numbers, so they must be caught before lParam is
        // taken as a width in pixels.
        if (lParam == LVSCW_AUTOSIZE || lParam == LVSCW_AUTOSIZE_USEHEADER)
            m_view->resizeColumnToContents(index);
        else
            m_view->header()->resizeSection(index, static_cast<int>(lParam));
        *result = TRUE;
        return true;
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST:
        *result = lParam != 0 ? HitTest(*reinterpret_cast<LVHITTESTINFO*>(lParam), message == LVM_SUBITEMHITTEST) : -1;
        return true;
    // The rectangle is input and output: its left holds the LVIR code on entry and is passed by
    // value before ItemRect writes over it.
    case LVM_GETITEMRECT:
        *result = rect != nullptr && ItemRect(index, -1, rect->left, *rect);
        return true;
    // As above, with the column in top.
    case LVM_GETSUBITEMRECT:
        *result = rect != nullptr && ItemRect(index, rect->top, rect->left, *rect);
        return true;
    case LVM_ENSUREVISIBLE:
        if (m_model->ValidRow(index))
            m_view->scrollTo(m_model->index(index, 0));
        *result = m_model->ValidRow(index);
        return true;
    case LVM_SCROLL: // by pixels: dx in wParam, dy in lParam
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + static_cast<int>(wParam));
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + static_cast<int>(lParam));
        *result = TRUE;
        return true;
    case LVM_SORTITEMS: // the parent of an owner-data list keeps the order of its items
        if (!m_ownerData)
            Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam));
        *result = !m_ownerData;
        return true;
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
        *result = SetExtendedStyle(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
        return true;
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        *result = static_cast<LRESULT>(m_extended);
        return true;
    case LVM_GETHEADER:
        *result = m_header != nullptr ? reinterpret_cast<LRESULT>(m_header->Handle()) : 0;
        return true;
    case LVM_SETIMAGELIST:
        *result = reinterpret_cast<LRESULT>(m_model->SetImageList(index, reinterpret_cast<HIMAGELIST>(lParam)));
        return true;
    case LVM_GETIMAGELIST:
        *result = reinterpret_cast<LRESULT>(m_model->ImageList(index));
        return true;
    case WM_NOTIFY:
        *result = 0;
        return lParam != 0 && HeaderNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_WINDOWPOSCHANGED:
        if (OwnerDrawn()) { // the rows are measured again
            // Must be reset before the layout, or OwnerRowHeight would go on answering with the
            // old height.
            m_ownerRowHeight = -1;
            m_view->doItemsLayout();
        }
        return false; // the default handling follows
    case LVM_EDITLABEL:
        // The editor is the view's own, not an "Edit" window, so there is no handle to answer.
        EditLabel(index);
        *result = 0;
        return true;
    case WM_VSCROLL:
        *result = 0;
        return ScrollRows(LOWORD(wParam));
    case WM_LBUTTONDOWN:
        SelectOnPress(wParam, lParam);
        return false; // the view's own handling follows, and finds the row chosen
    default:
        return false;
    }
}

bool ListCtrlHost::ScrollRows(UINT code) {
    // Moves the bar and lets the view follow. Lines and pages use the steps the bar has set, and
    // the bar keeps the value within its range.
    QScrollBar* bar = m_view->verticalScrollBar();
    switch (code) {
    case SB_TOP:
        bar->setValue(bar->minimum());
        return true;
    case SB_BOTTOM:
        bar->setValue(bar->maximum());
        return true;
    case SB_LINEUP:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case SB_LINEDOWN:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case SB_PAGEUP:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case SB_PAGEDOWN:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    // Other codes, such as the thumb's, are left to the default handling.
    default:
        return false;
    }
}

// Win32's default press selects and focuses the row at once, so that a handler that called the
// default finds the row chosen before it returns. A Shift press is left to the view's own range.
void ListCtrlHost::SelectOnPress(WPARAM keys, LPARAM point) {
    if (keys & MK_SHIFT)
        return;
    LVHITTESTINFO hit{};
    // The coordinates are signed 16-bit values: 0xFFFF is -1, a point just left of or above the
    // client area, and not 65535.
    hit.pt = POINT{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    const LRESULT row = HitTest(hit, false);
    // A press on no row changes nothing here and is left to the view.
    if (row >= 0)
        UserSelects(static_cast<int>(row), keys & MK_CONTROL ? Qt::ControlModifier : Qt::NoModifier);
}

} // namespace afxwin
