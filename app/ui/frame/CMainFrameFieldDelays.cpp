// The main frame's command on the waiting times of the device's two field-bus ports: the device
// keeps them in 10 ms steps, the user edits milliseconds.
#include "app/ui/frame/CMainFrame.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/dialogs/instructions/NYXDlgModbusDelay.h"
#include "app/ui/framework/DeviceCommandValues.h"
#include "com/CComVariant.h"

void CMainFrame::OnModbusDelay() {
    vardo::Guarded("CMainFrame::OnModbusDelay", [&] {
        CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (!connection) {
            vardo::LogFailure("CMainFrame::OnModbusDelay - Failed to get vardo connection interface");
            return;
        }
        CComVariant field1;
        CComVariant field2;
        connection->GetFieldComWait(&field1, &field2);
        // The device's step count of a wait as the server hands it over (its low byte counts).
        NYXDlgModbusDelay delays(vardo::frame::FieldDelayMilliseconds(CVARDOComValues::Number(field1)),
                                 vardo::frame::FieldDelayMilliseconds(CVARDOComValues::Number(field2)), this);
        if (delays.DoModal() != IDOK)
            return;
        const std::optional<int> steps1 = vardo::frame::FieldDelaySteps(delays.GetField1Delay());
        const std::optional<int> steps2 = vardo::frame::FieldDelaySteps(delays.GetField2Delay());
        if (!steps1 || !steps2)
            return;
        connection->SetFieldComWait(CComVariant(static_cast<BYTE>(*steps1)), CComVariant(static_cast<BYTE>(*steps2)));
    });
}
