#include "afxwin/dialogs/FileDialogWidget.h"

#include "afxwin/controls/QtSystemTime.h"
#include "afxwin/window/QtText.h"
#include "win/Locale.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QFileInfo>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <iterator>

namespace afxwin {
namespace {

// The file system model's columns after the name.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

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

// A size as the German system shell writes it: bytes whole with the thousands grouped
// ("1.023 Bytes"), from a kilobyte on in the largest unit that keeps the figure below 1024,
// with one decimal ("1,5 KB").
QString SizeText(qint64 bytes) {
    const QLocale german(QLocale::German, QLocale::Germany);
    if (bytes < 1024)
        return german.toString(bytes) + QStringLiteral(" Bytes");
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // Compared with what one decimal rounds up to, so that no size shows as "1.024,0 KB".
    while (value >= 1023.95 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    return german.toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

// A file's type as the German system shell names one it has no program for: by its last
// extension ("QVT-Datei"), or "Datei" without one.
QString TypeText(const QFileInfo& file) {
    if (file.isDir())
        return QStringLiteral("Dateiordner");
    const QString extension = file.suffix();
    if (extension.isEmpty())
        return QStringLiteral("Datei");
    return extension.toUpper() + QStringLiteral("-Datei");
}

// The detail view's sizes, types and dates in the program's German: the file system model
// writes them in the system's language, which is English (or the C locale's) however German
// the windows are.
class FileDetailsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
        if (files == nullptr)
            return;
        switch (index.column()) {
        case kSizeColumn:
            // A folder has no size shown.
            if (!files->isDir(index))
                option->text = SizeText(files->size(index));
            break;
        case kTypeColumn:
            option->text = TypeText(files->fileInfo(index));
            break;
        case kDateColumn:
            option->text = LocalDateText(files->lastModified(index));
            break;
        default:
            break;
        }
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
        auto* delegate = new FileDetailsDelegate(details);
        for (const int column : {kSizeColumn, kTypeColumn, kDateColumn})
            details->setItemDelegateForColumn(column, delegate);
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
