#include "app/ui/shell/CVARDOSingleInstance.h"

#include "afxwin/window/CWinThread.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/RegisterWndClass.h"
#include "app/core/Guard.h"
#include "win/Synch.h"
#include "win/WinError.h"

#include <atomic>

namespace {

constexpr DWORD kMappingSize = 4;
// Posted by the watching thread to its window on the UI thread.
constexpr UINT kComeForward = WM_APP + 0x51;

// The mapping this process made as the first instance, held open for the rest of its run and
// closed when the program ends.
class FirstInstanceMapping {
public:
    ~FirstInstanceMapping() {
        if (handle != nullptr)
            CloseHandle(handle);
    }
    HANDLE handle = nullptr;
};

FirstInstanceMapping& OwnMapping() {
    static FirstInstanceMapping mapping;
    return mapping;
}

bool WriteMappingValue(HANDLE mapping, DWORD value) {
    auto* view = static_cast<DWORD*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kMappingSize));
    if (view == nullptr)
        return false;
    *view = value;
    UnmapViewOfFile(view);
    return true;
}

// The first instance's answer to a later start: its window restored when minimised, shown,
// raised and updated, and its last active pop-up (a dialog open over it) in front.
void BringForward(CWnd* main) {
    if (main == nullptr || !::IsWindow(main->GetSafeHwnd()))
        return;
    const HWND popup = ::GetLastActivePopup(main->m_hWnd);
    if (main->IsIconic())
        main->ShowWindow(SW_RESTORE);
    main->ShowWindow(SW_SHOW);
    ::BringWindowToTop(main->m_hWnd);
    main->UpdateWindow();
    if (popup != nullptr && popup != main->m_hWnd)
        CWnd::FromHandle(popup)->SetForegroundWindow();
}

} // namespace

// Waits for the named event on a thread of its own and hands each signal to the UI thread
// through its hidden window, so that nothing polls while nobody starts the program again.
class CVARDOSingleInstance::Watcher : public CWnd {
public:
    explicit Watcher(const CString& eventName) {
        m_event = CreateEvent(nullptr, FALSE, FALSE, eventName);
        if (m_event == nullptr || !CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr))
            return;
        m_window = m_hWnd;
        m_thread = CreateThread(nullptr, 0, &Watcher::Wait, this, 0, nullptr);
    }
    ~Watcher() override {
        if (m_thread != nullptr) {
            m_stop = true;
            SetEvent(m_event);
            WaitForSingleObject(m_thread, INFINITE);
            CloseHandle(m_thread);
        }
        if (m_event != nullptr)
            CloseHandle(m_event);
        if (::IsWindow(m_hWnd))
            DestroyWindow();
    }
    bool Watching() const { return m_thread != nullptr; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kComeForward)
            return CWnd::WindowProc(message, wParam, lParam);
        BringForward(AfxGetMainWnd());
        return 0;
    }

private:
    static DWORD Wait(LPVOID parameter) {
        auto* self = static_cast<Watcher*>(parameter);
        while (WaitForSingleObject(self->m_event, INFINITE) == WAIT_OBJECT_0 && !self->m_stop)
            ::PostMessage(self->m_window, kComeForward, 0, 0);
        return 0;
    }

    HANDLE m_event = nullptr;
    HANDLE m_thread = nullptr;
    HWND m_window = nullptr;
    std::atomic<bool> m_stop{false};
};

CVARDOSingleInstance::CVARDOSingleInstance() = default;

CVARDOSingleInstance::~CVARDOSingleInstance() {
    RemoveRunningInstance();
}

CString CVARDOSingleInstance::MakeMMFFilename() {
    return vardo::Guarded("CVARDOSingleInstance::MakeMMFFilename", CString(),
                          [] { return CString("CVARDOSingleInstance_MMF_") + AfxGetAppName(); });
}

CString CVARDOSingleInstance::MakeEventName() {
    return CString("CVARDOSingleInstance_EVT_") + AfxGetAppName();
}

// Created and tested in one step, so that two starts at the same moment cannot both see no
// mapping: the one that made it is the first.
BOOL CVARDOSingleInstance::PreviousInstanceRunning() {
    return vardo::Guarded("CVARDOSingleInstance::PreviousInstanceRunning", FALSE, [&]() -> BOOL {
        if (OwnMapping().handle != nullptr)
            return FALSE;
        if (m_hMapping != nullptr)
            return TRUE;
        const CString name = MakeMMFFilename();
        HANDLE mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kMappingSize, name);
        if (mapping == nullptr)
            return FALSE;
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            m_hMapping = mapping;
            return TRUE;
        }
        OwnMapping().handle = mapping; // made afresh: it holds 0 until the window is recorded
        return FALSE;
    });
}

BOOL CVARDOSingleInstance::TrackFirstInstanceRunning() {
    return vardo::Guarded("CVARDOSingleInstance::TrackFirstInstanceRunning", FALSE, [&]() -> BOOL {
        if (m_hMapping != nullptr)
            return FALSE;
        if (OwnMapping().handle == nullptr)
            OwnMapping().handle =
                CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kMappingSize, MakeMMFFilename());
        CWnd* main = AfxGetMainWnd();
        const HWND window = main != nullptr ? main->GetSafeHwnd() : nullptr;
        if (window != nullptr && m_watcher == nullptr)
            m_watcher = std::make_unique<Watcher>(MakeEventName());
        const bool watching = m_watcher != nullptr && m_watcher->Watching();
        if (OwnMapping().handle != nullptr)
            WriteMappingValue(OwnMapping().handle, window != nullptr && watching ? 1u : 0u);
        return TRUE;
    });
}

BOOL CVARDOSingleInstance::ActivatePreviousInstance() {
    return vardo::Guarded("CVARDOSingleInstance::ActivatePreviousInstance", FALSE, [&]() -> BOOL {
        if (m_hMapping == nullptr)
            return FALSE;
        BOOL told = FALSE;
        if (const auto* view =
                static_cast<const DWORD*>(MapViewOfFile(m_hMapping, FILE_MAP_ALL_ACCESS, 0, 0, kMappingSize))) {
            if (*view != 0) {
                HANDLE event = OpenEvent(EVENT_MODIFY_STATE, FALSE, MakeEventName());
                told = event != nullptr && SetEvent(event);
                if (event != nullptr)
                    CloseHandle(event);
            }
            UnmapViewOfFile(view);
        }
        RemoveRunningInstance();
        return told;
    });
}

BOOL CVARDOSingleInstance::RemoveRunningInstance() {
    return vardo::Guarded("CVARDOSingleInstance::RemoveRunningInstance", FALSE, [&]() -> BOOL {
        if (m_hMapping != nullptr && CloseHandle(m_hMapping))
            m_hMapping = nullptr;
        return TRUE;
    });
}
