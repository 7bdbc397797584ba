// An element's property sheet as the program view holds it while it is open: the view tells it
// when the device has gone, so that the sheet offers its device test only while a device answers.
#pragma once

class IVARDOElementSheet {
public:
    // Shows the test button as the connected device and the element's type allow it now.
    virtual void UpdateTestButton() = 0;
    // Presses the sheet's OK button as the user would, when it is enabled; an instruction editor
    // that ends with a double click closes its sheet so.
    virtual bool PressButtonOK() = 0;

protected:
    ~IVARDOElementSheet() = default;
};
