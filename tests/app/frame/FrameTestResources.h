// The frame tests' own dialog templates: one with the owner controls the frame draws beside,
// one with no controls at all.
#pragma once

#define IDD_FRAME_TEST 900
#define IDD_FRAME_TEST_EMPTY 901
