// The data-table view, so far with what the read animation asks of it: Escape on the animation
// stops the running read.
#pragma once

#include "afxwin/docview/CView.h"

class CVARDOTableFormView : public CView {
public:
    CVARDOTableFormView() = default;

    // Sets the stop flag of the running read, which ends at its next check; 1, or 0 after an
    // exception (logged).
    virtual int ReadStop();
    // Reads the connected device's logged data into its programs' channels, one table tab a
    // program (the data views' work).
    virtual void ReadDataFromDataTree();
    // Shows the channel's read data.
    virtual void AddChannel(const CString& channelId);
    // Empties the view.
    virtual void Remove();

    BOOL IsReadStopped() const { return m_bReadStop; }
    // The table's data read from the device again, and emptied. The data views' work fills them
    // in; until then the table holds nothing.
    virtual void ReadData() {}
    virtual void RemoveAllData() {}

protected:
    void OnDraw(CDC*) override {}

    BOOL m_bReadStop = FALSE;
};
