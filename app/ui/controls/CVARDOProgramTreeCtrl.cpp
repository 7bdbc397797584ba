/*
 * Fills a tree view with work tables and their entries grouped by type, and with network
 * variables, global variables, device constants and RSS feed values, with detail rows below them.
 * Rows go in through AddItem, which ties a row to a heap record of its type and id and files the
 * handle under the id; GetItemType, GetIDFromItem and FindItemByID read that back. The two public
 * program fills start by emptying the whole tree, while the other fills append a root of their
 * own, so programs have to be filled first. Initialize supplies the type keys, type names and
 * detail labels the fills index. Rows carry raw pointers into m_records, so records may go only
 * after the rows.
 */
#include "app/ui/controls/CVARDOProgramTreeCtrl.h"
#include "app/core/CVARDOVariant.h"

#include "afxwin/gdi/CBitmap.h"
#include "app/core/NumberText.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOGlobalVariable.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOTreeItem.h"

#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "devicecom/typelib/DataInterfaces.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/CDateTime.h"

BEGIN_MESSAGE_MAP(CVARDOProgramTreeCtrl, CTreeCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// In the order of an entry's details.
constexpr UINT kDetailLabels[] = {IDS_VARDO_COLUMN_ID, IDS_VARDO_ADDRESS, IDS_VARDO_COLUMN_UNIT,
                                  IDS_VARDO_ACTIVE,    IDS_VARDO_FLASH,   IDS_VARDO_SRAM};
// Indexes m_arrDetailLabels, which Initialize loads from kDetailLabels in table order. DetailUnit
// is 2 and so picks IDS_VARDO_COLUMN_UNIT; a new detail has to be put at the same place in both
// lists.
enum Detail { DetailId, DetailAddress, DetailUnit, DetailActive, DetailFlash, DetailSram };

// The image numbers here and in kTypeImages are positions in the bitmap strip that LoadEntryImages
// cuts up. The highest, 38, is the last of the 39 images the list is created for.
constexpr int kDetailImage = 29;
constexpr int kProgramImage = 30;
constexpr int kProgramsRootImage = 32;
constexpr int kNetworkVariableImage = 34;
constexpr int kGlobalVariableImage = 35;
constexpr int kConstantImage = 37;
constexpr int kRssImage = 38;
// The device's constants by firmware: 20 before 2514, 60 from it on.
constexpr long kFirmwareWithSixtyConstants = 2514;
// Upper limits for the slots AddEntryConstantsCollection reads; the arrays from the device may be
// shorter, and slots without a name are left out.
constexpr int kFewConstants = 20;
constexpr int kManyConstants = 60;

// Pairs a command type key with its image. GetChannelImageItem compares the key without regard to
// case and takes the first match, so the order of the rows matters only if a key occurs twice.
struct TypeImage {
    const char* type;
    int image;
};
constexpr TypeImage kTypeImages[] = {
    {"DEF_READ_TEMP", 0},          {"DEF_READ_AD", 1},           {"DEF_READ_COUNTER", 2},
    {"DEF_READ_STATE", 3},         {"DEF_READ_MBUS", 4},         {"DEF_MBUS_SYNC", 5},
    {"DEF_READ_MODBUS", 6},        {"DEF_READ_FIELD", 7},        {"DEF_WRITE_FIELD", 8},
    {"DEF_LONBUS", 9},             {"DEF_CALCULATOR", 10},       {"DEF_CALCULATOR_EXT", 11},
    {"DEF_TIMER", 12},             {"DEF_MODBUSTCP", 25},        {"DEF_VE24COUNTER", 27},
    {"DEF_VE24STATE", 36},         {"DEF_SWITCH", 13},           {"DEF_HEATCOLDMETER", 14},
    {"DEF_HEATCOLDMETER_X", 15},   {"DEF_STATEINTEGRATOR", 16},  {"DEF_PEAKLOADOPTIMIZER", 17},
    {"DEF_MULTIFUNCTIONTIMER", 18}, {"DEF_MESSAGEONWORKING", 19}, {"DEF_MESSAGEONDATA", 20},
    {"DEF_MESSAGEONCOND", 21},     {"DEF_SBUS", 22},             {"DEF_PID_CONTROL", 23},
    {"DEF_CLBUS", 24},             {"DEF_HX_CALC", 25},          {"DEF_VE24ANALOG", 26},
    {"DEF_VE24SWITCH", 28},        {"DEF_NETWORK_VARIABLE", 34},
};

CString Labelled(const CString& label, const CString& value) {
    CString text;
    text.Format("%s: %s", label.GetString(), value.GetString());
    return text;
}

} // namespace

// The window does not exist yet at this point, so Initialize may only collect application objects
// and texts. Its result is dropped here; a failure shows only in the log.
CVARDOProgramTreeCtrl::CVARDOProgramTreeCtrl() {
    Initialize();
}

CVARDOProgramTreeCtrl::~CVARDOProgramTreeCtrl() = default;

// Walks from the application to its document and on to the view, each step needing the one before,
// and then loads the texts. It returns at the first failure, so the fields of later steps stay
// unfilled: without a view, neither type keys nor detail labels are loaded.
BOOL CVARDOProgramTreeCtrl::Initialize() {
    return vardo::Guarded("CVARDOProgramTreeCtrl::Initialize", FALSE, [&]() -> BOOL {
        m_strTypeFilter.Empty();
        m_strPresetId.Empty();
        m_nActiveEntriesShown = 0;
        m_bActiveOnly = FALSE;
        // The connection is dropped, so it has to be set again after this call. Without one,
        // AddEntryConstantsCollection returns FALSE and the network variables get an empty unit.
        m_pConnection.Release();
        m_pApp = IVARDOApplication::Running();
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::Initialize - Failed to get main application");
            return FALSE;
        }
        m_pDoc = m_pApp->Document();
        if (m_pDoc == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::Initialize - Failed to get main document");
            return FALSE;
        }
        m_pView = m_pDoc->GetView();
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::Initialize - Failed to get main view");
            return FALSE;
        }
        if (!m_pApp->GetAllCommmandTypesAsCStringArray(m_arrTypeNames)) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::Initialize - Failed to get all command types");
            return FALSE;
        }
        if (!m_pApp->GetAllDefCommmandTypesAsCStringArray(m_arrTypeKeys)) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::Initialize - Failed to get all defined command types");
            return FALSE;
        }
        // Emptied first so that a second call does not append another six labels; the Detail
        // numbers 0 to 5 must stay valid indexes.
        m_arrDetailLabels.RemoveAll();
        for (UINT label : kDetailLabels)
            m_arrDetailLabels.Add(vardo::LoadText(label));
        return TRUE;
    });
}

// The one place that inserts rows. The id is also the key in m_mapItem, which serves all roots
// together: a later row with the same id replaces the earlier one there, though both stay in the
// tree. The many rows with an empty id share one key, so a lookup of the empty id gives the latest
// of them.
HTREEITEM CVARDOProgramTreeCtrl::AddItem(HTREEITEM hParent, const CString& text, int nImage, int nSelectedImage,
                                         const CString& type, const CString& id, HTREEITEM hInsertAfter) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::AddItem", static_cast<HTREEITEM>(nullptr), [&]() -> HTREEITEM {
        // The record is made before the row because the row stores its address. Holding it through
        // a unique_ptr keeps that address valid when the vector grows and moves its elements. If
        // the insert fails, the record simply stays until the records are next cleared.
        m_records.push_back(std::make_unique<CVARDOTreeItem>(type, id));
        TVINSERTSTRUCT insert{};
        insert.hParent = hParent;
        insert.hInsertAfter = hInsertAfter;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        // The structure wants a writable pointer, but an insert only reads the text, and the
        // control keeps its own copy.
        insert.item.pszText = const_cast<LPSTR>(text.GetString());
        insert.item.iImage = nImage;
        insert.item.iSelectedImage = nSelectedImage;
        insert.item.lParam = reinterpret_cast<LPARAM>(m_records.back().get());
        HTREEITEM item = InsertItem(&insert);
        if (item == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::AddItem - Failed to insert item with ID: " + id);
            return nullptr;
        }
        m_mapItem.SetAt(id, item);
        return item;
    });
}

// Asks the map first, so hStart and bDescend count only when the id is not registered there. The
// walk then covers hStart and its following siblings, going into children if bDescend is set, and
// registers a match so that the next lookup is direct. Returns null if nothing matches.
HTREEITEM CVARDOProgramTreeCtrl::FindItemByID(HTREEITEM hStart, const CString& id, BOOL bDescend) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::FindItemByID", static_cast<HTREEITEM>(nullptr), [&]() -> HTREEITEM {
        void* mapped = nullptr;
        if (m_mapItem.Lookup(id, mapped))
            return static_cast<HTREEITEM>(mapped);
        for (HTREEITEM item = hStart; item != nullptr; item = GetNextSiblingItem(item)) {
            if (GetIDFromItem(item) == id) {
                m_mapItem.SetAt(id, item);
                return item;
            }
            if (bDescend && ItemHasChildren(item))
                if (HTREEITEM found = FindItemByID(GetChildItem(item), id, TRUE))
                    return found;
        }
        return nullptr;
    });
}

// Finds the row anywhere at or below hStart, opens its direct parent and the row itself, and marks
// it both as drop target and as selected. An unknown id returns FALSE and leaves the display as it
// was.
BOOL CVARDOProgramTreeCtrl::SelectItemWithId(HTREEITEM hStart, const CString& id) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::SelectItemWithId", FALSE, [&]() -> BOOL {
        HTREEITEM item = FindItemByID(hStart, id, TRUE);
        if (item == nullptr)
            return FALSE;
        if (HTREEITEM parent = GetParentItem(item))
            Expand(parent, TVE_EXPAND);
        Expand(item, TVE_EXPAND);
        SelectDropTarget(item);
        SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
        return TRUE;
    });
}

// An empty or non-numeric preset id gives 0 from atoi and is passed over. The root is set only by
// the collection fill, so after a single-program fill nothing is selected. The result is TRUE
// whether or not a row was found.
BOOL CVARDOProgramTreeCtrl::SelectPresetItem() {
    if (m_hProgramsRoot != nullptr && std::atoi(m_strPresetId.GetString()) > 0)
        SelectItemWithId(m_hProgramsRoot, m_strPresetId);
    return TRUE;
}

// Reads the row's item data as the record AddItem stored. A row inserted by another route would
// need such a record too, or none at all; a null row or null data gives an empty string.
CString CVARDOProgramTreeCtrl::GetItemType(HTREEITEM hItem) {
    const auto* record = hItem != nullptr ? reinterpret_cast<const CVARDOTreeItem*>(GetItemData(hItem)) : nullptr;
    return record != nullptr ? record->GetType() : CString();
}

CString CVARDOProgramTreeCtrl::GetIDFromItem(HTREEITEM hItem) {
    const auto* record = hItem != nullptr ? reinterpret_cast<const CVARDOTreeItem*>(GetItemData(hItem)) : nullptr;
    return record != nullptr ? record->GetId() : CString();
}

// Zero takes the singular word as well as one; the plural starts at 2.
CString CVARDOProgramTreeCtrl::EntryCount(int count) {
    CString text;
    text.Format("%i %s", count,
                vardo::LoadText(count <= 1 ? IDS_VARDO_INSTRUCTION : IDS_VARDO_INSTRUCTIONS).GetString());
    return text;
}

// Adds the styles without removing others, so each fill can call it again, whichever of them runs
// first.
void CVARDOProgramTreeCtrl::SetTreeStyles() {
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
}

// Common start of both program fills. It empties the whole tree, including roots added by the
// other fills, and resets the programs root and the clicked item. The filter is kept in a member
// because AddEntryProgram reads it from there for each program; an empty filter lets all types
// through.
void CVARDOProgramTreeCtrl::StartProgramFill(const CString& typeFilter) {
    m_strTypeFilter = typeFilter;
    m_mapItem.RemoveAll();
    RemoveAllItems();
    EnableWindow(TRUE);
    SetTreeStyles();
}

// Programs are fetched by position, counted from 1 and passed as decimal text. A missing program
// ends the fill with FALSE: the rows added so far remain, but the preset row is not selected and
// the root keeps its plain heading.
BOOL CVARDOProgramTreeCtrl::AddEntryProgramCollection(CVARDOWorkTableCollection* programs, const CString& typeFilter) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::AddEntryProgramCollection", FALSE, [&]() -> BOOL {
        if (programs == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryProgramCollection - Invalid program collection");
            return FALSE;
        }
        StartProgramFill(typeFilter);
        const CString rootType = vardo::LoadText(IDS_VARDO_PROGRAMS);
        m_hProgramsRoot = AddItem(TVI_ROOT, rootType, kProgramsRootImage, kProgramsRootImage, rootType, "");
        for (int position = 1; position <= programs->GetProgramCount(); ++position) {
            CVARDOWorkTable* program = programs->GetProgramWithPosition(vardo::DecimalText(position));
            if (program == nullptr) {
                vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryProgramCollection - Failed to get program from position: " +
                                  vardo::DecimalText(position));
                return FALSE;
            }
            AddEntryProgram(m_hProgramsRoot, program);
        }
        SelectPresetItem();
        // The total comes from the collection, not from the rows, so it does not shrink with the
        // type filter or the active-only switch. The group headings, in contrast, count what
        // passed both.
        SetItemText(m_hProgramsRoot, rootType + ": " + EntryCount(programs->CountEntries()));
        return TRUE;
    });
}

// Shows one program under a fresh root. The root stays local, so m_hProgramsRoot remains null, as
// StartProgramFill left it.
BOOL CVARDOProgramTreeCtrl::AddEntryProgram(CVARDOWorkTable* program, const CString& typeFilter) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::AddEntryProgram", FALSE, [&]() -> BOOL {
        StartProgramFill(typeFilter);
        const CString rootType = vardo::LoadText(IDS_VARDO_PROGRAMS);
        HTREEITEM root = AddItem(TVI_ROOT, rootType, kProgramsRootImage, kProgramsRootImage, rootType, "");
        AddEntryProgram(root, program);
        return TRUE;
    });
}

// Goes through the type list and, for each type, through the entries on the sheet, so groups
// appear in the order of the type list and entries in the order of the sheet. An entry whose type
// is not in the list gets no row.
BOOL CVARDOProgramTreeCtrl::AddEntryProgram(HTREEITEM hParent, CVARDOWorkTable* program) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::AddEntryProgram", FALSE, [&]() -> BOOL {
        if (program == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryProgram - Invalid program");
            return FALSE;
        }
        // The program's id is doubled in the key: id 7 is filed as 7::7, so looking up plain 7
        // does not lead to this row.
        HTREEITEM item = AddItem(hParent, program->GetName() + ": " + EntryCount(program->GetEntryCount()),
                                 kProgramImage, kProgramImage, "PROGRAM", program->GetId() + "::" + program->GetId());
        const std::vector<CVARDOWorkTableEntry*> sheet = program->EntriesOnSheet();
        // Keys and names are parallel arrays, the same index meaning the same type. The loop stops
        // at the shorter one so that neither is read past its end.
        for (int type = 0; type < m_arrTypeKeys.GetSize() && type < m_arrTypeNames.GetSize(); ++type) {
            const CString key = m_arrTypeKeys[type];
            if (!m_strTypeFilter.IsEmpty() && m_strTypeFilter.CompareNoCase(key) != 0)
                continue;
            HTREEITEM group = nullptr;
            int shown = 0;
            for (CVARDOWorkTableEntry* entry : sheet) {
                if (entry->GetTypeName().CompareNoCase(key) != 0)
                    continue;
                // The counter moves only in active-only mode; with the switch off it says nothing
                // about the rows shown.
                if (m_bActiveOnly) {
                    if (!entry->IsActive())
                        continue;
                    ++m_nActiveEntriesShown;
                }
                // The group row is made with the first entry that passes the checks, so a type
                // with nothing to show gets no heading.
                if (group == nullptr) {
                    const int image = GetChannelImageItem(key);
                    group = AddItem(item, m_arrTypeNames[type], image, image, "ENTRYTYPE", "");
                    EnsureVisible(group);
                }
                AddEntryChannel(group, entry);
                ++shown;
            }
            // The count is known only after the pass, so the heading, inserted with the bare type
            // name, is rewritten here. With three entries shown it ends in "3" and the plural
            // word.
            if (group != nullptr)
                SetItemText(group, m_arrTypeNames[type] + ": " + EntryCount(shown));
        }
        return TRUE;
    });
}

// Detail rows are leaves with an empty id, so they cannot be looked up one by one; the type text
// tells them apart.
void CVARDOProgramTreeCtrl::AddDetail(HTREEITEM hParent, const CString& label, const CString& value, const char* type) {
    AddItem(hParent, Labelled(label, value), kDetailImage, kDetailImage, type, "");
}

// Adds the entry's row under its table id, which is what FindItemByID can later find, and six
// detail rows below it. A type without an image in kTypeImages gets no row and returns FALSE.
BOOL CVARDOProgramTreeCtrl::AddEntryChannel(HTREEITEM hGroup, CVARDOWorkTableEntry* entry) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::AddEntryChannel", FALSE, [&]() -> BOOL {
        const int image = GetChannelImageItem(entry->GetTypeName());
        if (image == -1) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryChannel - Failed to get entry image");
            return FALSE;
        }
        auto yesNo = [](bool on) { return vardo::LoadText(on ? IDS_VARDO_YES : IDS_VARDO_NO); };
        const CString id = entry->GetTableId();
        HTREEITEM item = AddItem(hGroup, entry->GetName(), image, image, "CHANNEL", id);
        AddDetail(item, m_arrDetailLabels[DetailId], id, "ID");
        AddDetail(item, m_arrDetailLabels[DetailAddress], entry->GetAddress(), "ADDRESS");
        AddDetail(item, m_arrDetailLabels[DetailUnit], entry->GetUnit(), "UNIT");
        AddDetail(item, m_arrDetailLabels[DetailActive], yesNo(entry->IsActive()), "ACTIVE");
        AddDetail(item, m_arrDetailLabels[DetailFlash], yesNo(entry->IsFlash()), "FLASH");
        AddDetail(item, m_arrDetailLabels[DetailSram], yesNo(entry->IsSram()), "SRAM");
        return TRUE;
    });
}

// Returns -1 for a type not in the table; AddEntryChannel relies on that value to refuse the
// entry.
int CVARDOProgramTreeCtrl::GetChannelImageItem(const CString& typeName) {
    for (const TypeImage& row : kTypeImages)
        if (typeName.CompareNoCase(row.type) == 0)
            return row.image;
    return -1;
}

// Appends a root without clearing the tree. Positions start at 0 here, unlike those of programs
// and global variables, which start at 1.
BOOL CVARDOProgramTreeCtrl::AddEntryNetworkVariableCollection(INetworkVariables* variables) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::AddEntryNetworkVariableCollection", FALSE, [&]() -> BOOL {
        if (variables == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryNetworkVariableCollection - Failed to get network values");
            return FALSE;
        }
        SetTreeStyles();
        HTREEITEM root = AddItem(TVI_ROOT, vardo::LoadText(IDS_VARDO_NETWORK_VARIABLE_TAB), kNetworkVariableImage,
                                 kNetworkVariableImage, "NETWORK_VARIABLES", "");
        CComVariant count;
        com::ThrowIfFailed(variables->get_VarCount(&count));
        com::ThrowIfFailed(count.ChangeType(VT_I4));
        for (long position = 0; position < count.lVal; ++position) {
            // The calls whose failure ends the fill all come before this variable's AddItem, so a
            // failing variable leaves no half-built row; rows of earlier variables stay.
            CComVariant id, state, time, unit;
            const VARIANT at = m_variant.FromLong(position);
            com::ThrowIfFailed(variables->get_IDAt_Pos(at, &id));
            com::ThrowIfFailed(variables->get_StateAt_Pos(at, &state));
            com::ThrowIfFailed(variables->get_CollectionTimeAt_Pos(at, &time));
            com::ThrowIfFailed(variables->get_UnitAt_Pos(at, &unit));
            com::ThrowIfFailed(id.ChangeType(VT_I4));
            com::ThrowIfFailed(state.ChangeType(VT_I4));
            // The unit arrives as a code that the connection turns into text. Without a connection
            // the text stays empty, and the unit row is still added.
            CString unitText;
            if (m_pConnection) {
                CComBSTR text;
                com::ThrowIfFailed(m_pConnection->GetUnit(CVARDOVariant().FromUnitCode(unit), &text));
                unitText = com::Cp1252FromBstr(text).c_str();
            }
            // The conversion works on a copy and may fail without ending the fill; the time row
            // then shows an empty value.
            CComVariant date(time);
            const CString timeText = SUCCEEDED(date.ChangeType(VT_DATE)) ? zuk::CDateTime(date.date).Format(1031, 0)
                                                                        : CString();
            const CString idText = vardo::DecimalText(id.lVal);
            // The view may know a name for the variable. If it leaves the name empty, or there is
            // no view, the row is labelled with the word for variable and the id, such as
            // "Variable: 12".
            CString parentName, parentId, name;
            if (m_pView != nullptr)
                m_pView->GetParentNameAndIdAndNameForNetworkVariableWithId(idText, parentName, parentId, name);
            const CString label = name.IsEmpty() ? Labelled(vardo::LoadText(IDS_VARDO_VARIABLE), idText) : name;
            HTREEITEM item =
                AddItem(root, label, kNetworkVariableImage, kNetworkVariableImage, "NETWORK_VARIABLE", idText);
            AddDetail(item, m_arrDetailLabels[DetailId], idText, "NETWORK_ID");
            AddDetail(item, vardo::LoadText(IDS_VARDO_STATE), vardo::DecimalText(state.lVal), "STATE");
            AddDetail(item, m_arrDetailLabels[DetailUnit], unitText, "UNIT");
            AddDetail(item, vardo::LoadText(IDS_VARDO_ACQUISITION_TIME), timeText, "ACQUISITION_TIME");
        }
        return TRUE;
    });
}

// Indexes run from 1 to the count and are passed as decimal text. A missing variable stops the
// fill with FALSE and leaves the rows already added.
BOOL CVARDOProgramTreeCtrl::AddEntryGlobalVariableCollection(CVARDOGlobalVariableCollection* collection) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::AddEntryGlobalVariableCollection", FALSE, [&]() -> BOOL {
        if (collection == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryGlobalVariableCollection - Invalid program collection");
            return FALSE;
        }
        SetTreeStyles();
        HTREEITEM root = AddItem(TVI_ROOT, vardo::LoadText(IDS_VARDO_GLOBAL_VARIABLE_TAB), kGlobalVariableImage,
                                 kGlobalVariableImage, "GLOBAL_VARIABLES", "");
        for (int index = 1; index <= collection->GetCount(); ++index) {
            CVARDOGlobalVariable* variable = collection->GetVariableWitIndex(vardo::DecimalText(index));
            if (variable == nullptr) {
                vardo::LogFailure(
                    "CVARDOProgramTreeCtrl::AddEntryGlobalVariableCollection - Failed to get global variable with index: " +
                    vardo::DecimalText(index));
                return FALSE;
            }
            AddGlobalVariable(root, variable);
        }
        return TRUE;
    });
}

BOOL CVARDOProgramTreeCtrl::AddGlobalVariable(HTREEITEM hParent, CVARDOGlobalVariable* variable) {
    return vardo::Guarded("CVARDOProgramTreeCtrl::AddGlobalVariable", FALSE, [&]() -> BOOL {
        if (variable == nullptr) {
            vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryProgram - Invalid global variable");
            return FALSE;
        }
        // An unnamed variable is shown by its id, in the same form as an unnamed network variable.
        const CString label = variable->GetName().IsEmpty()
                                  ? Labelled(vardo::LoadText(IDS_VARDO_VARIABLE), variable->GetId())
                                  : variable->GetName();
        HTREEITEM item =
            AddItem(hParent, label, kGlobalVariableImage, kGlobalVariableImage, "GLOBAL_VARIABLE", variable->GetId());
        AddItem(item, "ID: " + variable->GetId(), kDetailImage, kDetailImage, "ID", "");
        return TRUE;
    });
}

// Reads names and values from the device, keeps the named slots and only then builds the rows.
// There is no Guarded wrapper around this body, so an exception from a failed device call passes
// to the caller.
BOOL CVARDOProgramTreeCtrl::AddEntryConstantsCollection() {
    if (!m_pConnection) {
        vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryConstantsCollection - invalid Vardo connection");
        return FALSE;
    }
    CComVariant firmware;
    com::ThrowIfFailed(m_pConnection->get_FirmVer(&firmware));
    com::ThrowIfFailed(firmware.ChangeType(VT_I4));
    const int capacity = firmware.lVal < kFirmwareWithSixtyConstants ? kFewConstants : kManyConstants;
    SAFEARRAY* values = nullptr;
    SAFEARRAY* names = nullptr;
    CComVariant result;
    com::ThrowIfFailed(m_pConnection->GetGlobalVars(&values, &names, &result));
    // The arrays go with these holders, whatever the answer.
    CComVariant heldValues, heldNames;
    // The type tags must match what the arrays hold, because the holders free them by tag when
    // they go out of scope; for the BSTR array this frees the strings too. Taking hold before the
    // check below covers its early return.
    heldValues.vt = VT_ARRAY | VT_R8;
    heldValues.parray = values;
    heldNames.vt = VT_ARRAY | VT_BSTR;
    heldNames.parray = names;
    if (!m_variant.ToBool(result) || names == nullptr || values == nullptr) {
        vardo::LogFailure("CVARDOProgramTreeCtrl::AddEntryConstantsCollection - GetGlobalVars returned error");
        return FALSE;
    }
    // Collected first so that the root is added only when at least one constant has a name.
    struct Constant {
        CString name;
        double value;
        int id;
    };
    std::vector<Constant> kept;
    // Starting at -1 means that an array whose bound cannot be read counts as empty, and the loop
    // does not run.
    LONG upper = -1, valueUpper = -1;
    SafeArrayGetUBound(names, 1, &upper);
    SafeArrayGetUBound(values, 1, &valueUpper);
    // Both limits apply: with 60 names but a capacity of 20, positions 0 to 19 are read. A name
    // beyond the end of the values array keeps the value 0.
    for (LONG position = 0; position <= upper && position < capacity; ++position) {
        BSTR name = nullptr;
        double value = 0;
        SafeArrayGetElement(names, &position, &name);
        if (position <= valueUpper)
            SafeArrayGetElement(values, &position, &value);
        const CString text = name != nullptr ? CString(com::Cp1252FromBstr(name).c_str()) : CString();
        // SafeArrayGetElement hands out a copy of the string, which belongs to this loop and is
        // freed in each round, after the text has been converted.
        SysFreeString(name);
        // The id follows the slot, not the number of constants kept: a name in slot 3 gets
        // kFirstConstantId + 3 even if slots 0 to 2 are unnamed. Ids therefore do not shift when
        // another slot is named or cleared.
        if (!text.IsEmpty())
            kept.push_back({text, value, kFirstConstantId + static_cast<int>(position)});
    }
    if (kept.empty())
        return TRUE;
    SetTreeStyles();
    HTREEITEM root =
        AddItem(TVI_ROOT, vardo::LoadText(IDS_VARDO_CONSTANTS), kConstantImage, kConstantImage, "CONSTANTS", "");
    for (const Constant& constant : kept) {
        const CString id = vardo::DecimalText(constant.id);
        // Constants carry the type "CHANNEL", like work table entries and feed values, so
        // GetItemType does not tell these apart; the id does.
        HTREEITEM item = AddItem(root, constant.name, kConstantImage, kConstantImage, "CHANNEL", id);
        AddDetail(item, m_arrDetailLabels[DetailId], id, "ID");
        AddDetail(item, vardo::LoadText(IDS_VARDO_COLUMN_NAME), constant.name, "NAME");
        CString value;
        value.Format("%s: %.6f", vardo::LoadText(IDS_VARDO_COLUMN_VALUE).GetString(), constant.value);
        AddItem(item, value, kDetailImage, kDetailImage, "VALUE", "");
    }
    return TRUE;
}

// No list or an empty one counts as success and adds no root.
BOOL CVARDOProgramTreeCtrl::AddEntryRssFeedCollection(CRSSFeedConfigCollection* feeds) {
    if (feeds == nullptr || feeds->GetSize() == 0)
        return TRUE;
    SetTreeStyles();
    const CString rssType = vardo::LoadText(IDS_VARDO_RSS_FEED);
    HTREEITEM root = AddItem(TVI_ROOT, rssType, kRssImage, kRssImage, "RSS_VARIABLES", "");
    for (int feedIndex = 0; feedIndex < feeds->GetSize(); ++feedIndex) {
        const CNYX_RSSFeedConfig* feed = feeds->GetAt(feedIndex);
        // A missing feed is passed over, but its index is still used up, so the numbers and ids of
        // the feeds after it stay tied to their place in the list.
        if (feed == nullptr)
            continue;
        CString label;
        label.Format("%d: %s", feedIndex + 1, feed->GetFeedName().GetString());
        HTREEITEM feedItem = AddItem(root, label, kRssImage, kRssImage, rssType, "RSS_VARIABLES");
        for (int token = 0; token < feed->GetTokenCount(); ++token) {
            const CNYX_RSSFeedConfigToken* value = feed->GetTokenAt(token);
            if (value == nullptr)
                continue;
            // Each feed has a block of kValuesPerFeed ids: token 3 of the feed at index 2 gets
            // kFirstFeedValueId + 2 * kValuesPerFeed + 3. The ids stay distinct only while a feed
            // has no more than kValuesPerFeed tokens.
            const CString id = vardo::DecimalText(kFirstFeedValueId + kValuesPerFeed * feedIndex + token);
            HTREEITEM item = AddItem(feedItem, value->GetToken(), kRssImage, kRssImage, "CHANNEL", id);
            AddDetail(item, m_arrDetailLabels[DetailId], id, "ID");
            AddDetail(item, m_arrDetailLabels[DetailUnit], value->GetUnit(), "UNIT");
        }
    }
    return TRUE;
}

// Deletes the old list first, so it can be called again. The strip is cut into pieces 19 pixels
// wide, image n starting at pixel 19 * n, so the detail image 29 begins at 551. Pixels in the mask
// colour become transparent.
void CVARDOProgramTreeCtrl::LoadEntryImages() {
    constexpr int kImageSize = 19;
    constexpr int kImageCount = 39;
    constexpr int kImageGrowth = 5;
    constexpr COLORREF kImageMask = RGB(192, 192, 192);
    m_ImageList.DeleteImageList();
    if (!m_ImageList.Create(kImageSize, kImageSize, ILC_COLOR8 | ILC_MASK, kImageCount, kImageGrowth))
        return;
    CBitmap strip;
    if (strip.LoadBitmap(IDB_VARDO_ENTRY_DRAG_IMAGES))
        m_ImageList.Add(&strip, kImageMask);
    // The tree only refers to the list and does not own it, so m_ImageList has to live as long as
    // the window shows rows; OnDestroy deletes it.
    SetImageList(&m_ImageList, TVSIL_NORMAL);
}

// Rows go before records, because a row's item data points at its record and may still be read
// while the control deletes rows. The two stored handles are reset as well, since they would no
// longer name a row. Without a window only the members are cleared.
void CVARDOProgramTreeCtrl::RemoveAllItems() {
    m_hProgramsRoot = nullptr;
    m_hClickedItem = nullptr;
    if (::IsWindow(GetSafeHwnd()))
        DeleteAllItems();
    m_records.clear();
    m_mapItem.RemoveAll();
}

void CVARDOProgramTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    UINT flags = 0;
    HTREEITEM item = HitTest(point, &flags);
    // The test is true for the icon, the label and the state icon. A click on the expand button or
    // the indent finds the row too, but does not mark it.
    if (item != nullptr && (flags & TVHT_ONITEM) != 0) {
        SelectDropTarget(item);
        SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
    }
    // Stored before the base handler runs, since that can send selection and drag notifications
    // before it returns, and their handlers should find the clicked row already set. A click on
    // empty space stores null.
    m_hClickedItem = item;
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

// The window is still valid while this message is handled, so the rows can be deleted here, again
// before their records. The type lists are emptied too, so Initialize has to run again before the
// object can fill another tree with programs.
void CVARDOProgramTreeCtrl::OnDestroy() {
    m_mapItem.RemoveAll();
    m_ImageList.DeleteImageList();
    m_arrTypeNames.RemoveAll();
    m_arrTypeKeys.RemoveAll();
    if (::IsWindow(GetSafeHwnd()))
        DeleteAllItems();
    m_records.clear();
    CTreeCtrl::OnDestroy();
}
