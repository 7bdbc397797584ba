// The host of frame windows ("AfxFrameOrView"): a QMainWindow whose menu bar sits above the
// client area. The client area (its central widget) holds the bars, splitters and views as
// child windows, which the frame lays out itself as the class library does (RecalcLayout).
#pragma once

#include "afxwin/window/WindowHost.h"

namespace afxwin {

class FrameHost : public WindowHost {
public:
    FrameHost(WindowRecord& record, QWidget* frame, QWidget* client);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    QWidget* ClientWidget() const override;
    bool DrawsItself() const override { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_client;
};

} // namespace afxwin
