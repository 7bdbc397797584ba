// Answers for what a test expects to become modal: message boxes, dialogs, file, colour, font and
// folder dialogs, pop-up menus, shell and help calls. Answers are used in the order queued;
// anything the test did not queue fails the test at once with its caption and text and is
// answered with "cancel", so no test waits for a window nobody closes. Answers left over when
// the responder goes fail the test too. Each window it answers (a dialog, sheet or file dialog, as
// it came up) is written to the test's artefact folder as "<suite>.<test>-<template id>.png", or
// with the window's class for one without a template; each message box it answers is drawn as
// "<suite>.<test>-MessageBox.png" where the program can draw widgets.
#pragma once

#include "afxwin/window/ModalPoint.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace afxwin::testing {

class ModalResponder {
public:
    ModalResponder();
    ~ModalResponder();
    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;

    // The next request of `kind` is answered with `answer`; with `textPart`, its text must contain it.
    void Expect(ModalKind kind, INT_PTR answer, std::string textPart = std::string());
    void ExpectMessageBox(INT_PTR answer, std::string textPart = std::string()) {
        Expect(ModalKind::MessageBox, answer, std::move(textPart));
    }
    // The next dialog-like request of `kind` (a dialog, sheet or file dialog) is handed to `drive`
    // with its window, shown and initialised; it then runs until it ends itself, at the latest
    // after `deadlineMs`, when the test fails and the window is cancelled.
    void ExpectDriven(ModalKind kind, std::function<void(HWND)> drive, std::string textPart = std::string(),
                      int deadlineMs = 10000);
    const std::vector<ModalRequest>& Requests() const { return m_requests; }
    // The names of the pictures written so far (without folder and ".png"), in order.
    const std::vector<std::string>& Screenshots() const { return m_screenshots; }

    // What the test main installs while no responder is: everything modal fails the test.
    static INT_PTR Refuse(const ModalRequest& request);

private:
    struct Answer {
        ModalKind kind;
        INT_PTR answer;
        std::string textPart;
        std::function<void(HWND)> drive;
        int deadlineMs = 0;
    };

    INT_PTR Respond(const ModalRequest& request);

    std::deque<Answer> m_answers;
    std::vector<ModalRequest> m_requests;
    std::vector<std::string> m_screenshots;
};

const char* NameOf(ModalKind kind);

} // namespace afxwin::testing
