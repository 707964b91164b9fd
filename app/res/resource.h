// Resource ids of the program's dialogs and controls.
#pragma once

#define IDD_DRAVOLT_DIALOG 102
#define IDD_MESSAGE 170

#define IDC_TEMPLATE_PATH 1017
#define IDC_ANSWER_NO_TO_ALL 1036
#define IDC_PROGRESS 1037
#define IDC_ANSWER_YES_TO_ALL 1038
#define IDC_MESSAGE_TEXT 1039
#define IDC_ANSWER_YES 1040
#define IDC_ANSWER_NO 1041
