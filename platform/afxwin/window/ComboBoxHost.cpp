#include "afxwin/window/ComboBoxHost.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/FocusAndSelectCodes.h"
#include "afxwin/window/ComboBoxStyle.h"
#include "afxwin/window/OwnerDraw.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/TextLimit.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QAbstractItemView>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace afxwin {
namespace {

// A control without an object of its own gets a temporary CComboBox, so that a cast of the window
// GetDlgItem gives to its class finds the class it is.
std::unique_ptr<CWnd> NewCComboBoxTemporary() {
    return std::make_unique<CComboBox>();
}

const bool kComboBoxHostRegistered =
    (WindowClass::RegisterBuiltIn("ComboBox", &ComboBoxHost::Create, 0, &NewCComboBoxTemporary), true);

} // namespace

WindowHost* ComboBoxHost::Create(WindowRecord& record, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setStyle(ComboBoxStyle::Shared());
    const UINT kind = record.style & 0x3u;
    combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return new ComboBoxHost(record, combo);
}

ComboBoxHost::ComboBoxHost(WindowRecord& record, QComboBox* combo)
    : ItemListHost(record, combo, kComboMessages, CBS_SORT), m_combo(combo), m_limit(kDefaultTextLimit) {
    UseOwnerDraw(*combo->view(), combo->view()->viewport());
    // Programmatic changes run with the signals blocked, so each change seen here is the user's.
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        m_typed = false;
        NotifySelectionChange();
    });
    // A choice made in the dropped list is confirmed as Win32 does, after the selection change
    // and before the close-up; a key stepping through the closed box confirms nothing.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), this, [this] {
        if (m_choosingFromList)
            NotifyParent(CBN_SELENDOK);
    });
    if (QLineEdit* edit = combo->lineEdit()) {
        // Win32 announces the altered text before it reports the change.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
            m_typed = true;
            NotifyParent(CBN_EDITUPDATE);
            NotifyParent(CBN_EDITCHANGE);
        });
        m_fieldText = edit->text();
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_fieldBefore = m_fieldText;
            m_fieldText = text;
            m_fieldJustChanged = true;
            QMetaObject::invokeMethod(
                this, [this] { m_fieldJustChanged = false; }, Qt::QueuedConnection);
        });
        edit->setMaxLength(kUnboundedQtLimit); // the host keeps the limit
        m_edit = edit;
        edit->installEventFilter(this);
        UseEditMenu(*edit, Handle());
    }
    // The list's pop-up shows and hides: CBN_DROPDOWN and CBN_CLOSEUP.
    // Only a pop-up of its own is watched; a box whose list shows inside its window has none.
    if (QWidget* popup = combo->view()->window(); popup != combo->window()) {
        m_popup = popup;
        popup->installEventFilter(this);
    }
}

void ComboBoxHost::NotifySelectionChange() {
    QLineEdit* edit = m_combo->lineEdit();
    if (edit == nullptr || !m_fieldJustChanged) {
        NotifyParent(CBN_SELCHANGE);
        return;
    }
    const QString chosen = m_fieldText;
    const QString before = m_fieldBefore;
    {
        const QSignalBlocker block(edit);
        edit->setText(before);
    }
    NotifyParent(CBN_SELCHANGE);
    // What the parent put into the field meanwhile stays.
    if (edit->text() == before) {
        const QSignalBlocker block(edit);
        edit->setText(chosen);
    }
    m_fieldJustChanged = false;
}

bool ComboBoxHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case CB_SETEDITSEL:
    case CB_LIMITTEXT:
    case WM_PASTE:
        return EditMessage(message, wParam, lParam, result);
    case CB_SELECTSTRING:
        *result = SelectPrefixed(wParam, reinterpret_cast<const char*>(lParam));
        return true;
    case CB_GETDROPPEDCONTROLRECT:
        *result = DroppedRect(lParam);
        return true;
    case CB_SETITEMHEIGHT:
    case CB_GETITEMHEIGHT:
        *result = FieldHeight(message, wParam, lParam);
        return true;
    case CB_SETDROPPEDWIDTH:
        *result = SetDroppedWidth(wParam);
        return true;
    case CB_GETDROPPEDWIDTH:
        *result = std::max(m_droppedWidth, m_combo->width());
        return true;
    default:
        return ItemListHost::ControlMessage(message, wParam, lParam, result);
    }
}

bool ComboBoxHost::EditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    QLineEdit* edit = m_combo->lineEdit();
    if (edit == nullptr) {
        // A drop list has no field to limit or paste into.
        *result = message == CB_LIMITTEXT ? TRUE : message == WM_PASTE ? 0 : CB_ERR;
        return true;
    }
    if (message == CB_LIMITTEXT) {
        m_limit = TextLimitOf(wParam); // the field's text and selection stay as they are
        *result = TRUE;
        return true;
    }
    if (message == WM_PASTE) {
        InsertWithinLimit(*edit, QGuiApplication::clipboard()->text(), m_limit);
        *result = 0;
        return true;
    }
    const int length = static_cast<int>(edit->text().size());
    const int start = std::clamp(static_cast<int>(static_cast<short>(LOWORD(lParam))), 0, length);
    const short endWord = static_cast<short>(HIWORD(lParam));
    const int end = endWord < 0 ? length : std::clamp(static_cast<int>(endWord), start, length);
    edit->setSelection(start, end - start);
    *result = TRUE;
    return true;
}

bool ComboBoxHost::FieldKey(QKeyEvent* event) {
    // As an edit's: the paste goes through the window's procedure, where a subclass can refuse it.
    if (SendPasteKey(*event, Handle()))
        return true;
    return TypedPastLimit(event->text(), LineEditRoom(*m_combo->lineEdit(), m_limit));
}

LRESULT ComboBoxHost::SelectPrefixed(WPARAM start, const char* text) {
    if (text == nullptr || Count() == 0)
        return CB_ERR;
    const QString wanted = ToQString(text);
    const int first =
        static_cast<int>(start) >= 0 && static_cast<int>(start) < Count() ? static_cast<int>(start) + 1 : 0;
    for (int step = 0; step < Count(); ++step) {
        const int index = (first + step) % Count();
        if (ItemText(index).startsWith(wanted, Qt::CaseInsensitive)) {
            QSignalBlocker blocker(m_combo);
            Select(index);
            return index;
        }
    }
    return CB_ERR;
}

bool ComboBoxHost::eventFilter(QObject* watched, QEvent* event) {
    // Only pointers are compared before the event's type is known to be one handled here.
    if (event->type() == QEvent::KeyPress && m_edit != nullptr && watched == m_edit.data())
        return FieldKey(static_cast<QKeyEvent*>(event));
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && m_popup != nullptr &&
        watched == m_popup.data()) {
        if (event->type() == QEvent::Show) {
            m_choosingFromList = true;
            NotifyParent(CBN_DROPDOWN);
        } else {
            // Qt hides the pop-up before it takes the chosen entry; Win32's CBN_CLOSEUP already
            // finds the choice made, so it goes once Qt is done.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_choosingFromList = false;
                    NotifyParent(CBN_CLOSEUP);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    if (event->type() == QEvent::Paint && watched == m_combo && OwnerDrawn() && !m_combo->isEditable()) {
        DrawOwnerField();
        return true;
    }
    return ItemListHost::eventFilter(watched, event);
}

// The closed box of an owner-drawn drop-down list: the frame and arrow are the style's, the
// selected item in the field is the parent's to draw.
void ComboBoxHost::DrawOwnerField() {
    QPainter painter(m_combo);
    QStyleOptionComboBox option;
    option.initFrom(m_combo);
    option.editable = false;
    m_combo->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, m_combo);
    const QRect field =
        m_combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_combo);
    const UINT state = ODS_COMBOBOXEDIT | (m_combo->hasFocus() ? ODS_FOCUS | ODS_SELECTED : 0u) |
                       (m_combo->isEnabled() ? 0u : ODS_DISABLED);
    DrawOwnerItem(painter, field, field, m_combo->currentIndex(), state);
}

int ComboBoxHost::Count() const {
    return m_combo->count();
}

void ComboBoxHost::Insert(int index, const QString& text) {
    const int selected = m_combo->currentIndex();
    const QString edited = m_combo->currentText();
    m_combo->insertItem(index, text);
    // Win32 selects nothing by adding; Qt selects the first item of an empty list.
    m_combo->setCurrentIndex(selected < 0 ? -1 : selected + (index <= selected ? 1 : 0));
    if (m_combo->isEditable() && selected < 0)
        m_combo->setEditText(edited);
}

void ComboBoxHost::Remove(int index) {
    m_combo->removeItem(index);
}

QString ComboBoxHost::ItemText(int index) const {
    return m_combo->itemText(index);
}

int ComboBoxHost::Selection() const {
    return m_typed ? CB_ERR : m_combo->currentIndex();
}

void ComboBoxHost::Select(int index) {
    m_typed = false;
    m_combo->setCurrentIndex(index);
}

void ComboBoxHost::ApplyText(const CString& text) {
    if (m_combo->isEditable())
        m_combo->setEditText(ToQString(static_cast<LPCSTR>(text)));
}

// The requested height counts the dropped-down list, as Win32's does; the closed box keeps its own.
QSize ComboBoxHost::Fitted(QSize requested) const {
    // The height beyond the closed box is the dropped list's: as many items as fit in it show.
    const int closed = ClosedHeight();
    m_droppedHeight = requested.height();
    const int item = std::max(m_combo->view()->sizeHintForRow(0), m_combo->fontMetrics().height());
    if (item > 0 && requested.height() > closed)
        m_combo->setMaxVisibleItems(std::max(1, (requested.height() - closed) / item));
    return QSize(requested.width(), std::min(requested.height(), closed));
}

namespace {

constexpr int kFieldFrame = 3; // the closed box's border around its selection field, each side

} // namespace

int ComboBoxHost::ClosedHeight() const {
    return m_fieldHeight >= 0 ? m_fieldHeight + 2 * kFieldFrame : m_combo->sizeHint().height();
}

// Only the selection field (-1) has a height of its own here; the list's items keep the font's.
LRESULT ComboBoxHost::FieldHeight(UINT message, WPARAM item, LPARAM height) {
    if (static_cast<int>(item) != -1)
        return CB_ERR;
    if (message == CB_GETITEMHEIGHT)
        return ClosedHeight() - 2 * kFieldFrame;
    if (height <= 0 || height > 255)
        return CB_ERR;
    m_fieldHeight = static_cast<int>(height);
    m_combo->resize(m_combo->width(), ClosedHeight());
    return 0;
}

// CB_GETDROPPEDCONTROLRECT: the window's rectangle on the screen with the dropped list's height.
LRESULT ComboBoxHost::SetDroppedWidth(WPARAM width) {
    if (static_cast<INT_PTR>(width) < 0 || width > static_cast<WPARAM>(QWIDGETSIZE_MAX))
        return CB_ERR;
    m_droppedWidth = static_cast<int>(width);
    // Qt drops a list at least as wide as the box; this makes it at least as wide as asked.
    m_combo->view()->setMinimumWidth(m_droppedWidth);
    return std::max(m_droppedWidth, m_combo->width());
}

LRESULT ComboBoxHost::DroppedRect(LPARAM rect) const {
    if (rect == 0)
        return CB_ERR;
    RECT& dropped = *reinterpret_cast<RECT*>(rect);
    const QPoint origin = m_combo->mapToGlobal(QPoint(0, 0));
    dropped = RECT{origin.x(), origin.y(), origin.x() + m_combo->width(),
                   origin.y() + std::max(m_droppedHeight, m_combo->height())};
    return TRUE;
}

CString ComboBoxHost::Text() const {
    return CString(FromQString(m_combo->currentText()));
}

} // namespace afxwin
