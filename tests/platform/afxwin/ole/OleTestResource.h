// Resource ids of the control tests' templates.
#pragma once

#define IDD_GRID_PAGE 201
#define IDS_GRID_PAGE 200
#define IDC_EDITROW 206
#define IDC_SOLID 212
#define IDC_DOTS 214
#define IDC_DASHES 216
#define IDD_LIST_HOST 220
#define IDC_LIST 221
// The start-up stand-ins' tests: a registry script and raw data.
#define IDR_TEST_SCRIPT 230
#define IDR_TEST_DATA 231
#define IDR_TEST_DATA_FILE 232
