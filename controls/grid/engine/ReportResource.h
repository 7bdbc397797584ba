// The engine's strings and images in the grid's resource script.
#pragma once

#define IDB_REPORT_CHECKS 103
#define IDS_REPORT_EMPTYTEXT 205
#define IDS_REPORT_SORTTIP 207
