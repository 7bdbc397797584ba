// Ids of the M-Bus library's window resources (MeterwireUi.rc).
#pragma once

// Dialog templates
#define IDD_STATUS_RCV 215

// Controls of the transfer status window
#define IDC_STATUS_RCV_PROGRESS 209
#define IDC_STATUS_RCV_TEXT 210
