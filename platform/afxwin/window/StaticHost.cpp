#include "afxwin/window/StaticHost.h"

#include "afxwin/controls/CStatic.h"
#include "afx/AfxResource.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/ControlColors.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <memory>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace afxwin {
namespace {

// A control without an object of its own gets a temporary CStatic, so that a cast of the window
// GetDlgItem gives to its class finds the class it is.
std::unique_ptr<CWnd> NewCStaticTemporary() {
    return std::make_unique<CStatic>();
}

const bool kStaticHostRegistered =
    (WindowClass::RegisterBuiltIn("Static", &StaticHost::Create, 0, &NewCStaticTemporary), true);
// The size an icon shows at (Win32's large icon).
constexpr int kIconSize = 32;

// A static's text as a resource name: "128" and "#128" are the id 128.
LPCSTR ResourceName(const CString& text, std::string& storage) {
    storage = static_cast<LPCSTR>(text);
    const std::size_t digits = !storage.empty() && storage[0] == '#' ? 1 : 0;
    const bool numeric =
        storage.size() > digits && std::all_of(storage.begin() + static_cast<long>(digits), storage.end(),
                                               [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!numeric)
        return storage.c_str();
    const unsigned long id = std::strtoul(storage.c_str() + digits, nullptr, 10);
    return id > 0 && id <= 0xFFFF ? MAKEINTRESOURCE(static_cast<WORD>(id)) : storage.c_str();
}

QPixmap PixmapOf(UINT kind, HANDLE handle) {
    if (kind == IMAGE_ICON) {
        const QIcon icon = IconOf(static_cast<HICON>(handle));
        const QList<QSize> sizes = icon.availableSizes();
        return icon.pixmap(sizes.isEmpty() ? QSize(kIconSize, kIconSize) : sizes.front());
    }
    GdiRecord* record = GdiTable::Find(static_cast<HGDIOBJ>(handle));
    return record != nullptr && record->kind == GdiKind::Bitmap ? QPixmap::fromImage(record->image) : QPixmap();
}

} // namespace

WindowHost* StaticHost::Create(WindowRecord& record, QWidget* parent) {
    return new StaticHost(record, new QLabel(parent));
}

StaticHost::StaticHost(WindowRecord& record, QLabel* label) : WindowHost(record, label), m_label(label) {
    label->setTextFormat(Qt::PlainText);
    ApplyStyle();
}

void StaticHost::ApplyStyle() {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr)
        return;
    const UINT kind = record->style & SS_TYPEMASK;
    Qt::Alignment vertical = record->style & SS_CENTERIMAGE ? Qt::AlignVCenter : Qt::AlignTop;
    m_label->setAlignment((kind == SS_CENTER  ? Qt::AlignHCenter
                           : kind == SS_RIGHT ? Qt::AlignRight
                                              : Qt::AlignLeft) |
                          vertical);
    m_label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
    if (kind == SS_ICON || kind == SS_BITMAP)
        m_label->setAlignment(record->style & SS_CENTERIMAGE ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    m_label->setFrameStyle(kind == SS_ETCHEDFRAME  ? QFrame::Box | QFrame::Sunken
                           : kind == SS_BLACKFRAME ? QFrame::Box | QFrame::Plain
                                                   : QFrame::NoFrame);
}

bool StaticHost::ShowsImage() const {
    WindowRecord* record = FindWindowRecord(Handle());
    const UINT kind = record != nullptr ? record->style & SS_TYPEMASK : SS_LEFT;
    return kind == SS_ICON || kind == SS_BITMAP;
}

HANDLE StaticHost::Image(UINT kind) const {
    return kind == m_imageKind ? m_image : nullptr;
}

HANDLE StaticHost::SetImage(UINT kind, HANDLE handle) {
    if (kind != IMAGE_BITMAP && kind != IMAGE_ICON)
        return nullptr;
    HANDLE previous = m_image;
    m_imageKind = kind;
    m_image = handle;
    const QPixmap pixmap = PixmapOf(kind, handle);
    m_label->setPixmap(pixmap);
    WindowRecord* record = FindWindowRecord(Handle());
    if (record != nullptr && !pixmap.isNull() && !(record->style & (SS_CENTERIMAGE | SS_REALSIZEIMAGE)))
        ::SetWindowPos(Handle(), nullptr, 0, 0, pixmap.width(), pixmap.height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return previous;
}

void StaticHost::ShowResource(const CString& name) {
    if (name.IsEmpty())
        return;
    std::string storage;
    LPCSTR resource = ResourceName(name, storage);
    WindowRecord* record = FindWindowRecord(Handle());
    const bool icon = record != nullptr && (record->style & SS_TYPEMASK) == SS_ICON;
    HANDLE image = icon ? static_cast<HANDLE>(::LoadIcon(AfxGetResourceHandle(), resource))
                        : static_cast<HANDLE>(::LoadBitmap(AfxGetResourceHandle(), resource));
    if (image != nullptr)
        SetImage(icon ? IMAGE_ICON : IMAGE_BITMAP, image);
}

bool StaticHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case STM_SETIMAGE:
        *result = reinterpret_cast<LRESULT>(SetImage(static_cast<UINT>(wParam), reinterpret_cast<HANDLE>(lParam)));
        return true;
    case STM_GETIMAGE:
        *result = reinterpret_cast<LRESULT>(Image(static_cast<UINT>(wParam)));
        return true;
    case STM_SETICON:
        *result = reinterpret_cast<LRESULT>(SetImage(IMAGE_ICON, reinterpret_cast<HANDLE>(wParam)));
        return true;
    case STM_GETICON:
        *result = reinterpret_cast<LRESULT>(Image(IMAGE_ICON));
        return true;
    default:
        break;
    }
    WindowRecord* record = FindWindowRecord(Handle());
    if (record != nullptr && (record->style & SS_NOTIFY) && (message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK))
        NotifyParent(message == WM_LBUTTONUP ? STN_CLICKED : STN_DBLCLK);
    return false; // the default handling follows
}

bool StaticHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_label && event->type() == QEvent::Paint && !m_paintingDefault) {
        // WM_PAINT goes to the window first: a static drawn by its own class (a clock) paints
        // there; its Default() lets the label paint what it shows. The colour request comes with
        // the label's own paint, as the static's paint makes it: what a control draws through a
        // client DC while answering it shows over the label.
        PaintThroughWindow(*m_label, [&] {
            ApplyControlColors(Handle(), WM_CTLCOLORSTATIC, m_label, QPalette::Window, QPalette::WindowText);
            m_paintingDefault = true;
            QCoreApplication::sendEvent(m_label, event);
            m_paintingDefault = false;
        });
        return true;
    }
    return WindowHost::eventFilter(watched, event);
}

void StaticHost::ApplyText(const CString& text) {
    if (ShowsImage()) {
        ShowResource(text); // the text of an image static names its image
        return;
    }
    WindowRecord* record = FindWindowRecord(Handle());
    const bool noPrefix = record != nullptr && (record->style & SS_NOPREFIX);
    m_label->setText(noPrefix ? ToQString(static_cast<LPCSTR>(text)) : LabelWithoutMnemonic(static_cast<LPCSTR>(text)));
}

} // namespace afxwin
