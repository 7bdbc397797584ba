// What the bus editors' value lists share around their grid: the columns made and sized as shares
// of the grid's width, the grid's language by the program's, the server's unit names, the
// program's message dialog for their questions and notices, and the rows numbered and read by
// their ids.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/core/Guard.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <span>

class IVARDOApplication;
class IVARDODocument;

class CVARDOValueListGrid {
public:
    // One column: its caption's string id, its share of the width, the grid's data and column
    // types, and for a choice column its texts.
    struct Column {
        UINT title;
        long share;
        long dataType;
        long columnType;
        const CStringArray* choices;
    };

    // The columns in order, each `share` × width ÷ `shares` wide; with `lastTakesRest` the last
    // one takes what the others leave less 2. A column that cannot be made is logged under
    // `where` with its caption and stops.
    static bool InsertColumns(CTroviListX& grid, std::span<const Column> columns, long shares, bool lastTakesRest,
                              const char* where);
    // Every column again its share × width ÷ `shares` wide, once the grid holds all of them.
    static void ResizeColumns(CTroviListX& grid, std::span<const long> columnShares, long shares);
    // Locale 7 for a German program, 9 for any other language; a refusal is logged and passed over.
    static void SetLanguage(CTroviListX& grid, IVARDOApplication* app, const char* where);
    // The unit names of the device library through the document's root object.
    static bool ReadUnitNames(IVARDODocument* doc, CStringArray& names, const char* where);
    // The names of one of the root object's lists (units, SNVTs); their codes are not kept.
    static bool ListNames(IVardo& vardo, HRESULT (IVardo::*list)(VARIANT*, SAFEARRAY**), CStringArray& names);
    // The program's message dialog with string `text` (or `shown`); the OK button is hidden when
    // `okText` is 0. TRUE when answered with OK.
    static BOOL Ask(CWnd* owner, const CString& shown, UINT okText, UINT cancelText);
    static BOOL Ask(CWnd* owner, UINT text, UINT okText, UINT cancelText);
    // String `text` with the one button "Beenden".
    static void Tell(CWnd* owner, UINT text);
    // Whether the selected entries go (string 33374, "Ja" / "Nein"); TRUE for "Ja".
    static BOOL AskDelete(CWnd* owner);
    // That question for a grid's delete event; on "Nein" the event is reported as handled, so
    // that the grid keeps the rows, and true.
    static bool DeleteDeclined(CWnd* owner, BOOL* result);
    // "NN_<number>", the name a new value takes.
    static CString NewName(int number);
    // The id of a grid row; empty, logged as "`where` - Failed to get row" or "`where` - Empty
    // row ID", for a row that is not there or has none.
    static CString RowId(const CTroviListXRow& row, const CString& where);
    // Every row numbered from 1 in `numberColumn`, then `take(position, row, record)` with the
    // record `find(position, id)` gives for the row's id. False at the first row that is not
    // there, has no id ("`where` - Failed to get row" / "Empty row ID") or no record ("`where` -
    // Failed to get config wit ID: <id>"); the rows before it stay numbered.
    template <typename Find, typename Take>
    static bool NumberRows(CTroviListX& grid, long numberColumn, const CString& where, Find&& find, Take&& take) {
        for (long position = 0; position < grid.GetRowCount(); ++position) {
            CTroviListXRow row(grid.GetRow(position));
            if (row.IsValid())
                row.SetValue(numberColumn, CComVariant(static_cast<int>(position + 1)));
            const CString id = RowId(row, where);
            if (id.IsEmpty())
                return false;
            auto* record = find(position, id);
            if (record == nullptr) {
                vardo::LogFailure(where + " - Failed to get config wit ID: " + id);
                return false;
            }
            take(position, row, *record);
        }
        return true;
    }
    // `failure` logged and the event reported as not handled.
    static void Refuse(BOOL* result, const CString& failure);
    // A grid event's handler under the failure convention: an exception is logged under `where`
    // and reports the event as not handled, so that the grid falls back to its own action.
    template <typename Body> static void GuardedEvent(const char* where, BOOL* result, Body&& body) {
        if (!vardo::Guarded(where, false,
                            [&] {
                                body();
                                return true;
                            }) &&
            result != nullptr)
            *result = FALSE;
    }
};
