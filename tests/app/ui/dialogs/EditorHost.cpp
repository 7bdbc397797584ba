#include "EditorHost.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/programs/CVARDOWorkTableCollection.h"

#include <QTest>
#include <QWidget>
#include <memory>
#include <sstream>

namespace editorhost {

void EditorHost::SetUp() {
    DocumentDevice::SetUp();
    NYXVardoGlobalData::CreateInstance();
    app.SetDocument(&doc);
    CVARDOInstructionLookup::SetCurrent(&lookup);
    ASSERT_TRUE(windows.Open(app, doc, CSize(900, 500), true));
    programView = windows.view;
    doc.m_pView = programView;
    doc.m_pMainFrame = windows.frame;
    program = new CVARDOWorkTable("1", programView->GetWorkTableCollection());
    program->SetName("Heizung");
    ASSERT_TRUE(programView->GetWorkTableCollection()->AddProgram(program));
}

void EditorHost::TearDown() {
    if (programView != nullptr)
        programView->GetWorkTableCollection()->RemoveAllPrograms();
    doc.DisconnectFromDevice();
    doc.m_pView = &view;
    doc.m_pMainFrame = &frame;
    windows.Close(app);
    app.SetDocument(nullptr);
    NYXVardoGlobalData::ReleaseInstance();
    DocumentDevice::TearDown();
}

bool EditorHost::Connect() {
    if (!ConnectTcpIp())
        return false;
    programView->SetConnectedTroviBox(model);
    programView->m_nFirmwareVersion = devicedoc::kFirmware;
    return true;
}

CVARDOWorkTableEntry* EditorHost::AddEntry(const char* typeName, const char* tableId, const char* name) {
    auto* entry = new CVARDOWorkTableEntry(program, NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(typeName));
    entry->SetId(tableId);
    entry->SetName(name);
    // On the next free cell of the program's level, where the program's walks find it.
    entry->SetXPosition(program->GetEntryCount() % 8);
    entry->SetYPosition(program->GetEntryCount() / 8);
    entry->SetZPosition(program->GetLevel());
    EXPECT_TRUE(program->AddEntry(entry));
    return entry;
}

bool EditorHost::Edit(CVARDOWorkTableEntry* stored, const std::function<void(CVARDOInputMainPropPage&)>& drive) {
    std::unique_ptr<CVARDOWorkTableEntry> clone(programView->GetEntryClone(stored));
    EXPECT_NE(clone, nullptr);
    if (!clone)
        return false;
    CVARDODrawObjectPropertySheet propertySheet("Eigenschaften", nullptr, 0);
    CVARDOInputMainPropPage page(FALSE);
    page.m_strName = clone->GetName();
    page.m_strTableId = clone->GetId();
    page.m_strProgramId = clone->GetProgramId();
    page.m_strTypeName = clone->GetTypeName();
    page.m_pEntry = clone.get();
    page.m_pPrograms = programView->GetWorkTableCollection();
    page.m_device = programView->GetConnectedTroviBox();
    propertySheet.m_strTableId = clone->GetId();
    propertySheet.m_strTypeName = clone->GetTypeName();
    propertySheet.m_device = page.m_device;
    propertySheet.m_bEditable = editable;
    propertySheet.AddPage(&page);
    sheet = &propertySheet;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND) { drive(page); });
    propertySheet.DoModal();
    sheet = nullptr;
    return propertySheet.m_bOK != FALSE;
}

CVARDOWorkTableEntry* EditorHost::Stored(const char* tableId) {
    return programView->GetWorkTableCollection()->getEntryWithTableId(tableId);
}

std::string EditorHost::EntryXml(const char* tableId) {
    CVARDOWorkTableEntry* entry = Stored(tableId);
    if (entry == nullptr)
        return std::string();
    std::ostringstream stream;
    entry->streamElement(stream, "ENTRY", 0);
    return stream.str();
}

void EditorHost::Press(int qtKey) {
    QTest::keyClick(afxwin::testing::WidgetOf(::GetFocus()), static_cast<Qt::Key>(qtKey));
}

void EditorHost::Screenshot(HWND window, const std::string& name) {
    afxwin::testing::SaveScreenshot(window, name);
}

} // namespace editorhost
