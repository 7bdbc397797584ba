// The rows and columns of a report list: per item its texts by column, data, state bits and
// image. Check boxes are the state image (1 unchecked, 2 checked); a user's click on one goes to
// `onCheck`, so that the list decides and notifies, as for every state change.
#pragma once

#include "afxwin/controls/HeaderStore.h"
#include "afxwin/controls/ListViewCodes.h"

#include <QAbstractTableModel>
#include <functional>
#include <vector>

namespace afxwin {

class ReportModel : public QAbstractTableModel, public HeaderStore {
public:
    struct Row {
        std::vector<QString> texts; // by column; missing ones are empty
        LPARAM data = 0;
        UINT state = 0;
        int image = -1;
    };
    using Column = HeaderItem;

    std::function<void(int row, bool checked)> onCheck;
    // Set for an owner-data list: every text is asked when shown or read, none is kept.
    std::function<QString(int row, int column)> askText;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void SetCheckBoxes(bool on);
    // Each cell then shows its whole text as its tip, for texts cut off by a narrow column.
    void SetInfoTips(bool on) { m_infoTips = on; }
    // The list's image lists (LVSIL_SMALL, LVSIL_STATE): answers the previous one.
    HIMAGELIST SetImageList(int kind, HIMAGELIST list);
    HIMAGELIST ImageList(int kind) const;
    void SetEditable(bool on);

    bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(m_rows.size()); }
    Row& At(int row) { return m_rows[static_cast<size_t>(row)]; }
    const Row& At(int row) const { return m_rows[static_cast<size_t>(row)]; }
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    void ChangedState(int row);
    void Insert(int row, Row item);
    // The rows of an owner-data list: `count` rows without texts, in place of all rows.
    void SetCount(int count);
    void Remove(int row);
    void Clear();
    // Reorders the rows stably by `less`.
    void Sort(const std::function<bool(const Row&, const Row&)>& less);

    // The columns are the items of the list's header.
    const std::vector<Column>& Columns() const override { return m_columns; }
    void InsertColumn(int column, Column heading) override;
    void RemoveColumn(int column) override;
    void SetColumn(int column, Column heading) override;

private:
    std::vector<Row> m_rows;
    std::vector<Column> m_columns;
    bool m_checkBoxes = false;
    bool m_infoTips = false;
    HIMAGELIST m_small = nullptr;
    HIMAGELIST m_state = nullptr;
    bool m_editable = false;
};

} // namespace afxwin
