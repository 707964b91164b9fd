// Resource ids of the program's dialogs, controls and strings.
#pragma once

#define IDS_ABOUTBOX 101
#define IDD_DRAVOLT_DIALOG 102
#define IDD_MESSAGE 170

// Skin bitmaps and the icon, drawn at build time from res/skin/skin_table.txt.
#define IDB_BUTTON_NORMAL 138
#define IDB_LABEL 139
#define IDB_BACKGROUND 140
#define IDB_LABEL_HEADING 141
#define IDB_CLOSE_HOVER 142
#define IDB_BUTTON_DOWN 143
#define IDB_BUTTON_HOVER 144
#define IDB_CLOSE_NORMAL 146
#define IDB_CLOSE_DISABLED 147
#define IDB_CLOSE_DOWN 148
#define IDB_MINI_NORMAL 150
#define IDB_MINI_DOWN 151
#define IDB_MINI_HOVER 152
#define IDB_COMBO_SPARE 154
#define IDB_COMBO_INDENT 155
#define IDB_COMBO_BORDER_BOTTOM 156
#define IDB_COMBO_BORDER_LEFT 157
#define IDB_COMBO_BORDER_RIGHT 158
#define IDB_COMBO_BORDER_TOP 159
#define IDB_COMBO_ARROW 160
#define IDB_LABEL_UNIT 161
#define IDI_DRAVOLT 168

// The main dialog's controls.
#define IDC_MODE 1001
#define IDC_DEVICE_TYPE 1002
#define IDC_AES_KEY 1003
#define IDC_MAC_START 1005
#define IDC_MAC_END 1006
#define IDC_MAC_LISTING 1007
#define IDC_FILE_COUNT_VALUE 1008
#define IDC_WORKSHEET_PATH 1015
#define IDC_BROWSE_WORKSHEET 1016
#define IDC_TEMPLATE_PATH 1017
#define IDC_BROWSE_TEMPLATE 1018
#define IDC_DEST_PATH 1019
#define IDC_BROWSE_DEST 1020
#define IDC_CLEAR 1021
#define IDC_CREATE_CFG 1022
#define IDC_CSV_SWITCH 1025
#define IDC_IMPORT_ROWS 1026
#define IDC_TEST 1027
#define IDC_FILE_COUNT 1029
#define IDC_SPARE_COMBO 1031
#define IDC_MANUAL 1032
#define IDC_FILE_IMPORT 1033
#define IDC_MANUAL_LABEL 1034
#define IDC_FILE_IMPORT_LABEL 1035

// The overwrite prompt's controls and the progress bar made while a job runs.
#define IDC_ANSWER_NO_TO_ALL 1036
#define IDC_PROGRESS 1037
#define IDC_ANSWER_YES_TO_ALL 1038
#define IDC_MESSAGE_TEXT 1039
#define IDC_ANSWER_YES 1040
#define IDC_ANSWER_NO 1041
