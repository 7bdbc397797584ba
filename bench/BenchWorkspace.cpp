/*
 * Builds a workspace tree from the top down, with names, addresses and times derived from running
 * numbers, so that equal project counts give the same such values. Each child takes its parent's
 * id before it is added to that parent. BenchDoc then holds the finished tree and can save it.
 */
#include "BenchWorkspace.h"

#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"

namespace bench {

// Deletes the workspace held before, so the one passed in must not be that same one.
void BenchDoc::Take(CVARDOWorkSpace* workspace) {
    Close();
    m_pWorkSpace = workspace;
}

void BenchDoc::Close() {
    if (m_pWorkSpace == nullptr)
        return;
    m_pWorkSpace->RemoveAllProjects();
    delete m_pWorkSpace;
    // Makes a second Close do nothing.
    m_pWorkSpace = nullptr;
}

namespace {

constexpr int kBuildings = 2;
constexpr int kDevices = 2;
constexpr int kProgramLines = 100;

// The format must hold exactly one integer placeholder, as one int is passed.
CString Text(const char* format, int number) {
    CString text;
    text.Format(format, number);
    return text;
}

void FillSettings(CVARDOTroviBox& device, int number) {
    CVARDOConfigurationCollection& configuration = *device.GetConfigurationCollection();
    NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration.GetTcpIp();
    tcpIp->SetHostName(device.GetName());
    tcpIp->SetMacAddress(Text("00:0A:14:1E:%02X:00", number % 256));
    tcpIp->SetDefaultIP(Text("10.0.%i.10", number % 256));
    tcpIp->SetDefaultNetmask("255.255.255.0");
    tcpIp->SetDefaultRouter("10.0.0.1");
    tcpIp->SetDomain("liegenschaften.example");
    CVARDOEmailTargets& email = *configuration.GetEmailTargets();
    email.SetLoginServer("mail.example");
    email.SetLoginName(Text("zentrale%i", number));
    email.SetLoginPassword("geheim");
    email.SetEmailFrom("zentrale@example");
    email.SetLanguage("Deutsch");
    CVARDOTime& time = *configuration.GetTime();
    time.SetTimeZone(60);
    time.SetDisplayTimeZone(12);
    time.SetSntp1("ntp1.example");
    time.SetUseSntp(TRUE);
    CVARDOErrorState& errors = *configuration.GetErrorState();
    errors.SetDurationRelay1("60");
    errors.SetSignalAtRelay1(TRUE);
    errors.SetCheckEmail1(TRUE);
}

void FillProgram(CVARDOTroviBox& device) {
    CVARDOGlobalTimer& timer = *device.GetConfigurationCollection()->GetGlobalTimer();
    for (int line = 1; line <= kProgramLines; ++line) {
        auto* entry = new CVARDOWeekTimerValueConfig();
        entry->Initialize();
        entry->SetIndex(Text("%i", line));
        entry->SetTimerId(65020 + line % 20);
        entry->SetName(Text("Heizkreis %i", line));
        entry->SetValue(Text("%i.5", line % 30));
        entry->SetDay(line % 7, true);
        entry->SetTimer(line % 6, true);
        timer.AddWeekValueConfig(entry);
    }
}

} // namespace

// The caller takes over the returned workspace; zero projects give one with a name and no
// children.
CVARDOWorkSpace* MakeWorkspace(int projects) {
    auto* workspace = new CVARDOWorkSpace();
    workspace->SetName("Liegenschaften");
    int devices = 0;
    for (int p = 0; p < projects; ++p) {
        auto* project = new CVARDOProject();
        project->SetName(Text("Schule %i", p));
        project->SetParentId(workspace->GetId());
        project->SetParentType("WORKSPACE");
        for (int b = 0; b < kBuildings; ++b) {
            auto* building = new CVARDOBuilding();
            building->SetName(Text("Haus %i", b));
            building->SetTown("Bern");
            building->SetStreet(Text("Schulweg %i", p));
            building->SetParentId(project->GetId());
            building->SetParentType("PROJECT");
            for (int d = 0; d < kDevices; ++d) {
                NYXAutoRelease<CVARDOTroviBox> device(new CVARDOTroviBox());
                device->SetElementName("DEVICE_ROUTER");
                // The number runs through the whole workspace, not per building: ten projects end
                // at 40. FillSettings below needs both this name and the raised number.
                device->SetName(Text("Davovizadeva_%i", ++devices));
                device->SetParentId(building->GetId());
                device->SetParentType("BUILDING");
                FillSettings(*device.get(), devices);
                // One device per project carries the program, so ten projects hold 1000 timer
                // lines.
                if (b == 0 && d == 0)
                    FillProgram(*device.get());
                building->AddDevice(device);
            }
            project->AddBuilding(building);
        }
        workspace->AddProject(project);
    }
    return workspace;
}

bool WriteWorkspaceFile(int projects, const std::string& path) {
    BenchDoc doc;
    doc.Take(MakeWorkspace(projects));
    return doc.SaveAllInFile(path.c_str()) != FALSE;
}

} // namespace bench
