// The calibration sheet's page of the device's eight analog inputs: for each input the kind of
// signal (voltage or current), its measuring range, the offset and slope of the conversion and
// the unit, with reads of the current value of one input or of all eight. The fields reach the
// record only on "Übernehmen", which sends the record; "Zurücksetzen" only refills the fields.
#pragma once

#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/pages/calibration/CVARDOCalibrationRecordPropPage.h"

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"

#include <array>

class CVARDOADConverter;

class CVARDOADConverterPropPage : public CVARDOCalibrationRecordPropPage<CVARDOADConverterPropPage, CVARDOADConverter,
                                                                         &CVARDOCalibrationCollection::GetADConverter> {
    friend CVARDOCalibrationRecordPropPage;
    DECLARE_DYNCREATE(CVARDOADConverterPropPage)
public:
    static constexpr int kInputs = 8;

    CVARDOADConverterPropPage();

    BOOL OnInitDialog() override;

    BOOL EmptyPage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    void AllAdSettingsRead();
    void AllAdConversionRead();
    void AllAdValueRead();

    void OnButtonInput1AdRead();
    void OnButtonInput2AdRead();
    void OnButtonInput3AdRead();
    void OnButtonInput4AdRead();
    void OnButtonInput5AdRead();
    void OnButtonInput6AdRead();
    void OnButtonInput7AdRead();
    void OnButtonInput8AdRead();
    void OnSignalKindClicked(UINT nID);
    void OnButtonInput1Calc();
    void OnButtonInput2Calc();
    void OnButtonInput3Calc();
    void OnButtonInput4Calc();
    void OnButtonInput5Calc();
    void OnButtonInput6Calc();
    void OnButtonInput7Calc();
    void OnButtonInput8Calc();
    void OnButtonAllAdRead();
    void OnButtonADConverterFill();
    void OnButtonADConverterRestart();
    void OnDestroy();

private:
    // The ranges of the signal kind of `current` into the range list of `input`.
    void FillRanges(int input, bool current);
    void ShowRecord();
    // The current value of `input`'s channel from the device; 0 when the read fails.
    double ReadValue(int input);
    // The read button and the calculator of `input`, with the handler's name for its log line.
    void InputAdReadAs(int input, const char* handler);
    void InputCalcAs(int input, const char* handler);
    void EnableFields(BOOL enable);
    void EnableCommands(BOOL enable);
    static CString SelectedText(const CComboBox& list);

    std::array<double, kInputs> m_dOffset{};
    std::array<double, kInputs> m_dSlope{};
    std::array<CButton, kInputs> m_voltage;
    std::array<CButton, kInputs> m_current;
    std::array<CComboBox, kInputs> m_range;
    std::array<CComboBox, kInputs> m_unit;
    std::array<CEdit, kInputs> m_value;
    std::array<CVARDOTroviEdit, kInputs> m_offset;
    std::array<CVARDOTroviEdit, kInputs> m_slope;
    CStringArray m_units;
    CStringArray m_voltageRanges;
    CStringArray m_currentRanges;
    CVARDOADConverter* m_pADConverter = nullptr;

    DECLARE_MESSAGE_MAP()
};
