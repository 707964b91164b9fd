// Service functions of the drawing code: the operating system's version code, temporary file
// names, resources written to files, monitor rectangles and the month calendar's title buttons.
#pragma once

#include <windows.h>

// 0: 9x below major 4; 2: Windows 95 and any other 9x; 3: Windows 98; 4: Windows Me; 5: NT 4;
// 6: Windows 2000; 7: Windows XP; 1: any other NT version.
int GetOsVersionCode();
int GetOsVersionCodeOf(const OSVERSIONINFOA& version);

// Writes the resource's bytes to the file; 1 on success, 0 (nothing written) when the resource
// or the file is unavailable.
int ExtractResourceToFile(const char* path, HMODULE module, const char* name, const char* type);
// A new unique name "VKxxxx.tmp" in the temporary folder (or `fallbackFolder`), with "." and
// `extension` appended when given. `out` holds MAX_PATH characters. True when the empty file
// "VKxxxx.tmp" was left to reserve the name: the caller deletes it after the file it makes (false
// when no unique name could be made and `out` is the folder and `name`).
bool MakeTempFileName(char* out, const char* name, const char* fallbackFolder, const char* extension);

// The rectangle of the monitor nearest the window or point: its work area when `workArea` is
// non-zero, else the whole monitor. Returns the GetMonitorInfo result.
BOOL GetMonitorRect(HWND hWnd, RECT& rect, int workArea);
BOOL GetMonitorRectOfPoint(int x, int y, RECT& rect, int workArea);

// The rectangles of a month calendar's previous and next title buttons, found by hit-testing.
int GetMonthCalTitleButtons(HWND hMonthCal, RECT& previous, RECT& next);
