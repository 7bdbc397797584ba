// The action list that gives every recorded action a fresh unique identifier.
#pragma once

#include "app/ui/programview/CVARDOAction.h"

class CVARDOUndoAction : public CVARDOAction {
public:
    CVARDOUndoAction();
};
