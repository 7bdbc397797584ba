#include "afxwin/docview/CStatusBar.h"

#include "afxwin/controls/ItemCanvas.h"
#include "afxwin/docview/BarHost.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CStatusCmdUI.h"
#include "afxwin/docview/FrameworkStrings.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/QtRect.h"
#include "afxwin/window/QtText.h"
#include "win/WinBase.h"

#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <array>
#include <functional>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_GETTEXT, OnGetText)
ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
ON_MESSAGE(SB_SETMINHEIGHT, OnSetMinHeight)
ON_MESSAGE(SB_GETRECT, OnGetRect)
ON_MESSAGE(SB_SETICON, OnSetIcon)
ON_MESSAGE(SB_GETICON, OnGetIcon)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// A pane label that shows its frame and leaves its inside to the bar's DrawItem.
class OwnerDrawnLabel : public QLabel {
public:
    OwnerDrawnLabel(QWidget* parent, std::function<void(QLabel&)> paint) : QLabel(parent), m_paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        m_paint(*this);
    }

private:
    std::function<void(QLabel&)> m_paint;
};

// A pane label that shows the pane's icon at its left edge with the text beside it, as the
// common control's panes do; a QLabel alone shows either a picture or a text.
class PaneLabel : public QLabel {
public:
    using QLabel::QLabel;
    // A new line of plain text in place of one, in a pane of a fixed width, takes no other room:
    // the width is the pane's, the height one line's. It repaints the pane's inside and asks the
    // bar for no layout, where the label's own new text would have the bar lay out every pane
    // again (a clock's, every second). The label keeps the text its size was reckoned with.
    void SetText(const QString& text) {
        if (text == m_text)
            return;
        m_text = text;
        if (!KeepsItsSize(text)) {
            if (!accessibleName().isEmpty())
                setAccessibleName(QString()); // the label's text is its name again
            setText(text);
            return;
        }
        setAccessibleName(text); // what the label would say of itself
        update(contentsRect());
    }
    // The icon's picture is made when the icon changes, not at each change of the pane. An icon
    // that blinks (the connection's, twice a second) repaints its square alone when the text
    // keeps its place.
    void SetIcon(HICON icon) {
        if (icon == m_shown)
            return;
        const QRect before = IconRect();
        m_shown = icon;
        m_icon = PictureOf(icon);
        const int indent = m_icon.isNull() ? -1 : m_icon.width() + kIconGap;
        if (indent != this->indent()) {
            setIndent(indent);
            update();
            return;
        }
        update(before.united(IconRect()));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter;
        if (IconAlone(event->rect())) {
            // The text stands beside the icon's columns: a paint of them lays out no text.
            painter.begin(this);
            drawFrame(&painter);
        } else if (m_text == text()) {
            QLabel::paintEvent(event);
            if (m_icon.isNull())
                return;
            painter.begin(this);
        } else {
            painter.begin(this);
            drawFrame(&painter);
            DrawText(painter);
        }
        if (!m_icon.isNull())
            painter.drawPixmap(IconRect().topLeft(), m_icon);
    }

private:
    static bool OneLineOfPlainText(const QString& text) {
        return !text.isEmpty() && !text.contains(u'\n') && !text.contains(u'\r') &&
               !text.contains(QChar::LineSeparator) && !Qt::mightBeRichText(text);
    }
    bool KeepsItsSize(const QString& text) const {
        return minimumWidth() == maximumWidth() && !wordWrap() && textFormat() != Qt::RichText &&
               OneLineOfPlainText(text) && OneLineOfPlainText(this->text());
    }
    // The text where and as the label paints a plain text of its own: inside its frame and
    // margin, indented (by half an "x" in a framed label without an indent of its own).
    void DrawText(QPainter& painter) const {
        const Qt::LayoutDirection direction = m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
        QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        int indent = this->indent();
        if (indent < 0 && frameWidth() != 0)
            indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
        if (indent > 0)
            inside.adjust((align & Qt::AlignLeft) ? indent : 0, (align & Qt::AlignTop) ? indent : 0,
                          (align & Qt::AlignRight) ? -indent : 0, (align & Qt::AlignBottom) ? -indent : 0);
        QStyleOption option;
        option.initFrom(this);
        const int flags = static_cast<int>(align) |
                          (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&painter, inside, flags, option.palette, isEnabled(), m_text, foregroundRole());
    }

    // The pictures of the last two icons shown: a blinking icon takes turns with one other, and
    // making an icon's picture costs more than the rest of its change.
    QPixmap PictureOf(HICON icon) {
        if (icon == nullptr)
            return QPixmap();
        const QIcon source = afxwin::IconOf(icon);
        for (const auto& [key, picture] : m_pictures)
            if (key == source.cacheKey() && !picture.isNull())
                return picture;
        m_pictures[1] = m_pictures[0];
        m_pictures[0] = {source.cacheKey(), source.pixmap(16, 16)};
        return m_pictures[0].second;
    }
    // The icon at the left edge of the inside, centred in its height (over the frame where the
    // pane is lower than the icon).
    QRect IconRect() const {
        if (m_icon.isNull())
            return QRect();
        const QRect inside = contentsRect();
        return QRect(inside.left(), inside.top() + (inside.height() - m_icon.height()) / 2, m_icon.width(),
                     m_icon.height());
    }
    // Whether `painted` lies in the columns from the pane's left edge to the icon's right one,
    // where the frame and the icon are all there is: the text begins after the icon.
    bool IconAlone(const QRect& painted) const {
        return !m_icon.isNull() && (alignment() & Qt::AlignLeft) &&
               QRect(0, 0, IconRect().right() + 1, height()).contains(painted);
    }

    static constexpr int kIconGap = 2;
    QString m_text; // what the pane shows
    HICON m_shown = nullptr;
    QPixmap m_icon;
    std::array<std::pair<qint64, QPixmap>, 2> m_pictures; // by the icon's cache key
};

} // namespace

struct CStatusBar::Impl {
    struct Pane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int width = 0;
        CString text;
        CString tip;
        HICON icon = nullptr;
        QLabel* label = nullptr;
    };
    std::vector<Pane> panes;

    bool Valid(int index) const { return index >= 0 && static_cast<std::size_t>(index) < panes.size(); }
    Pane& At(int index) { return panes[static_cast<std::size_t>(index)]; }
    const Pane& At(int index) const { return panes[static_cast<std::size_t>(index)]; }
};

CStatusBar::CStatusBar() : m_impl(std::make_unique<Impl>()) {}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
    if (pParentWnd != nullptr && (pParentWnd->GetStyle() & WS_THICKFRAME))
        dwCtrlStyle |= SBARS_SIZEGRIP;
    return CreateBar("msctls_statusbar32", pParentWnd, dwCtrlStyle, dwStyle, nID);
}

// Each indicator's pane is as wide as its string; the first pane (the message line) stretches.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    auto* bar = afxwin::BarHost::WidgetOf<QStatusBar>(m_hWnd);
    if (bar == nullptr || nIDCount < 0)
        return FALSE;
    // The old panes' labels leave the bar first: a label left behind keeps its share of the
    // bar's width (the old message pane its stretch), and the new message pane gets the rest.
    RemoveLabels();
    m_impl->panes.clear();
    BOOL all = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Impl::Pane pane;
        pane.id = lpIDArray != nullptr ? lpIDArray[i] : 0;
        pane.style = i == 0 ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL;
        if (pane.id != ID_SEPARATOR && !afxwin::LoadFrameworkString(pane.text, pane.id))
            all = FALSE; // an indicator without its string gets an empty pane
        pane.width = bar->fontMetrics().horizontalAdvance(afxwin::ToQString(static_cast<LPCSTR>(pane.text)));
        m_impl->panes.push_back(pane);
    }
    Rebuild();
    return all;
}

// The labels are the bar's children: without the bar they are gone already.
void CStatusBar::RemoveLabels() {
    auto* bar = afxwin::BarHost::WidgetOf<QStatusBar>(m_hWnd);
    if (bar == nullptr)
        return;
    for (Impl::Pane& pane : m_impl->panes) {
        if (pane.label != nullptr)
            bar->removeWidget(pane.label);
        delete pane.label;
        pane.label = nullptr;
    }
}

void CStatusBar::Rebuild() {
    auto* bar = afxwin::BarHost::WidgetOf<QStatusBar>(m_hWnd);
    if (bar == nullptr)
        return;
    RemoveLabels();
    for (std::size_t i = 0; i < m_impl->panes.size(); ++i) {
        Impl::Pane& pane = m_impl->panes[i];
        const int index = static_cast<int>(i);
        if (pane.style & SBT_OWNERDRAW)
            pane.label = new OwnerDrawnLabel(bar, [this, index](QLabel& label) { PaintOwnerDrawn(index, label); });
        else
            pane.label = new PaneLabel(bar);
        if (i == 0)
            bar->addWidget(pane.label, 1);
        else
            bar->addPermanentWidget(pane.label, 0);
        ApplyPane(index);
    }
    ReserveGrip();
}

// The panes end where a size grip's room begins (the grip as wide as a scroll bar, with a
// border on each side), or at the right edge when there is no grip.
void CStatusBar::ReserveGrip() {
    auto* bar = afxwin::BarHost::WidgetOf<QStatusBar>(m_hWnd);
    QLayout* layout = bar != nullptr ? bar->layout() : nullptr;
    if (layout == nullptr)
        return;
    CWnd* parent = GetParent();
    const bool grip = (GetStyle() & SBARS_SIZEGRIP) && parent != nullptr && !parent->IsZoomed();
    layout->setContentsMargins(0, 0, grip ? GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXBORDER) : 0, 0);
}

void CStatusBar::OnSize(UINT nType, int cx, int cy) {
    CControlBar::OnSize(nType, cx, cy);
    ReserveGrip();
}

void CStatusBar::PaintOwnerDrawn(int nIndex, QLabel& label) {
    if (!m_impl->Valid(nIndex))
        return;
    const Impl::Pane& pane = m_impl->At(nIndex);
    const QRect inside = label.contentsRect();
    const QRect client = inside.translated(label.pos());
    afxwin::ItemCanvas canvas(client, nullptr);
    DRAWITEMSTRUCT draw{0,
                        static_cast<UINT>(GetDlgCtrlID()),
                        static_cast<UINT>(nIndex),
                        ODA_DRAWENTIRE,
                        (pane.style & SBPS_DISABLED) ? ODS_DISABLED : 0u,
                        m_hWnd,
                        canvas.Handle(),
                        afxwin::ToRect(client),
                        reinterpret_cast<ULONG_PTR>(static_cast<LPCSTR>(pane.text))};
    DrawItem(&draw);
    QPainter painter(&label);
    canvas.PaintOnto(painter, inside);
}

void CStatusBar::DrawItem(LPDRAWITEMSTRUCT) {}

// Only what changed goes to the pane's label: a label given its text, tip, frame or width anew
// lays out and repaints, and the bar with it, even when nothing changed.
void CStatusBar::ApplyPane(int nIndex) {
    if (!m_impl->Valid(nIndex) || m_impl->At(nIndex).label == nullptr)
        return;
    Impl::Pane& pane = m_impl->At(nIndex);
    QLabel* label = pane.label;
    const bool disabled = (pane.style & SBPS_DISABLED) != 0;
    const bool ownerDrawn = (pane.style & SBT_OWNERDRAW) != 0;
    const QString text = disabled || ownerDrawn ? QString() : afxwin::ToQString(static_cast<LPCSTR>(pane.text));
    auto* paneLabel = dynamic_cast<PaneLabel*>(label);
    if (paneLabel != nullptr)
        paneLabel->SetText(text);
    else if (label->text() != text)
        label->setText(text);
    const QString tip = afxwin::ToQString(static_cast<LPCSTR>(pane.tip));
    if (label->toolTip() != tip)
        label->setToolTip(tip);
    const int frame = (pane.style & SBPS_NOBORDERS) ? QFrame::NoFrame
                      : (pane.style & SBPS_POPOUT)  ? QFrame::Panel | QFrame::Raised
                                                    : QFrame::Panel | QFrame::Sunken;
    if (label->frameStyle() != frame)
        label->setFrameStyle(frame);
    if (pane.style & SBPS_STRETCH)
        label->setMinimumWidth(0);
    else if (const int width = pane.width + 2 * label->frameWidth() + 4;
             label->minimumWidth() != width || label->maximumWidth() != width)
        label->setFixedWidth(width);
    if (ownerDrawn)
        label->update();
    if (paneLabel != nullptr)
        paneLabel->SetIcon(pane.icon);
}

int CStatusBar::GetCount() const {
    return static_cast<int>(m_impl->panes.size());
}

UINT CStatusBar::GetItemID(int nIndex) const {
    return m_impl->Valid(nIndex) ? m_impl->At(nIndex).id : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_impl->At(i).id == nIDFind)
            return i;
    return -1;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    *lpRect = afxwin::BarHost::ItemRect(afxwin::BarHost::WidgetOf<QStatusBar>(m_hWnd),
                                        m_impl->Valid(nIndex) ? m_impl->At(nIndex).label : nullptr);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    if (!m_impl->Valid(nIndex)) {
        nID = 0;
        nStyle = 0;
        cxWidth = 0;
        return;
    }
    nID = m_impl->At(nIndex).id;
    nStyle = m_impl->At(nIndex).style;
    cxWidth = m_impl->At(nIndex).width;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (!m_impl->Valid(nIndex))
        return;
    Impl::Pane& pane = m_impl->At(nIndex);
    const bool relabel = ((pane.style ^ nStyle) & SBT_OWNERDRAW) != 0;
    pane.id = nID;
    pane.style = nStyle;
    pane.width = std::max(cxWidth, 0);
    if (relabel)
        Rebuild();
    else
        ApplyPane(nIndex);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
    return m_impl->Valid(nIndex) ? m_impl->At(nIndex).style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    if (!m_impl->Valid(nIndex) || m_impl->At(nIndex).style == nStyle)
        return;
    const bool relabel = ((m_impl->At(nIndex).style ^ nStyle) & SBT_OWNERDRAW) != 0;
    m_impl->At(nIndex).style = nStyle;
    if (relabel)
        Rebuild();
    else
        ApplyPane(nIndex);
}

CString CStatusBar::GetPaneText(int nIndex) const {
    return m_impl->Valid(nIndex) ? m_impl->At(nIndex).text : CString();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL) {
    if (!m_impl->Valid(nIndex))
        return FALSE;
    const CString text = lpszNewText != nullptr ? lpszNewText : "";
    if (m_impl->At(nIndex).text != text) {
        m_impl->At(nIndex).text = text;
        ApplyPane(nIndex);
    }
    return TRUE;
}

BOOL CStatusBar::SetPaneIcon(int nIndex, HICON hIcon) {
    if (!m_impl->Valid(nIndex))
        return FALSE;
    m_impl->At(nIndex).icon = hIcon;
    ApplyPane(nIndex);
    return TRUE;
}

BOOL CStatusBar::SetTipText(int nIndex, LPCSTR lpszTipText) {
    if (!m_impl->Valid(nIndex))
        return FALSE;
    m_impl->At(nIndex).tip = lpszTipText != nullptr ? lpszTipText : "";
    ApplyPane(nIndex);
    return TRUE;
}

CString CStatusBar::GetTipText(int nIndex) const {
    return m_impl->Valid(nIndex) ? m_impl->At(nIndex).tip : CString();
}

// The message pane (a separator) has no update handler; indicators have theirs.
// A pane without an update handler keeps its state, as the class library's panes do: a pane
// that a program fills itself (a clock, a connection text) has no handler and must not go blank.
void CStatusBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL) {
    CStatusCmdUI state(*this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_impl->At(static_cast<int>(state.m_nIndex)).id;
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, FALSE);
    }
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam) {
    return SetPaneText(0, reinterpret_cast<LPCSTR>(lParam));
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam) {
    const CString text = GetPaneText(0);
    return static_cast<LRESULT>(win::CopyOut(text, static_cast<std::size_t>(text.GetLength()),
                                             reinterpret_cast<LPSTR>(lParam), static_cast<DWORD>(wParam)));
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM) {
    return GetPaneText(0).GetLength();
}

CStatusBarCtrl& CStatusBar::GetStatusBarCtrl() const {
    m_ctrl.m_hWnd = m_hWnd;
    return m_ctrl;
}

// The frame's layout asks the bar for its height (CalcFixedLayout), which honours the minimum.
LRESULT CStatusBar::OnSetMinHeight(WPARAM wParam, LPARAM) {
    if (auto* bar = afxwin::BarHost::WidgetOf<QStatusBar>(m_hWnd))
        bar->setMinimumHeight(static_cast<int>(wParam));
    return 0;
}

LRESULT CStatusBar::OnGetRect(WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    if (!m_impl->Valid(index) || lParam == 0)
        return FALSE;
    GetItemRect(index, reinterpret_cast<LPRECT>(lParam));
    return TRUE;
}

LRESULT CStatusBar::OnSetIcon(WPARAM wParam, LPARAM lParam) {
    return SetPaneIcon(static_cast<int>(wParam), reinterpret_cast<HICON>(lParam));
}

LRESULT CStatusBar::OnGetIcon(WPARAM wParam, LPARAM) {
    const int index = static_cast<int>(wParam);
    return m_impl->Valid(index) ? reinterpret_cast<LRESULT>(m_impl->At(index).icon) : 0;
}
