// The rules of "Weiter >" and "< Zurück" over the sheet's state, and the step captions.
#include "app/ui/assistant/CVARDOAssistantSteps.h"

#include <gtest/gtest.h>

namespace {

using Buttons = CVARDOAssistantSteps::Buttons;

// One row of the forward table. active and furthest count pages from 0 while pageCount is a number
// of pages, so a complete chain of 22 has 21 as its last index. detailed and keepNext are flags of
// 0 or 1, and the rows below fill the members in this order.
struct ForwardCase {
    const char* what;
    int active, furthest, pageCount, detailed, keepNext;
    // The first flag is the forward button, the second the back button, so page 0 expects {true,
    // false}.
    Buttons expected;
};

TEST(AssistantSteps, ForwardKeepsNextOnlyBelowTheFurthestPageOrWhenThePageKeepsItUntilTheChainIsComplete) {
    const ForwardCase cases[] = {
        {"start page kept next, chain still growing", 1, 1, 2, 1, 1, {true, true}},
        {"onto a new page from a page that does not keep next", 2, 2, 3, 1, 0, {false, true}},
        {"below the furthest page, the flag does not matter", 2, 5, 6, 1, 0, {true, true}},
        {"keeping page, detailed chain of 22 complete", 21, 21, 22, 1, 1, {false, true}},
        {"keeping page below the end of a complete detailed chain", 10, 21, 22, 1, 1, {false, true}},
        {"keeping page, quick chain of 12 complete", 11, 11, 12, 0, 1, {false, true}},
        {"12 pages are not the whole detailed chain", 11, 11, 12, 1, 1, {true, true}},
        {"22 pages are not the quick chain's length", 11, 11, 22, 0, 1, {true, true}},
        {"the first page has no back", 0, 0, 2, 0, 1, {true, false}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and c.what tells which row failed.
    for (const ForwardCase& c : cases)
        EXPECT_EQ(CVARDOAssistantSteps::AfterForward(c.active, c.furthest, c.pageCount, c.detailed, c.keepNext),
                  c.expected)
            << c.what;
}

TEST(AssistantSteps, BackAndPageChangesFollowTheActiveAndTheFurthestPage) {
    // The second argument is a page count here: with 3 pages, index 2 is the last one and gets no
    // forward button.
    EXPECT_EQ(CVARDOAssistantSteps::AfterBackward(0, 3), (Buttons{true, false}));
    EXPECT_EQ(CVARDOAssistantSteps::AfterBackward(2, 3), (Buttons{false, true}));
    EXPECT_EQ(CVARDOAssistantSteps::AfterBackward(1, 3), (Buttons{true, true}));
    // Here the second argument is the furthest index instead: active 3 of furthest 3 switches
    // forward off, active 1 leaves it on.
    EXPECT_EQ(CVARDOAssistantSteps::AfterPageChange(3, 3), (Buttons{false, true}));
    EXPECT_EQ(CVARDOAssistantSteps::AfterPageChange(1, 3), (Buttons{true, true}));
    EXPECT_EQ(CVARDOAssistantSteps::Furthest(3, 5), 5);
    EXPECT_EQ(CVARDOAssistantSteps::Furthest(5, 2), 5);
}

TEST(AssistantSteps, CaptionsNameTheStepAndThePathLength) {
    EXPECT_EQ(CVARDOAssistantSteps::Caption(1), "Anwendungs-Assistent - Schritt 1");
    EXPECT_EQ(CVARDOAssistantSteps::Caption(3, CVARDOAssistantSteps::StepCount(1)),
              "Anwendungs-Assistent - Schritt 3 von 22");
    EXPECT_EQ(CVARDOAssistantSteps::Caption(2, CVARDOAssistantSteps::StepCount(0)),
              "Anwendungs-Assistent - Schritt 2 von 12");
}

} // namespace
