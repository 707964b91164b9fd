/*
 * Maps each reading error to the one sentence the user is shown. None gets an empty string, and
 * any value outside the listed cases falls through to a general sentence.
 */
#include "WorkbookError.h"

const char* WorkbookErrorText(WorkbookError error)
{
    switch (error) {
    case WorkbookError::None: return "";
    case WorkbookError::NotWorkbook: return "The file is not an Excel 97 (.xls) workbook.";
    case WorkbookError::Truncated: return "The workbook file is incomplete: its data ends too early.";
    case WorkbookError::Damaged: return "The workbook file is damaged.";
    case WorkbookError::Password: return "The workbook is protected by a password.";
    case WorkbookError::TooLarge: return "The worksheet is too large to read.";
    case WorkbookError::NoSheet: return "The workbook has no such worksheet.";
    }
    return "The workbook can't be read.";
}
