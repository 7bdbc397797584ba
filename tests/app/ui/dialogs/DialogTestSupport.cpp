/*
 * Reads and drives dialog controls by their IDs: state is read through the control's window
 * handle, while typed keys go to the Qt widget behind it. The Python helper writes its script
 * beside the examined file, runs it and collects what it prints.
 */
#include "DialogTestSupport.h"

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "win/CodePage.h"

#include "../framework/UiTestProgram.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <cstdio>
#include <fstream>

namespace dialogtest {

CString Text(HWND dialog, int id) {
    return uitest::TextOf(uitest::Item(dialog, id));
}

bool Enabled(HWND dialog, int id) {
    return ::IsWindowEnabled(uitest::Item(dialog, id)) != FALSE;
}

bool Visible(HWND dialog, int id) {
    return ::IsWindowVisible(uitest::Item(dialog, id)) != FALSE;
}

bool Checked(HWND dialog, int id) {
    return ::SendMessage(uitest::Item(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Type(HWND dialog, int id, const CString& text) {
    QWidget* widget = afxwin::testing::WidgetOf(uitest::Item(dialog, id));
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->selectAll();
    widget->setFocus();
    // QString::fromStdString expects UTF-8, so the cp1252 byte E4 must first become C3 A4 to
    // arrive as one letter.
    QTest::keyClicks(widget, QString::fromStdString(win::Cp1252ToUtf8(text.GetString())));
}

void Press(HWND dialog, int id) {
    uitest::Click(uitest::Item(dialog, id));
}

std::string Python(const std::string& script, const std::string& path) {
    const std::string scriptPath = path + ".py";
    // The stream is a temporary, so the script is flushed and closed before python3 opens it.
    std::ofstream(scriptPath, std::ios::binary) << script;
    const std::string command = "python3 '" + scriptPath + "' '" + path + "'";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        pclose(pipe);
    }
    // Only standard output is collected; a pipe that can't be opened gives an empty string.
    return output;
}

} // namespace dialogtest
