// Hosts "ComboBox" windows: drop-down lists, and editable combos whose selection is lost when
// the user types into them. Typing notifies CBN_EDITUPDATE, then CBN_EDITCHANGE; a choice in the
// dropped list CBN_SELCHANGE, CBN_SELENDOK, then CBN_CLOSEUP.
#pragma once

#include "afxwin/window/ItemListHost.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>

class QComboBox;
class QKeyEvent;

namespace afxwin {

class ComboBoxHost : public ItemListHost {
public:
    ComboBoxHost(WindowRecord& record, QComboBox* combo);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    void ApplyText(const CString& text) override;
    CString Text() const override;
    QSize Fitted(QSize requested) const override;
    // CB_SETEDITSEL selects in an editable combo's field: start in the low word, end in the
    // high word (-1 the end). CB_LIMITTEXT limits the field's length (0: none) as an edit's limit
    // does: a longer text stays, typing and pasting stop at the limit. WM_PASTE pastes into the
    // field as far as the limit lets in. CB_SELECTSTRING
    // selects the first item after wParam (-1: from the top, wrapping) that begins with the text,
    // case ignored; CB_GETDROPPEDCONTROLRECT gives the screen rectangle with the dropped list.
    // CB_SETITEMHEIGHT and CB_GETITEMHEIGHT with -1 set and give the selection field's height:
    // the closed box is that and its frame high.
    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    int Count() const override;
    void Insert(int index, const QString& text) override;
    void Remove(int index) override;
    QString ItemText(int index) const override;
    int Selection() const override;
    void Select(int index) override;

private:
    void DrawOwnerField();
    // CBN_SELCHANGE with the field still showing what it showed before, as Win32 sends it.
    void NotifySelectionChange();
    bool EditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A key for the field: a paste goes through WM_PASTE, text past the limit is refused.
    bool FieldKey(QKeyEvent* event);
    LRESULT SelectPrefixed(WPARAM start, const char* text);
    LRESULT DroppedRect(LPARAM rect) const;
    // CB_SETDROPPEDWIDTH: the dropped list's least width.
    LRESULT SetDroppedWidth(WPARAM width);
    int ClosedHeight() const;
    LRESULT FieldHeight(UINT message, WPARAM item, LPARAM height);

    QComboBox* m_combo;
    QPointer<QWidget> m_popup; // the list's pop-up window, watched for CBN_DROPDOWN and CBN_CLOSEUP
    // The box's own field, kept so that the event filter never asks the box itself: events still
    // reach the filter while the box is being destroyed.
    QPointer<QLineEdit> m_edit;
    bool m_typed = false;
    // The field's text and the one before it; whether it changed in this turn of the event loop
    // (a selection change sets the field before Qt reports the change).
    QString m_fieldText;
    QString m_fieldBefore;
    bool m_fieldJustChanged = false;
    bool m_choosingFromList = false; // the list is dropped, or its choice is being taken
    int m_limit;
    int m_droppedWidth = 0; // the dropped list's least width; 0: as wide as the box
    mutable int m_droppedHeight = 0; // the height asked for, the dropped list's included
    int m_fieldHeight = -1;          // CB_SETITEMHEIGHT's selection field; -1 the style's own
};

} // namespace afxwin
