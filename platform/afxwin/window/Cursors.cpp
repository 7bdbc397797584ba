/*
 * Hands out cursor and icon handles, keeps the one caret, and answers questions about pointer,
 * keys and message time. Loaded, built or copied pictures become records in one table keyed by
 * handle, and later calls find the picture there by that handle. The caret is a single state
 * shared by its functions: CreateCaret names the owner, ShowCaret makes it visible, and
 * VisibleCaret tells what rectangle to draw. The input queries answer from the message being
 * dispatched or from InputState.
 */
#include "afxwin/window/Cursors.h"

#include "afxwin/resource/ImageResources.h"
#include "afxwin/window/GuiApplication.h"
#include "afxwin/window/InputState.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/WindowTable.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <map>

namespace afxwin {
namespace {

// One record serves both handle kinds, so a handle from LoadIcon also works as a cursor and one
// from LoadCursor may carry an icon. Standard cursors have a null icon.
struct CursorRecord {
    QCursor cursor;
    QIcon icon;
};

// Allocated and never deleted, so no QCursor or QIcon in it is destroyed during static teardown,
// when the application object may already be gone.
std::map<HCURSOR, CursorRecord>& Cursors() {
    static auto& cursors = *new std::map<HCURSOR, CursorRecord>; // lives as long as the process
    return cursors;
}

// Handles are made-up numbers, not pointers: the first is 0x60004, the next 0x60008. The counter
// only goes up, so a destroyed handle's number is not given to a later record.
HCURSOR Add(CursorRecord record) {
    static UINT_PTR next = 0x60000;
    next += 4;
    auto handle = reinterpret_cast<HCURSOR>(next);
    Cursors().emplace(handle, std::move(record));
    return handle;
}

struct StandardCursor {
    UINT id;
    Qt::CursorShape shape;
};

constexpr StandardCursor kStandard[] = {
    {32512, Qt::ArrowCursor},     {32513, Qt::IBeamCursor},     {32514, Qt::WaitCursor},
    {32515, Qt::CrossCursor},     {32516, Qt::UpArrowCursor},   {32642, Qt::SizeFDiagCursor},
    {32643, Qt::SizeBDiagCursor}, {32644, Qt::SizeHorCursor},   {32645, Qt::SizeVerCursor},
    {32646, Qt::SizeAllCursor},   {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor},
    {32650, Qt::BusyCursor},      {32651, Qt::WhatsThisCursor},
};

// Each standard id is added once and then answered from `loaded`, so repeated loads give the same
// handle. DestroyCursor depends on that to recognise a standard cursor by comparison. An id
// outside the table gives null and is not remembered.
HCURSOR Standard(UINT id) {
    GuiApplication::Ensure();                           // cursors, as windows, need the application
    static auto& loaded = *new std::map<UINT, HCURSOR>; // lives as long as the process
    if (auto found = loaded.find(id); found != loaded.end())
        return found->second;
    for (const StandardCursor& standard : kStandard)
        if (standard.id == id)
            return loaded[id] = Add(CursorRecord{QCursor(standard.shape), QIcon()});
    return nullptr;
}

QPixmap ImageOf(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    GuiApplication::Ensure();
    return QPixmap::fromImage(LoadResourceImage(instance, name, type));
}

HCURSOR g_current = nullptr;

struct Caret {
    HWND owner = nullptr;
    int width = 0;
    int height = 0;
    POINT position{0, 0};
    int hidden = 1; // a new caret is hidden until shown
};

Caret g_caret;

// Only schedules a paint of the owner; the caret state is read when that paint runs. With no
// owner, or one already gone from the window table, nothing happens.
void RepaintCaret() {
    if (WindowRecord* record = FindWindowRecord(g_caret.owner))
        record->widget->update();
}

} // namespace

QIcon IconOf(HICON icon) {
    auto found = Cursors().find(icon);
    return found != Cursors().end() ? found->second.icon : QIcon();
}

// The right and bottom edges are position plus size: a 2 by 16 caret at (10, 4) gives {10, 4, 12,
// 20}.
RECT VisibleCaret(HWND hWnd) {
    if (hWnd == nullptr || g_caret.owner != hWnd || g_caret.hidden > 0)
        return RECT{0, 0, 0, 0};
    return RECT{g_caret.position.x, g_caret.position.y, g_caret.position.x + g_caret.width,
                g_caret.position.y + g_caret.height};
}

} // namespace afxwin

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    // With a null instance, a number in place of a name is a standard id; a null instance with a
    // real name still goes on to the resource lookup.
    if (instance == nullptr && IS_INTRESOURCE(name))
        return afxwin::Standard(static_cast<UINT>(reinterpret_cast<UINT_PTR>(name)));
    afxwin::GuiApplication::Ensure();
    const QImage image = afxwin::LoadResourceImage(instance, name, RT_CURSOR);
    if (image.isNull())
        return nullptr;
    // A cursor drawn for the program names its hot spot in the image's "HotSpot" text ("x,y");
    // without one the hot spot is the middle.
    const QStringList hotSpot = image.text(QStringLiteral("HotSpot")).split(u',');
    const QPixmap pixmap = QPixmap::fromImage(image);
    // "3,5" splits into two parts and puts the hot spot at (3, 5). An image without the text
    // splits into a single empty part, so the size test fails and Qt centres it. A part that is
    // not a number counts as 0.
    const QCursor cursor =
        hotSpot.size() == 2 ? QCursor(pixmap, hotSpot[0].toInt(), hotSpot[1].toInt()) : QCursor(pixmap);
    return afxwin::Add(afxwin::CursorRecord{cursor, QIcon(pixmap)});
}

// A copy of a standard cursor has its own handle, matches none of the shared ones and is erased.
// Null, an unknown handle or a second destroy erases nothing and gives FALSE.
BOOL DestroyCursor(HCURSOR cursor) {
    // Standard cursors are shared and stay.
    for (const afxwin::StandardCursor& standard : afxwin::kStandard)
        if (LoadCursor(nullptr, MAKEINTRESOURCE(standard.id)) == cursor)
            return TRUE;
    return afxwin::Cursors().erase(cursor) == 1 ? TRUE : FALSE;
}

BOOL DestroyIcon(HICON icon) {
    return DestroyCursor(icon);
}

HICON CopyIcon(HICON icon) {
    const auto found = afxwin::Cursors().find(icon);
    if (found == afxwin::Cursors().end())
        return nullptr;
    // Qt shares picture data between copies, so this is cheap, and erasing either record leaves
    // the other's picture intact.
    afxwin::CursorRecord copy = found->second;
    return afxwin::Add(std::move(copy));
}

HICON afxwin::IconFromImage(const QImage& image) {
    if (image.isNull())
        return nullptr;
    const QPixmap pixmap = QPixmap::fromImage(image);
    return Add(CursorRecord{QCursor(pixmap), QIcon(pixmap)});
}

QCursor afxwin::CursorOf(HCURSOR cursor) {
    auto found = Cursors().find(cursor);
    return found != Cursors().end() ? found->second.cursor : QCursor();
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    QPixmap pixmap = afxwin::ImageOf(instance, name, RT_ICON);
    return pixmap.isNull() ? nullptr : afxwin::Add(afxwin::CursorRecord{QCursor(pixmap), QIcon(pixmap)});
}

// The handle is remembered in any case, but a widget changes only while a message for a known
// window is being handled. Null, or a handle not in the table, hides the pointer over that window
// with a blank cursor.
HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = afxwin::g_current;
    afxwin::g_current = cursor;
    const MSG* current = afxwin::MessageDispatch::Current();
    afxwin::WindowRecord* record = current != nullptr ? afxwin::FindWindowRecord(current->hwnd) : nullptr;
    auto found = afxwin::Cursors().find(cursor);
    if (record != nullptr)
        record->widget->setCursor(found != afxwin::Cursors().end() ? found->second.cursor : QCursor(Qt::BlankCursor));
    return previous;
}

// Leaves g_current alone, so GetCursor still reports what SetCursor was last given.
void afxwin::SetClassCursor(HWND hWnd, HCURSOR cursor) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    auto found = afxwin::Cursors().find(cursor);
    if (record != nullptr && record->widget != nullptr && found != afxwin::Cursors().end())
        record->widget->setCursor(found->second.cursor);
}

HCURSOR GetCursor() {
    return afxwin::g_current;
}

BOOL GetCursorPos(LPPOINT point) {
    if (point == nullptr)
        return FALSE;
    *point = afxwin::InputState::Instance().CursorPosition();
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    QCursor::setPos(x, y);
    return TRUE;
}

SHORT GetKeyState(int virtualKey) {
    return afxwin::InputState::Instance().KeyState(virtualKey);
}

SHORT GetAsyncKeyState(int virtualKey) {
    return afxwin::InputState::Instance().KeyState(virtualKey);
}

// Each coordinate is cut to 16 bits, so -5 travels as 0xFFFB; callers must read the halves back as
// signed shorts to get negative positions on monitors left of or above the primary one.
DWORD GetMessagePos() {
    const MSG* current = afxwin::MessageDispatch::Current();
    POINT point = current != nullptr ? current->pt : POINT(afxwin::InputState::Instance().MessagePosition());
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

LONG GetMessageTime() {
    const MSG* current = afxwin::MessageDispatch::Current();
    return static_cast<LONG>(current != nullptr ? current->time : afxwin::InputState::Instance().MessageTime());
}

BOOL CreateCaret(HWND hWnd, HBITMAP, int width, int height) {
    if (!IsWindow(hWnd))
        return FALSE;
    // Must come before the caret is replaced, since it finds the window to repaint through the old
    // owner; otherwise the old caret could stay drawn there. The new caret needs no repaint
    // because it starts hidden.
    afxwin::RepaintCaret();
    afxwin::g_caret = afxwin::Caret{hWnd, std::max(width, 1), std::max(height, 1), {0, 0}, 1};
    return TRUE;
}

BOOL DestroyCaret() {
    afxwin::RepaintCaret();
    afxwin::g_caret = afxwin::Caret{};
    return TRUE;
}

// Hides are counted: after two HideCaret calls on a visible caret it takes two ShowCaret calls to
// bring it back. The count stops at 0, so extra shows do not build up credit against a later hide.
// A null window stands for whichever window owns the caret.
BOOL ShowCaret(HWND hWnd) {
    if (afxwin::g_caret.owner == nullptr || (hWnd != nullptr && hWnd != afxwin::g_caret.owner))
        return FALSE;
    if (afxwin::g_caret.hidden > 0)
        --afxwin::g_caret.hidden;
    afxwin::RepaintCaret();
    return TRUE;
}

BOOL HideCaret(HWND hWnd) {
    if (afxwin::g_caret.owner == nullptr || (hWnd != nullptr && hWnd != afxwin::g_caret.owner))
        return FALSE;
    ++afxwin::g_caret.hidden;
    afxwin::RepaintCaret();
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    if (afxwin::g_caret.owner == nullptr)
        return FALSE;
    afxwin::g_caret.position = POINT{x, y};
    afxwin::RepaintCaret();
    return TRUE;
}

// Without a caret this still succeeds and gives (0, 0), the position of the empty Caret.
BOOL GetCaretPos(LPPOINT point) {
    if (point == nullptr)
        return FALSE;
    *point = afxwin::g_caret.position;
    return TRUE;
}
