// Command templates: the selected boxes made into a template and exported to a ".qwt" file
// (table IDs from 1, moved to column and row 0, references inside kept internal, others
// external), and the file imported into a half-filled program at the first free place, selected;
// a template that fits nowhere is told.
#include "ProgramDeviceFixture.h"

#include "AppTestSupport.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOThresholdSwitchInstruction.h"
#include "app/programs/CVARDOReference.h"
#include "app/programs/CVARDOReferenceCollection.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/dialogs/programs/CVARDOCommandsTemplateDlg.h"
#include "app/document/CVARDODrawObject.h"

#include <QFileDialog>

#include <cstdlib>

namespace programviewtest {
namespace {

class CommandTemplates : public ProgramDeviceFixture {
protected:
    // A relay in cell `cell` of the current program, switching on no command; with `referred`,
    // its upper border is the value of that entry.
    CVARDODrawObject* Relay(int cell, const CString& referred = CString()) {
        CVARDODrawObject* box = view->CreateNewInputWithTypeInRect("DEF_SWITCH", cell, TRUE);
        EXPECT_NE(box, nullptr);
        if (box == nullptr)
            return nullptr;
        // A relay's address names the command it switches on; 0 names none.
        programs().getEntryWithTableId(box->GetTableId())->SetAddress("0");
        if (!referred.IsEmpty()) {
            auto* relay = dynamic_cast<CVARDOThresholdSwitchInstruction*>(
                programs().getEntryWithTableId(box->GetTableId())->GetInstruction());
            relay->SetUpperLimit(1);
            relay->SetUpperAddress(1);
            relay->SetUpperValue(0);
            relay->SetUpperId(referred);
        }
        return box;
    }
    void NewProgram(const char* position) {
        CString text = position;
        ASSERT_TRUE(view->CreateProgram(text, TRUE));
    }
    // The references of the template entry at `x`, `y` by table ID, with their external flag.
    static std::map<std::string, bool> ReferencesAt(const CVARDOTemplate& made, int x, int y) {
        std::map<std::string, bool> found;
        const CVARDOWorkTableEntry* entry = made.GetEntryWithXYPosition(x, y);
        EXPECT_NE(entry, nullptr);
        CVARDOReferenceCollection* references = entry != nullptr ? entry->GetReferences() : nullptr;
        for (int i = 0; references != nullptr && i < references->GetCount(); ++i)
            found[std::string(references->GetReferenceAt(i)->GetTableId())] = references->GetReferenceAt(i)->IsExternal();
        return found;
    }

    apptest::TempFolder folder{"templates"};
};

TEST_F(CommandTemplates, ASelectionIsExportedAndImportedAtTheFirstFreePlaceSelected) {
    NewProgram("1");
    CVARDODrawObject* outside = Relay(0);
    // A 3 x 2 block at rows 3 and 4, columns 2 to 4; its second box refers to its first and to
    // the box outside the block.
    std::vector<CVARDODrawObject*> block{Relay(26)};
    block.push_back(Relay(27, block[0]->GetTableId()));
    for (int cell : {28, 34, 35})
        block.push_back(Relay(cell));
    block.push_back(Relay(36, outside->GetTableId()));
    for (CVARDODrawObject* box : block)
        view->Select(box, TRUE);
    ASSERT_TRUE(view->SelectedCommandsAsTeplateExport());
    CVARDOTemplate* made = view->m_pExportTemplate.get();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetEntryCount(), 6);
    int minX = -1, minY = -1;
    ASSERT_TRUE(made->GetMinXYPositions(minX, minY));
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(made->GetMaxId(), 6);
    // The reference inside the block stays internal and follows the renumbering; the one to the
    // box outside becomes external.
    const auto inner = ReferencesAt(*made, 1, 0);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_FALSE(inner.begin()->second);
    EXPECT_EQ(dynamic_cast<CVARDOThresholdSwitchInstruction*>(made->GetEntryWithXYPosition(1, 0)->GetInstruction())
                  ->GetUpperId(),
              "1");
    const auto outer = ReferencesAt(*made, 2, 1);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_TRUE(outer.begin()->second);
    ASSERT_NE(view->m_pCommandsTemplateDlg, nullptr);
    EXPECT_EQ(view->m_pCommandsTemplateDlg->GetExportMode(), CVARDOCommandsTemplateDlg::kExport);
    // Exported under a name, the template goes with its window.
    const std::string path = folder.Path("Block.qwt");
    ChooseFile(path);
    ASSERT_TRUE(view->ExportTemplate(made));
    EXPECT_EQ(view->m_pExportTemplate, nullptr);
    EXPECT_EQ(std::system(("python3 -c 'import sys,xml.dom.minidom; d=xml.dom.minidom.parse(sys.argv[1]); "
                           "t=d.getElementsByTagName(\"TEMPLATE\")[0]; "
                           "sys.exit(0 if t.getAttribute(\"NAME\")==\"Block\" and t.getAttribute(\"ENTRYCOUNT\")==\"6\" else 1)' " +
                           path)
                              .c_str()),
              0);
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "LastSaveCommandsTemplateDir", "")), folder.Path(""));

    // Into a program whose first two rows are full, the block lands at row 2, column 0.
    NewProgram("2");
    for (int cell = 0; cell < 16; ++cell)
        Relay(cell);
    const int largest = programs().UpdateLastTableId();
    ASSERT_TRUE(view->OpenTemplateFromFile(path.c_str()));
    ASSERT_NE(view->m_pCommandsTemplateDlg, nullptr);
    CVARDOTemplate* read = view->m_pCommandsTemplateDlg->GetTemplate();
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(view->AddTemplateToCurrentProgram(read));
    CVARDOWorkTable* second = programs().GetProgramWithPosition("2");
    for (int y = 2; y <= 3; ++y)
        for (int x = 0; x <= 2; ++x) {
            const CVARDOWorkTableEntry* placed = second->getEntryWithXYZPosition(x, y, 1);
            ASSERT_NE(placed, nullptr) << x << "," << y;
            EXPECT_GT(std::atoi(placed->GetId()), largest);
        }
    EXPECT_EQ(second->GetEntryCount(), 22);
    EXPECT_EQ(view->GetCountSelectedCommands(), 6);
}

TEST_F(CommandTemplates, ATemplateThatFitsNowhereIsToldAndChangesNothing) {
    NewProgram("1");
    view->Select(Relay(0), TRUE);
    view->Select(Relay(1), TRUE);
    ASSERT_TRUE(view->SelectedCommandsAsTeplateExport());
    const std::string path = folder.Path("Zwei.qwt");
    ChooseFile(path);
    ASSERT_TRUE(view->ExportTemplate(view->m_pExportTemplate.get()));
    // Every row holds a single free cell: two cells side by side fit nowhere.
    NewProgram("2");
    for (int cell = 0; cell < 104; ++cell)
        if (cell % 8 != (cell / 8) % 8)
            Relay(cell);
    const int entries = programs().GetProgramWithPosition("2")->GetEntryCount();
    Answer(IDCANCEL);
    EXPECT_TRUE(view->OpenTemplateFromFile(path.c_str()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Zwei.qwt\" kann  nicht in das aktuelle Programm"), std::string::npos) << messages[0];
    EXPECT_EQ(view->m_pCommandsTemplateDlg, nullptr);
    EXPECT_EQ(programs().GetProgramWithPosition("2")->GetEntryCount(), entries);
}

} // namespace
} // namespace programviewtest
