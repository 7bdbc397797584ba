// Holds back the program view's repaint of each box that announces a change while the sheets
// are set up or a read-out finishes, so that a read-out of many entries does not repaint every
// box on its own; the view repaints once when the last hold goes. Holds nest.
#pragma once

class IVARDOProgramView;

class CVARDOBoxRepaintHold {
public:
    explicit CVARDOBoxRepaintHold(IVARDOProgramView& view);
    ~CVARDOBoxRepaintHold();
    CVARDOBoxRepaintHold(const CVARDOBoxRepaintHold&) = delete;
    CVARDOBoxRepaintHold& operator=(const CVARDOBoxRepaintHold&) = delete;

private:
    IVARDOProgramView& m_view;
};
