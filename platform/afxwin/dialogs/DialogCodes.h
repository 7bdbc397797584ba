// The codes of dialogs, property sheets and common dialogs, with Win32's values.
#pragma once

#include "afxwin/window/WinUserCodes.h"

// The class library's ids in a property sheet: its tab row, Apply and the wizard's buttons.
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025

// Property sheet notifications to pages.
#define PSN_SETACTIVE (0u - 200u)
#define PSN_KILLACTIVE (0u - 201u)
#define PSN_APPLY (0u - 202u)
#define PSN_RESET (0u - 203u)
#define PSN_HELP (0u - 205u)
#define PSN_WIZBACK (0u - 206u)
#define PSN_WIZNEXT (0u - 207u)
#define PSN_WIZFINISH (0u - 208u)
#define PSN_QUERYCANCEL (0u - 209u)
#define PSNRET_NOERROR 0
#define PSNRET_INVALID 1
#define PSNRET_INVALID_NOCHANGEPAGE 2

// Messages to a property sheet.
#define PSM_SETCURSEL (WM_USER + 101)
#define PSM_REMOVEPAGE (WM_USER + 102)
#define PSM_ADDPAGE (WM_USER + 103)
#define PSM_CHANGED (WM_USER + 104)
#define PSM_UNCHANGED (WM_USER + 109)
#define PSM_SETWIZBUTTONS (WM_USER + 112)
#define PSM_PRESSBUTTON (WM_USER + 113)
#define PSM_SETCURSELID (WM_USER + 114)
#define PSM_SETFINISHTEXT (WM_USER + 115)
#define PSM_GETTABCONTROL (WM_USER + 116)
#define PSM_ISDIALOGMESSAGE (WM_USER + 117)
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118)

// Sheet header flags.
#define PSH_DEFAULT 0x00000000u
#define PSH_HASHELP 0x00000200u
#define PSH_WIZARD 0x00000020u
#define PSH_NOAPPLYNOW 0x00000080u
// The newer wizard style's flag (the layer lays a sheet out as a wizard by PSH_WIZARD).
#define PSH_WIZARD97 0x01000000u

// Page flags.
#define PSP_DEFAULT 0x00000000u
#define PSP_USEHICON 0x00000002u // the page's icon (PROPSHEETPAGE::hIcon) shows on its tab
#define PSP_USETITLE 0x00000008u
#define PSP_HASHELP 0x00000020u

// Wizard buttons and buttons a sheet can be asked to press.
#define PSWIZB_BACK 0x00000001u
#define PSWIZB_NEXT 0x00000002u
#define PSWIZB_FINISH 0x00000004u
#define PSWIZB_DISABLEDFINISH 0x00000008u
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6

// File dialog flags.
#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_ENABLETEMPLATE 0x00000040u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_EXTENSIONDIFFERENT 0x00000400u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_CREATEPROMPT 0x00002000u
#define OFN_NOREADONLYRETURN 0x00008000u
#define OFN_NONETWORKBUTTON 0x00020000u
#define OFN_EXPLORER 0x00080000u
#define OFN_ENABLESIZING 0x00800000u

// What an explorer-style file dialog tells its hook (WM_NOTIFY with an OFNOTIFY) and the
// messages the hook sends to the dialog.
#define CDN_FIRST (0u - 601u)
#define CDN_INITDONE (CDN_FIRST - 0)
#define CDN_SELCHANGE (CDN_FIRST - 1)
#define CDN_FOLDERCHANGE (CDN_FIRST - 2)
#define CDM_FIRST (WM_USER + 100)
#define CDM_GETFOLDERPATH (CDM_FIRST + 2)
#define CDM_HIDECONTROL (CDM_FIRST + 5)

// The classic file dialog's control ids, which a template extension carries.
#define stc2 0x0441
#define stc3 0x0442
#define stc4 0x0443
#define lst1 0x0460
#define lst2 0x0461
#define cmb1 0x0470
#define cmb2 0x0471
#define edt1 0x0480
#define chx1 0x0410

// Colour dialog flags.
#define CC_RGBINIT 0x00000001u
#define CC_FULLOPEN 0x00000002u
#define CC_ANYCOLOR 0x00000100u

// Font dialog flags.
#define CF_SCREENFONTS 0x00000001u
#define CF_EFFECTS 0x00000100u
#define CF_INITTOLOGFONTSTRUCT 0x00000040u
#define CF_NOSCRIPTSEL 0x00800000u

// Print dialog flags.
#define PD_ALLPAGES 0x00000000u
#define PD_SELECTION 0x00000001u
#define PD_PAGENUMS 0x00000002u
#define PD_NOSELECTION 0x00000004u
#define PD_NOPAGENUMS 0x00000008u
#define PD_COLLATE 0x00000010u
#define PD_PRINTTOFILE 0x00000020u
#define PD_PRINTSETUP 0x00000040u
#define PD_RETURNDC 0x00000100u
#define PD_RETURNDEFAULT 0x00000400u
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000u
#define PD_HIDEPRINTTOFILE 0x00100000u
#define PD_CURRENTPAGE 0x00400000u
#define PD_NOCURRENTPAGE 0x00800000u

// The modal loop's own flag and idle kind.
#define MLF_NOIDLEMSG 0x0001u
#define MLF_NOKICKIDLE 0x0002u
#define MLF_SHOWONIDLE 0x0004u
#define MSGF_DIALOGBOX 0
