/*
 * Keeps the one assertion hook, writes each failed assertion to the debugger output before the
 * hook or the debug break, and formats trace lines through _chString.
 */
#include "etltrace.h"

#include "_chString.h"

#include <cstdio>

namespace {

type_assert_hook g_pfnAssertHook = NULL;

} // namespace

type_assert_hook etlSetAssertHook(type_assert_hook pfnHook)
{
    type_assert_hook pfnPrevious = g_pfnAssertHook;
    g_pfnAssertHook = pfnHook;
    return pfnPrevious;
}

void etlAssertFailed(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression)
{
    // Formatted without _chString: its own routines assert, and a report must never recurse.
    char szReport[1024];
    // snprintf cuts a longer report to fit the 1,024 bytes and still ends it with a zero.
    std::snprintf(szReport, sizeof szReport, "%s(%d) : Assertion failed: %s\n",
                  lpszFileName ? lpszFileName : "?", nLine, lpszExpression ? lpszExpression : "?");
    OutputDebugStringA(szReport);

    // With a hook installed the debug break is skipped even in a debug build, so a test can record
    // the failure and run on.
    if (g_pfnAssertHook != NULL) {
        g_pfnAssertHook(lpszFileName, nLine, lpszExpression);
        return;
    }
#ifndef NDEBUG
    DebugBreak();
#endif
}

void etlTraceOutV(LPCSTR lpszFormat, va_list args)
{
    if (!ETLASSERT(lpszFormat != NULL)) return;
    _chString strText;
    strText.FormatV(lpszFormat, args);
    strText += '\n';
    OutputDebugStringA(strText);
}

void etlTraceOut(LPCSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    etlTraceOutV(lpszFormat, args);
    va_end(args);
}
