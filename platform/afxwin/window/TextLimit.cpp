/*
 * Does the arithmetic of a text limit and routes a line edit's pastes through its window. The room
 * is worked out from the limit, the text's length and the selection, which the new text replaces,
 * and typing and insertion are measured against it. The paste key and the menu's Paste both become
 * WM_PASTE instead of going straight into the field.
 */
#include "afxwin/window/TextLimit.h"

#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/ModalPoint.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <algorithm>
#include <memory>

namespace afxwin {
namespace {

// As much as a field can hold.
constexpr int kLargestLimit = 0x7FFFFFFE;

// The standard menu's Paste. Qt names its entries by their texts alone, translated as Qt
// translates them, the shortcut after a tab.
QAction* PasteEntry(const QMenu& menu) {
    // Context and text must be the ones Qt uses for its own entry, or nothing matches. The result
    // is then null and the menu keeps Qt's entries unchanged.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return action;
    return nullptr;
}

// The caller owns the menu Qt creates, hence the unique_ptr.
void ShowEditMenu(QLineEdit& edit, HWND window, const QPoint& at) {
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QAction* paste = PasteEntry(*menu);
    if (paste != nullptr) {
        // Qt's own connection has to go first, or one click would also paste directly, past the
        // window's procedure.
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QObject::connect(paste, &QAction::triggered, menu.get(),
                         [window] { MessageDispatch::Send(window, WM_PASTE, 0, 0); });
    }
    INT_PTR chosen = 0;
    if (!ModalPoint::Answer(ModalRequest{ModalKind::PopupMenu, "", "", 0}, &chosen)) {
        menu->exec(edit.mapToGlobal(at));
        return;
    }
    // An answerer chooses Paste by WM_PASTE, the number Win32's edit menu gives it.
    if (chosen == WM_PASTE && paste != nullptr && paste->isEnabled())
        paste->trigger();
}

} // namespace

int TextLimitOf(WPARAM requested) {
    // Compared as WPARAM before the cast, so a large value cannot turn negative: 100 stays 100,
    // while 0 and 0x80000000 give 0x7FFFFFFE.
    return requested == 0 || requested > static_cast<WPARAM>(kLargestLimit) ? kLargestLimit
                                                                            : static_cast<int>(requested);
}

int TextRoom(int limit, int length, int selectionStart, int selectionEnd) {
    // Limit 10, length 8 and selection 2 to 5 leave 10 - (8 - 3) = 5. A text set longer than the
    // limit would give a negative room, hence the floor of 0.
    return std::max(limit - (length - (selectionEnd - selectionStart)), 0);
}

bool TypesText(const QString& keyText) {
    // The first character decides: Backspace (0x08) and Delete (0x7F) type nothing.
    return !keyText.isEmpty() && keyText.at(0).unicode() >= 0x20 && keyText.at(0).unicode() != 0x7F;
}

bool TypedPastLimit(const QString& typed, int room) {
    return TypesText(typed) && static_cast<int>(typed.size()) > room;
}

void LineEditSelection(const QLineEdit& edit, int& start, int& end) {
    // Without a selection Qt's selectionStart() is -1, so the caret stands in for it.
    start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    end = edit.hasSelectedText() ? edit.selectionEnd() : start;
}

int LineEditRoom(const QLineEdit& edit, int limit) {
    int start = 0;
    int end = 0;
    LineEditSelection(edit, start, end);
    return TextRoom(limit, static_cast<int>(edit.text().size()), start, end);
}

void InsertWithinLimit(QLineEdit& edit, const QString& text, int limit) {
    // The insertion replaces the selection, which is why the room counts it as free.
    edit.insert(text.left(LineEditRoom(edit, limit)));
}

bool SendPasteKey(const QKeyEvent& key, HWND window) {
    if (!key.matches(QKeySequence::Paste))
        return false;
    MessageDispatch::Send(window, WM_PASTE, 0, 0);
    return true;
}

void UseEditMenu(QLineEdit& edit, HWND window) {
    edit.setContextMenuPolicy(Qt::CustomContextMenu);
    // The edit is the connection's context, so the captured reference ends with it. A second call
    // for the same edit would show the menu twice.
    QObject::connect(&edit, &QLineEdit::customContextMenuRequested, &edit,
                     [&edit, window](const QPoint& at) { ShowEditMenu(edit, window, at); });
}

} // namespace afxwin
