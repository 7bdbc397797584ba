// The test of a message-on-condition entry on the connected device (template 551): "Start" builds
// the server's message object from the entry's instruction and asks the device to evaluate the
// condition once and, when it holds, queue the message. The verdict shows as a numbered text.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOEntryTestDlg.h"

class CVARDOMsgOnCondTestDlg : public CVARDOEntryTestDlg {
public:
    explicit CVARDOMsgOnCondTestDlg(CWnd* pParent);

    // The message target number; from firmware 1400 on a comma-separated list of them.
    CString m_strAddress;

    // The result line and whether it counts as success, for the server's answer to a test
    // message: 1 queued, 2 condition not met, -1 (or no number) refused.
    static CString VerdictLine(const VARIANT& answer, bool& queued);
    // The target address the device takes: the number itself before firmware 1400, then a bit
    // for each of the targets 1 to 3.
    int TargetAddress(int firmware);

protected:
    BOOL OnInitDialog() override;
    void OnTest();

private:
    bool Initialize();
    void RunTest();

    DECLARE_MESSAGE_MAP()
};
