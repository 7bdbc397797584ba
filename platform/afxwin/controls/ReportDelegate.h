// Paints and edits a report list's cells for the list: custom-draw colours and skips per item
// and sub-item, grid lines, selection on the first column only without full-row select, and the
// label editor opened only when LVN_BEGINLABELEDIT lets it.
#pragma once

#include "afxwin/controls/LabelEditDelegate.h"

namespace afxwin {

class ListCtrlHost;

class ReportDelegate : public LabelEditDelegate {
public:
    ReportDelegate(QObject* parent, ListCtrlHost* host);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // An owner-drawn list's rows are as high as its parent measured them.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool BeginEdit(const QModelIndex& index) const override;
    void EndEdit(const QModelIndex& index, const QString* text) const override;

private:
    ListCtrlHost* m_host;
};

} // namespace afxwin
