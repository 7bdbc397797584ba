#include "afxwin/dialogs/FileDialogWidget.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace afxwin {

FileDialogWidget::FileDialogWidget(QWidget* parent, std::function<void()> onAccept, std::function<void()> onReject)
    : QFileDialog(parent), m_onAccept(std::move(onAccept)), m_onReject(std::move(onReject)) {
    setWindowFlags(Qt::Widget);
    setOption(QFileDialog::DontUseNativeDialog);
    // The layer asks before a file is replaced, through its own message box.
    setOption(QFileDialog::DontConfirmOverwrite);
    // A filter shows the caller's text, not Qt's pattern list behind it once more.
    setOption(QFileDialog::HideNameFilterDetails);
    setSizeGripEnabled(false);
    // The detail view's size, type and date columns show their texts whole; the name takes the rest.
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

void FileDialogWidget::accept() {
    m_onAccept();
}

void FileDialogWidget::reject() {
    m_onReject();
}

QString FileDialogWidget::TypedName() const {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit != nullptr ? edit->text() : QString();
}

} // namespace afxwin
