#include "afxwin/window/ModuleApp.h"

#include <map>
#include <mutex>

namespace afxwin {

namespace {

struct Slots {
    std::mutex lock;
    std::map<const win::ModuleState*, CWinApp*> apps; // nodes stay put, so a slot can be handed out
};

// Made by the first application object's start, so it ends after every such object; a module
// that unloads the window layer takes it along.
Slots& TheSlots() {
    static Slots table;
    return table;
}

} // namespace

CWinApp*& ModuleApp::Current() {
    Slots& table = TheSlots();
    const std::lock_guard<std::mutex> guard(table.lock);
    return table.apps[win::CurrentModuleState()];
}

void ModuleApp::Forget(win::ModuleState* state, const CWinApp* app) {
    Slots& table = TheSlots();
    const std::lock_guard<std::mutex> guard(table.lock);
    const auto found = table.apps.find(state);
    if (found != table.apps.end() && found->second == app)
        table.apps.erase(found);
}

} // namespace afxwin
