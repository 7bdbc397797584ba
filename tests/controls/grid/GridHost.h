// The ids of the grid containment test's host resources.
#pragma once

#define IDD_GRID_HOST 300
#define IDC_GRID 2057
#define IDC_HOST_LABEL 301
// The host's own string of the grid's empty-list number, which the grid's language must not
// reach.
#define IDS_HOST_TEXT 205
