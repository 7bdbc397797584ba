// The monitor's one document: takes every received line (AddMessage, from any thread), drops
// it by its level, cuts it into the chosen columns and keeps it pending, newest first, until
// the view takes it over. It owns the receiver and saves the view's text to a file.
#pragma once

#include "CLogLineFormat.h"
#include "CPendingLines.h"
#include "ILogSink.h"
#include "NYXNamedPipeThread.h"
#include "afxwin/docview/CDocument.h"

#include <atomic>
#include <string>

class CCmdUI;

class CZukVediduzUdororeDoc : public CDocument, public ILogSink {
    DECLARE_DYNCREATE(CZukVediduzUdororeDoc)
public:
    // The smallest and largest buffer size the dialog takes.
    static constexpr int kMinBufferSize = 50;
    static constexpr int kMaxBufferSize = 2000000;

    CZukVediduzUdororeDoc();
    ~CZukVediduzUdororeDoc() override;

    void AddMessage(const char* text, unsigned length) override;
    // The 310 ms tick: the views take over what arrived since the last tick.
    void UpdateIfPending();
    // Writes `text` to a file: the known one, or one the user chooses (always with bSaveAs).
    void SaveText(const CString& text, BOOL bSaveAs);
    void SetLevelThreshold(int level) { m_nLevelThreshold = level; }
    int LevelThreshold() const { return m_nLevelThreshold; }

    // The pending text, newest line first, taken over and emptied (the view's update).
    std::string TakePending() { return m_pending.TakeAll(); }
    long PendingCount() const { return m_nPendingCount.load(); }
    // Posts `message` to `window` once, for the next line added after this call, from the
    // thread that adds it: the frame looks at the pending count only while lines come in.
    void TellNextArrival(HWND window, UINT message);
    int MessageBufferSize() const { return m_nMessageBufferSize; }
    void SetMessageBufferSize(int size) { m_nMessageBufferSize = size; }
    const CString& FileName() const { return m_strFileName; }
    NYXNamedPipeThread& Receiver() { return m_pipe; }

    // The column switches the view's menu items flip.
    std::atomic<int> m_bShowFilter{1};
    std::atomic<int> m_bShowTime{1};
    std::atomic<int> m_bShowDate{0};
    std::atomic<int> m_bShowThread{0};

protected:
    void OnClearMessages();
    void OnRefresh();
    void OnBufferSize();

    DECLARE_MESSAGE_MAP()

private:
    CLogLineFormat CurrentFormat() const;
    bool WriteFile(const CString& path, const CString& text) const;

    CPendingLines m_pending;
    std::atomic<int> m_nMessageBufferSize{30000};
    std::atomic<long> m_nPendingCount{0};
    std::atomic<HWND> m_arrivalWindow{nullptr};
    std::atomic<UINT> m_arrivalMessage{0};
    std::atomic<bool> m_arrivalTold{true}; // nobody asked yet
    std::atomic<int> m_nLevelThreshold{6};
    CString m_strFileName;
    NYXNamedPipeThread m_pipe; // last: it stops before the rest goes
};
