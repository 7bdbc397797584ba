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

// The template preview file dialog and its controls
#define IDD_VARDO_TEMPLATE_PREVIEW_DLG 586
#define IDC_VARDO_TEMPLATE_PREVIEW_CHECK 2127
#define IDC_VARDO_TEMPLATE_PREVIEW 2129
#define IDC_VARDO_TEMPLATE_COUNT 2130

// Pictures of the command types, under the ids the global data names for them
#define IDB_DEF_READ_TEMP 403
#define IDB_DEF_READ_AD 351
#define IDB_DEF_READ_COUNTER 352
#define IDB_DEF_READ_STATE 349
#define IDB_DEF_READ_MBUS 346
#define IDB_DEF_MBUS_SYNC 453
#define IDB_DEF_READ_MODBUS 347
#define IDB_DEF_MODBUSTCP 621
#define IDB_DEF_READ_FIELD 348
#define IDB_DEF_WRITE_FIELD 415
#define IDB_DEF_LONBUS 568
#define IDB_DEF_CALCULATOR 211
#define IDB_DEF_TIMER 337
#define IDB_DEF_SWITCH 338
#define IDB_DEF_HEATCOLDMETER 353
#define IDB_DEF_HEATCOLDMETER_X 707
#define IDB_DEF_STATEINTEGRATOR 350
#define IDB_DEF_PEAKLOADOPTIMIZER 339
#define IDB_DEF_MULTIFUNCTIONTIMER 392
#define IDB_DEF_MESSAGEONWORKING 340
#define IDB_DEF_MESSAGEONDATA 342
#define IDB_DEF_MESSAGEONCOND 341
#define IDB_DEF_VE24ANALOG 564
#define IDB_DEF_VE24COUNTER 563
#define IDB_DEF_VE24SWITCH 562
#define IDB_DEF_VE24STATE 618
#define IDB_DEF_SBUS 592
#define IDB_DEF_PID_CONTROL 599
#define IDB_DEF_CLBUS 600
#define IDB_DEF_HX_CALC 619
#define IDB_DEF_CALCULATOR_EXT 620
