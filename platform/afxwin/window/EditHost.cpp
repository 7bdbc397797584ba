#include "afxwin/window/EditHost.h"

#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/ControlColors.h"
#include "afxwin/window/EditMessages.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/TextLimit.h"
#include "afxwin/window/TextEditHost.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include "afxwin/window/MessageDispatch.h"

#include <memory>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

namespace afxwin {
namespace {

// A control without an object of its own gets a temporary CEdit, so that a cast of the window
// GetDlgItem gives to its class finds the class it is.
std::unique_ptr<CWnd> NewCEditTemporary() {
    return std::make_unique<CEdit>();
}

const bool kEditHostRegistered =
    (WindowClass::RegisterBuiltIn("Edit", &EditHost::Create, 0, &NewCEditTemporary), true);

// What the style does to typed text: case folding, and digits only for ES_NUMBER.
class StyleValidator : public QValidator {
public:
    StyleValidator(QObject* parent, DWORD style) : QValidator(parent), m_style(style) {}

    State validate(QString& input, int&) const override {
        const QString typed = TypedByStyle(m_style, input);
        if (typed.isEmpty() && !input.isEmpty())
            return Invalid;
        input = typed;
        return Acceptable;
    }

private:
    DWORD m_style;
};

} // namespace

WindowHost* EditHost::Create(WindowRecord& record, QWidget* parent) {
    if (record.style & ES_MULTILINE)
        return TextEditHost::Create(record, parent);
    return new EditHost(record, new QLineEdit(parent));
}

EditHost::EditHost(WindowRecord& record, QLineEdit* edit)
    : EditControlHost(record, edit), m_edit(edit), m_limit(kDefaultTextLimit) {
    m_edit->setMaxLength(kUnboundedQtLimit);
    ApplyStyle();
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] {
        NotifyParent(EN_UPDATE);
        NotifyParent(EN_CHANGE);
    });
    UseEditMenu(*m_edit, Handle());
}

bool EditHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    WindowRecord* record = FindWindowRecord(Handle());
    if (message == EM_GETPASSWORDCHAR) {
        *result = record != nullptr && (record->style & ES_PASSWORD) ? static_cast<BYTE>(m_passwordChar) : 0;
        return true;
    }
    if (message == EM_SETPASSWORDCHAR && record != nullptr) {
        const char mask = static_cast<char>(wParam);
        if (mask != 0)
            m_passwordChar = mask;
        record->style = mask != 0 ? record->style | ES_PASSWORD : record->style & ~ES_PASSWORD;
        ApplyStyle();
        m_edit->update();
        *result = 0;
        return true;
    }
    if (message != WM_PASTE)
        return EditControlHost::ControlMessage(message, wParam, lParam, result);
    if (!m_edit->isReadOnly())
        ReplaceSelection(QGuiApplication::clipboard()->text());
    *result = 0;
    return true;
}

void EditHost::ApplyStyle() {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr)
        return;
    m_edit->setReadOnly((record->style & ES_READONLY) != 0);
    m_edit->setEchoMode(record->style & ES_PASSWORD ? QLineEdit::Password : QLineEdit::Normal);
    // The mask is the window's own character, not the style's; fields that show their text keep
    // the plain style.
    m_edit->setStyleSheet(record->style & ES_PASSWORD
                              ? QString("QLineEdit { lineedit-password-character: %1; }")
                                    .arg(static_cast<int>(static_cast<BYTE>(m_passwordChar)))
                              : QString());
    m_edit->setAlignment(record->style & ES_RIGHT    ? Qt::AlignRight
                         : record->style & ES_CENTER ? Qt::AlignHCenter
                                                     : Qt::AlignLeft);
    m_edit->setFrame((record->style & WS_BORDER) || (record->exStyle & WS_EX_CLIENTEDGE));
    const DWORD typed = record->style & (ES_UPPERCASE | ES_LOWERCASE | ES_NUMBER);
    delete m_edit->validator();
    m_edit->setValidator(typed != 0 ? new StyleValidator(m_edit, typed) : nullptr);
}

bool EditHost::RefusedByLimit(QKeyEvent* event) const {
    const QString typed = event->text();
    if (m_edit->isReadOnly())
        return false;
    // What the style drops is the validator's to refuse; what it keeps counts.
    const WindowRecord* record = FindWindowRecord(Handle());
    return TypedPastLimit(TypedByStyle(record != nullptr ? record->style : 0, typed), Room());
}

bool EditHost::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = EditControlHost::eventFilter(watched, event);
    // The window's procedure has seen the key; what it lets through meets the limit here.
    if (!handled && watched == Widget() && event->type() == QEvent::KeyPress &&
        RefusedByLimit(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == Widget() && event->type() == QEvent::Paint) {
        // A read-only or disabled edit is coloured as a static, as Win32's.
        const bool plain = m_edit->isReadOnly() || !m_edit->isEnabled();
        ApplyControlColors(Handle(), plain ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, m_edit, QPalette::Base,
                           QPalette::Text);
    }
    return handled;
}

void EditHost::Selection(int& start, int& end) const {
    LineEditSelection(*m_edit, start, end);
}

int EditHost::TextLength() const {
    return static_cast<int>(m_edit->text().size());
}

void EditHost::SelectRange(int start, int end) {
    m_edit->setSelection(start, end - start);
}

void EditHost::Deselect() {
    m_edit->deselect();
}

void EditHost::ReplaceSelection(const QString& text) {
    InsertWithinLimit(*m_edit, text, m_limit);
}

// The line edit keeps no history across a new text; the text, its caret and its selection stay,
// and no change is notified, since the text is the same.
void EditHost::ForgetUndo() {
    const QString text = m_edit->text();
    const int caret = m_edit->cursorPosition();
    const QSignalBlocker quiet(m_edit);
    m_edit->setText(text);
    m_edit->setCursorPosition(caret);
}

void EditHost::SetLimit(int limit) {
    m_limit = limit; // the text, its selection and its caret stay as they are
}

int EditHost::Limit() const {
    return m_limit;
}

void EditHost::SetReadOnly(bool readOnly) {
    m_edit->setReadOnly(readOnly);
}

// A new text shows from its start with the caret before it, as an edit control's does: the
// toolkit's edit would leave the caret at the end and show the end of a text longer than the box.
void EditHost::ApplyText(const CString& text) {
    m_edit->setText(ToQString(static_cast<LPCSTR>(text)));
    m_edit->setCursorPosition(0);
}

CString EditHost::Text() const {
    return CString(FromQString(m_edit->text()));
}

} // namespace afxwin
