#include "AssistantFixture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"
#include "app/ui/controls/CVARDOBrowseCombo.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace assistanttest {

using afxwin::ModalKind;

void AssistantTest::SetUp() {
    DocumentDevice::SetUp();
    sim::SetTextRecord(device, sim::kFirmwareRecord, kFirmwareText);
    sim::SetTextRecord(device, sim::kAdminPassword, kAdminPassword);
}

CComPtr<IVardoConnection> AssistantTest::Connect() {
    CComPtr<IVardoConnection> connection;
    CComVariant port(static_cast<long>(device.Port()));
    EXPECT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), port, CComBSTR(kAdminPassword), &connection), S_OK);
    return connection;
}

NYXAutoRelease<CVARDOTroviBox> AssistantTest::NewDevice(const char* name) {
    NYXAutoRelease<CVARDOTroviBox> created(new CVARDOTroviBox);
    created->SetName(name);
    created->GetConnection()->SetType("TCP_IP");
    created->GetConnection()->SetIP("127.0.0.1");
    created->GetConnection()->SetPassword(kAdminPassword);
    return created;
}

std::string AssistantTest::Folder(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(ZUK_ARTEFACT_DIR) / (std::string(test->name()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

INT_PTR AssistantTest::Run(CVARDOAppAssistantDlg& assistant, const std::function<void(CVARDOAppAssistantDlg&)>& drive) {
    responder.ExpectDriven(
        ModalKind::Dialog, [&](HWND) { drive(assistant); }, std::string(), 20000);
    return assistant.DoModal();
}

void AssistantTest::ExpectMessage(const std::string& part, int answer) {
    responder.ExpectDriven(ModalKind::Dialog, [part, answer](HWND dialog) {
        EXPECT_NE(devicedoc::MessageText(dialog).find(part), std::string::npos) << devicedoc::MessageText(dialog);
        CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
    });
}

void Click(CWnd& dialog, int id) {
    CWnd* item = dialog.GetDlgItem(id);
    ASSERT_NE(item, nullptr) << id;
    // Near the left edge: a radio button or check box takes a click only on its box and text.
    QWidget* widget = afxwin::testing::WidgetOf(item->GetSafeHwnd());
    ASSERT_NE(widget, nullptr) << id;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(6, widget->height() / 2));
}

bool Enabled(CWnd& dialog, int id) {
    CWnd* item = dialog.GetDlgItem(id);
    return item != nullptr && item->IsWindowEnabled();
}

void StartNewWorkspace(CVARDOAppAssistantDlg& assistant, const CString& name, const CString& folder) {
    CPropertyPage* start = assistant.GetSheet().GetActivePage();
    ASSERT_NE(start, nullptr);
    Click(*start, IDC_VARDO_ASSISTANT_DETAILED);
    Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDOWorkspacePropPage");
    Type(assistant, IDC_VARDO_ASSISTANT_PATH, folder);
    Type(assistant, IDC_VARDO_WORKSPACE_NAME, name);
}

void Type(CVARDOAppAssistantDlg& assistant, int id, const CString& text) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    ASSERT_NE(page, nullptr);
    CWnd* item = page->GetDlgItem(id);
    ASSERT_NE(item, nullptr) << id;
    if (auto* multi = dynamic_cast<CVARDOMultiCtrl*>(CWnd::FromHandlePermanent(item->GetSafeHwnd()))) {
        ASSERT_EQ(multi->GetCombo(), nullptr) << "a list takes no typed text";
        multi->SetValueText(text);
        return;
    }
    item->SetWindowText(text);
}

void Pick(CVARDOAppAssistantDlg& assistant, int id, const CString& entry) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    ASSERT_NE(page, nullptr);
    auto* multi = dynamic_cast<CVARDOMultiCtrl*>(CWnd::FromHandlePermanent(page->GetDlgItem(id)->GetSafeHwnd()));
    ASSERT_NE(multi, nullptr);
    ASSERT_NE(multi->GetCombo(), nullptr);
    const int index = multi->GetCombo()->FindStringExact(-1, entry);
    ASSERT_GE(index, 0) << entry;
    multi->SetCurSel(index);
    SelectionChanged(assistant, id);
}

void SelectionChanged(CVARDOAppAssistantDlg& assistant, int id) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    ASSERT_NE(page, nullptr);
    CWnd* item = page->GetDlgItem(id);
    ASSERT_NE(item, nullptr) << id;
    page->SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(item->m_hWnd));
}

void WalkToProgramming(CVARDOAppAssistantDlg& assistant) {
    for (int step = 0; step < 30 && ClassOf(assistant.GetSheet().GetActivePage()) != "CVARDOEditProgrammingPropPage";
         ++step) {
        if (!Enabled(assistant, IDC_VARDO_ASSISTANT_NEXT))
            assistant.EnableForwardButton(TRUE);
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    }
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDOEditProgrammingPropPage");
}

std::string ClassOf(CPropertyPage* page) {
    return page != nullptr ? page->GetRuntimeClass()->m_lpszClassName : "";
}

std::string TextOf(CWnd* window, int id) {
    CString text;
    if (CWnd* item = window != nullptr ? window->GetDlgItem(id) : nullptr)
        item->GetWindowText(text);
    return std::string(text);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace assistanttest
