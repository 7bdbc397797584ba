/*
 * Keeps one answerer for the whole process; without one, Answer leaves *answer untouched and
 * returns false.
 */
#include "afxwin/window/ModalPoint.h"

namespace afxwin {
namespace {

ModalPoint::Answerer& Installed() {
    static ModalPoint::Answerer answerer;
    return answerer;
}

} // namespace

bool ModalPoint::Answer(const ModalRequest& request, INT_PTR* answer) {
    if (!Installed())
        return false;
    *answer = Installed()(request);
    return true;
}

// An empty function takes the answerer out again.
void ModalPoint::SetAnswerer(Answerer answerer) {
    Installed() = std::move(answerer);
}

} // namespace afxwin
