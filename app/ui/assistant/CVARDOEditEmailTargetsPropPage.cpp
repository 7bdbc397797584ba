#include "app/ui/assistant/CVARDOEditEmailTargetsPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/device/CVARDOEmailTargetsExchange.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOEmailTargetsFields.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "com/_com_error.h"

namespace {

constexpr short kEmailGermanCode = CVARDOEmailTargetsFields::kGermanCode;
constexpr short kEmailEnglishCode = CVARDOEmailTargetsFields::kEnglishCode;

} // namespace

using EmailPage = CVARDOEditEmailTargetsPropPage;
using EmailTargets = CVARDOEmailTargets;
// In the order of the template's fields.
const EmailPage::TextField EmailPage::kTextFields[] = {
    {IDC_VARDO_EMAIL_TO1, &EmailPage::m_editEmailTo1, &EmailPage::m_strEmailTo1, &EmailTargets::GetEmailTo1,
     &EmailTargets::SetEmailTo1, false},
    {IDC_VARDO_EMAIL_TO2, &EmailPage::m_editEmailTo2, &EmailPage::m_strEmailTo2, &EmailTargets::GetEmailTo2,
     &EmailTargets::SetEmailTo2, false},
    {IDC_VARDO_EMAIL_TO3, &EmailPage::m_editEmailTo3, &EmailPage::m_strEmailTo3, &EmailTargets::GetEmailTo3,
     &EmailTargets::SetEmailTo3, false},
    {IDC_VARDO_EMAIL_LOGIN, &EmailPage::m_editLoginName, &EmailPage::m_strLoginName, &EmailTargets::GetLoginName,
     &EmailTargets::SetLoginName, false},
    {IDC_VARDO_EMAIL_PASSWORD, &EmailPage::m_editLoginPassword, &EmailPage::m_strLoginPassword,
     &EmailTargets::GetLoginPassword, &EmailTargets::SetLoginPassword, true},
    {IDC_VARDO_EMAIL_SERVER, &EmailPage::m_editLoginServer, &EmailPage::m_strLoginServer, &EmailTargets::GetLoginServer,
     &EmailTargets::SetLoginServer, false},
    {IDC_VARDO_EMAIL_FROM, &EmailPage::m_editEmailFrom, &EmailPage::m_strEmailFrom, &EmailTargets::GetEmailFrom,
     &EmailTargets::SetEmailFrom, false},
};

IMPLEMENT_DYNCREATE(CVARDOEditEmailTargetsPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditEmailTargetsPropPage, CVARDOAssistantDevicePage)
ON_EN_CHANGE(IDC_VARDO_EMAIL_TO1, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_EMAIL_TO2, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_EMAIL_TO3, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_EMAIL_LOGIN, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_EMAIL_PASSWORD, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_EMAIL_SERVER, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_EMAIL_FROM, OnChangeEdit)
ON_CBN_SELCHANGE(IDC_VARDO_EMAIL_LANGUAGE, OnSelchangeLanguage)
END_MESSAGE_MAP()

CVARDOEditEmailTargetsPropPage::CVARDOEditEmailTargetsPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditEmailTargetsPropPage)) {}

void CVARDOEditEmailTargetsPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    for (const TextField& field : kTextFields)
        DDX_Control(pDX, field.id, this->*field.edit);
    DDX_Control(pDX, IDC_VARDO_EMAIL_LANGUAGE, m_comboLanguage);
}

void CVARDOEditEmailTargetsPropPage::AnchorControls() {
    for (const TextField& field : kTextFields)
        AddAnchor(field.id, AnchorTopLeft, AnchorTopRight);
    AddAnchor(IDC_VARDO_EMAIL_LANGUAGE, AnchorTopLeft, AnchorTopRight);
}

BOOL CVARDOEditEmailTargetsPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        m_languageNames.RemoveAll();
        m_languageNames.Add(Text(IDS_VARDO_LANGUAGE_GERMAN));
        m_languageNames.Add(Text(IDS_VARDO_LANGUAGE_ENGLISH));
        CVARDOComboTexts::Fill(m_comboLanguage, m_languageNames);
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pEmailTargets, m_device->GetConfigurationCollection()->GetEmailTargets(),
                  "Failed to get email targets"))
            return FALSE;
        CVARDOEmailTargetsExchange::Settings read;
        if (!CheckedAt(CVARDOEmailTargetsExchange(*m_pConnection).Read(read), "Initialize",
                       "Failed to get email settings"))
            return FALSE;
        CComVariant& language = read.language;
        if (language.vt != VT_EMPTY)
            com::ThrowIfFailed(language.ChangeType(VT_I2));
        if (language.vt == VT_I2 && language.iVal == kEmailEnglishCode)
            m_pEmailTargets->SetLanguage(m_languageNames[1]);
        else if (language.vt == VT_I2 && language.iVal == kEmailGermanCode)
            m_pEmailTargets->SetLanguage(m_languageNames[0]);
        CVARDOEmailTargetsExchange::StoreTexts(read.texts, *m_pEmailTargets);
        CComVariant& format = read.formats;
        if (format.vt != VT_EMPTY)
            com::ThrowIfFailed(format.ChangeType(VT_UI1));
        m_pEmailTargets->SetFormats(format.vt == VT_UI1 ? format.bVal : 0);
        ShowRecord();
        return TRUE;
    });
}

// The controls first, from the record: each text set sends a change that reads every control
// back into the members, so the members follow only once all controls show the record.
void CVARDOEditEmailTargetsPropPage::ShowRecord() {
    for (const TextField& field : kTextFields)
        (this->*field.edit).SetWindowText((m_pEmailTargets->*field.get)());
    for (const TextField& field : kTextFields)
        this->*field.text = (m_pEmailTargets->*field.get)();
    m_strLanguage = m_pEmailTargets->GetLanguage();
    m_comboLanguage.SetCurSel(EntryIndex(m_languageNames, m_strLanguage));
}

void CVARDOEditEmailTargetsPropPage::ReadEdits() {
    for (const TextField& field : kTextFields)
        (this->*field.edit).GetWindowText(this->*field.text);
}

void CVARDOEditEmailTargetsPropPage::OnChangeEdit() {
    TakeChange("OnChangeEdit", m_pEmailTargets != nullptr, [&] { ReadEdits(); });
}

void CVARDOEditEmailTargetsPropPage::OnSelchangeLanguage() {
    vardo::Guarded(Where("OnSelchangeLanguage"),
                   [&] { TakeSelection(SelectedEntry(m_comboLanguage, m_languageNames), m_strLanguage); });
}

BOOL CVARDOEditEmailTargetsPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_pEmailTargets == nullptr)
            return FALSE;
        for (const TextField& field : kTextFields) {
            const CString& shown = this->*field.text;
            const CString held = (m_pEmailTargets->*field.get)();
            if (field.exactCase ? shown != held : shown.CompareNoCase(held) != 0)
                return TRUE;
        }
        return m_strLanguage.CompareNoCase(m_pEmailTargets->GetLanguage()) != 0 ? TRUE : FALSE;
    });
}

void CVARDOEditEmailTargetsPropPage::StoreIntoRecord() {
    for (const TextField& field : kTextFields)
        (m_pEmailTargets->*field.set)(this->*field.text);
    m_pEmailTargets->SetLanguage(m_strLanguage);
}

BOOL CVARDOEditEmailTargetsPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pEmailTargets != nullptr && m_pConnection != nullptr, "ApplyPageProperty",
                       "No email targets or connection"))
            return FALSE;
        ReadEdits();
        const CString chosen = SelectedEntry(m_comboLanguage, m_languageNames);
        if (chosen.IsEmpty()) {
            LogFailureAt("ApplyPageProperty", "No language chosen");
            return FALSE;
        }
        m_strLanguage = chosen;
        const short language = m_strLanguage == m_languageNames[0] ? kEmailGermanCode : kEmailEnglishCode;
        const CVARDOEmailTargetsExchange::Texts texts{{m_strEmailTo1, m_strEmailTo2, m_strEmailTo3},
                                                      m_strLoginServer,
                                                      m_strLoginName,
                                                      m_strLoginPassword,
                                                      m_strEmailFrom};
        if (!CheckedAt(CVARDOEmailTargetsExchange(*m_pConnection).Write(language, texts, m_pEmailTargets->GetFormats()),
                       "ApplyPageProperty", "Failed to set email targets"))
            return FALSE;
        StoreIntoRecord();
        return TRUE;
    });
}
