#include "afxwin/docview/CToolBar.h"

#include "afxwin/docview/BarHost.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CToolCmdUI.h"
#include "afxwin/docview/FrameworkStrings.h"
#include "afxwin/resource/ImageResources.h"
#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/QtText.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

struct CToolBar::Impl {
    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON; // TBBS_* including the state bits
        int image = 0;            // a separator's: its width
        CString text;
        QAction* action = nullptr;
        QAction* arrow = nullptr; // a drop-down button's arrow
    };
    std::vector<Button> buttons;
    // One icon per image of the strip, made when the strip is loaded: the idle updates apply
    // a button's state many times a second, and an icon made each time grows the process.
    std::vector<QIcon> icons;
    CSize imageSize{16, 15};
    // The buttons' signals reach the bar object through this receiver: the widget may outlive
    // the object (a frame deletes itself and its bars with its window), and Qt drops the
    // connections when the receiver goes.
    QObject receiver;
    // Watches the bar for the mouse leaving it, when the message line goes back to the idle
    // message.
    std::unique_ptr<QObject> leaveWatch;
    // Whether the bar's actions were made from the buttons since they were set.
    bool built = false;

    bool Valid(int index) const { return index >= 0 && static_cast<std::size_t>(index) < buttons.size(); }
};

namespace {

// The colour that 16-colour tool-bar bitmaps leave transparent.
constexpr QRgb kMaskColour = qRgb(192, 192, 192);

constexpr int kSeparatorWidth = 8;

QImage WithMask(const QImage& tile) {
    QImage masked = tile.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y)
        for (int x = 0; x < masked.width(); ++x)
            if ((masked.pixel(x, y) & 0xFFFFFF) == (kMaskColour & 0xFFFFFF))
                masked.setPixel(x, y, 0);
    return masked;
}

// The part of a command's string after its line break: the tooltip.
CString TipOf(UINT id) {
    CString text;
    afxwin::LoadFrameworkString(text, id);
    const int lineBreak = text.Find('\n');
    return lineBreak < 0 ? CString() : text.Mid(lineBreak + 1);
}

} // namespace

CToolBar::CToolBar() : m_impl(std::make_unique<Impl>()) {}

CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
    return CreateBar("ToolbarWindow32", pParentWnd, dwCtrlStyle, dwStyle, nID);
}

void CToolBar::SetBarStyle(DWORD dwStyle) {
    const DWORD before = m_dwStyle;
    CControlBar::SetBarStyle(dwStyle);
    // Of the bar's style only the tooltips reach its buttons: they come and go with CBRS_TOOLTIPS.
    if (!m_impl->built)
        Rebuild();
    else if (((before ^ m_dwStyle) & CBRS_TOOLTIPS) != 0)
        for (int i = 0; i < GetCount(); ++i)
            ApplyButton(i);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = FindResource(module, MAKEINTRESOURCE(nIDResource), RT_TOOLBAR);
    if (found == nullptr)
        return FALSE;
    const auto* resource = static_cast<const afxwin::ToolbarResource*>(win::ResourceData(found));
    m_impl->imageSize = CSize(resource->width, resource->height);
    const QImage strip = afxwin::LoadResourceImage(module, MAKEINTRESOURCE(nIDResource), RT_BITMAP);
    m_impl->icons.clear();
    for (int x = 0; !strip.isNull() && x + resource->width <= strip.width(); x += resource->width)
        m_impl->icons.emplace_back(QPixmap::fromImage(WithMask(strip.copy(x, 0, resource->width, resource->height))));
    return SetButtons(resource->buttons, static_cast<int>(resource->count));
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    m_impl->buttons.clear();
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        Impl::Button button;
        button.id = lpIDArray != nullptr ? lpIDArray[i] : 0;
        button.style = button.id == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON;
        button.image = button.id == ID_SEPARATOR ? kSeparatorWidth : image++;
        m_impl->buttons.push_back(button);
    }
    m_impl->built = false;
    Rebuild();
    return TRUE;
}

namespace {

// The mouse leaving the bar ends a button's prompt on the message line, as the platform's fly-by
// does once the pointer is off the bar.
class ToolBarLeaveWatch : public QObject {
public:
    explicit ToolBarLeaveWatch(std::function<void()> left) : m_left(std::move(left)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave)
            m_left();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_left;
};

} // namespace

// The QToolBar's actions made again from the buttons, in order.
void CToolBar::Rebuild() {
    auto* bar = afxwin::BarHost::WidgetOf<QToolBar>(m_hWnd);
    if (bar == nullptr)
        return;
    if (m_impl->leaveWatch == nullptr) {
        m_impl->leaveWatch = std::make_unique<ToolBarLeaveWatch>([this] { SendFlyBy(AFX_IDS_IDLEMESSAGE); });
        bar->installEventFilter(m_impl->leaveWatch.get());
    }
    m_impl->built = true;
    bar->clear();
    bar->setIconSize(QSize(m_impl->imageSize.cx, m_impl->imageSize.cy));
    for (std::size_t i = 0; i < m_impl->buttons.size(); ++i) {
        Impl::Button& button = m_impl->buttons[i];
        button.arrow = nullptr;
        const int index = static_cast<int>(i);
        if (button.style & TBBS_SEPARATOR) {
            // A slot of its width: a control of the program may sit on it.
            button.action = bar->addWidget(new QWidget);
            ResizeSlot(index);
            continue;
        }
        button.action = bar->addAction(afxwin::ToQString(static_cast<LPCSTR>(button.text)));
        // A button is its image and 7 pixels each way, as the tool bar control sizes it, so that
        // a bar measured in those sizes holds all its buttons.
        auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(button.action));
        if (tool != nullptr && m_impl->imageSize.cx > 0 && button.text.IsEmpty())
            tool->setFixedSize(m_impl->imageSize.cx + 7, m_impl->imageSize.cy + 7);
        // A press on a button is the bar's WM_LBUTTONDOWN, as on the platform, where the buttons
        // are no windows of their own: a bar class may take it before the button does.
        if (tool != nullptr)
            if (afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd))
                record->host->WatchMouseOf(tool);
        QObject::connect(button.action, &QAction::triggered, &m_impl->receiver, [this, index] { OnButtonTriggered(index, false); });
        QObject::connect(button.action, &QAction::hovered, &m_impl->receiver, [this, index] {
            if (m_impl->Valid(index))
                SendFlyBy(m_impl->buttons[static_cast<std::size_t>(index)].id);
        });
        if ((button.style & TBBS_DROPDOWN) && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS)) {
            button.arrow = bar->addAction(QString());
            if (auto* arrow = qobject_cast<QToolButton*>(bar->widgetForAction(button.arrow))) {
                arrow->setArrowType(Qt::DownArrow);
                arrow->setFixedWidth(12);
            }
            QObject::connect(button.arrow, &QAction::triggered, &m_impl->receiver, [this, index] { OnButtonTriggered(index, true); });
        }
        ApplyButton(index);
    }
}

// A separator's slot takes the separator's width; false when the bar has no slot for it yet.
bool CToolBar::ResizeSlot(int nIndex) {
    const Impl::Button& separator = m_impl->buttons[static_cast<std::size_t>(nIndex)];
    auto* bar = afxwin::BarHost::WidgetOf<QToolBar>(m_hWnd);
    QWidget* slot = bar != nullptr && m_impl->built && separator.action != nullptr
                        ? bar->widgetForAction(separator.action)
                        : nullptr;
    if (slot == nullptr)
        return false;
    slot->setFixedSize(std::max(separator.image, 0), m_impl->imageSize.cy + 7);
    return true;
}

void CToolBar::ApplyButton(int nIndex) {
    if (!m_impl->Valid(nIndex))
        return;
    const Impl::Button& button = m_impl->buttons[static_cast<std::size_t>(nIndex)];
    if (button.action == nullptr)
        return;
    const bool hidden = (button.style & TBBS_HIDDEN) != 0;
    button.action->setVisible(!hidden);
    if (button.style & TBBS_SEPARATOR)
        return;
    const bool enabled = !(button.style & TBBS_DISABLED);
    button.action->setEnabled(enabled);
    button.action->setCheckable((button.style & TBBS_CHECKBOX) != 0);
    button.action->setChecked((button.style & TBBS_CHECKED) != 0);
    // An action told its icon again repaints its button, even when the icon is the one it shows.
    if (button.image >= 0 && static_cast<std::size_t>(button.image) < m_impl->icons.size()) {
        const QIcon& icon = m_impl->icons[static_cast<std::size_t>(button.image)];
        if (button.action->icon().cacheKey() != icon.cacheKey())
            button.action->setIcon(icon);
    }
    const QString tip = (m_dwStyle & CBRS_TOOLTIPS) ? afxwin::ToQString(static_cast<LPCSTR>(TipOf(button.id))) : "";
    button.action->setToolTip(tip);
    if (button.arrow != nullptr) {
        button.arrow->setVisible(!hidden);
        button.arrow->setEnabled(enabled);
    }
}

// A click posts the command to the bar itself; what the bar does not handle goes to its owner.
// A drop-down arrow tells the owner TBN_DROPDOWN instead.
void CToolBar::OnButtonTriggered(int nIndex, bool arrow) {
    if (!m_impl->Valid(nIndex))
        return;
    const UINT id = m_impl->buttons[static_cast<std::size_t>(nIndex)].id;
    if (!arrow) {
        PostMessage(WM_COMMAND, MAKELONG(id, 0), 0);
        return;
    }
    NMTOOLBAR notify{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), TBN_DROPDOWN}, static_cast<int>(id)};
    CWnd* owner = GetOwner();
    if (owner != nullptr)
        owner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notify));
}

void CToolBar::SendFlyBy(UINT nID) {
    if (!(m_dwStyle & CBRS_FLYBY))
        return;
    CFrameWnd* frame = GetParentFrame();
    if (frame != nullptr)
        frame->SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

int CToolBar::GetCount() const {
    return static_cast<int>(m_impl->buttons.size());
}

UINT CToolBar::GetItemID(int nIndex) const {
    return m_impl->Valid(nIndex) ? m_impl->buttons[static_cast<std::size_t>(nIndex)].id : 0;
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
    for (std::size_t i = 0; i < m_impl->buttons.size(); ++i)
        if (m_impl->buttons[i].id == nIDFind && !(m_impl->buttons[i].style & TBBS_SEPARATOR && nIDFind == 0))
            return static_cast<int>(i);
    return -1;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    auto* bar = afxwin::BarHost::WidgetOf<QToolBar>(m_hWnd);
    QAction* action = m_impl->Valid(nIndex) ? m_impl->buttons[static_cast<std::size_t>(nIndex)].action : nullptr;
    *lpRect =
        afxwin::BarHost::ItemRect(bar, bar != nullptr && action != nullptr ? bar->widgetForAction(action) : nullptr);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    if (!m_impl->Valid(nIndex)) {
        nID = 0;
        nStyle = 0;
        iImage = 0;
        return;
    }
    const Impl::Button& button = m_impl->buttons[static_cast<std::size_t>(nIndex)];
    nID = button.id;
    nStyle = button.style;
    iImage = button.image;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    if (!m_impl->Valid(nIndex))
        return;
    Impl::Button& button = m_impl->buttons[static_cast<std::size_t>(nIndex)];
    if (button.id == nID && button.style == nStyle && button.image == iImage)
        return;
    const bool kindChanged = ((button.style ^ nStyle) & TBBS_SEPARATOR) != 0;
    const bool imageChanged = button.image != iImage;
    button.id = nID;
    button.style = nStyle;
    button.image = iImage;
    if (!kindChanged && imageChanged && (nStyle & TBBS_SEPARATOR) && ResizeSlot(nIndex))
        return;
    if (kindChanged || imageChanged)
        Rebuild();
    else
        ApplyButton(nIndex);
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
    return m_impl->Valid(nIndex) ? m_impl->buttons[static_cast<std::size_t>(nIndex)].style : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    if (!m_impl->Valid(nIndex))
        return;
    Impl::Button& button = m_impl->buttons[static_cast<std::size_t>(nIndex)];
    // The idle update sets every button's state on each pass: the state it has changes nothing.
    if (button.style == nStyle)
        return;
    const bool rebuild = ((button.style ^ nStyle) & (TBBS_SEPARATOR | TBBS_DROPDOWN)) != 0;
    button.style = nStyle;
    if (rebuild)
        Rebuild();
    else
        ApplyButton(nIndex);
}

BOOL CToolBar::SetButtonText(int nIndex, LPCSTR lpszText) {
    if (!m_impl->Valid(nIndex))
        return FALSE;
    Impl::Button& button = m_impl->buttons[static_cast<std::size_t>(nIndex)];
    button.text = lpszText != nullptr ? lpszText : "";
    if (button.action != nullptr && !(button.style & TBBS_SEPARATOR))
        button.action->setText(afxwin::ToQString(static_cast<LPCSTR>(button.text)));
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const {
    return m_impl->Valid(nIndex) ? m_impl->buttons[static_cast<std::size_t>(nIndex)].text : CString();
}

CString CToolBar::GetButtonTip(int nIndex) const {
    if (!m_impl->Valid(nIndex) || m_impl->buttons[static_cast<std::size_t>(nIndex)].action == nullptr)
        return CString();
    return afxwin::FromQString(m_impl->buttons[static_cast<std::size_t>(nIndex)].action->toolTip()).c_str();
}

BOOL CToolBar::HideButton(UINT nID, BOOL bHide) {
    const int index = CommandToIndex(nID);
    if (index < 0)
        return FALSE;
    const UINT style = GetButtonStyle(index);
    SetButtonStyle(index, bHide ? style | TBBS_HIDDEN : style & ~TBBS_HIDDEN);
    return TRUE;
}

BOOL CToolBar::IsButtonHidden(UINT nID) const {
    const int index = CommandToIndex(nID);
    return index >= 0 && (GetButtonStyle(index) & TBBS_HIDDEN) != 0;
}

BOOL CToolBar::IsButtonEnabled(UINT nID) const {
    const int index = CommandToIndex(nID);
    return index >= 0 && !(GetButtonStyle(index) & TBBS_DISABLED);
}

BOOL CToolBar::IsButtonChecked(UINT nID) const {
    const int index = CommandToIndex(nID);
    return index >= 0 && (GetButtonStyle(index) & TBBS_CHECKED) != 0;
}

DWORD CToolBar::SetExtendedStyle(DWORD dwExStyle) {
    const DWORD previous = m_dwExStyle;
    m_dwExStyle = dwExStyle;
    // Only the drop-down buttons' arrows follow the extended style.
    const bool arrowsChanged =
        ((previous ^ dwExStyle) & TBSTYLE_EX_DRAWDDARROWS) != 0 &&
        std::any_of(m_impl->buttons.begin(), m_impl->buttons.end(),
                    [](const Impl::Button& button) { return (button.style & TBBS_DROPDOWN) != 0; });
    if (!m_impl->built || arrowsChanged)
        Rebuild();
    return previous;
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state(*this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const Impl::Button& button = m_impl->buttons[state.m_nIndex];
        if (button.style & TBBS_SEPARATOR)
            continue;
        state.m_nID = button.id;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
