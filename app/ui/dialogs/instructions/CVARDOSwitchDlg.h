// The editor of a switch instruction (DEF_SWITCH, template 279): a lower limit and an optional
// upper limit, each a value or a reference to another entry, the leading variable (always a
// reference), the hysteresis and the inversion of the output, with a picture of the resulting
// switching characteristic. Loading writes nothing into the instruction; ReadEditField writes
// what the controls show. The VE24 module's relay editor is this editor on its own template and
// instruction.
#pragma once

#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"


class CVARDOThresholdSwitchInstruction;

class CVARDOSwitchDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 279 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOSwitchDlg(CWnd* pParent);

    bool UpdateEditField();
    bool ReadEditField();
    // The switching characteristic, bitmap 291 to 294.
    bool UpdatePicture();

protected:
    // The same controls on template `nIDTemplate`; `className` begins the log texts.
    CVARDOSwitchDlg(UINT nIDTemplate, CWnd* pParent, const char* className);

    // The entry's instruction of the editor's kind, null (logged) for another.
    virtual CVARDOThresholdSwitchInstruction* EditedInstruction();
    // A typed limit as the instruction stores it.
    virtual CString StoredLimit(const CString& typed) const { return typed; }
    // The name of the referenced data point with table ID `id`.
    virtual CString NameOf(const CString& id, const CString& keptId, const CString& keptName) const;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnCheckUpperLimit();
    void OnRadioUpperValue();
    void OnRadioUpperAddress();
    void OnRadioLowerValue();
    void OnRadioLowerAddress();
    void OnChangeEditUpperId();
    void OnChangeEditLowerId();
    void OnChangeEditLeadingAddress();
    void OnChangeEditUpperName();
    void OnChangeEditLowerName();
    void OnChangeEditLeadingName();
    void OnChangeEditHysteresis();
    void OnCheckOutputReverse();
    void OnButtonUpperChannelView();
    void OnButtonLowerChannelView();
    void OnButtonLeadingChannelView();
    DECLARE_MESSAGE_MAP()

private:
    // One referenced data point: its ID and name edits, its chooser button and its two fields.
    // The ID and name the editor loaded or the chooser gave are kept, so that a data point
    // that is no program entry (a network or global variable, a constant) keeps its name.
    struct Reference {
        int idEdit;
        int nameEdit;
        int chooseButton;
        void (CVARDOThresholdSwitchInstruction::*setId)(CString);
        void (CVARDOThresholdSwitchInstruction::*setName)(CString);
        CString keptId;
        CString keptName;
    };
    // A limit: its reference and its two mode buttons.
    struct Limit {
        Reference& reference;
        int valueButton;
        int addressButton;
        void (CVARDOThresholdSwitchInstruction::*setValue)(int);
        void (CVARDOThresholdSwitchInstruction::*setAddress)(int);
    };

    bool InitValues();
    void ShowMode(const Limit& limit, bool value, bool enabled);
    // The ID edit into its field, the name looked up where `isReference` says so.
    void StoreReference(Reference& reference, bool isReference);
    void StoreName(const Reference& reference);
    void Choose(Reference& reference);
    void SelectMode(const Limit& limit, bool clickedValue);
    bool Writes() const { return m_pSwitchInstruction != nullptr && !m_bLoading; }

    CVARDOThresholdSwitchInstruction* m_pSwitchInstruction = nullptr;
    CVARDOTroviEdit m_editHysteresis;
    bool m_bLoading = false;
    Reference m_upper;
    Reference m_lower;
    Reference m_leading;
    Limit m_upperLimit;
    Limit m_lowerLimit;
};
