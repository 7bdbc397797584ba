#include "afxwin/window/EditHost.h"

#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QLineEdit>

namespace afxwin {
namespace {

const bool kRegistered = (WindowClass::RegisterBuiltIn("Edit", &EditHost::Create), true);

} // namespace

WindowHost* EditHost::Create(WindowRecord& record, QWidget* parent) {
    return new EditHost(record, new QLineEdit(parent));
}

EditHost::EditHost(WindowRecord& record, QLineEdit* edit) : WindowHost(record, edit), m_edit(edit) {
    ApplyStyle();
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { NotifyParent(EN_CHANGE); });
}

void EditHost::ApplyStyle() {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr)
        return;
    m_edit->setReadOnly((record->style & ES_READONLY) != 0);
    m_edit->setEchoMode(record->style & ES_PASSWORD ? QLineEdit::Password : QLineEdit::Normal);
    m_edit->setAlignment(record->style & ES_RIGHT    ? Qt::AlignRight
                         : record->style & ES_CENTER ? Qt::AlignHCenter
                                                     : Qt::AlignLeft);
    m_edit->setFrame((record->style & WS_BORDER) || (record->exStyle & WS_EX_CLIENTEDGE));
}

void EditHost::ApplyText(const CString& text) {
    m_edit->setText(ToQString(static_cast<LPCSTR>(text)));
}

CString EditHost::Text() const {
    return CString(FromQString(m_edit->text()));
}

} // namespace afxwin
