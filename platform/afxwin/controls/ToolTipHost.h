// Hosts "tooltips_class32" windows: a list of tools (a rectangle of a window, or a whole window)
// with their texts. Mouse messages relayed to the control (TTM_RELAYEVENT, or watched by the
// control itself for TTF_SUBCLASS tools) show the tip of the tool under the mouse after the
// initial delay and hide it after the auto-pop delay or on a click. A tool whose text is
// LPSTR_TEXTCALLBACK asks its window for it (TTN_NEEDTEXT) each time it shows.
#pragma once

#include "afxwin/controls/ToolTipCodes.h"
#include "afxwin/window/WindowHost.h"

#include <string>
#include <vector>

namespace afxwin {

class ToolTipHost : public WindowHost {
public:
    ToolTipHost(WindowRecord& record, QWidget* widget);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }

    // The text the tip shows now (empty while none shows).
    const QString& Shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool {
        UINT flags = 0;
        HWND hwnd = nullptr;
        UINT_PTR id = 0;
        RECT rect{0, 0, 0, 0};
        HINSTANCE hinst = nullptr;
        bool callback = false;
        UINT stringId = 0; // the text is this string of hinst
        std::string text;
        LPARAM lParam = 0;
    };

    Tool* Find(HWND hwnd, UINT_PTR id);
    bool AddTool(const TOOLINFOA& info);
    void TakeText(Tool& tool, const TOOLINFOA& info) const;
    bool DeleteTool(const TOOLINFOA& info);
    bool GetToolInfo(TOOLINFOA& info);
    void Watch(const Tool& tool);
    void Relay(const MSG& message);
    // The tool under `point` of `hwnd` (client coordinates); -1 for none.
    int ToolAt(HWND hwnd, POINT point) const;
    QString TextOf(const Tool& tool);
    void Show();
    void Pop();
    void SetDelay(WPARAM which, int milliseconds);
    LRESULT Delay(WPARAM which) const;

    std::vector<Tool> m_tools;
    bool m_active = true;
    int m_current = -1; // the tool under the mouse
    QString m_shown;
    int m_initial;
    int m_autoPop;
    int m_reshow;
    int m_maxWidth = -1;
};

} // namespace afxwin
