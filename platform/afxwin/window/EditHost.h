// Hosts "Edit" windows over a line edit: every change of the text, typed or set, sends
// EN_UPDATE then EN_CHANGE to the parent at once (also from inside SetWindowText, as Win32
// does); focus changes send EN_SETFOCUS and EN_KILLFOCUS. ES_UPPERCASE, ES_LOWERCASE and
// ES_NUMBER act on what the user types. The text limit, as Win32's, bounds what is typed, pasted
// or replaced; it never cuts a text already there, nor one set as the window's text.
#pragma once

#include "afxwin/window/EditControlHost.h"

class QKeyEvent;
class QLineEdit;

namespace afxwin {

class EditHost : public EditControlHost {
public:
    EditHost(WindowRecord& record, QLineEdit* edit);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    void ApplyText(const CString& text) override;
    CString Text() const override;
    void ApplyStyle() override;
    // WM_PASTE pastes the clipboard's text as far as the limit lets it in. EM_SETPASSWORDCHAR
    // masks the text with the character (0: shows it, and ES_PASSWORD goes) and repaints;
    // EM_GETPASSWORDCHAR gives it, 0 while the text shows.
    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Selection(int& start, int& end) const override;
    int TextLength() const override;
    void SelectRange(int start, int end) override;
    void Deselect() override;
    void ReplaceSelection(const QString& text) override;
    void ForgetUndo() override;
    void SetLimit(int limit) override;
    int Limit() const override;
    void SetReadOnly(bool readOnly) override;

private:
    // A key whose text would make the text longer than the limit is dropped.
    bool RefusedByLimit(QKeyEvent* event) const;

    QLineEdit* m_edit;
    int m_limit;
    char m_passwordChar = '*';
};

} // namespace afxwin
