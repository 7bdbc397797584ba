/*
 * Supplies the text of a command, indicator or idle message when the running program has none
 * under that id. The lookup asks the program's string resources first and then scans a constant
 * table keyed by the same ids. Some literals are cut in two right after a \x escape, because such
 * an escape swallows each hex digit that follows: "\xD6" joined to "ffnet" would no longer be the
 * single byte D6.
 */
#include "afxwin/docview/FrameworkStrings.h"

#include "afxwin/docview/DocViewCodes.h"
#include "win/Resource.h"

namespace afxwin {

namespace {

// cp1252, as the resource compiler keeps string tables.
constexpr win::StringResource kFrameworkStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "Bereit"},
    {ID_FILE_NEW, "Erstellt ein neues Dokument\nNeu"},
    {ID_FILE_OPEN, "\xD6"
                   "ffnet ein vorhandenes Dokument\n\xD6"
                   "ffnen"},
    {ID_FILE_CLOSE, "Schlie\xDFt das aktive Dokument\nSchlie\xDF"
                    "en"},
    {ID_FILE_SAVE, "Speichert das aktive Dokument\nSpeichern"},
    {ID_FILE_SAVE_AS, "Speichert das aktive Dokument unter neuem Namen\nSpeichern unter"},
    {ID_FILE_PRINT_SETUP, "\xC4ndert die Druckeroptionen\nDruckereinrichtung"},
    {ID_FILE_PRINT, "Druckt das aktive Dokument\nDrucken"},
    {ID_FILE_PRINT_DIRECT, "Druckt das aktive Dokument mit den aktuellen Optionen\nSchnelldruck"},
    {ID_FILE_PRINT_PREVIEW, "Zeigt ganze Seiten an\nSeitenansicht"},
    {ID_EDIT_COPY, "Kopiert die Markierung und \xFC"
                   "bernimmt sie in die Zwischenablage\nKopieren"},
    {ID_EDIT_CUT, "Entfernt die Markierung und kopiert sie in die Zwischenablage\nAusschneiden"},
    {ID_EDIT_PASTE, "F\xFCgt den Inhalt der Zwischenablage ein\nEinf\xFCgen"},
    {ID_EDIT_UNDO, "Macht die letzte Aktion r\xFC"
                   "ckg\xE4ngig\nR\xFC"
                   "ckg\xE4ngig"},
    {ID_APP_ABOUT, "Zeigt Programminformationen, Versionsnummer und Copyright an\nInfo"},
    {ID_APP_EXIT, "Beendet die Anwendung; fordert zum Speichern der Dokumente auf\nBeenden"},
    {ID_NEXT_PANE, "Wechselt zum n\xE4"
                   "chsten Fensterausschnitt\nN\xE4"
                   "chster Ausschnitt"},
    {ID_PREV_PANE, "Wechselt zum vorherigen Fensterausschnitt\nVorheriger Ausschnitt"},
    {ID_VIEW_TOOLBAR, "Blendet die Symbolleiste ein oder aus\nSymbolleiste ein-/ausschalten"},
    {ID_VIEW_STATUS_BAR, "Blendet die Statusleiste ein oder aus\nStatusleiste ein-/ausschalten"},
    {ID_INDICATOR_EXT, "ER"},
    {ID_INDICATOR_CAPS, "UF"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "RF"},
    {ID_INDICATOR_OVR, "\xDC"
                       "B"},
    {ID_INDICATOR_REC, "MA"},
};

} // namespace

BOOL LoadFrameworkString(CString& text, UINT id) {
    // The program's own string ends the search, so it replaces the whole entry, prompt and tip
    // together.
    if (text.LoadString(id))
        return TRUE;
    // Ids are compared one by one, so the table needs no particular order; with a duplicate id the
    // first entry would win.
    for (const win::StringResource& entry : kFrameworkStrings) {
        if (entry.id == id) {
            // The text goes out unsplit: for ID_FILE_NEW the caller gets "Erstellt ein neues
            // Dokument\nNeu" and separates prompt and tip at the line break itself.
            text = entry.text;
            return TRUE;
        }
    }
    // Reached for ids without an entry, such as AFX_IDS_APP_TITLE.
    return FALSE;
}

} // namespace afxwin
