// The editor of an h-x calculation instruction (DEF_HX_CALC, template 633): the data points of
// the inside and outside temperature and humidity, the air pressure as a constant in pascal or
// as a data point, and the critical relative humidity. The fields are exchanged with the
// controls by data exchange; loading writes nothing, ReadEditField writes what the controls show.
#pragma once

#include "app/ui/dialogs/instructions/CVARDODataExchangeEditorDlg.h"

class NYXDlgHxCalc : public CVARDODataExchangeEditorDlg {
public:
    enum { IDD = 633 };

    // Made at once as a child of `pParent`, the element page.
    explicit NYXDlgHxCalc(CWnd* pParent);

    BOOL UpdateEditField();
    BOOL ReadEditField() override;

    int m_nTempInside = 0;
    int m_nHumidityInside = 0;
    int m_nTempOutside = 0;
    int m_nHumidityOutside = 0;
    // 0: the pressure is a constant, 1: a data point's ID.
    int m_nPressureIsId = 0;
    int m_nPressure = 0;
    float m_fCriticalHumidity = 80.0F;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPressureKind();
    void Choose(int& id) override;
    DECLARE_MESSAGE_MAP()

private:
    void EnablePressureChooser();
};
