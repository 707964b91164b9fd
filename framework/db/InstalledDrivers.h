// The list of installed database drivers. The only driver is the layer's own reader of .xls
// workbooks (CDatabase with a DRIVER={...} of its name); no ODBC driver is asked.
#pragma once

#include <windows.h>

// The reader's driver name, as the connection string names it.
extern const char AFX_WORKBOOK_DRIVER[];

// Fills the buffer with the drivers' names, each ended by NUL, and an empty name after the
// last; *pcbBufOut (when given) = the bytes written. FALSE when the list does not fit.
BOOL AfxGetInstalledDrivers(LPSTR lpszBuf, WORD cbBufMax, WORD* pcbBufOut);
