/*
 * Writes the single driver name and then an extra zero, which ends the list. sizeof counts the
 * name's own zero, so the list needs that size plus one byte.
 */
#include "InstalledDrivers.h"

#include <cstring>

const char AFX_WORKBOOK_DRIVER[] = "Excel Workbook Reader (*.xls)";

BOOL AfxGetInstalledDrivers(LPSTR lpszBuf, WORD cbBufMax, WORD* pcbBufOut)
{
    const size_t nBytes = sizeof AFX_WORKBOOK_DRIVER + 1;  // the name's NUL and the empty name
    if (!lpszBuf || cbBufMax < nBytes)
        return FALSE;
    std::memcpy(lpszBuf, AFX_WORKBOOK_DRIVER, sizeof AFX_WORKBOOK_DRIVER);
    lpszBuf[nBytes - 1] = '\0';
    if (pcbBufOut)
        *pcbBufOut = static_cast<WORD>(nBytes);
    return TRUE;
}
