// What a tree property sheet tells the dialog that hosts it: after every change of its current
// page, the owner brings its buttons up to date (the setup assistant implements it).
#pragma once

class IVARDOTreeSheetOwner {
public:
    virtual ~IVARDOTreeSheetOwner() = default;
    virtual void UpdateButtonsCheck() = 0;
};
