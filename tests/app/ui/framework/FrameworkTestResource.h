// Ids of the framework tests' own templates.
#pragma once

#define IDD_TEST_DECIMAL 9001
#define IDC_TEST_DECIMAL 9101

#define IDD_TEST_RESIZABLE 9002
#define IDC_TEST_LIST 9102
#define IDC_TEST_TEXT 9103

#define IDD_TEST_PAGE 9003
#define IDC_TEST_PAGE_VALUE 9104
#define IDC_TEST_PAGE_NOTE 9105
