// Resource ids of the framework tests' own dialog and strings.
#pragma once

#define IDD_TEST 300
#define IDC_TEST_EDIT 1001
#define IDC_TEST_BUTTON 1002
#define IDC_TEST_OWNERDRAW 1003

#define IDS_TEST_CHINESE 400
#define IDS_TEST_LAST_IN_BLOCK 415
#define IDS_TEST_MISSING 416
