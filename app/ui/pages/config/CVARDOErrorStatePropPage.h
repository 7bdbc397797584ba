// The page of the connected device's error and alarm behaviour: which classes of fault switch
// the two collective-fault relays and for how long, how many messages a day each class may send
// and to which targets, how often a failed bus read is repeated and after how many cycles a bus
// error is raised; beside them the device's live error counters and its last message.
#pragma once

#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

#include <array>

class CVARDOErrorState;

class CVARDOErrorStatePropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(CVARDOErrorStatePropPage)
public:
    // The retries and cycle counts of the six buses, then the messages a day of five classes.
    static constexpr int kSmallValues = 17;

    CVARDOErrorStatePropPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // The page protocol of the configuration form view.
    BOOL UpdateActive();
    BOOL EmptyPage();
    BOOL UpdateEditField();

    BOOL m_bInitialized = FALSE;
    std::array<int, kSmallValues> m_smallValues{};
    std::array<int, 6> m_pendingBusErrors{};
    std::array<int, 5> m_sentErrors{};
    std::array<int, 4> m_pendingErrors{};
    std::array<CString, 5> m_lastSent;
    CString m_strSince;
    CString m_strLastMessage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL InitValues();
    BOOL ErrorStateRead();
    void ReadErrorCounts();
    void ResetMembers();
    void OnErrorStateWrite();
    void OnButtonRead();
    void OnButtonHelp();

    CVARDOErrorState* m_pErrorState = nullptr;
    CVARDOTroviEdit m_durationEdit1;
    CVARDOTroviEdit m_durationEdit2;

    DECLARE_MESSAGE_MAP()
};
