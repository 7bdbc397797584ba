#include "app/ui/assistant/CVARDOAssistantSteps.h"

#include "app/core/Vocabulary.h"
#include "app/ui/assistant/AssistantTexts.h"

CVARDOAssistantSteps::Buttons CVARDOAssistantSteps::AfterForward(int active, int furthest, int pageCount, int detailed,
                                                                 int keepNext) {
    if (active == furthest && keepNext == 0)
        return {false, active > 0};
    return {!IsChainComplete(pageCount, detailed), active > 0};
}

CVARDOAssistantSteps::Buttons CVARDOAssistantSteps::AfterBackward(int active, int pageCount) {
    return {active<pageCount - 1, active> 0};
}

CVARDOAssistantSteps::Buttons CVARDOAssistantSteps::AfterPageChange(int active, int furthest) {
    return {active<furthest, active> 0};
}

CString CVARDOAssistantSteps::Caption(int step) {
    CString caption;
    caption.Format("%s - %s %i", vardo::LoadText(assistant::kTitle).GetString(),
                   vardo::LoadText(assistant::kStep).GetString(), step);
    return caption;
}

CString CVARDOAssistantSteps::Caption(int step, int total) {
    CString caption;
    caption.Format("%s - %s %i %s %i", vardo::LoadText(assistant::kTitle).GetString(),
                   vardo::LoadText(assistant::kStep).GetString(), step, vardo::LoadText(assistant::kOf).GetString(),
                   total);
    return caption;
}
