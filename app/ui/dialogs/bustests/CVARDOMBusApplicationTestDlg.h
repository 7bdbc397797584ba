// "MBus Application - Ausleseergebnis " (template 503) for an M-Bus synchronisation entry:
// "Start" sends the entry's raw telegram (C, A, CI, user data, baud rate, port) once through the
// connected device and shows the reply in hexadecimal. The element page opens it modally with
// the entry once the synchronisation editor accepted its fields.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOBusResultTestDlg.h"

class CVARDOMbusSyncInstruction;

class CVARDOMBusApplicationTestDlg : public CVARDOBusResultTestDlg {
public:
    enum { IDD = 503 };

    explicit CVARDOMBusApplicationTestDlg(CWnd* pParent = nullptr);

protected:
    bool Initialize() override;

private:
    void FillTelegram(IMBusSpecialInstruction& server);

    CVARDOMbusSyncInstruction* m_pInstruction = nullptr;
};
