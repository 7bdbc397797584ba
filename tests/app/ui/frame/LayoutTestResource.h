// Ids of the layout tests' own resources.
#pragma once

#define IDD_LAYOUT_FORM 4101
#define IDC_LAYOUT_EDIT 4102
#define IDC_LAYOUT_BUTTON 4103
#define IDI_LAYOUT_PANE 4104
