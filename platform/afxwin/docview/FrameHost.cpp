#include "afxwin/docview/FrameHost.h"

#include "afxwin/window/WindowClass.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>

namespace afxwin {
namespace {

const bool kFrameRegistered = (WindowClass::RegisterBuiltIn("AfxFrameOrView", &FrameHost::Create, CS_DBLCLKS), true);

} // namespace

FrameHost::FrameHost(WindowRecord& record, QWidget* frame, QWidget* client)
    : WindowHost(record, frame), m_client(client) {
    client->installEventFilter(this);
}

WindowHost* FrameHost::Create(WindowRecord& record, QWidget* parent) {
    auto* frame = new QMainWindow(parent);
    // A frame made as a child (a control hosting a document) lies inside its parent; Qt makes
    // every main window a window of its own, whatever flags its constructor is given.
    if (parent != nullptr && (record.style & WS_CHILD) != 0)
        frame->setWindowFlags(Qt::Widget);
    auto* client = new QWidget(frame);
    frame->setCentralWidget(client);
    return new FrameHost(record, frame, client);
}

QWidget* FrameHost::ClientWidget() const {
    // A hidden frame gets no resize events, so its layout has not placed the client area yet.
    if (!Widget()->isVisible() && Widget()->layout() != nullptr)
        Widget()->layout()->setGeometry(Widget()->rect());
    return m_client;
}

bool FrameHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_client)
        return WindowHost::eventFilter(watched, event);
    // The client area takes its size after the frame's own resize: WM_SIZE reports it then.
    if (event->type() == QEvent::Resize)
        OnGeometry();
    return false;
}

} // namespace afxwin
