// The instruction find dialog offscreen: a search with every criterion off over 16 programs of
// 104 entries each, which lists all 1,664 in sheet order, in milliseconds (goal: within 100 ms).
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOCommandFindDlg.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kPrograms = 16;
constexpr int kEntriesPerProgram = 104;

// The application with its own profile folder, the document and the program view, whose
// collection holds every cell of all 16 programs, and the find dialog open on it.
class FindHost {
public:
    FindHost() {
        NYXVardoGlobalData::CreateInstance();
        m_app = std::make_unique<CVARDOManagerApp>();
        m_doc.m_bAutoDelete = FALSE;
        m_app->SetDocument(&m_doc);
        if (!m_host.Open(*m_app, m_doc, CSize(900, 500), false))
            std::abort();
        FillPrograms(*m_host.view->GetWorkTableCollection());
        if (!dialog.Create(CVARDOCommandFindDlg::IDD, nullptr))
            std::abort();
    }
    ~FindHost() {
        dialog.DestroyWindow();
        m_host.view->GetWorkTableCollection()->RemoveAllPrograms();
        m_host.Close(*m_app);
        m_app->SetDocument(nullptr);
        QApplication::processEvents();
        m_app.reset();
        NYXVardoGlobalData::ReleaseInstance();
    }
    void Search() {
        dialog.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_FIND_SEARCH, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_VARDO_FIND_SEARCH)->GetSafeHwnd()));
    }

    CVARDOCommandFindDlg dialog;

private:
    // Each program's entries go in from its last cell back, so the fill has to sort them.
    static void FillPrograms(CVARDOWorkTableCollection& programs) {
        const int type = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP");
        for (int position = 1; position <= kPrograms; ++position) {
            auto* program = new CVARDOWorkTable(std::to_string(position).c_str(), &programs);
            program->SetName(("Programm " + std::to_string(position)).c_str());
            if (!programs.AddProgram(program))
                std::abort();
            for (int cell = kEntriesPerProgram - 1; cell >= 0; --cell) {
                auto* entry = new CVARDOWorkTableEntry(program, type);
                entry->SetId(std::to_string((position - 1) * kEntriesPerProgram + cell + 1).c_str());
                entry->SetName(("Eingang " + std::to_string(cell)).c_str());
                entry->SetXPosition(cell % 8);
                entry->SetYPosition(cell / 8);
                entry->SetZPosition(position - 1);
                if (!program->AddEntry(entry))
                    std::abort();
            }
        }
    }

    apptest::ScopedConfigHome m_config;
    std::unique_ptr<CVARDOManagerApp> m_app;
    CVARDOManagerDoc m_doc;
    programviewtest::ViewHost m_host;
};

void BM_FindEveryEntry(benchmark::State& state) {
    auto host = std::make_unique<FindHost>();
    for (auto _ : state)
        host->Search();
    state.counters["rows"] = host->dialog.GetListCtrl().GetItemCount();
    if (host->dialog.GetListCtrl().GetItemCount() != kPrograms * kEntriesPerProgram)
        state.SkipWithError("not every entry was listed");
}
BENCHMARK(BM_FindEveryEntry)->Unit(benchmark::kMillisecond);

} // namespace
