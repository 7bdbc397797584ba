/*
 * Keeps the rows and headings of a report list and presents them to Qt as a table. The view pulls
 * what it shows through data() and headerData(), while the list changes the content through the
 * other methods, which signal the view so that it stays in step. Texts come from the rows, or from
 * askText when that is set. A check click travels the other way: setData() only forwards it to
 * onCheck and leaves the row alone. Row arguments are not range-checked outside data(), so callers
 * test them with ValidRow() first.
 */
#include "afxwin/controls/ReportModel.h"

#include "afxwin/controls/HeaderModel.h"
#include "afxwin/controls/ImageListTable.h"

#include <QPainter>

#include <algorithm>

namespace afxwin {
namespace {

constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);

// The state image (its index is one-based; 0 shows none) before the item's small image.
QPixmap ItemDecoration(HIMAGELIST small, HIMAGELIST state, int image, UINT stateBits) {
    // The state index sits in bits 12 to 15 and the image list counts from zero: state bits 0x2000
    // hold index 2 and select image 1, while index 0 becomes -1.
    const QPixmap front = ImageListPixmap(state, static_cast<int>((stateBits & LVIS_STATEIMAGEMASK) >> 12) - 1);
    const QPixmap icon = ImageListPixmap(small, image);
    if (front.isNull() || icon.isNull())
        return front.isNull() ? icon : front;
    // Only when both images exist are they joined, side by side, on a transparent pixmap as high
    // as the taller one.
    QPixmap both(front.width() + icon.width(), std::max(front.height(), icon.height()));
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, front);
    painter.drawPixmap(front.width(), 0, icon);
    return both;
}

} // namespace

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    // There is at least one column even without headings, so that items can be shown before a
    // column is inserted. InsertColumn and RemoveColumn depend on this.
    return parent.isValid() ? 0 : std::max(1, static_cast<int>(m_columns.size()));
}

QString ReportModel::Text(int row, int column) const {
    if (askText)
        return askText(row, column);
    const Row& item = At(row);
    // A row's texts may be fewer than the columns, as they grow only when set; what is missing
    // reads as empty.
    return column >= 0 && column < static_cast<int>(item.texts.size()) ? item.texts[static_cast<size_t>(column)]
                                                                       : QString();
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !ValidRow(index.row()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(index.row(), index.column());
    case Qt::ToolTipRole:
        return m_infoTips ? QVariant(Text(index.row(), index.column())) : QVariant();
    case Qt::CheckStateRole:
        if (m_checkBoxes && index.column() == 0)
            return (At(index.row()).state & LVIS_STATEIMAGEMASK) == kChecked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole: {
        if (index.column() != 0)
            return {};
        const Row& row = At(index.row());
        // With check boxes on, the state image is the box drawn from CheckStateRole, so the state
        // list is left out here or the item would show both.
        const QPixmap decoration = ItemDecoration(m_small, m_checkBoxes ? nullptr : m_state, row.image, row.state);
        return decoration.isNull() ? QVariant() : QVariant(decoration);
    }
    case Qt::TextAlignmentRole:
        return index.column() < static_cast<int>(m_columns.size())
                   ? QVariant(AlignmentOfFormat(m_columns[static_cast<size_t>(index.column())].format))
                   : QVariant();
    default:
        return {};
    }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(m_columns.size()))
        return {};
    return HeaderItemData(m_columns[static_cast<size_t>(section)], role);
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0 && m_checkBoxes)
        flags |= Qt::ItemIsUserCheckable;
    if (index.column() == 0 && m_editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ReportModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the user's check clicks arrive here; labels are set by the list after LVN_ENDLABELEDIT.
    if (role != Qt::CheckStateRole || !index.isValid() || !onCheck)
        return false;
    onCheck(index.row(), value.toInt() == Qt::Checked);
    return true;
}

// Turning the boxes off leaves the state bits in the rows, so checks are still there when they are
// turned on again.
void ReportModel::SetCheckBoxes(bool on) {
    m_checkBoxes = on;
    for (Row& row : m_rows) // turning them on gives every item an unchecked box, as Win32's list
        if (on && (row.state & LVIS_STATEIMAGEMASK) == 0)
            row.state |= INDEXTOSTATEIMAGEMASK(1);
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

HIMAGELIST ReportModel::SetImageList(int kind, HIMAGELIST list) {
    HIMAGELIST& slot = kind == LVSIL_STATE ? m_state : m_small;
    HIMAGELIST previous = slot;
    slot = list;
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
    return previous;
}

HIMAGELIST ReportModel::ImageList(int kind) const {
    return kind == LVSIL_STATE ? m_state : m_small;
}

void ReportModel::SetEditable(bool on) {
    m_editable = on;
}

void ReportModel::SetText(int row, int column, const QString& text) {
    Row& item = At(row);
    // Setting column 3 of a row with one text grows it to four, with columns 1 and 2 empty. The
    // column must not be negative.
    if (column >= static_cast<int>(item.texts.size()))
        item.texts.resize(static_cast<size_t>(column) + 1);
    item.texts[static_cast<size_t>(column)] = text;
    emit dataChanged(index(row, column), index(row, column));
}

// At() hands out a row that can be changed without a signal; this tells the view to redraw the
// whole row afterwards.
void ReportModel::ChangedState(int row) {
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The row may equal the row count, which appends. The box state is filled in before the view hears
// of the row.
void ReportModel::Insert(int row, Row item) {
    if (m_checkBoxes && (item.state & LVIS_STATEIMAGEMASK) == 0)
        item.state |= INDEXTOSTATEIMAGEMASK(1);
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, std::move(item));
    endInsertRows();
}

// A negative count gives an empty list. The reset makes the view drop its selection and indexes
// along with the old rows.
void ReportModel::SetCount(int count) {
    Row blank;
    if (m_checkBoxes)
        blank.state = INDEXTOSTATEIMAGEMASK(1);
    beginResetModel();
    m_rows.assign(static_cast<size_t>(std::max(count, 0)), blank);
    endResetModel();
}

void ReportModel::Remove(int row) {
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ReportModel::Clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ReportModel::Sort(const std::function<bool(const Row&, const Row&)>& less) {
    emit layoutAboutToBeChanged();
    std::stable_sort(m_rows.begin(), m_rows.end(), less);
    emit layoutChanged();
}

void ReportModel::InsertColumn(int column, Column heading) {
    // The first column always exists for the view; the first heading takes it over.
    const bool first = m_columns.empty();
    // The column count stays at 1 when the first heading arrives, so announcing an insertion then
    // would give the view a column too many.
    if (!first)
        beginInsertColumns({}, column, column);
    m_columns.insert(m_columns.begin() + column, std::move(heading));
    // Only an insertion before an existing heading shifts texts. Rows whose texts end before that
    // column have nothing to move.
    if (column < static_cast<int>(m_columns.size()) - 1)
        for (Row& row : m_rows) // the texts of later columns move with their headings
            if (column < static_cast<int>(row.texts.size()))
                row.texts.insert(row.texts.begin() + column, QString());
    if (!first)
        endInsertColumns();
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ReportModel::RemoveColumn(int column) {
    // Removing the only heading leaves the column count at 1, so no removal is announced, the
    // mirror of InsertColumn.
    const bool last = m_columns.size() == 1;
    if (!last)
        beginRemoveColumns({}, column, column);
    m_columns.erase(m_columns.begin() + column);
    for (Row& row : m_rows)
        if (column < static_cast<int>(row.texts.size()))
            row.texts.erase(row.texts.begin() + column);
    if (!last)
        endRemoveColumns();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ReportModel::SetColumn(int column, Column heading) {
    m_columns[static_cast<size_t>(column)] = std::move(heading);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

} // namespace afxwin
