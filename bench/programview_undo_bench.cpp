// The program view in its program frame, offscreen: the entries of a 100-entry paste, recorded as
// one entry collection of the action list, taken out of view and model again, in milliseconds
// (goal: within 10 ms).
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/programview/CVARDOUndoAction.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// Two programs, the first with the entry that is copied, the second shown and empty.
class PasteSheet {
public:
    // Order matters: the global data must exist before the type lookup for the source entry, and
    // the host must be open before the view can hand out its collection.
    PasteSheet() {
        NYXVardoGlobalData::CreateInstance();
        m_app = std::make_unique<CVARDOManagerApp>();
        // The document is a member of this class, so it must not delete itself when it is closed.
        m_doc.m_bAutoDelete = FALSE;
        m_app->SetDocument(&m_doc);
        // The last argument asks for the tab strip, which the tab selection below needs.
        if (!m_host.Open(*m_app, m_doc, CSize(1200, 900), true))
            std::abort();
        view = m_host.view;
        CVARDOWorkTableCollection& programs = *view->GetWorkTableCollection();
        for (const char* position : {"1", "2"}) {
            auto* program = new CVARDOWorkTable(position, &programs);
            program->SetName(CString("Programm ") + position);
            programs.AddProgram(program);
        }
        auto* source =
            new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
        source->SetId("1");
        source->SetName("Vorlauf");
        programs.GetProgramWithPosition("1")->AddEntry(source);
        view->UpdateAllPrograms();
        // Tab indexes count from 0, so 1 shows the program at position "2", the empty one.
        view->GetFolderTabCtrl()->SetCurSel(1);
        view->m_strClipboardId = source->GetUniqueId();
        view->CalculateTableItem();
    }
    // Takes down in reverse: the document's contents and the host first, while the application
    // still exists, then pending events, and the global data last.
    ~PasteSheet() {
        m_doc.RemoveAll();
        m_host.Close(*m_app);
        m_app->SetDocument(nullptr);
        QApplication::processEvents();
        m_app.reset();
        NYXVardoGlobalData::ReleaseInstance();
    }
    // The pasted entries' clones in one holder, recorded in `list`; its action's identifier.
    CString PasteHundred(CVARDOUndoAction& list) {
        // The holder has no parent collection, so its clones don't count as entries of the shown
        // program.
        auto holder = std::make_unique<CVARDOWorkTable>("2", nullptr);
        CVARDOWorkTableCollection& programs = *view->GetWorkTableCollection();
        for (int cell = 0; cell < 100; ++cell) {
            // Each paste gets its own cell: the drop point moves to the centre of cell 0, 1, up to
            // 99.
            view->m_ptDrop = view->GetCellRect(cell).CenterPoint();
            if (!view->CreateNewInputFromClipboard())
                std::abort();
            // The entry just pasted is found through the tail of the document's object list; its
            // clone goes into the holder, the entry itself stays in its program.
            holder->AddEntry(view->GetEntryClone(programs.getEntryWithId(m_doc.GetObjects()->GetTail()->GetUniqueId())));
        }
        // release() gives up the holder here; the list has it from now on.
        list.AddEntryCollectionAction("8", holder.release());
        CString type, id;
        int position = 0;
        // Only the identifier is used; type and position are just required outputs.
        list.GetLastAction(type, id, position);
        return id;
    }

    programviewtest::SheetView* view = nullptr;

private:
    // Declared first, so it is set up before the application and destroyed after it.
    apptest::ScopedConfigHome m_config;
    std::unique_ptr<CVARDOManagerApp> m_app;
    programviewtest::FixtureDoc m_doc;
    programviewtest::ViewHost m_host;
};

void BM_UndoHundredEntryPaste(benchmark::State& state) {
    auto sheet = std::make_unique<PasteSheet>();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh list per pass, so its last action is this pass's paste.
        CVARDOUndoAction list;
        const CString id = sheet->PasteHundred(list);
        state.ResumeTiming();
        sheet->view->RemoveEntryCollectionFromUndoRedoAction(list.GetEntryCollectionWithId(id));
    }
    // All passes share the sheet, so entries left by any of them would show in this count.
    if (sheet->view->GetWorkTableCollection()->GetProgramWithPosition("2")->GetEntryCount() != 0)
        state.SkipWithError("the pasted entries stayed");
}
// A fixed 20 passes bounds the untimed work at 20 x 100 = 2,000 pastes.
BENCHMARK(BM_UndoHundredEntryPaste)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
