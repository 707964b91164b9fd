// Why a workbook could not be read, and the text the user is shown for it.
#pragma once

enum class WorkbookError
{
    None,
    NotWorkbook,  // not a compound file, or no workbook of the known version inside
    Truncated,    // a structure runs past the end of the file or stream
    Damaged,      // a structure contradicts itself: bad values, cycles, dangling references
    Password,     // the workbook is encrypted
    TooLarge,     // reading it would take more memory than a worksheet may
    NoSheet       // no worksheet of the asked name
};

// One sentence for the user.
const char* WorkbookErrorText(WorkbookError error);
