#include "app/ui/controls/CVARDOGifAnimation.h"

#include "app/core/Guard.h"
#include "afx/AfxResource.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/Picture.h"
#include "afxwin/window/Cursors.h"
#include "win/ResourceBytes.h"

#include <cstring>

namespace {

constexpr const char* kWindowClass = "VARDOGifAnimation";
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kHeaderSize = 13; // signature, version and logical screen descriptor
constexpr unsigned char kExtension = 0x21;
constexpr unsigned char kImage = 0x2C;
constexpr unsigned char kTrailer = 0x3B;

enum class Block { Application, Comment, Control, PlainText, Image, Trailer, Unknown };

const char* WindowClass() {
    static const bool registered = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = &::DefWindowProc;
        wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kWindowClass;
        return ::RegisterClass(&wc) != 0;
    }();
    return registered ? kWindowClass : nullptr;
}

// The size of a colour table whose flag is bit 7 and whose exponent is bits 0 to 2 of `packed`.
int ColourTableSize(unsigned char packed) {
    return (packed & 0x80) != 0 ? 3 * (1 << ((packed & 0x07) + 1)) : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOGifAnimation, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOGifAnimation::CVARDOGifAnimation() = default;

CVARDOGifAnimation::~CVARDOGifAnimation() {
    m_frames.clear();
    if (m_pOldCanvas != nullptr)
        m_canvasDC.SelectObject(m_pOldCanvas);
}

BOOL CVARDOGifAnimation::Create(CWnd* pCenterWnd) {
    return vardo::Guarded("CVARDOGifAnimation::CreateWnd", FALSE, [&]() -> BOOL {
        m_pCenterWnd = pCenterWnd;
        const char* windowClass = WindowClass();
        if (windowClass == nullptr ||
            !CreateEx(WS_EX_TOPMOST, windowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr)) {
            vardo::LogFailure("CVARDOGifAnimation::Create - Failed to create window");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOGifAnimation::Load(LPCSTR lpszResourceName, LPCSTR lpszResType) {
    return vardo::Guarded("CVARDOGifAnimation::Load", FALSE, [&]() -> BOOL {
        // The current resource module may be a language library with pictures of its own.
        HINSTANCE module = AfxGetResourceHandle();
        HRSRC found = ::FindResource(module, lpszResourceName, lpszResType);
        const DWORD size = found != nullptr ? ::SizeofResource(module, found) : 0;
        const void* bytes = size != 0 ? ::LockResource(::LoadResource(module, found)) : nullptr;
        if (bytes == nullptr) {
            vardo::LogFailure("CVARDOGifAnimation::Load - Error loading resource");
            return FALSE;
        }
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
        if (block == nullptr) {
            vardo::LogFailure("CVARDOGifAnimation::Load - Error allocating memory");
            return FALSE;
        }
        void* copy = ::GlobalLock(block);
        if (copy == nullptr) {
            ::GlobalFree(block);
            vardo::LogFailure("CVARDOGifAnimation::Load - Error locking memory");
            return FALSE;
        }
        std::memcpy(copy, bytes, size);
        ::GlobalUnlock(block);
        const BOOL loaded = Load(block, size);
        ::GlobalFree(block);
        return loaded;
    });
}

BOOL CVARDOGifAnimation::Load(HGLOBAL hGIF, DWORD size) {
    return vardo::Guarded("CVARDOGifAnimation::Load", FALSE, [&]() -> BOOL {
        UnLoad();
        m_pRawData = static_cast<const unsigned char*>(::GlobalLock(hGIF));
        if (m_pRawData == nullptr) {
            vardo::LogFailure("CVARDOGifAnimation::Load - Failed to lock memory");
            return FALSE;
        }
        m_nDataSize = size;
        const BOOL parsed = Parse();
        ::GlobalUnlock(hGIF);
        m_pRawData = nullptr;
        m_nDataSize = 0;
        m_nCurrOffset = 0;
        m_bIsLoaded = parsed && !m_frames.empty();
        return m_bIsLoaded;
    });
}

BOOL CVARDOGifAnimation::Parse() {
    // Anything but a GIF87a or GIF89a stream is refused, so that nothing is reported loaded that
    // could never be drawn.
    if (m_nDataSize < kHeaderSize ||
        (std::memcmp(m_pRawData, "GIF87a", 6) != 0 && std::memcmp(m_pRawData, "GIF89a", 6) != 0))
        return FALSE;
    m_nGlobalCTSize = ColourTableSize(m_pRawData[10]);
    m_nWidth = Word(6);
    m_nHeight = Word(8);
    if (kHeaderSize + m_nGlobalCTSize > m_nDataSize)
        return FALSE;
    m_nCurrOffset = kHeaderSize + m_nGlobalCTSize;
    // Only the first frame is decoded now: it is what shows first, and the start waits for it.
    for (;;) {
        auto frame = std::make_unique<Frame>();
        std::vector<unsigned char> stream = GetNextGraphicBlock(*frame);
        if (stream.empty())
            break;
        if (m_frames.empty()) {
            frame->picture = afxwin::Picture::Load(stream.data(), stream.size());
            if (frame->picture == nullptr) // a frame the loader refuses is left out
                continue;
        } else {
            frame->stream = std::move(stream);
        }
        m_frames.push_back(std::move(frame));
    }
    return !m_frames.empty();
}

bool CVARDOGifAnimation::At(UINT offset, unsigned char value) const {
    return offset < m_nDataSize && m_pRawData[offset] == value;
}

WORD CVARDOGifAnimation::Word(UINT offset) const {
    if (offset + 1 >= m_nDataSize)
        return 0;
    return static_cast<WORD>(m_pRawData[offset] | (m_pRawData[offset + 1] << 8));
}

int CVARDOGifAnimation::GetSubBlocksLen(UINT offset) const {
    return vardo::Guarded("CVARDOGifAnimation::GetSubBlocksLen", -1, [&] {
        // Followed only within the data: a chain cut short has no length.
        UINT at = offset;
        while (at < m_nDataSize && m_pRawData[at] != 0)
            at += m_pRawData[at] + 1u;
        return at < m_nDataSize ? static_cast<int>(at - offset + 1) : -1;
    });
}

int CVARDOGifAnimation::GetNextBlockLen() const {
    return vardo::Guarded("CVARDOGifAnimation::GetNextBlockLen", -1, [&] {
        const UINT at = m_nCurrOffset;
        // A fixed part followed by a sub-block chain; none when the chain has no length.
        auto withChain = [&](UINT fixed) {
            const int chain = GetSubBlocksLen(at + fixed);
            return chain < 0 ? -1 : static_cast<int>(fixed) + chain;
        };
        if (At(at, kTrailer))
            return 1;
        if (At(at, kImage)) {
            if (at + 10 > m_nDataSize)
                return -1;
            const int localTable = ColourTableSize(m_pRawData[at + 9]);
            const int chain = GetSubBlocksLen(at + 11 + localTable);
            return chain < 0 ? -1 : 11 + localTable + chain;
        }
        if (!At(at, kExtension) || at + 1 >= m_nDataSize)
            return -1;
        switch (m_pRawData[at + 1]) {
        case 0xFF:
            return withChain(14);
        case 0xFE:
            return withChain(2);
        case 0xF9:
            return 8;
        case 0x01:
            return withChain(15);
        default:
            return -1;
        }
    });
}

BOOL CVARDOGifAnimation::SkipNextBlock() {
    return vardo::Guarded("CVARDOGifAnimation::SkipNextBlock", FALSE, [&]() -> BOOL {
        const int length = GetNextBlockLen();
        if (length <= 0 || m_nCurrOffset + static_cast<UINT>(length) > m_nDataSize)
            return FALSE;
        m_nCurrOffset += static_cast<UINT>(length);
        return TRUE;
    });
}

namespace {

Block KindAt(const unsigned char* data, UINT size, UINT at) {
    if (at >= size)
        return Block::Unknown;
    if (data[at] == kTrailer)
        return Block::Trailer;
    if (data[at] == kImage)
        return Block::Image;
    if (data[at] != kExtension || at + 1 >= size)
        return Block::Unknown;
    switch (data[at + 1]) {
    case 0xFF:
        return Block::Application;
    case 0xFE:
        return Block::Comment;
    case 0xF9:
        return Block::Control;
    case 0x01:
        return Block::PlainText;
    default:
        return Block::Unknown;
    }
}

} // namespace

BOOL CVARDOGifAnimation::SkipNextGraphicBlock() {
    return vardo::Guarded("CVARDOGifAnimation::SkipNextGraphicBlock", FALSE, [&]() -> BOOL {
        // Up to a control extension, an image or a plain text; then past the image or text.
        auto kind = [&] { return KindAt(m_pRawData, m_nDataSize, m_nCurrOffset); };
        for (Block k = kind(); k != Block::Image && k != Block::PlainText; k = kind()) {
            if (k == Block::Unknown || k == Block::Trailer)
                return FALSE;
            if (!SkipNextBlock())
                return FALSE;
        }
        return SkipNextBlock();
    });
}

std::vector<unsigned char> CVARDOGifAnimation::GetNextGraphicBlock(Frame& frame) {
    return vardo::Guarded("CVARDOGifAnimation::GetNextGraphicBlock", std::vector<unsigned char>(), [&] {
        std::vector<unsigned char> stream;
        auto kind = [&] { return KindAt(m_pRawData, m_nDataSize, m_nCurrOffset); };
        for (Block k = kind(); k == Block::Application || k == Block::Comment; k = kind())
            if (!SkipNextBlock())
                return stream;
        if (kind() == Block::Unknown || kind() == Block::Trailer)
            return stream;
        const UINT start = m_nCurrOffset;
        frame.delay = kNoDelay;
        if (kind() == Block::Control)
            frame.delay = Word(m_nCurrOffset + 4);
        const UINT restart = m_nCurrOffset;
        if (!SkipNextGraphicBlock())
            return stream;
        // The image descriptor or the plain text's grid gives the frame's place: find it again
        // between the frame's start and its end.
        for (UINT at = restart; at < m_nCurrOffset;) {
            const Block k = KindAt(m_pRawData, m_nDataSize, at);
            if (k == Block::Image || k == Block::PlainText) {
                const UINT grid = k == Block::Image ? at + 1 : at + 3;
                frame.position = POINT{Word(grid), Word(grid + 2)};
                frame.size = SIZE{Word(grid + 4), Word(grid + 6)};
                break;
            }
            const UINT saved = m_nCurrOffset;
            m_nCurrOffset = at;
            const int length = GetNextBlockLen();
            m_nCurrOffset = saved;
            if (length <= 0)
                break;
            at += static_cast<UINT>(length);
        }
        const UINT header = kHeaderSize + static_cast<UINT>(m_nGlobalCTSize);
        stream.reserve(header + (m_nCurrOffset - start) + 1);
        stream.insert(stream.end(), m_pRawData, m_pRawData + header);
        stream.insert(stream.end(), m_pRawData + start, m_pRawData + m_nCurrOffset);
        stream.push_back(kTrailer);
        return stream;
    });
}

const CVARDOGifAnimation::Frame* CVARDOGifAnimation::GetFrame(int index) const {
    return index >= 0 && index < GetFrameCount() ? m_frames[static_cast<size_t>(index)].get() : nullptr;
}

BOOL CVARDOGifAnimation::Draw() {
    return vardo::Guarded("CVARDOGifAnimation::Draw", FALSE, [&]() -> BOOL {
        if (!m_bIsLoaded) {
            vardo::LogFailure("CVARDOGifAnimation::Draw  - Failed to load");
            return FALSE;
        }
        m_bIsDrawing = TRUE;
        if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) {
            SetWindowPos(nullptr, 0, 0, m_nWidth, m_nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            CenterOverOwner();
            ShowWindow(SW_SHOW);
        }
        ShowFrame(0);
        return TRUE;
    });
}

const CVARDOGifAnimation::Frame* CVARDOGifAnimation::DecodedFrame(int& index) {
    while (index >= 0 && index < GetFrameCount()) {
        Frame& frame = *m_frames[static_cast<size_t>(index)];
        if (frame.picture == nullptr && !frame.stream.empty()) {
            frame.picture = afxwin::Picture::Load(frame.stream.data(), frame.stream.size());
            frame.stream = {};
        }
        if (frame.picture != nullptr)
            return &frame;
        m_frames.erase(m_frames.begin() + index);
        if (index == GetFrameCount())
            index = 0;
    }
    return nullptr;
}

void CVARDOGifAnimation::ShowFrame(int index) {
    const Frame* frame = DecodedFrame(index);
    if (frame == nullptr)
        return;
    if (m_canvas.m_hObject == nullptr) {
        if (!m_canvasDC.CreateCompatibleDC(nullptr) ||
            !m_canvas.CreateCompatibleBitmap(&m_canvasDC, std::max(m_nWidth, 1), std::max(m_nHeight, 1)))
            return;
        m_pOldCanvas = m_canvasDC.SelectObject(&m_canvas);
        m_canvasDC.FillSolidRect(0, 0, m_nWidth, m_nHeight, ::GetSysColor(COLOR_WINDOW));
    }
    m_nCurrentFrame = index;
    const RECT target{frame->position.x, frame->position.y, frame->position.x + frame->size.cx,
                      frame->position.y + frame->size.cy};
    // The loader gives a frame as its logical screen with the image in place: take the frame's
    // part of it. A picture of another size is the frame's own.
    const bool wholeScreen = frame->picture->Width() == m_nWidth && frame->picture->Height() == m_nHeight;
    const RECT source = wholeScreen ? target : RECT{0, 0, frame->picture->Width(), frame->picture->Height()};
    frame->picture->Render(m_canvasDC, target, source);
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
        return;
    Invalidate(FALSE);
    KillTimer(kFrameTimer);
    // A frame without a control extension stays until the animation stops: no timer at all,
    // where a wait on an event could miss the stop and hang for 49.7 days.
    if (frame->delay != kNoDelay)
        SetTimer(kFrameTimer, frame->delay * 10u, nullptr);
}

void CVARDOGifAnimation::OnTimer(UINT_PTR nIDEvent) {
    vardo::Guarded("CVARDOGifAnimation::OnTimer", [&] {
        if (nIDEvent != kFrameTimer) {
            CWnd::OnTimer(nIDEvent);
            return;
        }
        KillTimer(kFrameTimer);
        if (m_bIsDrawing && m_bIsLoaded)
            ShowFrame((m_nCurrentFrame + 1) % GetFrameCount());
    });
}

void CVARDOGifAnimation::Stop() {
    vardo::Guarded("CVARDOGifAnimation::Stop", [&] {
        m_bIsDrawing = FALSE;
        m_nCurrentFrame = -1;
        if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
            return;
        KillTimer(kFrameTimer);
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(SW_HIDE);
        Invalidate();
    });
}

void CVARDOGifAnimation::UnLoad() {
    vardo::Guarded("CVARDOGifAnimation::UnLoad", [&] {
        Stop();
        m_frames.clear();
        if (m_pOldCanvas != nullptr)
            m_canvasDC.SelectObject(m_pOldCanvas);
        m_pOldCanvas = nullptr;
        m_canvas.DeleteObject();
        m_canvasDC.DeleteDC();
        m_nDataSize = 0;
        m_nCurrOffset = 0;
        m_nGlobalCTSize = 0;
        m_bIsLoaded = FALSE;
        m_bIsDrawing = FALSE;
        m_pRawData = nullptr;
    });
}

void CVARDOGifAnimation::ThreadAnimation() {
    vardo::Guarded("CVARDOGifAnimation::ThreadAnimation", [&] {
        CPaintDC dc(this);
        if (m_canvas.m_hObject != nullptr)
            dc.BitBlt(0, 0, m_nWidth, m_nHeight, &m_canvasDC, 0, 0, SRCCOPY);
    });
}

void CVARDOGifAnimation::CenterOverOwner() {
    if (m_pCenterWnd != nullptr && ::IsWindow(m_pCenterWnd->m_hWnd))
        CenterWindow(m_pCenterWnd);
    else
        CenterWindow();
}

int CVARDOGifAnimation::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOGifAnimation::OnCreate", -1, [&] {
        if (CWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        CenterOverOwner();
        UpdateWindow();
        SetForegroundWindow();
        return 0;
    });
}

void CVARDOGifAnimation::OnPaint() {
    vardo::Guarded("CVARDOGifAnimation::OnPaint", [&] {
        if (m_bIsDrawing && m_bIsLoaded)
            ThreadAnimation();
        else
            CWnd::OnPaint();
    });
}

void CVARDOGifAnimation::OnDestroy() {
    vardo::Guarded("CVARDOGifAnimation::OnDestroy", [&] {
        UnLoad();
        CWnd::OnDestroy();
    });
}

void CVARDOGifAnimation::PostNcDestroy() {
    vardo::Guarded("CVARDOGifAnimation::PostNcDestroy", [&] {
        CWnd* main = AfxGetMainWnd();
        if (main != nullptr && main != this && ::IsWindow(main->m_hWnd))
            main->SetForegroundWindow();
    });
    delete this; // the window object frees itself
}

BOOL CVARDOGifAnimation::PreTranslateMessage(MSG* pMsg) {
    return vardo::Guarded("CVARDOGifAnimation::PreTranslateMessage", FALSE, [&]() -> BOOL {
        if (pMsg == nullptr) {
            vardo::LogFailure("CVARDOGifAnimation::PreTranslateMessage - Invalid message");
            return FALSE;
        }
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
            UnLoad();
        if (m_pHostThread != nullptr && m_pHostThread->PreTranslateMessage(pMsg))
            return TRUE;
        return CWnd::PreTranslateMessage(pMsg);
    });
}
