#include "afxwin/dialogs/FileDialogWidget.h"

#include <QLineEdit>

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
