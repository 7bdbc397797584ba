#include "afxwin/window/MessageBox.h"

#include "afx/CString.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace {

struct ButtonText {
    int id;
    const char* text; // cp1252
};

constexpr ButtonText kTexts[] = {{IDOK, "OK"},
                                 {IDCANCEL, "Abbrechen"},
                                 {IDABORT, "&Abbrechen"},
                                 {IDRETRY, "&Wiederholen"},
                                 {IDIGNORE, "&Ignorieren"},
                                 {IDYES, "&Ja"},
                                 {IDNO, "&Nein"}};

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

const char* TextOf(int id) {
    for (const ButtonText& text : kTexts)
        if (text.id == id)
            return text.text;
    return "";
}

const ButtonSet& BoxButtonSetOf(UINT type) {
    for (const ButtonSet& candidate : kSets)
        if (candidate.type == (type & MB_TYPEMASK))
            return candidate;
    return kSets[0];
}

constexpr const char* kMessageBoxNoCaption = "Fehler";

using BoxButtons = std::vector<std::pair<QPushButton*, int>>;

// Caption, text, icon and buttons as `type` asks; the buttons with their ids, in order.
BoxButtons FillMessageBox(QMessageBox& box, LPCSTR text, LPCSTR caption, UINT type) {
    box.setWindowTitle(afxwin::ToQString(caption));
    box.setText(afxwin::ToQString(text));
    for (const IconKind& icon : kIcons)
        if ((type & MB_ICONMASK) == icon.flag)
            box.setIcon(icon.icon);
    BoxButtons buttons;
    for (int id : BoxButtonSetOf(type).buttons)
        buttons.emplace_back(box.addButton(afxwin::ToQString(TextOf(id)), QMessageBox::AcceptRole), id);
    const std::size_t defaultIndex = (type >> 8) & 0x0F;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].first);
    return buttons;
}

int RunBox(HWND hWnd, LPCSTR text, LPCSTR caption, UINT type) {
    afxwin::WindowRecord* owner = afxwin::FindWindowRecord(hWnd);
    QMessageBox box(owner != nullptr ? owner->widget->window() : nullptr);
    const BoxButtons buttons = FillMessageBox(box, text, caption, type);
    box.exec();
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
