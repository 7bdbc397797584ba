// Where the user gives each command: the items of the menus, the buttons of the tool bars and the
// keys of the program's resources against the table of places below, both ways, and the command
// handlers of the frame, the program view and the trees against the places and the commands the
// program sends itself.
#include "CommandPlaces.h"

#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/AfxMsgMap.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/frame/FrameCommandRules.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "win/CodePage.h"
#include "win/Resource.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// The program's resource table, which the resource compiler writes beside the program's resources.
extern "C" const win::ResourceTable* const win_resource_table;

namespace {

using commandplaces::Kind;
using commandplaces::Place;

// One item as the resources hold it, in the table's terms.
struct Found {
    Kind kind;
    UINT resource;
    std::string where;
    std::string text;
    int position;
    UINT id;
};

std::string Readable(const char* cp1252) {
    std::string text = win::Cp1252ToUtf8(cp1252);
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// Walks a menu template: `visit` gets each item with the texts of the pop-ups above it.
template <class Visit> void WalkMenu(const afxwin::MenuResource& menu, Visit visit) {
    std::vector<std::string> path;
    std::vector<bool> lastAtLevel;
    for (std::size_t index = 0; index < menu.count; ++index) {
        const afxwin::MenuItemResource& item = menu.items[index];
        visit(path, item);
        if (item.flags & MF_POPUP) {
            path.push_back(Readable(item.text));
            lastAtLevel.push_back((item.flags & MF_END) != 0);
            continue;
        }
        // The last item of a level closes its pop-up, and that one's parent when it was last too.
        for (bool last = (item.flags & MF_END) != 0; last && !path.empty();) {
            path.pop_back();
            last = lastAtLevel.back();
            lastAtLevel.pop_back();
        }
    }
}

// The items of menu `resource`: a menu bar's under their pop-up path, a context menu's under the
// path below its first pop-up, which the program tracks.
void CollectMenu(UINT resource, const afxwin::MenuResource& menu, std::vector<Found>& found) {
    const std::size_t first = commandplaces::IsMenuBar(resource) ? 0 : 1;
    WalkMenu(menu, [&](const std::vector<std::string>& path, const afxwin::MenuItemResource& item) {
        if (item.flags & (MF_POPUP | MF_SEPARATOR) || item.id == 0)
            return;
        std::string where;
        for (std::size_t level = first; level < path.size(); ++level)
            where += (where.empty() ? "" : "/") + path[level];
        found.push_back(Found{Kind::Menu, resource, where, Readable(item.text), -1, item.id});
    });
}

void CollectToolBar(UINT resource, const afxwin::ToolbarResource& bar, std::vector<Found>& found) {
    for (std::size_t index = 0; index < bar.count; ++index)
        if (bar.buttons[index] != 0)
            found.push_back(Found{Kind::ToolBar, resource, "", "", static_cast<int>(index), bar.buttons[index]});
}

// A key as the table writes it: the modifiers, then the key's name.
std::string KeyText(const afxwin::AcceleratorResource& entry) {
    static const std::map<WORD, std::string> names = {{0x08, "Backspace"}, {0x0D, "Enter"}, {0x1B, "Esc"},
                                                      {0x2D, "Ins"},       {0x2E, "Del"},   {0x75, "F6"}};
    std::string text;
    if (entry.fVirt & FCONTROL)
        text += "Ctrl+";
    if (entry.fVirt & FSHIFT)
        text += "Shift+";
    if (entry.fVirt & FALT)
        text += "Alt+";
    const auto name = names.find(entry.key);
    return text + (name != names.end() ? name->second : std::string(1, static_cast<char>(entry.key)));
}

void CollectKeys(UINT resource, const afxwin::AcceleratorTableResource& keys, std::vector<Found>& found) {
    for (std::size_t index = 0; index < keys.count; ++index)
        found.push_back(Found{Kind::Key, resource, KeyText(keys.entries[index]), "", -1, keys.entries[index].cmd});
}

// Every menu, tool bar and accelerator table of the program's resources.
std::vector<Found> ResourcePlaces() {
    std::vector<Found> found;
    for (std::size_t index = 0; index < win_resource_table->count; ++index) {
        const win::ResourceEntry& entry = win_resource_table->entries[index];
        if (MAKEINTRESOURCE(entry.type) == RT_MENU)
            CollectMenu(entry.id, *static_cast<const afxwin::MenuResource*>(entry.data), found);
        else if (MAKEINTRESOURCE(entry.type) == RT_TOOLBAR)
            CollectToolBar(entry.id, *static_cast<const afxwin::ToolbarResource*>(entry.data), found);
        else if (MAKEINTRESOURCE(entry.type) == RT_ACCELERATOR)
            CollectKeys(entry.id, *static_cast<const afxwin::AcceleratorTableResource*>(entry.data), found);
    }
    return found;
}

bool Same(const Place& place, const Found& item) {
    return place.kind == item.kind && place.resource == item.resource && place.where == item.where &&
           place.id == item.id && (place.kind != Kind::Menu || place.text == item.text) &&
           (place.kind != Kind::ToolBar || place.position == item.position);
}

std::string Describe(const Found& item) {
    return std::to_string(item.id) + " in " + std::to_string(item.resource) + " \"" + item.where + "\" \"" + item.text +
           "\" at " + std::to_string(item.position);
}

std::string Describe(const Place& place) {
    return std::to_string(place.id) + " in " + std::to_string(place.resource) + " \"" + place.where + "\" \"" +
           place.text + "\" at " + std::to_string(place.position);
}

TEST(CommandPlaces, EveryPlaceOfTheTableStandsInTheResourcesWithItsText) {
    const std::vector<Found> found = ResourcePlaces();
    for (const Place& place : commandplaces::kPlaces)
        EXPECT_EQ(std::count_if(found.begin(), found.end(), [&](const Found& item) { return Same(place, item); }), 1)
            << Describe(place);
}

TEST(CommandPlaces, EveryItemOfTheResourcesStandsInATable) {
    for (const Found& item : ResourcePlaces()) {
        const auto matches = [&](const Place& place) { return Same(place, item); };
        const bool listed =
            std::any_of(std::begin(commandplaces::kPlaces), std::end(commandplaces::kPlaces), matches) ||
            std::any_of(std::begin(commandplaces::kOtherPlaces), std::end(commandplaces::kOtherPlaces), matches);
        EXPECT_TRUE(listed) << Describe(item);
    }
}

// A pop-up's items stand in the order the table lists them, whatever stands between them.
TEST(CommandPlaces, EachPopupHoldsTheTablesItemsInTheTablesOrder) {
    std::map<std::tuple<Kind, UINT, std::string>, std::vector<std::string>> listed, held;
    for (const Place& place : commandplaces::kPlaces)
        if (place.kind == Kind::Menu)
            listed[{place.kind, place.resource, place.where}].push_back(place.text);
    for (const Found& item : ResourcePlaces()) {
        const auto key = std::make_tuple(item.kind, item.resource, item.where);
        const auto texts = listed.find(key);
        if (texts != listed.end() &&
            std::find(texts->second.begin(), texts->second.end(), item.text) != texts->second.end())
            held[key].push_back(item.text);
    }
    for (const auto& [key, texts] : listed)
        EXPECT_EQ(held[key], texts) << std::get<1>(key) << " \"" << std::get<2>(key) << "\"";
}

// The frame's run-time entries go in by the pop-ups' positions.
TEST(CommandPlaces, TheMainMenusPopupsStandAtThePositionsTheFrameUses) {
    std::vector<std::string> popups;
    for (std::size_t index = 0; index < win_resource_table->count; ++index) {
        const win::ResourceEntry& entry = win_resource_table->entries[index];
        if (MAKEINTRESOURCE(entry.type) == RT_MENU && entry.id == commandplaces::kMainMenu)
            WalkMenu(*static_cast<const afxwin::MenuResource*>(entry.data),
                     [&](const std::vector<std::string>& path, const afxwin::MenuItemResource& item) {
                         if (path.empty())
                             popups.push_back(Readable(item.text));
                     });
    }
    EXPECT_EQ(popups,
              (std::vector<std::string>{"Datei", "Bearbeiten", "Ansicht", "Programmierung", "Gerät", "Extras", "?"}));
    EXPECT_EQ(popups.at(CMainFrame::kFileMenu), "Datei");
    EXPECT_EQ(popups.at(CMainFrame::kViewMenu), "Ansicht");
    EXPECT_EQ(popups.at(CMainFrame::kExtrasMenu), "Extras");
    EXPECT_EQ(popups.at(CMainFrame::kHelpMenu), "?");
}

// The command ranges of a class's own message map, and the ids its update handlers serve along
// its base classes' maps too.
template <class Target> struct MapOf : Target {
    static std::vector<std::pair<UINT, UINT>> Commands() {
        std::vector<std::pair<UINT, UINT>> commands;
        for (const AFX_MSGMAP_ENTRY* entry = MapOf::GetThisMessageMap()->lpEntries; entry->pfn != nullptr; ++entry)
            if ((entry->nSig == AfxSig_Command || entry->nSig == AfxSig_CommandEx) && entry->nCode == 0)
                commands.emplace_back(entry->nID, entry->nLastID);
        return commands;
    }
    static void Updated(std::set<UINT>& ids) {
        for (const AFX_MSGMAP* map = MapOf::GetThisMessageMap(); map != nullptr;
             map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
            for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry)
                if (entry->nSig == AfxSig_Update)
                    for (UINT id = entry->nID; id <= entry->nLastID; ++id)
                        ids.insert(id);
    }
};

TEST(CommandPlaces, EveryCommandHandlerIsReachedFromAPlaceOrSentByTheProgram) {
    std::set<UINT> placed;
    for (const Place& place : commandplaces::kPlaces)
        placed.insert(place.id);
    for (const Place& place : commandplaces::kOtherPlaces)
        placed.insert(place.id);
    std::set<UINT> sent;
    for (const commandplaces::SentCommand& command : commandplaces::kSentByTheProgram)
        for (UINT id = command.first; id <= command.last; ++id)
            sent.insert(id);
    const struct {
        const char* name;
        std::vector<std::pair<UINT, UINT>> commands;
    } classes[] = {
        {"CMainFrame", MapOf<CMainFrame>::Commands()},
        {"CVARDOManagerView", MapOf<CVARDOManagerView>::Commands()},
        {"CVARDOProjectTreeView", MapOf<CVARDOProjectTreeView>::Commands()},
        {"CVARDODataTreeView", MapOf<CVARDODataTreeView>::Commands()},
        {"CVARDOOpcServerTreeView", MapOf<CVARDOOpcServerTreeView>::Commands()},
    };
    for (const auto& handled : classes) {
        EXPECT_FALSE(handled.commands.empty()) << handled.name;
        for (const auto& [first, last] : handled.commands)
            for (UINT id = first; id <= last; ++id)
                EXPECT_TRUE(placed.count(id) != 0 || sent.count(id) != 0)
                    << handled.name << " handles " << id << ", which no place gives and the program does not send";
    }
    for (UINT id : sent)
        EXPECT_EQ(placed.count(id), 0u) << id << " has a place; it belongs to the places, not to the sent commands";
}

// A main-menu item shows enabled or checked as its command's rule says: an update handler or the
// frame's table of device command rules serves each but those the program always offers.
TEST(CommandPlaces, EveryMainMenuItemHasItsUpdateRuleUnlessAlwaysOffered) {
    std::set<UINT> updated;
    MapOf<CMainFrame>::Updated(updated);
    MapOf<CVARDOManagerView>::Updated(updated);
    MapOf<CVARDOProjectTreeView>::Updated(updated);
    MapOf<CVARDODataTreeView>::Updated(updated);
    MapOf<CVARDOOpcServerTreeView>::Updated(updated);
    for (const Place& place : commandplaces::kPlaces)
        if (vardo::frame::FindCommandRule(place.id) != nullptr)
            updated.insert(place.id);
    const std::set<UINT> always(std::begin(commandplaces::kAlwaysOffered), std::end(commandplaces::kAlwaysOffered));
    for (const Place& place : commandplaces::kPlaces)
        if (place.kind == Kind::Menu && place.resource == commandplaces::kMainMenu) {
            EXPECT_TRUE(updated.count(place.id) != 0 || always.count(place.id) != 0) << Describe(place);
            EXPECT_FALSE(updated.count(place.id) != 0 && always.count(place.id) != 0)
                << Describe(place) << " is always offered, yet has an update handler";
        }
}

// A command the program keeps disabled still tells what it is in the status line and its tool
// tip, and the view has no handler for it.
TEST(CommandPlaces, TheDisabledBacnetEntryHasItsTextsAndNoHandler) {
    CString text;
    ASSERT_TRUE(text.LoadString(ID_VARDO_ENTRY_BACNET));
    EXPECT_EQ(text, "BACnet\nBACnet");
    for (const auto& [first, last] : MapOf<CVARDOManagerView>::Commands())
        EXPECT_FALSE(first <= ID_VARDO_ENTRY_BACNET && ID_VARDO_ENTRY_BACNET <= last) << first << " to " << last;
}

} // namespace
