// The action list that records its actions under one fixed identifier. Nothing sets that
// identifier, so this list registers no action.
#pragma once

#include "app/ui/programview/CVARDOAction.h"

class CVARDORedoAction : public CVARDOAction {
public:
    CVARDORedoAction();
};
