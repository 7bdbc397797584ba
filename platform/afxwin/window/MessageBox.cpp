#include "afxwin/window/MessageBox.h"

#include "afx/CString.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

// Each button with its German text and the standard button whose role places it in the row,
// so that the row reads in the desktop's order.
struct ButtonText {
    int id;
    QMessageBox::StandardButton standard;
    const char* text; // cp1252
};

constexpr ButtonText kTexts[] = {{IDOK, QMessageBox::Ok, "OK"},
                                 {IDCANCEL, QMessageBox::Cancel, "Abbrechen"},
                                 {IDABORT, QMessageBox::Abort, "&Abbrechen"},
                                 {IDRETRY, QMessageBox::Retry, "&Wiederholen"},
                                 {IDIGNORE, QMessageBox::Ignore, "&Ignorieren"},
                                 {IDYES, QMessageBox::Yes, "&Ja"},
                                 {IDNO, QMessageBox::No, "&Nein"}};

struct ButtonSet {
    UINT type;
    std::vector<int> buttons;
};

const ButtonSet kSets[] = {
    {MB_OK, {IDOK}},
    {MB_OKCANCEL, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
};

struct IconKind {
    UINT flag;
    QMessageBox::Icon icon;
};

constexpr IconKind kIcons[] = {{MB_ICONHAND, QMessageBox::Critical},
                               {MB_ICONQUESTION, QMessageBox::Question},
                               {MB_ICONEXCLAMATION, QMessageBox::Warning},
                               {MB_ICONASTERISK, QMessageBox::Information}};

const ButtonText& ButtonOf(int id) {
    for (const ButtonText& button : kTexts)
        if (button.id == id)
            return button;
    return kTexts[0];
}

const ButtonSet& BoxButtonSetOf(UINT type) {
    for (const ButtonSet& candidate : kSets)
        if (candidate.type == (type & MB_TYPEMASK))
            return candidate;
    return kSets[0];
}

constexpr const char* kMessageBoxNoCaption = "Fehler";

using BoxButtons = std::vector<std::pair<QPushButton*, int>>;

bool Closable(const ButtonSet& set) {
    return set.buttons.size() == 1 || std::find(set.buttons.begin(), set.buttons.end(), IDCANCEL) != set.buttons.end();
}

// Caption, text, icon and buttons as `type` asks; the buttons with their ids, in order. As the
// system's box: a title bar without minimise and maximise buttons, whose close button is there
// when the box can be cancelled.
BoxButtons FillMessageBox(QMessageBox& box, LPCSTR text, LPCSTR caption, UINT type) {
    const ButtonSet& set = BoxButtonSetOf(type);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       (Closable(set) ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
    box.setWindowTitle(afxwin::ToQString(caption));
    box.setText(afxwin::ToQString(text));
    for (const IconKind& icon : kIcons)
        if ((type & MB_ICONMASK) == icon.flag)
            box.setIcon(icon.icon);
    BoxButtons buttons;
    for (int id : set.buttons) {
        const ButtonText& button = ButtonOf(id);
        QPushButton* added = box.addButton(button.standard);
        added->setText(afxwin::ToQString(button.text));
        buttons.emplace_back(added, id);
    }
    const std::size_t defaultIndex = (type >> 8) & 0x0F;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].first);
    return buttons;
}

// The window the box stands over, centred on it: the caller's top-level window, else the main
// window (as the class library takes it); while a modal dialog holds that window disabled, the
// dialog, so that the box comes up above what waits for it.
QWidget* BoxOwner(HWND hWnd) {
    CWnd* given = CWnd::FromHandle(::IsWindow(hWnd) ? hWnd : CWnd::SafeHwnd(AfxGetMainWnd()));
    CWnd* top = given != nullptr ? given->GetTopLevelParent() : nullptr;
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(CWnd::SafeHwnd(top));
    QWidget* modal = QApplication::activeModalWidget();
    if (record == nullptr || !record->widget)
        return modal;
    return !top->IsWindowEnabled() && modal != nullptr ? modal : record->widget->window();
}

// As the system's application-modal box: its owner takes no input until the box is answered.
class DisabledOwner {
public:
    explicit DisabledOwner(const QWidget* owner) {
        afxwin::WindowRecord* record = afxwin::WindowTable::Instance().FromWidget(owner);
        if (record != nullptr && ::IsWindowEnabled(record->handle)) {
            m_owner = record->handle;
            ::EnableWindow(m_owner, FALSE);
        }
    }
    ~DisabledOwner() {
        if (::IsWindow(m_owner))
            ::EnableWindow(m_owner, TRUE);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

private:
    HWND m_owner = nullptr;
};

int RunBox(HWND hWnd, LPCSTR text, LPCSTR caption, UINT type) {
    QMessageBox box(BoxOwner(hWnd));
    const BoxButtons buttons = FillMessageBox(box, text, caption, type);
    {
        const DisabledOwner held(box.parentWidget());
        box.exec();
    }
    for (const auto& [button, id] : buttons)
        if (box.clickedButton() == button)
            return id;
    const ButtonSet& set = BoxButtonSetOf(type);
    return set.buttons.size() > 1 && set.buttons.back() == IDCANCEL ? IDCANCEL : set.buttons.front();
}

} // namespace

int MessageBox(HWND hWnd, LPCSTR text, LPCSTR caption, UINT type) {
    text = text != nullptr ? text : "";
    caption = caption != nullptr ? caption : kMessageBoxNoCaption;
    INT_PTR answer = 0;
    if (afxwin::ModalPoint::Answer(afxwin::ModalRequest{afxwin::ModalKind::MessageBox, caption, text, type}, &answer))
        return static_cast<int>(answer);
    return RunBox(hWnd, text, caption, type);
}

namespace afxwin {

// The box is shown off the screen for its layout to be done, drawn, and hidden again: it never
// runs and never takes the focus from the window that asked.
bool SaveMessageBoxPicture(LPCSTR text, LPCSTR caption, UINT type, const std::string& path) {
    QMessageBox box;
    FillMessageBox(box, text != nullptr ? text : "", caption != nullptr ? caption : kMessageBoxNoCaption, type);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    const bool saved = box.grab().save(QString::fromStdString(path), "PNG");
    box.hide();
    return saved;
}

} // namespace afxwin

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
    CWnd* main = AfxGetMainWnd();
    return MessageBox(main != nullptr ? CWnd::SafeHwnd(main) : nullptr, lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString prompt;
    prompt.LoadString(nIDPrompt);
    return AfxMessageBox(prompt, nType, nIDHelp);
}
