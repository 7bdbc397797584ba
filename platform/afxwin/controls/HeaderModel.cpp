/*
 * Feeds header items to a Qt header view as a table model whose row count is always zero. Text and
 * alignment leave through headerData, while the insert, remove and set calls edit the vector and
 * signal attached views, so both sides agree on the columns.
 */
#include "afxwin/controls/HeaderModel.h"

namespace afxwin {

Qt::Alignment AlignmentOfFormat(int format) {
    switch (format & HDF_JUSTIFYMASK) {
    case HDF_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case HDF_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QVariant HeaderItemData(const HeaderItem& item, int role) {
    if (role == Qt::DisplayRole)
        return (item.format & HDF_STRING) ? item.text : QString();
    return role == Qt::TextAlignmentRole ? QVariant(AlignmentOfFormat(item.format)) : QVariant();
}

int HeaderModel::rowCount(const QModelIndex&) const {
    return 0;
}

int HeaderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant HeaderModel::data(const QModelIndex&, int) const {
    return {};
}

QVariant HeaderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(m_columns.size()))
        return {};
    return HeaderItemData(m_columns[static_cast<size_t>(section)], role);
}

// `column` may equal the current count, which appends; the caller keeps it within that range. The
// vector must change between the begin and end calls, or attached views lose step with it.
void HeaderModel::InsertColumn(int column, HeaderItem heading) {
    beginInsertColumns({}, column, column);
    m_columns.insert(m_columns.begin() + column, std::move(heading));
    endInsertColumns();
}

void HeaderModel::RemoveColumn(int column) {
    beginRemoveColumns({}, column, column);
    m_columns.erase(m_columns.begin() + column);
    endRemoveColumns();
}

// Replaces the whole item, so a caller changing one member passes the others along too.
void HeaderModel::SetColumn(int column, HeaderItem heading) {
    m_columns[static_cast<size_t>(column)] = std::move(heading);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

} // namespace afxwin
