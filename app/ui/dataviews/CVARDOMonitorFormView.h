// The live monitor of the connected device, pane 1 of the bottom tab display: while monitoring
// runs it switches the device's debug messages on and asks for new ones once a second, putting
// each batch on top of its read-only text, so the newest messages stand first. The text keeps the
// newest 1 MiB; older lines drop off at the bottom. What the tab display and the document ask of
// it is virtual, so that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/RichEditCodes.h"
#include "app/ui/dataviews/CVARDOMonitorCtrl.h"
#include "app/ui/views/CVARDOFormView.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CVARDOManagerDoc;

class CVARDOMonitorFormView : public CVARDOFormView {
    DECLARE_DYNCREATE(CVARDOMonitorFormView)
public:
    // The poll timer and its interval.
    static constexpr UINT_PTR kPollTimer = 54218;
    static constexpr UINT kPollInterval = 1000;
    // The most text the monitor keeps.
    static constexpr long kMaxText = 1024 * 1024;

    CVARDOMonitorFormView();
    ~CVARDOMonitorFormView() override;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam = nullptr) override;

    virtual void StopMonitoring();
    virtual BOOL EnableMonitorWindow(BOOL bEnable);
    virtual void RemoveOldMonitoring();
    // 1 while monitoring runs; 0 when the device's debug messages could not be switched on.
    virtual int StartMonitoring();

    // The selected text on the clipboard.
    void CopySelectedMsg();
    // The text into a file the user picks, CR LF a line and one line end more.
    void SaveToFileMsg();
    // The monitor property dialog on the current format; its changes are applied.
    void EditProperties();
    // The format from the profile, applied to the text.
    void SetFont();
    // The new batch on top of the text.
    void InsertMessages(const CString& text);

    CVARDOManagerDoc* GetManagerDoc();
    CVARDOMonitorCtrl& GetMonitorCtrl() { return m_monitor; }
    const CHARFORMAT& GetCharFormat() const { return m_cf; }
    BOOL IsPolling() const { return m_nTimer != 0; }

protected:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    void OnRemoveAll();
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    // The connection while the document reports a connected device; else none.
    CComPtr<IVardoConnection> ConnectedDevice();
    void ApplyFormat();
    // Whole lines off the bottom until the text fits kMaxText.
    void TrimOldText();

    CVARDOMonitorCtrl m_monitor;
    CHARFORMAT m_cf{};
    UINT_PTR m_nTimer = 0;
};
