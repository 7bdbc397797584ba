// What the reading of the current values into the entry boxes asks of the view that shows them:
// the document with the boxes and the connection, the shown sheet, the message pump between two
// readings and the repaint of a box's value. The program view implements it.
#pragma once

#include "win/WinTypes.h"

class CVARDODrawObject;
class CVARDOManagerDoc;

class IVARDOBoxValueHost {
public:
    // The view's own document, else the running application's.
    virtual CVARDOManagerDoc* GetManagerDocument() = 0;
    // The current tab, -1 when there is none.
    virtual int GetActiveFolderTabItem() = 0;
    // Lets waiting window messages through; FALSE when the application is to quit.
    virtual BOOL PeekAndPump() = 0;
    // Null before the view's window exists.
    virtual HWND GetSafeHwnd() const = 0;
    virtual void InvalObjValueRect(CVARDODrawObject* object) = 0;
    virtual void UpdateReferencedMarksOfAllCommands() = 0;

protected:
    ~IVARDOBoxValueHost() = default;
};
