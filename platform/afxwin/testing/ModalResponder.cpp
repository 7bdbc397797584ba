#include "afxwin/testing/ModalResponder.h"

#include "afxwin/dialogs/DialogNavigation.h"

#include <QCoreApplication>
#include <QTimer>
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

INT_PTR ModalResponder::Respond(const ModalRequest& request) {
    m_requests.push_back(request);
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
