/*
 * Hands pasted or dropped content to the host as plain text; content without text then inserts
 * nothing.
 */
#include "afxwin/window/HostedTextEdit.h"

#include <QMimeData>

namespace afxwin {

void HostedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!m_insertion || source == nullptr || isReadOnly()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    if (source->hasText())
        m_insertion(source->text());
}

} // namespace afxwin
