// The calibration sheet's page of the device's eight state inputs: shows the states the record
// holds and reads them from the device, one input or all eight. It sends nothing.
#pragma once

#include "app/model/CVARDOStateFields.h"
#include "app/ui/pages/calibration/CVARDOCalibrationRecordPropPage.h"

#include <array>

class CVARDOState;

class CVARDOStatePropPage
    : public CVARDOCalibrationRecordPropPage<CVARDOStatePropPage, CVARDOState, &CVARDOCalibrationCollection::GetState> {
    friend CVARDOCalibrationRecordPropPage;
    DECLARE_DYNCREATE(CVARDOStatePropPage)
public:
    static constexpr int kInputs = CVARDOStateFields::kInputs;
    // The first firmware that reads all eight states in one exchange.
    static constexpr int kAllStatesFirmware = 2021;

    CVARDOStatePropPage();

    BOOL OnInitDialog() override;

    // The page protocol of the calibration form view: the base's load, with a failed EmptyPage
    // logged and "read all" only for the firmware that has it.
    BOOL UpdateActive();
    BOOL EmptyPage();

protected:
    BOOL Initialize();
    BOOL InitValues();
    BOOL AllStatesRead();
    // The read buttons of inputs 1 to 8: the input's state fresh from the device, the record
    // unchanged.
    void OnButtonReadInput1();
    void OnButtonReadInput2();
    void OnButtonReadInput3();
    void OnButtonReadInput4();
    void OnButtonReadInput5();
    void OnButtonReadInput6();
    void OnButtonReadInput7();
    void OnButtonReadInput8();
    void OnButtonAllStatesRead();

private:
    void ShowState(int input, const CString& text);
    void ShowRecord();
    void ReadInput(int input);

    std::array<CString, kInputs> m_strState;
    CVARDOState* m_pState = nullptr;

    DECLARE_MESSAGE_MAP()
};
