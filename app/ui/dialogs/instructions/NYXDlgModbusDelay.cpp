/*
 * Exchanges the two delays with their fields and checks their range; the getters give the
 * constructor's values until an exchange from the controls replaces them.
 */
#include "app/ui/dialogs/instructions/NYXDlgModbusDelay.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

namespace {

constexpr int kModbusDelayMaximum = 1000;

} // namespace

NYXDlgModbusDelay::NYXDlgModbusDelay(int field1Delay, int field2Delay, CWnd* pParent)
    : CDialog(IDD, pParent), m_nField1Delay(field1Delay), m_nField2Delay(field2Delay) {}

void NYXDlgModbusDelay::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_DELAY_FIELD1, m_nField1Delay);
    // Must directly follow its field's DDX call, because a failed check puts the focus on the
    // control exchanged last.
    DDV_MinMaxInt(pDX, m_nField1Delay, 0, kModbusDelayMaximum);
    DDX_Text(pDX, IDC_NYX_DELAY_FIELD2, m_nField2Delay);
    DDV_MinMaxInt(pDX, m_nField2Delay, 0, kModbusDelayMaximum);
}
