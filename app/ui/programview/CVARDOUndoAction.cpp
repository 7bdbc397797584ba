/*
 * Passes TRUE to the CVARDOAction constructor and adds nothing else.
 */
#include "app/ui/programview/CVARDOUndoAction.h"

CVARDOUndoAction::CVARDOUndoAction() : CVARDOAction(TRUE) {}
