// A small top-most pop-up that plays an animated GIF picture centred over a window, to show
// that a lengthy operation runs. It splits the GIF stream into frames itself, lets the layer's
// picture loader decode each frame as a stand-alone GIF stream, and draws the frames one after
// the other, each for its own delay, until it is stopped. The frames follow a window timer, so
// that the window keeps answering its messages between two frames.
#pragma once

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/CWnd.h"

#include <memory>
#include <vector>

namespace afxwin {
class Picture;
}

class CVARDOGifAnimation : public CWnd {
public:
    // A frame without a graphic control extension stays until the animation is stopped.
    static constexpr DWORD kNoDelay = 0xFFFFFFFF;

    struct Frame {
        // Decoded at the load for the first frame, the others when first shown.
        std::unique_ptr<afxwin::Picture> picture;
        std::vector<unsigned char> stream; // the frame's own GIF stream until it is decoded
        SIZE size{0, 0};
        POINT position{0, 0};
        DWORD delay = kNoDelay; // hundredths of a second
    };

    CVARDOGifAnimation();
    ~CVARDOGifAnimation() override;

    virtual BOOL Create(CWnd* pCenterWnd);
    // From a resource of the current resource module.
    virtual BOOL Load(LPCSTR lpszResourceName, LPCSTR lpszResType);
    // From a movable memory block holding a GIF stream of `size` bytes.
    virtual BOOL Load(HGLOBAL hGIF, DWORD size);
    virtual BOOL Draw();
    virtual void Stop();
    virtual void UnLoad();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The thread object that hosts the window: it hears the window's keys after the window.
    void SetHostThread(CWinThread* pHost) { m_pHostThread = pHost; }

    BOOL IsLoaded() const { return m_bIsLoaded; }
    BOOL IsDrawing() const { return m_bIsDrawing; }
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    const Frame* GetFrame(int index) const;
    // The frame shown now (-1 while nothing plays).
    int GetCurrentFrame() const { return m_nCurrentFrame; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void PostNcDestroy() override;

    // Paints the frames drawn so far.
    virtual void ThreadAnimation();

    DECLARE_MESSAGE_MAP()

    CWnd* m_pCenterWnd = nullptr;
    CWinThread* m_pHostThread = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    BOOL m_bIsLoaded = FALSE;
    BOOL m_bIsDrawing = FALSE;

private:
    // The parse of one stream.
    BOOL Parse();
    BOOL SkipNextGraphicBlock();
    BOOL SkipNextBlock();
    int GetNextBlockLen() const;
    int GetSubBlocksLen(UINT offset) const;
    // The next frame as a stand-alone GIF stream, its record filled; empty when there is none.
    std::vector<unsigned char> GetNextGraphicBlock(Frame& frame);
    bool At(UINT offset, unsigned char value) const;
    WORD Word(UINT offset) const;

    void ShowFrame(int index);
    // The frame at `index`, decoded; a frame the loader refuses is left out then, and the index
    // moves on to the frame that takes its place (the first one after the last). Null when
    // there is none.
    const Frame* DecodedFrame(int& index);
    void CenterOverOwner();

    UINT m_nDataSize = 0;
    UINT m_nCurrOffset = 0;
    int m_nGlobalCTSize = 0;
    const unsigned char* m_pRawData = nullptr;
    std::vector<std::unique_ptr<Frame>> m_frames;

    int m_nCurrentFrame = -1;
    // What the window shows: every frame drawn so far, each over the ones before.
    CDC m_canvasDC;
    CBitmap m_canvas;
    CBitmap* m_pOldCanvas = nullptr;
};
