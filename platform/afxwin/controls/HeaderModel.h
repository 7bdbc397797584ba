// The items of a header control of its own: a model of columns without rows, which the
// header view shows. Private to the layer.
#pragma once

#include "afxwin/controls/HeaderStore.h"

#include <QAbstractTableModel>

namespace afxwin {

class HeaderModel : public QAbstractTableModel, public HeaderStore {
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<HeaderItem>& Columns() const override { return m_columns; }
    void InsertColumn(int column, HeaderItem heading) override;
    void RemoveColumn(int column) override;
    void SetColumn(int column, HeaderItem heading) override;

private:
    std::vector<HeaderItem> m_columns;
};

// The alignment of a header or list format's justification (HDF_* and LVCFMT_* agree).
Qt::Alignment AlignmentOfFormat(int format);
// What a header view shows of an item: its text and alignment (the rest it draws itself).
QVariant HeaderItemData(const HeaderItem& item, int role);

} // namespace afxwin
