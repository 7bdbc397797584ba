/*
 * Carries clipboard data into Qt mime data and back for drags; only the CF_TEXT entry is
 * converted, and other formats in the map are left out.
 */
#include "afxwin/ole/ClipFormatData.h"

#include "afxwin/window/QtText.h"

#include <QMimeData>
#include <string>

namespace afxwin {

namespace {

const QString kCp1252Text = QStringLiteral("application/x-afxwin-cf-text");

} // namespace

QMimeData* MimeDataFrom(const ClipFormatData& data) {
    auto* mime = new QMimeData;
    if (const auto text = data.find(CF_TEXT); text != data.end()) {
        const QByteArray bytes(reinterpret_cast<const char*>(text->second.data()),
                               static_cast<qsizetype>(text->second.size()));
        mime->setData(kCp1252Text, bytes);
        mime->setText(ToQString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    }
    return mime;
}

ClipFormatData ClipFormatDataOf(const QMimeData& mime) {
    ClipFormatData data;
    // Asked first because MimeDataFrom sets both forms: these bytes come back unchanged, while the
    // plain text has been through Unicode. With neither form present the map stays empty.
    if (mime.hasFormat(kCp1252Text)) {
        const QByteArray bytes = mime.data(kCp1252Text);
        data[CF_TEXT].assign(bytes.begin(), bytes.end());
    } else if (mime.hasText()) {
        const std::string text = FromQString(mime.text());
        data[CF_TEXT].assign(text.begin(), text.end());
    }
    return data;
}

} // namespace afxwin
