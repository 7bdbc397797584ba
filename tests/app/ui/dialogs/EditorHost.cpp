#include "EditorHost.h"

#include "SettingBlockHandlers.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"

#include <QTest>
#include <QTreeWidget>
#include <cstring>
#include <QWidget>
#include <memory>
#include <sstream>

namespace editorhost {
namespace {

// One constants block: 20 slots of a flag byte and a float, then the names separated by ';'.
sim::Bytes ConstantsBlock(int block) {
    sim::Bytes bytes(100, 0);
    std::string names;
    for (int slot = 0; slot < 20; ++slot) {
        bytes[static_cast<std::size_t>(slot * 5)] = 1;
        const float value = static_cast<float>(block * 20 + slot);
        std::memcpy(&bytes[static_cast<std::size_t>(slot * 5 + 1)], &value, sizeof value);
        names += (slot > 0 ? ";K" : "K") + std::to_string(block * 20 + slot);
    }
    bytes.insert(bytes.end(), names.begin(), names.end());
    bytes.push_back(0);
    return bytes;
}

} // namespace

void EditorHost::HoldConstants() {
    sim::InstallSettingBlockHandlers(device);
    device.WithState([](sim::DeviceState& state) {
        state.records[423] = ConstantsBlock(0);
        state.records[447] = ConstantsBlock(1);
        state.records[448] = ConstantsBlock(2);
    });
}

void EditorHost::SetUp() {
    DocumentDevice::SetUp();
    NYXVardoGlobalData::CreateInstance();
    app.SetDocument(&doc);
    CVARDOInstructionLookup::SetCurrent(&lookup);
    ASSERT_TRUE(windows.Open(app, doc, CSize(900, 500), true));
    programView = windows.view;
    // The tool bar's tab strip went to the document's view when the frame was made.
    programView->SetFolderTabCtrl(&windows.ProgramToolBar().GetFolderTabCtrl());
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
    programView->ConnectedUnit().m_nFirmwareVersion = devicedoc::kFirmware;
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
    // The page owns the copy: the program takes it on OK, Cancel deletes it.
    page.m_pEntry = clone.release();
    page.m_pPrograms = programView->GetWorkTableCollection();
    page.m_device = programView->GetConnectedTroviBox();
    propertySheet.m_strTableId = page.m_strTableId;
    propertySheet.m_strTypeName = page.m_strTypeName;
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

CVARDOProgramTreeCtrl& EditorHost::ChooserTree(HWND dialog) {
    return *dynamic_cast<CVARDOProgramTreeCtrl*>(
        CWnd::FromHandlePermanent(::GetDlgItem(dialog, IDC_VARDO_CHOICE_TREE)));
}

void EditorHost::ClickTreeItem(CVARDOProgramTreeCtrl& tree, HTREEITEM item) {
    auto* view = qobject_cast<QTreeWidget*>(afxwin::testing::WidgetOf(tree.m_hWnd));
    ASSERT_NE(view, nullptr);
    CRect label;
    tree.EnsureVisible(item);
    tree.GetItemRect(item, &label, TRUE);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->viewport()->mapFrom(view, QPoint(label.CenterPoint().x, label.CenterPoint().y)));
}

void EditorHost::ExpectChoice(const char* preset, const char* choose) {
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [=, this](HWND dialog) {
        CVARDOProgramTreeCtrl& tree = ChooserTree(dialog);
        HTREEITEM selected = tree.FindItemByID(tree.GetRootItem(), preset, TRUE);
        EXPECT_TRUE(*preset == '\0'
                        ? tree.GetSelectedItem() == nullptr
                        : selected != nullptr && (tree.GetItemState(selected, TVIS_SELECTED) & TVIS_SELECTED))
            << "preset " << preset;
        HTREEITEM item = tree.FindItemByID(tree.GetRootItem(), choose, TRUE);
        ASSERT_NE(item, nullptr) << choose;
        ClickTreeItem(tree, item);
        ++choosersShown;
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
}

void EditorHost::Press(int qtKey) {
    QTest::keyClick(afxwin::testing::WidgetOf(::GetFocus()), static_cast<Qt::Key>(qtKey));
}

void EditorHost::Screenshot(HWND window, const std::string& name) {
    afxwin::testing::SaveScreenshot(window, name);
}

} // namespace editorhost
