#include "afxwin/testing/ModalResponder.h"

#include "afxwin/dialogs/CDialog.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <algorithm>
#include <map>
#include <gtest/gtest.h>

namespace afxwin::testing {
namespace {

struct KindName {
    ModalKind kind;
    const char* name;
};

constexpr KindName kNames[] = {
    {ModalKind::MessageBox, "message box"}, {ModalKind::Dialog, "dialog"},
    {ModalKind::FileDialog, "file dialog"}, {ModalKind::ColorDialog, "colour dialog"},
    {ModalKind::FontDialog, "font dialog"}, {ModalKind::FolderDialog, "folder dialog"},
    {ModalKind::PopupMenu, "pop-up menu"},  {ModalKind::Shell, "shell call"},
    {ModalKind::Help, "help call"},
};

// "Cancel" for each kind: the cancel button, or nothing chosen.
INT_PTR Cancel(ModalKind kind) {
    return kind == ModalKind::MessageBox || kind == ModalKind::Dialog ? 2 /* IDCANCEL */ : 0;
}

} // namespace

const char* NameOf(ModalKind kind) {
    for (const KindName& entry : kNames)
        if (entry.kind == kind)
            return entry.name;
    return "modal";
}

ModalResponder::ModalResponder() {
    ModalPoint::SetAnswerer([this](const ModalRequest& request) { return Respond(request); });
}

ModalResponder::~ModalResponder() {
    ModalPoint::SetAnswerer(&ModalResponder::Refuse);
    for (const Answer& left : m_answers)
        ADD_FAILURE() << "expected " << NameOf(left.kind) << " did not come" << (left.textPart.empty() ? "" : ": ")
                      << left.textPart;
}

void ModalResponder::Expect(ModalKind kind, INT_PTR answer, std::string textPart) {
    m_answers.push_back(Answer{kind, answer, std::move(textPart), nullptr, 0});
}

void ModalResponder::ExpectDriven(ModalKind kind, std::function<void(HWND)> drive, std::string textPart,
                                  int deadlineMs) {
    m_answers.push_back(Answer{kind, ModalPoint::kDriven, std::move(textPart), std::move(drive), deadlineMs});
}

namespace {

// A driven window that is still open after its deadline fails the test and is cancelled, so
// that no test waits for a window nobody closes.
void WatchDeadline(HWND window, int deadlineMs) {
    auto* guard = new QTimer(QCoreApplication::instance());
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, guard, [window, guard] {
        guard->deleteLater();
        if (!::IsWindow(window) || !::IsWindowVisible(window))
            return;
        ADD_FAILURE() << "a driven window was still open at its deadline";
        ::EndDialog(window, 2 /* IDCANCEL */);
    });
    guard->start(deadlineMs);
}

} // namespace

namespace {

// "<suite>.<test>-<what>", with "-2", "-3" … for the same window again in a test.
std::string ScreenshotName(const std::string& what) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "modal";
    std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests
    name += "-" + what;
    static std::map<std::string, int> taken;
    const int count = ++taken[name];
    return count == 1 ? name : name + "-" + std::to_string(count);
}

// A window is named by its template id, or by its class when it has none.
std::string WindowName(HWND window) {
    CWnd* shown = CWnd::FromHandlePermanent(window);
    const auto* dialog = dynamic_cast<const CDialog*>(shown);
    if (dialog != nullptr && dialog->GetTemplateId() != 0)
        return std::to_string(dialog->GetTemplateId());
    return shown != nullptr ? shown->GetRuntimeClass()->m_lpszClassName : "window";
}

// Each window answered is kept as a picture in the test's artefact folder, as it came up, and so
// is each message box, drawn as it would have been shown; the picture's name, empty for what
// has no window (a pop-up menu, a shell or help call).
std::string SaveAnswered(const ModalRequest& request) {
    std::string name;
    bool saved = false;
    if (request.window != nullptr) {
        name = ScreenshotName(WindowName(request.window));
        saved = !SaveScreenshot(request.window, name).empty();
    } else if (request.kind == ModalKind::MessageBox && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // A box can only be drawn where widgets can be: a headless test program keeps none.
        name = ScreenshotName("MessageBox");
        saved = QDir().mkpath(QString::fromStdString(ArtefactFolder())) &&
                SaveMessageBoxPicture(request.text.GetString(), request.caption.GetString(), request.style,
                                      ArtefactFolder() + "/" + name + ".png");
    } else {
        return std::string();
    }
    if (!saved)
        ADD_FAILURE() << "no screenshot of " << name << " in " << ArtefactFolder();
    return name;
}

} // namespace

INT_PTR ModalResponder::Respond(const ModalRequest& request) {
    m_requests.push_back(request);
    if (std::string shot = SaveAnswered(request); !shot.empty())
        m_screenshots.push_back(std::move(shot));
    if (m_answers.empty() || m_answers.front().kind != request.kind)
        return Refuse(request);
    Answer answer = m_answers.front();
    m_answers.pop_front();
    if (!answer.textPart.empty() && std::string(request.text).find(answer.textPart) == std::string::npos)
        ADD_FAILURE() << NameOf(request.kind) << " \"" << request.caption << "\" says \"" << request.text
                      << "\", expected it to contain \"" << answer.textPart << "\"";
    if (answer.drive && request.window != nullptr) {
        answer.drive(request.window);
        WatchDeadline(request.window, answer.deadlineMs);
    }
    return answer.answer;
}

INT_PTR ModalResponder::Refuse(const ModalRequest& request) {
    ADD_FAILURE() << "unexpected " << NameOf(request.kind) << " \"" << request.caption << "\": " << request.text;
    return Cancel(request.kind);
}

} // namespace afxwin::testing
