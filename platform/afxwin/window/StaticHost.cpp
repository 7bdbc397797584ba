#include "afxwin/window/StaticHost.h"

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/ControlColors.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QLabel>

namespace afxwin {
namespace {

const bool kRegistered = (WindowClass::RegisterBuiltIn("Static", &StaticHost::Create), true);

} // namespace

WindowHost* StaticHost::Create(WindowRecord& record, QWidget* parent) {
    return new StaticHost(record, new QLabel(parent));
}

StaticHost::StaticHost(WindowRecord& record, QLabel* label) : WindowHost(record, label), m_label(label) {
    label->setTextFormat(Qt::PlainText);
    ApplyStyle();
}

void StaticHost::ApplyStyle() {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr)
        return;
    const UINT kind = record->style & SS_TYPEMASK;
    Qt::Alignment vertical = record->style & SS_CENTERIMAGE ? Qt::AlignVCenter : Qt::AlignTop;
    m_label->setAlignment((kind == SS_CENTER  ? Qt::AlignHCenter
                           : kind == SS_RIGHT ? Qt::AlignRight
                                              : Qt::AlignLeft) |
                          vertical);
    m_label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
    m_label->setFrameStyle(kind == SS_ETCHEDFRAME  ? QFrame::Box | QFrame::Sunken
                           : kind == SS_BLACKFRAME ? QFrame::Box | QFrame::Plain
                                                   : QFrame::NoFrame);
}

bool StaticHost::ControlMessage(UINT message, WPARAM, LPARAM, LRESULT*) {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record != nullptr && (record->style & SS_NOTIFY) && (message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK))
        NotifyParent(message == WM_LBUTTONUP ? STN_CLICKED : STN_DBLCLK);
    return false; // the default handling follows
}

bool StaticHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_label && event->type() == QEvent::Paint)
        ApplyControlColors(Handle(), WM_CTLCOLORSTATIC, m_label, QPalette::Window, QPalette::WindowText);
    return WindowHost::eventFilter(watched, event);
}

void StaticHost::ApplyText(const CString& text) {
    WindowRecord* record = FindWindowRecord(Handle());
    const bool noPrefix = record != nullptr && (record->style & SS_NOPREFIX);
    m_label->setText(noPrefix ? ToQString(static_cast<LPCSTR>(text)) : LabelWithoutMnemonic(static_cast<LPCSTR>(text)));
}

} // namespace afxwin
