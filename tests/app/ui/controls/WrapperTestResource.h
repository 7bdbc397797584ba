// Ids of the wrapper tests' own templates.
#pragma once

#define IDD_TEST_GRID_HOST 9301
#define IDC_TEST_GRID 2057
#define IDR_TEST_GIF_ANIMATED 9310
#define IDR_TEST_GIF_ONE_FRAME 9311
