// The calibration sheet's page of the device's eight counter (pulse) inputs: for each input a
// factor and a unit, and its meter reading, which the user reads, edits and writes one by one.
// Three "Tarif" boxes make inputs 2, 4 and 6 the second tariff register of the input above
// (same factor and unit), the "Synchron" box makes input 8 a synchronisation input (factor 1,
// reading 0, unit "1"). "Übernehmen" sends factors, units and boxes, not the readings.
#pragma once

#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/pages/calibration/CVARDOCalibrationRecordPropPage.h"

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"

#include <array>

class CVARDOCounter;

class CVARDOCounterPropPage : public CVARDOCalibrationRecordPropPage<CVARDOCounterPropPage, CVARDOCounter,
                                                                     &CVARDOCalibrationCollection::GetCounter> {
    friend CVARDOCalibrationRecordPropPage;
    DECLARE_DYNCREATE(CVARDOCounterPropPage)
public:
    static constexpr int kInputs = 8;

    CVARDOCounterPropPage();

    BOOL OnInitDialog() override;

    BOOL EmptyPage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    BOOL AllCounterFactorRead();

    void OnCheckInput1Tariff();
    void OnCheckInput3Tariff();
    void OnCheckInput5Tariff();
    void OnCheckInput7Synchron();
    void OnUpperFactorChanged(UINT nID);
    void OnButtonInput1Valuefill();
    void OnButtonInput2Valuefill();
    void OnButtonInput3Valuefill();
    void OnButtonInput4Valuefill();
    void OnButtonInput5Valuefill();
    void OnButtonInput6Valuefill();
    void OnButtonInput7Valuefill();
    void OnButtonInput8Valuefill();
    void OnButtonInput1Read();
    void OnButtonInput2Read();
    void OnButtonInput3Read();
    void OnButtonInput4Read();
    void OnButtonInput5Read();
    void OnButtonInput6Read();
    void OnButtonInput7Read();
    void OnButtonInput8Read();
    void OnButtonAllCounterValueRead();
    void OnButtonCounterFill();
    void OnButtonCounterRestart();
    void OnUnitChanged(UINT nID);
    void OnButtonInput1Calc();
    void OnButtonInput2Calc();
    void OnButtonInput3Calc();
    void OnButtonInput4Calc();
    void OnButtonInput5Calc();
    void OnButtonInput6Calc();
    void OnButtonInput7Calc();
    void OnButtonInput8Calc();
    void OnDestroy();

private:
    // The write-value, read and calculator buttons of `row`, with the handler's name for its log
    // line.
    void InputValuefillAs(int row, const char* handler);
    void InputReadAs(int row, const char* handler);
    void InputCalcAs(int row, const char* handler);
    // The tariff box of `row` (1, 3 or 5) tying it to the row above, as the box shows it; and
    // the synchron box of row 7.
    void ApplyTariff(int row);
    void ApplySynchron();
    // The stored factor, reading and unit of `row` in its fields, which are enabled again.
    void ShowStoredRow(int row);
    void SelectUnit(int row, const CString& unit);
    // The calculator button of `row` is offered for the units it computes a factor of.
    void EnableCalculator(int row);
    void EnableAll(BOOL enable);
    void EnableCommands();
    CString FieldText(int id) const;
    CString UnitText(int row) const;

    BOOL m_bDialogInitialized = FALSE;
    CStringArray m_units;
    CVARDOCounter* m_pCounter = nullptr;
    std::array<CVARDOTroviEdit, kInputs> m_factor;
    std::array<CVARDOTroviEdit, kInputs> m_value;
    std::array<CComboBox, kInputs> m_unit;

    DECLARE_MESSAGE_MAP()
};
