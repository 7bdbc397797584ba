/*
 * Carries out a Win32 header control's messages on a Qt header view. Texts, formats, data and
 * images of the items live in the HeaderStore, while widths and order live in the view, so reading
 * or changing an item touches both. Messages come in through ControlMessage; the user's resizing,
 * clicking and moving come in as view signals and go to the parent as notifications, some of which
 * it can refuse. m_changingByCode is raised around changes made here, so that the signals they
 * cause are not taken for the user's. Column changes are also measured and handed to a
 * process-wide watcher, if one is set.
 */
#include "afxwin/controls/HeaderHost.h"

#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/controls/ControlNotify.h"
#include "afxwin/controls/HeaderModel.h"
#include "afxwin/controls/HeaderView.h"
#include "afxwin/controls/ImageListTable.h"
#include "afxwin/controls/ItemCanvas.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>
#include <set>
#include <utility>

namespace afxwin {
namespace {

// A header without a CHeaderCtrl of its own (a report list's) gets a temporary one, so that
// CListCtrl::GetHeaderCtrl hands out an object that is a CHeaderCtrl.
std::unique_ptr<CWnd> NewHeaderCtrl() {
    return std::make_unique<CHeaderCtrl>();
}

// Initialising this constant runs the registration; the comma makes its value true whatever the
// call returns.
const bool kHeaderHostRegistered =
    (WindowClass::RegisterBuiltIn("SysHeader32", &HeaderHost::Create, 0, &NewHeaderCtrl), true);

// The margin a Win32 header leaves on each side of an item's text: three edge widths.
constexpr int kWin32TextMargin = 6;

// How far from an item's right edge a point still lies on its divider, in pixels.
constexpr int kDividerReach = 3;

// Sets the width of a section without the notifications a user's resizing sends.
class CodeChange {
public:
    // The earlier value is restored rather than false, so an inner scope that ends does not lower
    // the flag for an outer one.
    explicit CodeChange(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~CodeChange() { m_flag = m_was; }
    CodeChange(const CodeChange&) = delete;
    CodeChange& operator=(const CodeChange&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

// Empty until WatchColumns sets it, and ReportFit then returns before measuring anything. Being a
// local static, it is built at its first use.
std::function<void(const HeaderColumnFit&)>& ColumnWatcher() {
    static std::function<void(const HeaderColumnFit&)> watcher;
    return watcher;
}

// A host enters the set at the end of its constructor and leaves it in its destructor, so the
// pointers in it are those of existing hosts.
std::set<const HeaderHost*>& LiveHeaders() {
    static std::set<const HeaderHost*> headers;
    return headers;
}

} // namespace

// Replaces the former watcher; an empty function turns the reports off. Columns that already exist
// are not reported here, which is what ReportAllColumns is for.
void HeaderHost::WatchColumns(std::function<void(const HeaderColumnFit&)> watcher) {
    ColumnWatcher() = std::move(watcher);
}

// The watcher runs while the set is being walked, so it must not create or destroy headers.
void HeaderHost::ReportAllColumns() {
    for (const HeaderHost* header : LiveHeaders())
        if (header->m_view->isVisible())
            for (int index = 0; index < header->Count(); ++index)
                header->ReportFit(index);
}

// The column clipped by the header's viewport (a list's vertical scroll bar narrows it) and by
// every parent up to the window (a grid's header is as wide as its columns, its parent is not).
// Before the header is shown its geometry is not laid out yet: the whole column counts.
int HeaderHost::VisibleWidth(int index) const {
    if (!m_view->isVisible())
        return m_view->sectionSize(index);
    const QWidget* widget = m_view->viewport();
    // A section 80 wide at position 150 in a viewport 200 wide leaves 50 visible pixels. The
    // height of 1 only keeps the rectangle from being empty.
    QRect part = QRect(m_view->sectionViewportPosition(index), 0, m_view->sectionSize(index), 1) & widget->rect();
    while (!widget->isWindow() && widget->parentWidget() != nullptr) {
        // The part is moved into the parent's coordinates before it is cut by the parent's
        // rectangle; the other way round would compare two different origins.
        part.translate(widget->pos());
        widget = widget->parentWidget();
        part &= widget->rect();
    }
    return part.isEmpty() ? 0 : part.width();
}

// Works out the width the column's text needs and hands it to the watcher with the actual and the
// visible width. Columns without text are left out.
void HeaderHost::ReportFit(int index) const {
    if (!ColumnWatcher() || !ValidIndex(index))
        return;
    const HeaderItem& item = m_store->Columns()[static_cast<size_t>(index)];
    if ((item.format & HDF_STRING) == 0 || item.text.isEmpty())
        return;
    QStyleOptionHeader option;
    option.initFrom(m_view);
    option.section = index;
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    option.text = item.text;
    // An image stands before the text, a margin between them; the program's headers that paint
    // themselves show an item's image by its index alone.
    const bool imaged = (item.format & HDF_IMAGE) != 0 || item.image != 0;
    const QPixmap image = imaged && m_images != nullptr ? ImageListPixmap(m_images, item.image) : QPixmap();
    if (!image.isNull())
        option.icon = QIcon(image);
    const int styled = m_view->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), m_view).width();
    // The program's headers that paint themselves keep the text margin of a Win32 header.
    const int painted = QFontMetrics(m_view->font()).horizontalAdvance(item.text) + 2 * kWin32TextMargin +
                        (image.isNull() ? 0 : image.width() + kWin32TextMargin);
    // scrolls tells the watcher that a cut column can still be brought fully into view. With
    // sections 500 long in a viewport of 300, a column of 120 counts as scrollable, but one of 400
    // does not, as it could not be shown whole.
    const int viewport = m_view->viewport()->width();
    const bool scrolls = m_view->isVisible() && m_view->length() > viewport && m_view->sectionSize(index) <= viewport;
    // The larger need wins, so the answer holds for both ways of painting. For a text of 40 and an
    // image of 16 pixels, painted is 40 + 12 + 16 + 6 = 74.
    ColumnWatcher()({this, index, item.text.toStdString(), m_view->sectionSize(index), VisibleWidth(index),
                     std::max(styled, painted), scrolls});
}

WindowHost* HeaderHost::Create(WindowRecord& record, QWidget* parent) {
    return new HeaderHost(record, new HeaderView(parent));
}

HeaderHost::HeaderHost(WindowRecord& record, HeaderView* view) : WindowHost(record, view), m_view(view) {
    auto* model = new HeaderModel;
    // The view owns the model, which therefore goes with the view and is not deleted by the host.
    model->setParent(view);
    view->setModel(model);
    m_store = model;
    view->SetHost(this);
    WatchViewport(view->viewport());
    // With the host as context object, Qt drops these connections when the host is destroyed, so
    // the lambdas cannot run on a dead one.
    QObject::connect(view, &QHeaderView::sectionResized, this,
                     [this](int index, int oldWidth, int newWidth) { Resized(index, oldWidth, newWidth); });
    QObject::connect(view, &QHeaderView::sectionClicked, this, [this](int index) { Clicked(index); });
    QObject::connect(view, &QHeaderView::sectionMoved, this,
                     [this](int index, int oldOrder, int newOrder) { Moved(index, oldOrder, newOrder); });
    ApplyStyle();
    LiveHeaders().insert(this);
}

HeaderHost::~HeaderHost() {
    LiveHeaders().erase(this);
}

// Only the pointer is taken. The store has to outlive its use here, and the view keeps the model
// it has, so the store's columns must match the view's sections.
void HeaderHost::ShareStore(HeaderStore* store) {
    m_store = store;
}

void HeaderHost::ApplyStyle() {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr)
        return;
    // Sections that are not clickable emit no sectionClicked, so Clicked is not reached through
    // that signal. Likewise HDS_DRAGDROP governs moves by the user only; moveSection works without
    // it.
    m_view->setSectionsClickable((record->style & HDS_BUTTONS) != 0);
    m_view->setSectionsMovable((record->style & HDS_DRAGDROP) != 0);
    m_view->setVisible(!(record->style & HDS_HIDDEN) || m_view->isVisible());
}

int HeaderHost::Count() const {
    return static_cast<int>(m_store->Columns().size());
}

// The item need only live during the call, as the parent's answer is returned from it. Callers
// read a nonzero answer to HDN_ITEMCHANGING, HDN_BEGINTRACK and HDN_ENDDRAG as a refusal.
LRESULT HeaderHost::Notify(UINT code, int index, HDITEM* item, int button) const {
    NMHEADER info{};
    info.iItem = index;
    info.iButton = button;
    info.pitem = item;
    return SendNotify(Handle(), code, &info.hdr);
}

// ---- items ------------------------------------------------------------------------------------

int HeaderHost::InsertItem(int index, const HDITEM& item) {
    if (index < 0)
        return -1;
    // An index past the end appends: 9 in a header of three items becomes 3, which is also the
    // answer.
    index = std::min(index, Count());
    HeaderItem entry;
    entry.text = (item.mask & HDI_TEXT) ? TextOf(item.pszText) : QString();
    entry.format = (item.mask & HDI_FORMAT) ? item.fmt : HDF_LEFT | HDF_STRING;
    entry.data = (item.mask & HDI_LPARAM) ? item.lParam : 0;
    entry.image = (item.mask & HDI_IMAGE) ? item.iImage : 0;
    entry.bitmap = (item.mask & HDI_BITMAP) ? item.hbm : nullptr;
    // The column has to be in the store before the view can size or move its section.
    m_store->InsertColumn(index, entry);
    CodeChange change(m_changingByCode);
    if (item.mask & HDI_WIDTH)
        m_view->resizeSection(index, std::max(item.cxy, 0));
    // Only the visual place changes; the item keeps its logical index, which is what the messages
    // use.
    if (item.mask & HDI_ORDER)
        m_view->moveSection(m_view->visualIndex(index), std::clamp(item.iOrder, 0, Count() - 1));
    ReportFit(index);
    return index;
}

bool HeaderHost::DeleteItem(int index) {
    if (!ValidIndex(index))
        return false;
    m_store->RemoveColumn(index);
    return true;
}

// Only the fields named in the mask are written; the others keep what the caller had in them.
bool HeaderHost::GetItem(int index, HDITEM& item) const {
    if (!ValidIndex(index))
        return false;
    const HeaderItem& entry = m_store->Columns()[static_cast<size_t>(index)];
    if (item.mask & HDI_WIDTH)
        item.cxy = m_view->sectionSize(index);
    if (item.mask & HDI_TEXT)
        CopyOutText(entry.text, item.pszText, item.cchTextMax);
    if (item.mask & HDI_FORMAT)
        item.fmt = entry.format;
    if (item.mask & HDI_LPARAM)
        item.lParam = entry.data;
    if (item.mask & HDI_IMAGE)
        item.iImage = entry.image;
    if (item.mask & HDI_BITMAP)
        item.hbm = entry.bitmap;
    if (item.mask & HDI_ORDER)
        item.iOrder = m_view->visualIndex(index);
    return true;
}

bool HeaderHost::SetItem(int index, const HDITEM& item) {
    if (!ValidIndex(index))
        return false;
    // The parent gets a copy. What it writes there does not reach the values applied below, which
    // come from the caller's item.
    HDITEM change = item;
    if (Notify(HDN_ITEMCHANGING, index, &change) != 0)
        return false; // the parent refuses the change
    // Read after the parent has answered, so a change its handler made to this item is kept in the
    // fields the mask does not name.
    HeaderItem entry = m_store->Columns()[static_cast<size_t>(index)];
    if (item.mask & HDI_TEXT)
        entry.text = TextOf(item.pszText);
    if (item.mask & HDI_FORMAT)
        entry.format = item.fmt;
    if (item.mask & HDI_LPARAM)
        entry.data = item.lParam;
    if (item.mask & HDI_IMAGE)
        entry.image = item.iImage;
    if (item.mask & HDI_BITMAP)
        entry.bitmap = item.hbm;
    m_store->SetColumn(index, entry);
    {
        // The block ends before HDN_ITEMCHANGED goes out, so the flag is no longer raised by this
        // call while the parent handles it.
        CodeChange code(m_changingByCode);
        if (item.mask & HDI_WIDTH)
            m_view->resizeSection(index, std::max(item.cxy, 0));
        if (item.mask & HDI_ORDER)
            m_view->moveSection(m_view->visualIndex(index), std::clamp(item.iOrder, 0, Count() - 1));
    }
    m_view->viewport()->update();
    ReportFit(index);
    Notify(HDN_ITEMCHANGED, index, &change);
    return true;
}

// ---- geometry and order -----------------------------------------------------------------------

bool HeaderHost::ItemRect(int index, RECT& rect) const {
    if (!ValidIndex(index))
        return false;
    // Viewport positions become positions in the header window. A section scrolled off to the left
    // gets a negative left edge; right is the first pixel after the section.
    const int left = m_view->sectionViewportPosition(index) + m_view->viewport()->x();
    rect = RECT{left, 0, left + m_view->sectionSize(index), m_view->height()};
    return true;
}

int HeaderHost::HitTest(HDHITTESTINFO& info) const {
    const QPoint point(info.pt.x, info.pt.y);
    info.iItem = -1;
    info.flags = 0;
    // The outside flags add up: the point (-5,-5) gives HHT_ABOVE and HHT_TOLEFT. Any of them ends
    // the search without an item.
    if (point.y() < 0)
        info.flags |= HHT_ABOVE;
    if (point.y() >= m_view->height())
        info.flags |= HHT_BELOW;
    if (point.x() < 0)
        info.flags |= HHT_TOLEFT;
    if (point.x() >= m_view->width())
        info.flags |= HHT_TORIGHT;
    if (info.flags != 0)
        return -1;
    // The divider belongs to the item left of it; it reaches a little into the next item.
    for (int order = 0; order < Count(); ++order) {
        // Dividers are tried before the items' areas, from left to right on screen. With items at
        // 0 to 100 and 100 to 180, x = 102 is the divider of the first, while x = 104 falls
        // through to the area of the second.
        const int index = m_view->logicalIndex(order);
        RECT rect{};
        ItemRect(index, rect);
        if (std::abs(point.x() - rect.right) <= kDividerReach) {
            info.iItem = index;
            info.flags = m_view->sectionSize(index) == 0 ? HHT_ONDIVOPEN : HHT_ONDIVIDER;
            return index;
        }
    }
    for (int index = 0; index < Count(); ++index) {
        RECT rect{};
        ItemRect(index, rect);
        if (point.x() >= rect.left && point.x() < rect.right) {
            info.iItem = index;
            info.flags = HHT_ONHEADER;
            return index;
        }
    }
    // Inside the header, but beyond the last item and the reach of its divider.
    info.flags = HHT_NOWHERE;
    return -1;
}

// Places the header at the top of the given area and leaves the rest to the caller. An area from 0
// to 200 with a header 24 high gives a window position of height 24 and an area that starts at 24.
void HeaderHost::Layout(HDLAYOUT& layout) const {
    if (layout.prc == nullptr || layout.pwpos == nullptr)
        return;
    RECT& area = *layout.prc;
    // The height of a section in the header's font, with items or without, as Win32 answers it.
    QStyleOptionHeader section;
    section.initFrom(m_view);
    section.text = QStringLiteral("X");
    const int sectionHeight =
        m_view->style()->sizeFromContents(QStyle::CT_HeaderSection, &section, QSize(), m_view).height();
    // A hidden header takes no room, so the area stays as it was.
    const int height = m_view->isHidden() ? 0 : std::max(m_view->sizeHint().height(), sectionHeight);
    *layout.pwpos = WINDOWPOS{Handle(), nullptr, area.left, area.top, area.right - area.left, height, SWP_NOZORDER};
    area.top += height;
}

bool HeaderHost::SetOrder(int count, const int* order) {
    if (order == nullptr || count != Count())
        return false;
    // The whole array is checked before the first move, so an invalid index leaves the order
    // untouched.
    for (int at = 0; at < count; ++at)
        if (!ValidIndex(order[at]))
            return false;
    CodeChange change(m_changingByCode);
    // Places are filled from the left. With each index given once, the next item comes from the
    // right of those already placed and does not disturb them: {2,0,1} on a fresh header moves
    // item 2 to the front, and the others are then in place.
    for (int at = 0; at < count; ++at)
        m_view->moveSection(m_view->visualIndex(order[at]), at);
    return true;
}

bool HeaderHost::GetOrder(int count, int* order) const {
    if (order == nullptr || count != Count())
        return false;
    // The caller's array must have room for count entries; entry 0 is the item shown leftmost.
    for (int at = 0; at < count; ++at)
        order[at] = m_view->logicalIndex(at);
    return true;
}

// ---- from the view ----------------------------------------------------------------------------

bool HeaderHost::BeginTrack(int index) {
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = m_view->sectionSize(index);
    if (Notify(HDN_BEGINTRACK, index, &item) != 0)
        return false; // the parent keeps the width as it is
    // While this is set, Resized sends HDN_TRACK for the item as well.
    m_tracking = index;
    return true;
}

void HeaderHost::EndTrack() {
    // Without a track begun and accepted there is nothing to end, so a spare call does no harm.
    if (m_tracking < 0)
        return;
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = m_view->sectionSize(m_tracking);
    const int index = m_tracking;
    // Cleared before the notification, so a width the parent sets in its handler is no longer part
    // of the track.
    m_tracking = -1;
    Notify(HDN_ENDTRACK, index, &item);
}

void HeaderHost::Resized(int index, int oldWidth, int newWidth) {
    // The fit is reported for changes by code too; only the notifications below are for the
    // user's.
    ReportFit(index);
    if (m_changingByCode || !ValidIndex(index))
        return;
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = newWidth;
    if (m_tracking == index)
        Notify(HDN_TRACK, index, &item);
    // The view has already taken the new width when its signal arrives, so a refusal means setting
    // the old one again. The raised flag keeps that second signal from asking the parent once
    // more.
    if (Notify(HDN_ITEMCHANGING, index, &item) != 0) {
        CodeChange change(m_changingByCode);
        m_view->resizeSection(index, oldWidth);
        return;
    }
    Notify(HDN_ITEMCHANGED, index, &item);
}

void HeaderHost::Clicked(int index) {
    if (ValidIndex(index))
        Notify(HDN_ITEMCLICK, index, nullptr, 0);
}

void HeaderHost::DividerDoubleClicked(int index) {
    Notify(HDN_DIVIDERDBLCLICK, index, nullptr, 0);
}

void HeaderHost::Moved(int index, int oldOrder, int newOrder) {
    if (m_changingByCode)
        return;
    HDITEM item{};
    item.mask = HDI_ORDER;
    item.iOrder = newOrder;
    if (Notify(HDN_ENDDRAG, index, &item) != 0) { // the parent refuses the new order
        CodeChange change(m_changingByCode);
        // The section has moved already, so it goes back the same way: an item dragged from place
        // 0 to 2 is moved from 2 to 0, which also restores those between.
        m_view->moveSection(newOrder, oldOrder);
    }
}

void HeaderHost::DrawSection(QPainter& painter, const QRect& rect, int index) const {
    if (!ValidIndex(index))
        return;
    const HeaderItem& item = m_store->Columns()[static_cast<size_t>(index)];
    // An owner-drawn item is left wholly to the parent; neither the style's section nor a bitmap
    // is painted here.
    if (item.format & HDF_OWNERDRAW) {
        OwnerDraw(painter, rect, index);
        return;
    }
    QStyleOptionHeader option;
    option.initFrom(m_view);
    option.rect = rect;
    option.section = index;
    option.orientation = Qt::Horizontal;
    // The style lays out label and sort arrow by the state's orientation, not by `orientation`.
    option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    option.textAlignment = AlignmentOfFormat(item.format);
    option.text = (item.format & HDF_STRING) ? item.text : QString();
    if (item.format & HDF_IMAGE)
        option.icon = QIcon(ImageListPixmap(m_images, item.image));
    // If both sort bits are set, HDF_SORTUP wins.
    option.sortIndicator = (item.format & HDF_SORTUP)     ? QStyleOptionHeader::SortUp
                           : (item.format & HDF_SORTDOWN) ? QStyleOptionHeader::SortDown
                                                          : QStyleOptionHeader::None;
    m_view->style()->drawControl(QStyle::CE_Header, &option, &painter, m_view);
    // The bitmap is looked up at each painting, and a handle that is not found or is no bitmap is
    // passed over. It is drawn after the style's section, so it lies on top.
    GdiRecord* bitmap = (item.format & HDF_BITMAP) ? GdiTable::Find(item.bitmap) : nullptr;
    if (bitmap != nullptr && bitmap->kind == GdiKind::Bitmap) {
        const QSize size = bitmap->image.size();
        const int x = (item.format & HDF_BITMAP_ON_RIGHT) ? rect.right() - size.width() : rect.left() + 2;
        // Centred vertically: in a section 24 high, a bitmap 16 high starts at 11 - 8 = 3.
        painter.drawImage(QPoint(x, rect.center().y() - size.height() / 2), bitmap->image);
    }
}

void HeaderHost::OwnerDraw(QPainter& painter, const QRect& rect, int index) const {
    // The first rectangle is in the header window's coordinates, the second in those of the
    // painter, which draws on the viewport.
    DrawByParent(OwnerItem{Handle(), ODT_HEADER, static_cast<UINT>(index), 0, 0},
                 rect.translated(m_view->viewport()->pos()), painter, rect);
}

// ---- messages ---------------------------------------------------------------------------------

bool HeaderHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The same parameter is an item index, an order or a count, depending on the message; for the
    // order arrays it is the count.
    const int index = static_cast<int>(wParam);
    auto* item = reinterpret_cast<HDITEM*>(lParam);
    switch (message) {
    case HDM_GETITEMCOUNT:
        *result = Count();
        return true;
    case HDM_INSERTITEM:
        *result = item != nullptr ? InsertItem(index, *item) : -1;
        return true;
    case HDM_DELETEITEM:
        *result = DeleteItem(index);
        return true;
    case HDM_GETITEM:
        *result = item != nullptr && GetItem(index, *item);
        return true;
    case HDM_SETITEM:
        *result = item != nullptr && SetItem(index, *item);
        return true;
    case HDM_LAYOUT:
        if (lParam != 0)
            Layout(*reinterpret_cast<HDLAYOUT*>(lParam));
        *result = lParam != 0;
        return true;
    case HDM_HITTEST:
        *result = lParam != 0 ? HitTest(*reinterpret_cast<HDHITTESTINFO*>(lParam)) : -1;
        return true;
    case HDM_GETITEMRECT:
        *result = lParam != 0 && ItemRect(index, *reinterpret_cast<RECT*>(lParam));
        return true;
    case HDM_SETIMAGELIST:
        *result = reinterpret_cast<LRESULT>(m_images);
        // Only the handle is stored, and the former one goes back to the sender. Neither list is
        // destroyed here.
        m_images = reinterpret_cast<HIMAGELIST>(lParam);
        m_view->viewport()->update();
        return true;
    case HDM_GETIMAGELIST:
        *result = reinterpret_cast<LRESULT>(m_images);
        return true;
    // An order outside the header comes back unchanged: with items shown as {2,0,1}, order 0
    // answers 2 and order 7 answers 7.
    case HDM_ORDERTOINDEX:
        *result = index >= 0 && index < Count() ? m_view->logicalIndex(index) : index;
        return true;
    case HDM_GETORDERARRAY:
        *result = GetOrder(index, reinterpret_cast<int*>(lParam));
        return true;
    case HDM_SETORDERARRAY:
        *result = SetOrder(index, reinterpret_cast<const int*>(lParam));
        return true;
    case HDM_SETHOTDIVIDER: {
        // With wParam TRUE, lParam is a client point and the divider nearest to it is answered.
        if (wParam == 0) {
            *result = lParam;
            return true;
        }
        // The casts to short keep points left of or above the header negative: a low word of
        // 0xFFFB is -5, not 65531.
        HDHITTESTINFO hit{{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, 0, -1};
        HitTest(hit);
        // The item's middle decides between its left and right divider. For the item at order 1
        // reaching from 100 to 180, x = 120 answers 1 and x = 150 answers 2.
        RECT rect{};
        *result = hit.iItem < 0 ? -1
                                : m_view->visualIndex(hit.iItem) +
                                      (ItemRect(hit.iItem, rect) && hit.pt.x > (rect.left + rect.right) / 2 ? 1 : 0);
        return true;
    }
    default:
        return false;
    }
}

} // namespace afxwin
