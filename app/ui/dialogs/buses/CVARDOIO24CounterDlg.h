// The editor of a VE24 module's counter instruction (DEF_VE24COUNTER, template 566): its 24
// inputs in a grid of fixed rows, each with its name and whether its values go to the flash
// memory; the units are the connected device's. The grid is filled once per editor and read
// back whole by ReadEditField.
#pragma once

#include "app/ui/framework/CTroviListX.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOIO24Counter;
class CVARDOIO24CounterInstruction;

class CVARDOIO24CounterDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 566 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOIO24CounterDlg(CWnd* pParent);

    BOOL OnInitDialog() override;
    BOOL UpdateEditField();
    BOOL ReadEditField();
    CTroviListX& GetGrid() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    bool InitValues();
    bool InitListCtrl();
    bool FillListCtrl();
    // The instruction's counter at `position`; null without an instruction (logged).
    CVARDOIO24Counter* GetCounterAt(int position) const;
    // A row's texts as the counter keeps them: index from the row's position, name and unit
    // without surrounding white space.
    static void SetIndexForItem(CVARDOIO24Counter& counter, int position);
    static void SetNameForItem(CVARDOIO24Counter& counter, const CString& name);
    static void SetFlashForItem(CVARDOIO24Counter& counter, bool flash);
    static void SetUnitForItem(CVARDOIO24Counter& counter, const CString& unit);

    CTroviListX m_list;
    CVARDOIO24CounterInstruction* m_pInstruction = nullptr;
    bool m_bFilled = false;
};
