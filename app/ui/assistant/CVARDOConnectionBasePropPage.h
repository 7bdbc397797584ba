// What the assistant's four connection pages share: "Weiter >" opens the connection of the page's
// kind through the device server once its fields are filled, hands it to the assistant, which
// watches it, records in the device's connection record how the device was reached and appends
// the device information page; a failed connect shows the server's reason. A connection the
// assistant has dropped since is let go, so that the next "Weiter >" connects again. Each page
// names its fields, its connect call and its record values.
#pragma once

#include "app/ui/assistant/CVARDOAssistantStepPage.h"

#include <functional>

class CVARDOConnection;

class CVARDOConnectionBasePropPage : public CVARDOAssistantStepPage {
    DECLARE_DYNAMIC(CVARDOConnectionBasePropPage)
public:
    explicit CVARDOConnectionBasePropPage(UINT nIDTemplate);

    BOOL CheckPageData();
    void OnUpdateEditField();
    BOOL EnableCurrentPage(BOOL bEnable);

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    BOOL AddAnchors();
    void OnDestroy();
    // EN_CHANGE of every field (and the lists' selection changes).
    void OnChangeField();

    // The fields' window texts into their members.
    virtual void ReadFields() = 0;
    // The two members that enable "Weiter >".
    virtual bool HasKeyMembers() const = 0;
    // What "Weiter >" needs before it connects; most kinds need only their key members.
    virtual bool HasRequiredMembers() const { return HasKeyMembers(); }
    // The connect call of the page's kind; empty when the link or the log-in failed.
    virtual CComPtr<IVardoConnection> Connect() = 0;
    // The connection kind's TYPE and values into the device's connection record.
    virtual void WriteRecord(CVARDOConnection& record) const = 0;
    // The page's own part of the preparation, after the device is known.
    virtual bool PrepareFields() { return true; }
    virtual void OnDestroyFields() {}

    // The page's connect call made on the document's device session, as the program's own
    // connects are: the windows stay alive, its step names `target` and the user may give up.
    // A link over TCP/IP names its `port`, so that a failure can be told by its cause.
    CComPtr<IVardoConnection> ConnectOnSession(const CString& target, const CString& port, bool overTcpIp,
                                               std::function<HRESULT(IVardoConnection** connection)> call);

    static int NumberOf(const CString& text);

    DECLARE_MESSAGE_MAP()

private:
    bool Connected();
    void ShowConnectFailure();

    // The last connect was given up by the user: no failure to tell.
    bool m_bConnectCancelled = false;
};
