/*
 * Cuts an image strip into square frames and steps through them on a timer. Messages arrive in
 * ControlMessage, which opens, plays or stops the clip; Play sets the range and starts the timer,
 * and Advance moves on one frame a tick until the passes run out. The view is handed pointers into
 * m_frames, so that vector may change only while the view holds none.
 */
#include "afxwin/controls/AnimateHost.h"

#include "afxwin/resource/ImageResources.h"
#include "afxwin/window/IdleActivity.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include "afxwin/controls/AnimateView.h"

#include <QPixmap>
#include <algorithm>

namespace afxwin {
namespace {

// The comma makes the value true whatever the call returns; the registration runs as this constant
// is initialized.
const bool kAnimateHostRegistered = (WindowClass::RegisterBuiltIn("SysAnimate32", &AnimateHost::Create), true);

// The pace of the frames: a clip carries no rate of its own.
constexpr UINT kFrameMilliseconds = 100;

} // namespace

WindowHost* AnimateHost::Create(WindowRecord& record, QWidget* parent) {
    return new AnimateHost(
        record, new AnimateView(parent, (record.style & ACS_CENTER) != 0, (record.style & ACS_TRANSPARENT) != 0));
}

AnimateHost::AnimateHost(WindowRecord& record, AnimateView* view) : WindowHost(record, view), m_view(view) {
    m_frameTimer.setInterval(static_cast<int>(kFrameMilliseconds));
    IdleActivity::LeaveOutOfIdle(m_frameTimer);
    // The view is the connection's context, so no tick reaches this lambda once the view is
    // destroyed.
    QObject::connect(&m_frameTimer, &QTimer::timeout, view, [this] { Advance(); });
}

DWORD AnimateHost::Style() const {
    WindowRecord* record = FindWindowRecord(Handle());
    return record != nullptr ? record->style : 0;
}

int AnimateHost::FrameCount() const {
    // A strip 100 wide and 20 high holds 5 frames; a remainder narrower than a frame is dropped.
    return m_strip.isNull() || m_strip.height() == 0 ? 0 : m_strip.width() / m_strip.height();
}

// A null name closes the clip; a resource id or name is looked up in `instance`; any other text
// is a file path.
bool AnimateHost::Open(HINSTANCE instance, LPCSTR name) {
    Stop();
    // The view has to let go of its frame before m_frames is cleared, or its pointer would dangle.
    m_view->Show(nullptr);
    m_strip = QImage();
    m_frames.clear();
    // With -1 here, ShowFrame(0) takes effect even when the clip before also stood at frame 0.
    m_frame = -1;
    if (name == nullptr)
        return true;
    QImage strip = LoadResourceImage(instance, name, RT_BITMAP);
    if (strip.isNull() && !IS_INTRESOURCE(name))
        strip = QImage(ToQString(name));
    if (strip.isNull() || strip.height() == 0 || strip.width() < strip.height())
        return false; // no clip, or not one frame in it
    m_strip = strip;
    const int side = m_strip.height();
    // Every frame is in place before ShowFrame passes out an address, since a later push_back
    // could move them.
    for (int frame = 0; frame < FrameCount(); ++frame)
        m_frames.push_back(QPixmap::fromImage(m_strip.copy(frame * side, 0, side, side)));
    if (!(Style() & ACS_CENTER))
        ::SetWindowPos(Handle(), nullptr, 0, 0, side, side, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowFrame(0);
    if (Style() & ACS_AUTOPLAY)
        Play(-1, 0, -1);
    return true;
}

void AnimateHost::ShowFrame(int frame, bool atOnce) {
    // A clip of one frame shows it once: the same picture again would only repaint it.
    if (frame == m_frame || frame < 0 || frame >= static_cast<int>(m_frames.size()))
        return;
    m_frame = frame;
    const QPixmap* picture = &m_frames[static_cast<std::size_t>(frame)];
    if (atOnce)
        m_view->ShowAtOnce(picture);
    else
        m_view->Show(picture);
}

bool AnimateHost::Play(int repeats, int from, int to) {
    const int last = FrameCount() - 1;
    if (last < 0 || repeats == 0)
        return false;
    m_from = std::clamp(from, 0, last);
    m_to = to < 0 ? last : std::clamp(to, m_from, last); // -1: to the last frame
    m_repeats = repeats;
    ShowFrame(m_from);
    // Play during a playing clip changes the range and restarts the interval, without a second
    // ACN_START.
    if (!m_playing) {
        m_playing = true;
        NotifyParent(ACN_START);
    }
    m_frameTimer.start();
    return true;
}

bool AnimateHost::Stop() {
    if (!m_playing)
        return true;
    // The state settles before the parent is told, so a handler that sends ACM_ISPLAYING gets
    // false.
    m_playing = false;
    m_frameTimer.stop();
    NotifyParent(ACN_STOP);
    return true;
}

void AnimateHost::Advance() {
    if (!m_playing)
        return;
    if (m_frame < m_to) {
        ShowFrame(m_frame + 1, true);
        return;
    }
    // For frames 0 to 2 and two repeats the ticks show 1, 2, 0, 1, 2, and the next one stops; -1
    // is not counted down.
    if (m_repeats > 0 && --m_repeats == 0) {
        Stop(); // the last frame of the last pass stays
        return;
    }
    ShowFrame(m_from, true);
}

bool AnimateHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case ACM_OPENA:
        *result = Open(reinterpret_cast<HINSTANCE>(wParam), reinterpret_cast<LPCSTR>(lParam));
        return true;
    // The casts to short turn a 16-bit 0xFFFF back into -1.
    case ACM_PLAY:
        *result = Play(static_cast<int>(static_cast<short>(LOWORD(wParam))), static_cast<short>(LOWORD(lParam)),
                       static_cast<short>(HIWORD(lParam)));
        return true;
    case ACM_STOP:
        *result = Stop();
        return true;
    case ACM_ISPLAYING:
        *result = m_playing;
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
