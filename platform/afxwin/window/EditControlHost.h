// What single-line and multi-line edits answer alike: the selection, replacing it, the limit,
// read-only, the focus notifications and the keys they want from dialog navigation. Each kind
// gives these over its own widget.
#pragma once

#include "afxwin/window/WindowHost.h"

namespace afxwin {

class EditControlHost : public WindowHost {
public:
    EditControlHost(WindowRecord& record, QWidget* widget);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG* message) const override;

protected:
    // Focus changes send EN_SETFOCUS and EN_KILLFOCUS to the parent.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Positions as the window's messages count them. An end of -1 (or past the text) is the
    // end; a start of -1 removes the selection and leaves the caret where it was.
    void Select(int start, int end);
    // How many characters the limit lets in beside the text outside the selection (0 or more).
    int Room() const;

    virtual void Selection(int& start, int& end) const = 0;
    virtual int TextLength() const = 0;
    virtual void SelectRange(int start, int end) = 0; // inside the text
    virtual void Deselect() = 0;
    virtual void ReplaceSelection(const QString& text) = 0;
    // Empties the undo history: what was done so far can no longer be taken back.
    virtual void ForgetUndo() = 0;
    virtual void SetLimit(int limit) = 0;
    virtual int Limit() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
};

} // namespace afxwin
