#include "app/ui/programview/CVARDORedoAction.h"

CVARDORedoAction::CVARDORedoAction() : CVARDOAction(FALSE) {}
