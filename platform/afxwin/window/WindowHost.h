// The host of a window's widget: turns the widget's Qt events into the window's messages, in
// Win32's order, and carries the messages that reach the window's class procedure back to the
// widget. One host class per widget kind; this base hosts the windows that draw themselves
// (registered classes): they paint into their own backing image, which the host shows.
#pragma once

#include "afxwin/window/WindowRecord.h"

#include <QObject>
#include <QPointer>

#include <vector>

#include <functional>

class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace afxwin {

class WindowHost : public QObject {
public:
    WindowHost(WindowRecord& record, QWidget* widget);

    // The host of registered classes' windows: a plain widget that shows the backing image.
    static WindowHost* CreateSelfDrawn(WindowRecord& record, QWidget* parent);

    HWND Handle() const { return m_handle; }
    QWidget* Widget() const { return m_widget; }

    // The class procedure's part for this kind: TRUE with *result when the kind answers.
    virtual bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void ApplyText(const CString& text);
    virtual CString Text() const;
    // WM_GETTEXTLENGTH: the length of Text(), which a kind with a long text counts without
    // making it.
    virtual long WindowTextLength() const { return static_cast<long>(Text().GetLength()); }
    // The style bits changed (SetWindowLong): the kind applies those it shows.
    virtual void ApplyStyle() {}
    // Windows that draw themselves get WM_ERASEBKGND and WM_PAINT; Qt widgets draw themselves.
    virtual bool DrawsItself() const { return true; }
    // The size the kind takes for a requested one (a combo box's height includes its list).
    virtual QSize Fitted(QSize requested) const;
    // WM_GETDLGCODE: the keys the kind wants from dialog navigation (DLGC_*), for the key
    // `message` when there is one.
    virtual UINT DialogCode(const MSG* message) const;
    // Where the window's client area is, and so its child windows: the widget itself, or for
    // a frame the part below its menu bar.
    virtual QWidget* ClientWidget() const { return PaintSurface(); }
    // Where the client area's picture shows and its mouse input arrives: the inner widget of a
    // window with a non-client area (see WindowNonClient), else the widget itself.
    QWidget* PaintSurface() const { return m_innerClient != nullptr ? m_innerClient : m_widget; }
    // The inner widget becomes the client area: its paints and mouse input are the window's.
    void AttachClient(QWidget* client);

    // Notifies the parent: WM_COMMAND with this control's id and `code`.
    void NotifyParent(UINT code) const;
    // The window's mouse input arrives at `viewport` (item views): its mouse messages are taken
    // from there, at client coordinates, before Qt's own handling.
    void WatchViewport(QWidget* viewport);
    // The window's mouse input also arrives at `part`, a child widget that Qt draws for it (a
    // tool bar's button): its mouse messages are the window's, at client coordinates, and Qt's
    // own handling of the event runs only when the message reaches the default procedure.
    void WatchMouseOf(QWidget* part);
    // Paints a Qt-drawn control onto `surface` (its widget or a part of it) as its window wants:
    // WM_PAINT goes to the window first, into a clear backing. When the message reaches the
    // default procedure, the control paints itself (`paintDefault`); what the window drew
    // shows over that, so that a handler may draw after its Default(). A window that paints
    // without the default shows only its own picture.
    void PaintThroughWindow(QWidget& surface, const std::function<void()>& paintDefault);

    // WM_MOVE and WM_SIZE for what changed since they were last sent (the client area's size).
    void OnGeometry();
    // The client area's size: the client widget's, less the window's own scroll bars (a Qt
    // scroll area's kind takes its frame and bars off itself).
    virtual QSize ClientSize() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(QKeyEvent* event, bool down);
    bool OnMouse(QMouseEvent* event, QWidget* source);
    bool IsWatchedMousePart(const QObject* watched) const;
    // A mouse event on the window's frame: the non-client message for the part it hits.
    bool OnFrameMouse(QMouseEvent* event);
    // The mouse message for the window that holds the capture, at its client point.
    bool OnCapturedMouse(QMouseEvent* event, HWND capture);
    static bool IsWithin(HWND window, HWND ancestor);
    bool OnPaint(QWidget& surface, const QRegion& region);
    bool OnFocus(bool in);

    HWND m_handle;
    QWidget* m_widget;
    QWidget* m_viewport = nullptr;
    QWidget* m_innerClient = nullptr;
    // Parts watched through WatchMouseOf; a part that goes is dropped with its event filter.
    std::vector<QPointer<QWidget>> m_mouseParts;
};

// The window's backing image, made to the widget's size when it has none of that size.
QImage& PrepareBacking(WindowRecord& record);

// Which message a Qt key is, as a virtual-key code (0: none).
UINT VirtualKeyOf(int qtKey);

} // namespace afxwin
