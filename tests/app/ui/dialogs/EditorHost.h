// The element sheet with its page on one program entry, as the program view opens it: the
// program's application object, the real document connected through the real device server to
// the device simulator where a test asks for it, the program view in its program frame with the
// entry in its program collection, and the modal responder for the sheet and everything it
// opens. The instruction editors' tests
// drive the embedded editor and read what the accepted sheet stored as the program's model XML.
#pragma once

#include "DocumentDeviceFixture.h"
#include "ProgramViewHost.h"

#include "app/document/CVARDODocumentLookup.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/ui/controls/CVARDOProgramTreeCtrl.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include <functional>
#include <string>

namespace editorhost {

class EditorHost : public devicedoc::DocumentDevice {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sixty named constants "K0" to "K59" on the simulated device (the blocks 423, 447 and 448).
    void HoldConstants();
    // The document's TCP/IP connect to the simulator, the model's device then the program
    // view's connected device with the simulator's firmware number.
    bool Connect();
    // A new entry of command type `typeName` in program 1 with table ID `tableId`.
    CVARDOWorkTableEntry* AddEntry(const char* typeName, const char* tableId, const char* name = "Eingang");
    // Opens the sheet on a copy of `stored` as the view does; `drive` runs while it is up, with
    // the page and its editor. Whether the sheet was accepted.
    bool Edit(CVARDOWorkTableEntry* stored, const std::function<void(CVARDOInputMainPropPage&)>& drive);
    // The entry with `tableId` as the program writes it now.
    std::string EntryXml(const char* tableId);
    // The program's entry with `tableId` now (after an accepted sheet, a new object).
    CVARDOWorkTableEntry* Stored(const char* tableId);
    // The editor window of the page, as its class.
    template <class Editor> static Editor& EditorOf(CVARDOInputMainPropPage& page) {
        return dynamic_cast<Editor&>(*page.GetEditorWindow());
    }
    // The tree of the data-point chooser that is up as `dialog`.
    static CVARDOProgramTreeCtrl& ChooserTree(HWND dialog);
    // A left click on the item's label, as the user gives it.
    static void ClickTreeItem(CVARDOProgramTreeCtrl& tree, HTREEITEM item);
    // The next chooser: its selected item must be the one with ID `preset` (none for ""), and the
    // data point with ID `choose` is taken with OK. Counts in choosersShown.
    void ExpectChoice(const char* preset, const char* choose);
    // A key pressed where the focus is, as the user presses it.
    static void Press(int qtKey);
    // The window written to the artefacts as "<name>.png".
    static void Screenshot(HWND window, const std::string& name);

    programviewtest::ViewHost windows;
    // The program view in its frame, the document's view.
    CVARDOManagerView* programView = nullptr;
    CVARDOWorkTable* program = nullptr;
    // Set before Edit: the sheet's editable flag.
    BOOL editable = TRUE;
    CVARDODrawObjectPropertySheet* sheet = nullptr;
    int choosersShown = 0;
    // What the model's instructions look up (the formula engine's id check), through the
    // document, as an initialised document sets it.
    CVARDODocumentLookup lookup{doc};
};

} // namespace editorhost
