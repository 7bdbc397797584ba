#include "afxwin/dialogs/FileDialogWidget.h"

#include "afxwin/controls/QtSystemTime.h"
#include "afxwin/window/QtText.h"
#include "win/Locale.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace afxwin {
namespace {

constexpr int kDateColumn = 3; // the file system model's "Date Modified"

// A time as the program shows dates elsewhere: the user's short date and its time of day
// without seconds.
QString LocalDateText(const QDateTime& time) {
    const SYSTEMTIME fields = FromQDateTime(time);
    char date[64] = {};
    char clock[64] = {};
    if (GetDateFormat(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &fields, nullptr, date, sizeof date) == 0 ||
        GetTimeFormat(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &fields, nullptr, clock, sizeof clock) == 0)
        return QString();
    return ToQString(date) + QLatin1Char(' ') + ToQString(clock);
}

// The detail view's dates in the program's locale: the file system model writes them in the
// system's, which is English (or the C locale's) however German the windows are.
class FileDateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
        if (files != nullptr && index.column() == kDateColumn)
            option->text = LocalDateText(files->lastModified(index));
    }
};

} // namespace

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
        details->setItemDelegateForColumn(kDateColumn, new FileDateDelegate(details));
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
