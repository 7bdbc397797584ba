// Resource ids of the log monitor; the class library's own ids come with the frame's codes.
#pragma once

#include "afxwin/docview/DocViewCodes.h"

#define IDD_ABOUTBOX 100
#define IDR_MAINFRAME 128
#define IDD_SETBUFFERSIZE 130
#define IDS_SAVE_CAPTION 135
#define IDS_SAVE_EMPTY 136
#define IDS_SAVE_FAILED 137

#define IDC_BUFFER_SIZE 1000
#define IDC_BUFFER_TEXT 1001
#define IDC_BUFFER_RANGE 1002
#define IDC_ABOUT_ICON 1003
#define IDC_ABOUT_VERSION 1004

#define ID_LEVEL_COMBO 32783
#define ID_FILTER_LABEL 32784
#define ID_CLEAR_MESSAGES 32786
#define ID_COPY_ALL 32787
#define ID_BUFFER_SIZE 32794
#define ID_SHOW_DATE 32797
#define ID_SHOW_FILTER 32798
#define ID_SHOW_TIME 32799
#define ID_REFRESH 32806
#define ID_CHOOSE_FONT 32807
#define ID_NORMAL_FONT 32808
#define ID_CLOCK_UTC 32809
#define ID_CLOCK_NORMAL_TIME 32810
#define ID_SHOW_THREAD 32811
