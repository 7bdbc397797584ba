/*
 * Keeps a position between two limits and brings it in line with the buddy's text, the arrows and
 * the UDM_ messages. An arrow button or a watched arrow key leads to Step, which reads the buddy,
 * asks the parent, bounds the result, shows it and reports it through Scroll. Positions set by
 * message or read from the buddy pass through Bounded too. Styles are looked up in the window
 * record at each use, except for the layout of the arrows, which is fixed in the constructor.
 */
#include "afxwin/controls/SpinHost.h"

#include "afxwin/controls/ControlNotify.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace afxwin {
namespace {

const bool kSpinHostRegistered = (WindowClass::RegisterBuiltIn("msctls_updown32", &SpinHost::Create), true);

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Without a focus policy a click on an arrow leaves the keyboard focus where it was, for
    // instance in the buddy.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

// The position as the buddy shows it: thousands separated by points, as the German settings do.
QString PositionText(int position, bool thousands) {
    QString digits = QString::number(std::abs(position));
    // Points go in from the right, so those already set do not shift the next place: 1234567
    // becomes 1234.567, then 1.234.567. The sign is added last, or it would count as a digit and
    // -123 would turn into -.123.
    if (thousands)
        for (auto at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QLatin1Char('.'));
    return position < 0 ? QStringLiteral("-") + digits : digits;
}

} // namespace

WindowHost* SpinHost::Create(WindowRecord& record, QWidget* parent) {
    return new SpinHost(record, new QWidget(parent));
}

SpinHost::SpinHost(WindowRecord& record, QWidget* widget) : WindowHost(record, widget) {
    const bool across = (record.style & UDS_HORZ) != 0;
    // The up arrow is added first, so right to left puts it at the right edge, and top to bottom
    // puts it on top.
    auto* layout = new QBoxLayout(across ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom, widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = MakeArrow(widget, across ? Qt::RightArrow : Qt::UpArrow);
    m_down = MakeArrow(widget, across ? Qt::LeftArrow : Qt::DownArrow);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    for (QToolButton* arrow : {m_up, m_down}) {
        // Held down, the button presses again and again; only the last release ends the scroll.
        QObject::connect(arrow, &QToolButton::pressed, this, [this, arrow] { Step(arrow == m_up ? 1 : -1); });
        QObject::connect(arrow, &QToolButton::released, this, [this, arrow] {
            if (!arrow->isDown())
                Scroll(SB_ENDSCROLL);
        });
    }
}

// Gives 0 once the window has no record, so every style test then fails.
DWORD SpinHost::Style() const {
    WindowRecord* record = FindWindowRecord(Handle());
    return record != nullptr ? record->style : 0;
}

// The limits may be set in either order, so they are sorted first. In a range of 0 to 100, 103
// becomes 100, or 0 with UDS_WRAP; -1 becomes 0, or 100 with UDS_WRAP. The wide parameter lets
// Step add a large delta without overflowing an int.
int SpinHost::Bounded(long long position) const {
    const int low = std::min(m_lower, m_upper);
    const int high = std::max(m_lower, m_upper);
    if (position >= low && position <= high)
        return static_cast<int>(position);
    if (Style() & UDS_WRAP)
        return position > high ? low : high;
    return static_cast<int>(std::clamp<long long>(position, low, high));
}

void SpinHost::Step(int direction) {
    // A number typed into the buddy counts as the starting point; text that is no number leaves
    // m_pos as it was.
    ReadBuddy(m_pos);
    NMUPDOWN change{};
    change.iPos = m_pos;
    change.iDelta = m_upper >= m_lower ? direction : -direction; // the up arrow goes towards the upper end
    if (SendNotify(Handle(), UDN_DELTAPOS, &change.hdr) != 0 || FindWindowRecord(Handle()) == nullptr)
        return; // refused
    // The delta is read back from the structure because the parent may have changed it. With the
    // limits 100 and 0 as preset, the up arrow gives -1: 5 goes to 4, while 0 is held at 0 and
    // reports nothing.
    const int next = Bounded(static_cast<long long>(m_pos) + change.iDelta);
    if (next == m_pos)
        return;
    m_pos = next;
    // The buddy is updated before the parent hears of the step, so a handler that reads its text
    // finds the new position.
    ShowInBuddy();
    Scroll(SB_THUMBPOSITION);
}

void SpinHost::Scroll(int code) {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr || record->parent == nullptr)
        return;
    const UINT message = record->style & UDS_HORZ ? WM_HSCROLL : WM_VSCROLL;
    // The position is cut to 16 bits, so -5 arrives as 65531 unless the receiver takes the word as
    // signed.
    MessageDispatch::Send(record->parent, message, MAKELONG(code, static_cast<WORD>(m_pos)),
                          reinterpret_cast<LPARAM>(Handle()));
}

HWND SpinHost::SetBuddy(HWND buddy) {
    const HWND previous = m_buddy;
    // The former buddy must lose the filter first, or its arrow keys would go on reaching this
    // host.
    if (m_watchedBuddy != nullptr)
        m_watchedBuddy->removeEventFilter(this);
    m_buddy = buddy;
    WindowRecord* buddyRecord = FindWindowRecord(buddy);
    m_watchedBuddy = buddyRecord != nullptr ? buddyRecord->widget.data() : nullptr;
    WindowRecord* self = FindWindowRecord(Handle());
    if (m_watchedBuddy == nullptr || self == nullptr)
        return previous;
    if (self->style & UDS_ARROWKEYS)
        m_watchedBuddy->installEventFilter(this);
    if (self->style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) {
        // The arrows take the buddy's height and the room at its edge; the buddy gives it up.
        const QRect area = m_watchedBuddy->geometry();
        const int width = Widget()->width();
        const bool right = (self->style & UDS_ALIGNRIGHT) != 0;
        // A buddy at left 10 and 100 wide, with arrows 16 wide on the right, shrinks to 84; the
        // arrows start at 109 + 1 - 16 = 94, just where it ends. QRect's right() is the last
        // column inside, hence the + 1.
        m_watchedBuddy->setGeometry(area.adjusted(right ? 0 : width, 0, right ? -width : 0, 0));
        Widget()->setGeometry(right ? area.right() + 1 - width : area.left(), area.top(), width, area.height());
    }
    ShowInBuddy();
    return previous;
}

void SpinHost::ShowInBuddy() {
    if ((Style() & UDS_SETBUDDYINT) && IsWindow(m_buddy)) {
        const std::string text = FromQString(PositionText(m_pos, !(Style() & UDS_NOTHOUSANDS)));
        ::SendMessage(m_buddy, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

bool SpinHost::ReadBuddy(int& position) const {
    // With no buddy text to go by, the stored position stands and counts as read.
    if (!(Style() & UDS_SETBUDDYINT) || !IsWindow(m_buddy))
        return true;
    char text[64] = {};
    ::SendMessage(m_buddy, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    // Undoes the grouping of PositionText: 1.234 reads as 1234. An empty text is no number, so the
    // position stays unchanged.
    QString digits = ToQString(text).trimmed().remove(QLatin1Char('.'));
    bool number = false;
    const int read = digits.toInt(&number);
    if (number)
        position = Bounded(read);
    return number;
}

bool SpinHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedBuddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Key releases are not watched, so each key press closes its own scroll. Returning
            // true keeps the key from the buddy.
            Scroll(SB_ENDSCROLL);
            return true;
        }
        return false;
    }
    return WindowHost::eventFilter(watched, event);
}

void SpinHost::TakeBuddyBefore() {
    // The window before this one in z-order: the sibling created last before it.
    WindowRecord* record = FindWindowRecord(Handle());
    const std::vector<HWND> siblings = WindowTable::Instance().Children(record->parent);
    auto self = std::find(siblings.begin(), siblings.end(), Handle());
    // The first child has no sibling before it and stays without a buddy.
    if (self != siblings.begin())
        SetBuddy(*(self - 1));
}

bool SpinHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case WM_CREATE: // the window has its size now, which the buddy gives room for
        if (Style() & UDS_AUTOBUDDY)
            TakeBuddyBefore();
        return false;
    case UDM_SETRANGE:
        // The packed form has the upper limit in the low word; the casts to short keep negative
        // limits, so 0xFFF6 is -10. A new range leaves m_pos alone until the position is next set,
        // stepped or read from the buddy.
        m_upper = static_cast<short>(LOWORD(lParam));
        m_lower = static_cast<short>(HIWORD(lParam));
        *result = 0;
        return true;
    case UDM_SETRANGE32:
        m_lower = static_cast<int>(wParam);
        m_upper = static_cast<int>(lParam);
        *result = 0;
        return true;
    case UDM_GETRANGE:
        *result = MAKELONG(static_cast<WORD>(m_upper), static_cast<WORD>(m_lower));
        return true;
    case UDM_GETRANGE32:
        if (wParam != 0)
            *reinterpret_cast<int*>(wParam) = m_lower;
        if (lParam != 0)
            *reinterpret_cast<int*>(lParam) = m_upper;
        *result = 0;
        return true;
    case UDM_SETPOS:
    case UDM_SETPOS32:
        *result = m_pos;
        // The answer above is taken before this line replaces the position. The parent gets no
        // scroll message for a position set this way.
        m_pos = Bounded(message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam));
        ShowInBuddy();
        return true;
    case UDM_GETPOS: {
        const bool read = ReadBuddy(m_pos);
        *result = MAKELONG(static_cast<WORD>(m_pos), read ? 0 : 1); // the high word flags a text that is no number
        return true;
    }
    case UDM_GETPOS32: {
        const bool read = ReadBuddy(m_pos);
        // The flag reports failure, so it is the reverse of what ReadBuddy returns.
        if (lParam != 0)
            *reinterpret_cast<BOOL*>(lParam) = read ? FALSE : TRUE;
        *result = m_pos;
        return true;
    }
    case UDM_SETBUDDY:
        *result = reinterpret_cast<LRESULT>(SetBuddy(reinterpret_cast<HWND>(wParam)));
        return true;
    case UDM_GETBUDDY:
        *result = reinterpret_cast<LRESULT>(m_buddy);
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
