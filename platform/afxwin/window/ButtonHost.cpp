#include "afxwin/window/ButtonHost.h"

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/ItemCanvas.h"
#include "afxwin/window/ControlColors.h"
#include "afxwin/window/GroupBoxStyle.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <memory>
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace afxwin {
namespace {

// A control without an object of its own gets a temporary CButton, so that a cast of the window
// GetDlgItem gives to its class finds the class it is.
std::unique_ptr<CWnd> NewCButtonTemporary() {
    return std::make_unique<CButton>();
}

const bool kButtonHostRegistered =
    (WindowClass::RegisterBuiltIn("Button", &ButtonHost::Create, 0, &NewCButtonTemporary), true);

bool IsRadio(UINT kind) {
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

bool IsCheck(UINT kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

bool IsAuto(UINT kind) {
    return kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_AUTORADIOBUTTON;
}

// A check box or radio button takes a click anywhere in its rectangle, as Win32's do: Qt's take
// it only on the indicator and the label, so a click beside a short label went nowhere.
template <class Button> class WholeRectButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

QWidget* MakeWidget(UINT kind, QWidget* parent) {
    if (IsRadio(kind)) {
        auto* radio = new WholeRectButton<QRadioButton>(parent);
        radio->setAutoExclusive(false); // groups follow WS_GROUP, not the Qt parent
        return radio;
    }
    if (IsCheck(kind)) {
        auto* check = new WholeRectButton<QCheckBox>(parent);
        check->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
        return check;
    }
    if (kind == BS_GROUPBOX) {
        auto* group = new QGroupBox(parent);
        group->setStyle(GroupBoxStyle::Instance());
        return group;
    }
    auto* push = new QPushButton(parent);
    push->setDefault(kind == BS_DEFPUSHBUTTON);
    push->setAutoDefault(false);
    return push;
}

} // namespace

WindowHost* ButtonHost::Create(WindowRecord& record, QWidget* parent) {
    return new ButtonHost(record, MakeWidget(record.style & BS_TYPEMASK, parent));
}

ButtonHost::ButtonHost(WindowRecord& record, QWidget* widget)
    : WindowHost(record, widget), m_button(qobject_cast<QAbstractButton*>(widget)) {
    if (m_button == nullptr)
        return;
    if (auto* check = qobject_cast<QCheckBox*>(widget); check != nullptr && (record.style & BS_LEFTTEXT))
        check->setLayoutDirection(Qt::RightToLeft);
    QObject::connect(m_button, &QAbstractButton::pressed, this, [this] { m_pressedState = Check(); });
    QObject::connect(m_button, &QAbstractButton::clicked, this, [this] { OnClicked(); });
}

UINT ButtonHost::Kind() const {
    WindowRecord* record = FindWindowRecord(Handle());
    return record != nullptr ? record->style & BS_TYPEMASK : BS_PUSHBUTTON;
}

int ButtonHost::Check() const {
    if (auto* check = qobject_cast<QCheckBox*>(m_button))
        return check->checkState() == Qt::Checked            ? BST_CHECKED
               : check->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                             : BST_UNCHECKED;
    return m_button != nullptr && m_button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void ButtonHost::SetCheckState(int state) {
    QSignalBlocker blocker(m_button);
    if (auto* check = qobject_cast<QCheckBox*>(m_button))
        check->setCheckState(state == BST_CHECKED         ? Qt::Checked
                             : state == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                          : Qt::Unchecked);
    else if (m_button != nullptr && m_button->isCheckable())
        m_button->setChecked(state == BST_CHECKED);
}

void ButtonHost::OnClicked() {
    const UINT kind = Kind();
    if ((IsCheck(kind) || IsRadio(kind)) && !IsAuto(kind))
        SetCheckState(m_pressedState); // the owner decides the state of a manual button
    if (kind == BS_AUTO3STATE)         // Win32 cycles unchecked, checked, indeterminate; Qt another way
        SetCheckState((m_pressedState + 1) % 3);
    if (kind == BS_AUTORADIOBUTTON) {
        ClearGroup();
        SetCheckState(BST_CHECKED);
    }
    NotifyParent(BN_CLICKED);
}

void ButtonHost::ClearGroup() {
    WindowRecord* self = FindWindowRecord(Handle());
    if (self == nullptr)
        return;
    std::vector<HWND> siblings = WindowTable::Instance().Children(self->parent);
    auto at = std::find(siblings.begin(), siblings.end(), Handle());
    auto first = at;
    while (first != siblings.begin() && !(FindWindowRecord(*first)->style & WS_GROUP))
        --first;
    for (auto it = first; it != siblings.end(); ++it) {
        WindowRecord* record = FindWindowRecord(*it);
        if (it != first && (record->style & WS_GROUP))
            break;
        if (*it != Handle() && record->windowClass == self->windowClass && IsRadio(record->style & BS_TYPEMASK))
            static_cast<ButtonHost*>(record->host)->SetCheckState(BST_UNCHECKED);
    }
}

// The dialog manager moves the default frame between push buttons through their style.
void ButtonHost::SetPushStyle(UINT kind) {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr)
        return;
    record->style = (record->style & ~BS_TYPEMASK) | (kind & BS_TYPEMASK);
    if (auto* push = qobject_cast<QPushButton*>(m_button))
        push->setDefault((kind & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

bool ButtonHost::ControlMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        MoveDefaultFrame(message == WM_SETFOCUS, reinterpret_cast<HWND>(wParam));
        return false; // the default handling follows
    case BM_SETSTYLE:
        SetPushStyle(static_cast<UINT>(wParam));
        *result = 0;
        return true;
    case BM_CLICK:
        if (m_button != nullptr && m_button->isEnabled())
            m_button->click();
        *result = 0;
        return true;
    case BM_GETCHECK:
        *result = Check();
        return true;
    case BM_SETCHECK:
        SetCheckState(static_cast<int>(wParam));
        *result = 0;
        return true;
    default:
        return false;
    }
}

bool ButtonHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_button && event->type() == QEvent::Paint && Kind() == BS_OWNERDRAW) {
        DrawOwnerFace();
        return true;
    }
    if (watched == m_button && event->type() == QEvent::Paint && (IsCheck(Kind()) || IsRadio(Kind())))
        // A check box or radio button paints its rectangle with the brush its parent answers, as
        // Win32's do: a parent that erases around its children leaves the box to paint itself.
        ApplyControlColors(Handle(), WM_CTLCOLORSTATIC, m_button, QPalette::Window, QPalette::WindowText);
    if (watched == m_button && event->type() == QEvent::MouseButtonRelease && m_button->isDown() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Win32 clicks inside the default WM_LBUTTONUP handling. A handler that moves the focus
        // after it would otherwise lift the Qt button before Qt sees the release, and the click
        // would be lost.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const bool handled = WindowHost::eventFilter(watched, event);
        if (!handled && m_button != nullptr && !m_button->isDown() && m_button->rect().contains(at)) {
            m_button->click();
            return true;
        }
        return handled;
    }
    return WindowHost::eventFilter(watched, event);
}

void ButtonHost::MoveDefaultFrame(bool focusIn, HWND other) {
    const UINT kind = Kind();
    WindowRecord* self = FindWindowRecord(Handle());
    WindowRecord* dialog = self != nullptr ? FindWindowRecord(self->parent) : nullptr;
    if ((kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON) || dialog == nullptr || dialog->windowClass == nullptr ||
        dialog->windowClass->name.CompareNoCase("#32770") != 0)
        return;
    const LRESULT defId = ::SendMessage(self->parent, DM_GETDEFID, 0, 0);
    const HWND defaultButton =
        HIWORD(defId) == DC_HASDEFID ? ::GetDlgItem(self->parent, static_cast<int>(LOWORD(defId))) : nullptr;
    if (focusIn) {
        for (HWND sibling : WindowTable::Instance().Children(self->parent)) {
            WindowRecord* record = FindWindowRecord(sibling);
            if (sibling != Handle() && record != nullptr && record->windowClass == self->windowClass &&
                (record->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                ::SendMessage(sibling, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
        SetPushStyle(BS_DEFPUSHBUTTON);
        return;
    }
    // The focus going to another push button moves the frame there itself; leaving the dialog
    // keeps it where it is.
    WindowRecord* next = other != nullptr ? FindWindowRecord(other) : nullptr;
    if (defaultButton == Handle() || next == nullptr || next->parent != self->parent ||
        (next->windowClass == self->windowClass &&
         ((next->style & BS_TYPEMASK) == BS_PUSHBUTTON || (next->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)))
        return;
    SetPushStyle(BS_PUSHBUTTON);
    WindowRecord* record = defaultButton != nullptr ? FindWindowRecord(defaultButton) : nullptr;
    if (record != nullptr && record->windowClass == self->windowClass &&
        (record->style & BS_TYPEMASK) == BS_PUSHBUTTON)
        ::SendMessage(defaultButton, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void ButtonHost::DrawOwnerFace() {
    const UINT state = (m_button->isDown() ? ODS_SELECTED : 0u) | (m_button->hasFocus() ? ODS_FOCUS : 0u) |
                       (m_button->isEnabled() ? 0u : ODS_DISABLED);
    QPainter painter(m_button);
    // Qt repaints the whole face when the focus comes or goes; the focus part follows the face
    // while the button has the focus, as Win32 sends it after the face.
    const UINT actions = ODA_DRAWENTIRE | (m_button->hasFocus() ? ODA_FOCUS : 0u);
    DrawByParent(OwnerItem{Handle(), ODT_BUTTON, 0, state, 0}, m_button->rect(), painter, m_button->rect(), actions);
}

UINT ButtonHost::DialogCode(const MSG*) const {
    const UINT kind = Kind();
    if (kind == BS_GROUPBOX)
        return DLGC_STATIC;
    if (IsRadio(kind))
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (IsCheck(kind))
        return DLGC_BUTTON;
    return DLGC_BUTTON | (kind == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void ButtonHost::ApplyStyle() {
    if (auto* check = qobject_cast<QCheckBox*>(m_button)) {
        const UINT kind = Kind();
        check->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
    }
}

void ButtonHost::ApplyText(const CString& text) {
    if (m_button != nullptr)
        m_button->setText(ToQString(static_cast<LPCSTR>(text)));
    else if (auto* group = qobject_cast<QGroupBox*>(Widget()))
        // A group box's title takes "&" as a shortcut of its own: a shown "&" goes doubled.
        group->setTitle(LabelWithoutMnemonic(static_cast<LPCSTR>(text)).replace('&', "&&"));
}

CString ButtonHost::Text() const {
    WindowRecord* record = FindWindowRecord(Handle());
    return record != nullptr ? record->text : CString();
}

} // namespace afxwin
