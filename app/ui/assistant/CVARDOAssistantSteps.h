// The rules of the assistant's steps as plain functions of the sheet's state: how long each
// path is, what "Weiter >" and "< Zurück" show after each kind of move, and the caption of a
// step. The dialog and the pages apply them; they hold no state of their own.
#pragma once

#include "afx/CString.h"

class CVARDOAssistantSteps {
public:
    static constexpr int kDetailedSteps = 22;
    static constexpr int kQuickSteps = 12;

    struct Buttons {
        bool next;
        bool back;
        bool operator==(const Buttons&) const = default;
    };

    static int StepCount(int detailed) { return detailed != 0 ? kDetailedSteps : kQuickSteps; }
    static bool IsChainComplete(int pageCount, int detailed) { return pageCount == StepCount(detailed); }
    static int Furthest(int furthest, int active) { return active > furthest ? active : furthest; }

    // After "Weiter >" moved to `active` (furthest already raised to it): a page that does not
    // keep "Weiter >" leaves it off on a page not reached before, and a complete chain leaves
    // nothing to go on to.
    static Buttons AfterForward(int active, int furthest, int pageCount, int detailed, int keepNext);
    static Buttons AfterBackward(int active, int pageCount);
    // After any change of the active page (furthest already raised to it).
    static Buttons AfterPageChange(int active, int furthest);

    // "Anwendungs-Assistent - Schritt 1" and "Anwendungs-Assistent - Schritt 3 von 22".
    static CString Caption(int step);
    static CString Caption(int step, int total);
};
