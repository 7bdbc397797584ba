#include "app/ui/assistant/CVARDOAssistantSteps.h"

#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"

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
    caption.Format("%s - %s %i", vardo::LoadText(IDS_VARDO_ASSISTANT_TITLE).GetString(),
                   vardo::LoadText(IDS_VARDO_ASSISTANT_STEP).GetString(), step);
    return caption;
}

CString CVARDOAssistantSteps::Caption(int step, int total) {
    CString caption;
    caption.Format("%s - %s %i %s %i", vardo::LoadText(IDS_VARDO_ASSISTANT_TITLE).GetString(),
                   vardo::LoadText(IDS_VARDO_ASSISTANT_STEP).GetString(), step, vardo::LoadText(IDS_VARDO_ASSISTANT_STEP_OF).GetString(),
                   total);
    return caption;
}
