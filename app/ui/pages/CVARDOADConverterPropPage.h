// The calibration sheet's page of the device's eight analog inputs: for each input the kind of
// signal (voltage or current), its measuring range, the offset and slope of the conversion and
// the unit, with reads of the current value of one input or of all eight. The fields reach the
// record only on "Übernehmen", which sends the record; "Zurücksetzen" only refills the fields.
#pragma once

#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"

#include <array>

class CVARDOADConverter;

class CVARDOADConverterPropPage : public CVARDOBasePropPage {
    DECLARE_DYNCREATE(CVARDOADConverterPropPage)
public:
    static constexpr int kInputs = 8;

    CVARDOADConverterPropPage();
    ~CVARDOADConverterPropPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // The page protocol of the calibration form view.
    BOOL UpdateActive();
    BOOL ResetActive();
    BOOL EmptyPage();

    // Set while the fields show the record.
    BOOL m_bInitialized = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    void AllAdSettingsRead();
    void AllAdConversionRead();
    void AllAdValueRead();

    void OnButtonInputAdRead(UINT nID);
    void OnSignalKindClicked(UINT nID);
    void OnButtonInputCalc(UINT nID);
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
