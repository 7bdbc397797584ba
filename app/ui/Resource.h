// Ids of the program's window resources (VARDOManagerUi.rc) and of the strings these windows load
// from the program's string table (app/core/VARDOManager.rc). Grouped by kind.
#pragma once

// Dialog templates
#define IDD_VARDO_MESSAGEBOX_DLG 412
#define IDD_VARDO_MESSAGE_DLG 456
#define IDD_VARDO_FILE_DLG 585

// Controls of the message dialogs
#define IDC_VARDO_MESSAGEBOX_TEXT 1827
#define IDC_VARDO_MESSAGE_TEXT 1946
#define IDC_VARDO_MESSAGEBOX_DONTSHOW 2025
#define IDC_VARDO_MESSAGE_ANIMATION 2263

// Bitmaps
#define IDB_VARDO_QUESTION 389

// Animations (frame strips)
#define IDR_VARDO_ALERT 609

// Strings of the program's string table
#define IDS_VARDO_WAIT 33649
#define IDS_VARDO_QUIT 33561
#define IDS_VARDO_OK 33302
#define IDS_VARDO_OPEN 33401
#define IDS_VARDO_SAVE 33393
#define IDS_VARDO_NO_ENTRIES 33149
#define IDS_VARDO_DIALOG_FONT 33000

// The week time-interval dialog and the time-interval control's cursors
#define IDD_VARDO_WEEK_TIME_INTERVAL_DLG 312
#define IDC_VARDO_TIME_INTERVAL_PLACEHOLDER 1627
#define IDC_VARDO_INTERVAL_DELETE 318
#define IDC_VARDO_INTERVAL_END_EDGE 319
#define IDC_VARDO_INTERVAL_MOVE 320
#define IDC_VARDO_INTERVAL_START_EDGE 321
