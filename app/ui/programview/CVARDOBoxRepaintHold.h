// Holds back the program view's repaint of each box that announces a change while the sheets
// are set up, so that a read-out of many entries does not repaint every new box on its own; the
// view repaints once when the last hold goes. Holds nest.
#pragma once

class CVARDOManagerView;

class CVARDOBoxRepaintHold {
public:
    explicit CVARDOBoxRepaintHold(CVARDOManagerView& view);
    ~CVARDOBoxRepaintHold();
    CVARDOBoxRepaintHold(const CVARDOBoxRepaintHold&) = delete;
    CVARDOBoxRepaintHold& operator=(const CVARDOBoxRepaintHold&) = delete;

private:
    CVARDOManagerView& m_view;
};
