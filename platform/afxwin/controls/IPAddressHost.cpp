/*
 * Builds a four-field address editor from line edits in a frame and answers the IPM_* messages on
 * it. The event filter and MoveTo bracket each visit to a field with EnterField and LeaveField,
 * which share m_current (the field being edited, or -1) and m_entered (its text to compare
 * against). Leaving a field with changed text clamps the value, offers it to the parent and writes
 * the result back through SetFields. A blank field travels as -1 throughout.
 */
#include "afxwin/controls/IPAddressHost.h"

#include "afxwin/controls/ControlNotify.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace afxwin {
namespace {

// Registers the class during static initialisation; the comma expression exists to give the
// constant a value.
const bool kIPAddressHostRegistered = (WindowClass::RegisterBuiltIn("SysIPAddress32", &IPAddressHost::Create), true);

constexpr int kDigits = 3;

} // namespace

WindowHost* IPAddressHost::Create(WindowRecord& record, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setBackgroundRole(QPalette::Base);
    frame->setAutoFillBackground(true);
    return new IPAddressHost(record, frame);
}

IPAddressHost::IPAddressHost(WindowRecord& record, QWidget* frame) : WindowHost(record, frame) {
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    // Zero digits must be accepted so that a field can be blanked. Three digits allow up to 999
    // while typing; the field's range is applied when the field is left.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,3}"));
    for (int field = 0; field < kFields; ++field) {
        if (field > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), frame));
        auto* edit = new QLineEdit(frame);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaxLength(kDigits);
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
        edit->installEventFilter(this);
        layout->addWidget(edit, 1);
        m_fields[static_cast<size_t>(field)] = edit;
        // textEdited fires for the user's edits but not for setText, so SetFields sends its own
        // EN_CHANGE without doubling this one. A third digit typed at the end moves on: after
        // "192" in field 0 the focus is in field 1. The last field has nowhere to go and keeps it.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this, field, edit] {
            NotifyParent(EN_CHANGE);
            if (edit->text().size() == kDigits && edit->cursorPosition() == kDigits && field + 1 < kFields)
                MoveTo(field + 1, false);
        });
    }
    frame->setFocusProxy(m_fields[0]);
}

int IPAddressHost::FieldOf(QObject* widget) const {
    for (int field = 0; field < kFields; ++field)
        if (m_fields[static_cast<size_t>(field)] == widget)
            return field;
    return -1;
}

int IPAddressHost::Value(int field) const {
    const QString text = m_fields[static_cast<size_t>(field)]->text();
    return text.isEmpty() ? -1 : text.toInt();
}

bool IPAddressHost::eventFilter(QObject* watched, QEvent* event) {
    const int field = FieldOf(watched);
    if (field < 0)
        return WindowHost::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // MoveTo makes its field current before giving it the focus, so the FocusIn that follows
        // is skipped here. `entering` has to be read before LeaveField, which resets m_current to
        // -1.
        if (field != m_current) {
            const bool entering = m_current < 0;
            LeaveField(m_current);
            EnterField(field);
            m_enteredByClick = field; // a click takes the focus ahead of its press
            if (entering)
                NotifyParent(EN_SETFOCUS);
        }
        return false;
    case QEvent::FocusOut:
        // Qt has already switched focusWidget() when FocusOut arrives, so a move to a sibling
        // field is recognised and left to that field's FocusIn. The parent hears EN_KILLFOCUS when
        // the focus goes outside the four fields.
        if (FieldOf(QApplication::focusWidget()) < 0 && m_current >= 0) {
            LeaveField(m_current);
            NotifyParent(EN_KILLFOCUS);
        }
        return false;
    case QEvent::MouseButtonRelease:
        // The caret that the click into the field placed would put the digits typed next before
        // or after its value: the whole field is taken, as on every other way into it.
        if (field == m_enteredByClick && !m_fields[static_cast<size_t>(field)]->hasSelectedText())
            m_fields[static_cast<size_t>(field)]->selectAll();
        // Cleared after one release, so a second click in the same field places the caret
        // normally.
        m_enteredByClick = -1;
        return false;
    case QEvent::KeyPress: {
        m_enteredByClick = -1;
        auto* key = static_cast<QKeyEvent*>(event);
        return OnFieldKey(field, key->key(), key->text());
    }
    default:
        return false;
    }
}

// The state and the focus proxy are set before ::SetFocus, so a FocusIn arising from that call
// finds this field already current. The proxy follows the visited field, which brings the focus
// back there when the frame next receives it.
void IPAddressHost::EnterField(int field) {
    m_current = field;
    m_entered = m_fields[static_cast<size_t>(field)]->text();
    Widget()->setFocusProxy(m_fields[static_cast<size_t>(field)]);
    if (GetFocus() != Handle())
        ::SetFocus(Handle()); // the window has the focus while one of its fields has it
}

// Commits the field if its text differs from m_entered. With a range of 10 to 50, a typed 200 is
// offered to the parent as 50; an answer of 20 is shown, while an answer of 60 is ignored and 50
// stays. A blank is offered as -1 and remains blank unless the parent supplies a value in range.
// m_current is cleared first, so a nested call for the current field does nothing.
void IPAddressHost::LeaveField(int field) {
    if (field < 0)
        return;
    m_current = -1;
    QLineEdit* edit = m_fields[static_cast<size_t>(field)];
    if (edit->text() == m_entered)
        return;
    const Range range = m_ranges[static_cast<size_t>(field)];
    std::array<int, kFields> values{Value(0), Value(1), Value(2), Value(3)};
    int& value = values[static_cast<size_t>(field)];
    if (value >= 0)
        value = std::clamp(value, range.low, range.high);
    NMIPADDRESS change{};
    change.iField = field;
    change.iValue = value;
    SendNotify(Handle(), IPN_FIELDCHANGED, &change.hdr);
    if (change.iValue >= range.low && change.iValue <= range.high)
        value = change.iValue; // the parent may give the field another value of its range
    SetFields(values);
}

// Returns true when the key is consumed and must not reach the line edit.
bool IPAddressHost::OnFieldKey(int field, int key, const QString& text) {
    QLineEdit* edit = m_fields[static_cast<size_t>(field)];
    const bool atStart = edit->cursorPosition() == 0 && !edit->hasSelectedText();
    const bool atEnd = edit->cursorPosition() == edit->text().size() && !edit->hasSelectedText();
    // Requiring text without a selection keeps a point from skipping a field. After "192" the
    // focus has already moved on, and the next field is either empty or fully selected, so a "."
    // typed out of habit is swallowed there. After "10" the same key does the moving.
    if (text == QStringLiteral(".") || text == QStringLiteral(" ")) {
        if (!edit->text().isEmpty() && !edit->hasSelectedText() && field + 1 < kFields)
            MoveTo(field + 1, false);
        return true; // a point never goes into a field
    }
    // With a selection atStart is false, so Backspace deletes the selected digits before a further
    // press steps back. An empty field counts as both start and end, so either arrow leaves it.
    if ((key == Qt::Key_Backspace || key == Qt::Key_Left) && atStart && field > 0) {
        MoveTo(field - 1, true);
        return true;
    }
    if (key == Qt::Key_Right && atEnd && field + 1 < kFields) {
        MoveTo(field + 1, false);
        return true;
    }
    return false;
}

// Leaving comes before entering because both work on m_current and m_entered, and setFocus comes
// last so that its FocusIn changes nothing. Selecting the text lets the next digit replace the old
// value; `atEnd` instead puts the caret where Backspace continues deleting.
void IPAddressHost::MoveTo(int field, bool atEnd) {
    QLineEdit* edit = m_fields[static_cast<size_t>(field)];
    LeaveField(m_current);
    EnterField(field);
    edit->setFocus(Qt::OtherFocusReason);
    m_enteredByClick = -1;
    if (atEnd)
        edit->end(false);
    else
        edit->selectAll();
}

// Sends one EN_CHANGE however many fields differ, and none when the texts stay the same.
void IPAddressHost::SetFields(const std::array<int, kFields>& values) {
    bool changed = false;
    for (size_t field = 0; field < kFields; ++field) {
        const QString text = values[field] < 0 ? QString() : QString::number(values[field]);
        changed = changed || m_fields[field]->text() != text;
        m_fields[field]->setText(text);
    }
    // Refreshes the comparison text of the field being edited, so that a value set by code does
    // not count as the user's change when the field is left.
    if (m_current >= 0)
        m_entered = m_fields[static_cast<size_t>(m_current)]->text();
    if (changed)
        NotifyParent(EN_CHANGE);
}

// Returns how many fields are filled; blanks are packed as 0. Fields 10, blank, 0 and 5 return 3
// and pack to 0x0A000005. Without std::max a blank's -1 would be masked to 255.
LRESULT IPAddressHost::GetAddress(DWORD* address) const {
    LRESULT filled = 0;
    DWORD packed = 0;
    for (int field = 0; field < kFields; ++field) {
        const int value = Value(field);
        filled += value >= 0 ? 1 : 0;
        packed = (packed << 8) | static_cast<DWORD>(std::max(value, 0) & 0xFF);
    }
    if (address != nullptr)
        *address = packed;
    return filled;
}

bool IPAddressHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case IPM_CLEARADDRESS:
        SetFields({-1, -1, -1, -1});
        *result = 0;
        return true;
    case IPM_SETADDRESS: {
        const auto address = static_cast<DWORD>(lParam);
        SetFields({static_cast<int>(FIRST_IPADDRESS(address)), static_cast<int>(SECOND_IPADDRESS(address)),
                   static_cast<int>(THIRD_IPADDRESS(address)), static_cast<int>(FOURTH_IPADDRESS(address))});
        *result = TRUE;
        return true;
    }
    case IPM_GETADDRESS:
        *result = GetAddress(reinterpret_cast<DWORD*>(lParam));
        return true;
    // The low byte is the lower bound and the next byte the upper: 0x320A means 10 to 50. A
    // reversed pair is refused because std::clamp requires low <= high. The field's present value
    // is not adjusted.
    case IPM_SETRANGE: {
        const int low = static_cast<BYTE>(lParam);
        const int high = static_cast<BYTE>(lParam >> 8);
        *result = FALSE;
        if (wParam >= kFields || low > high)
            return true;
        m_ranges[wParam] = Range{low, high};
        *result = TRUE;
        return true;
    }
    case IPM_SETFOCUS: {
        int field = static_cast<int>(wParam);
        if (field < 0 || field >= kFields) { // beyond the fields: the first blank one, else the first
            field = 0;
            while (field < kFields && Value(field) >= 0)
                ++field;
            field = field < kFields ? field : 0;
        }
        MoveTo(field, false);
        *result = 0;
        return true;
    }
    case IPM_ISBLANK:
        *result = GetAddress(nullptr) == 0 ? TRUE : FALSE;
        return true;
    default:
        return false;
    }
}

// Parts that are missing or not numeric become blank, extra parts are dropped, and numbers are
// clamped to 0 to 255 rather than to m_ranges: "10.300.x" gives 10, 255 and two blanks.
void IPAddressHost::ApplyText(const CString& text) {
    const QStringList parts = ToQString(static_cast<LPCSTR>(text)).split(QLatin1Char('.'));
    std::array<int, kFields> values{-1, -1, -1, -1};
    for (int field = 0; field < kFields && field < parts.size(); ++field) {
        bool number = false;
        const int value = parts[field].trimmed().toInt(&number);
        values[static_cast<size_t>(field)] = number ? std::clamp(value, 0, 255) : -1;
    }
    SetFields(values);
}

// Blank fields keep their points, so an empty control yields "...", which ApplyText reads back as
// four blanks.
CString IPAddressHost::Text() const {
    QStringList parts;
    for (QLineEdit* edit : m_fields)
        parts << edit->text();
    return CString(FromQString(parts.join(QLatin1Char('.'))));
}

} // namespace afxwin
