// Hosts "Static" windows: texts (mnemonic marks shown as Win32 shows them), frames and
// placeholders, coloured by the parent (WM_CTLCOLORSTATIC); with SS_NOTIFY a click sends
// STN_CLICKED and a double click STN_DBLCLK. An SS_ICON or SS_BITMAP static shows an image:
// the resource its text names (a number, or "#" and a number, is a resource id), or the handle
// STM_SETIMAGE gives. It takes the image's size unless SS_CENTERIMAGE centres the image in it.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/WindowHost.h"

class QLabel;

namespace afxwin {

class StaticHost : public WindowHost {
public:
    StaticHost(WindowRecord& record, QLabel* label);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    void ApplyText(const CString& text) override;
    void ApplyStyle() override;
    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG*) const override { return DLGC_STATIC; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ShowsImage() const;
    // Shows `image` (IMAGE_BITMAP or IMAGE_ICON handle `handle`); answers the one it replaces.
    HANDLE SetImage(UINT kind, HANDLE handle);
    HANDLE Image(UINT kind) const;
    void ShowResource(const CString& name);

    QLabel* m_label;
    bool m_paintingDefault = false; // the label's own paint, inside the window's WM_PAINT
    UINT m_imageKind = IMAGE_BITMAP;
    HANDLE m_image = nullptr;
};

} // namespace afxwin
