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
