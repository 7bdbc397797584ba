// The first page of the calibration sheet: the cable correction of the device's eight
// temperature inputs. For each input the user gives the cable length and the wire diameter; the
// page computes the offset the cable's resistance causes and sends the eight offsets. It also
// reads the current temperature of one input or of all eight.
#pragma once

#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/pages/calibration/CVARDOCalibrationRecordPropPage.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"

#include <array>
#include <vector>

class CVARDOTempSensor;

class CVARDOTempSensorPropPage : public CVARDOCalibrationRecordPropPage<CVARDOTempSensorPropPage, CVARDOTempSensor,
                                                                        &CVARDOCalibrationCollection::GetTempSensor> {
    friend CVARDOCalibrationRecordPropPage;
    DECLARE_DYNCREATE(CVARDOTempSensorPropPage)
public:
    static constexpr int kInputs = 8;

    CVARDOTempSensorPropPage();

    BOOL OnInitDialog() override;

    BOOL EmptyPage();

    // The temperature offset (kelvin, negative) that a copper cable of `metres` with wires of
    // `millimetres` causes at a Pt1000 element; 0 unless both are above 0.
    static double CableOffset(double metres, double millimetres);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    BOOL TempOffsetRead();
    void SetCalculatedOffset(int input, BOOL fromList);
    void SetSelectedInputOffset(int input, const CString& text);
    // The device's current temperature of `input`'s channel shown in its value edit; what it
    // read, or a value below -998 when the device or the read failed.
    double ReadInput(int input);

    void OnButtonTemp1Read();
    void OnButtonTemp2Read();
    void OnButtonTemp3Read();
    void OnButtonTemp4Read();
    void OnButtonTemp5Read();
    void OnButtonTemp6Read();
    void OnButtonTemp7Read();
    void OnButtonTemp8Read();
    void OnButtonAllTempSensorValueRead();
    void OnButtonTempsensorFill();
    void OnButtonRestartInputTemp();
    void OnLengthEdited(UINT nID);
    void OnSelectionChanged(UINT nID);
    // Before the length list of an input drops down: the presets again, the record's length.
    void OnUpdateComboInput1Long();
    void OnUpdateComboInput2Long();
    void OnUpdateComboInput3Long();
    void OnUpdateComboInput4Long();
    void OnUpdateComboInput5Long();
    void OnUpdateComboInput6Long();
    void OnUpdateComboInput7Long();
    void OnUpdateComboInput8Long();
    void OnDestroy();

private:
    BOOL Confirmed(UINT question);
    void FillLengthPresets(int input);
    // The read button and the drop-down of `input`, with the handler's name for its log line.
    void ReadInputAs(int input, const char* handler);
    void UpdateComboInputLongAs(int input, const char* handler);
    void EnableInputs(BOOL enable);
    void EnableCommands();

    std::array<CString, kInputs> m_strDiameter;
    std::vector<CString> m_lengthPresets;
    std::vector<CString> m_diameterPresets;
    int m_nLengthMin = 0;
    int m_nLengthMax = 100;
    CVARDOTempSensor* m_pTempSensor = nullptr;

    std::array<CVARDOMultiCtrl, kInputs> m_length;
    std::array<CComboBox, kInputs> m_diameter;
    std::array<CVARDOTroviEdit, kInputs> m_offset;
    std::array<CEdit, kInputs> m_value;

    DECLARE_MESSAGE_MAP()
};
