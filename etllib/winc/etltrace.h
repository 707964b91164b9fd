// The support library's assertion and its debugger trace.
//
// Every routine of the library checks its preconditions with ETLASSERT. A broken precondition is
// a programming error: it is reported on the debugger output with the source file, the line and
// the expression, then handed to the assertion hook when one is installed (tests record it
// there); without a hook a debug build stops in the debugger and a release build goes on.
#pragma once

#include <windows.h>

#include <cstdarg>

// Receives every failed assertion instead of the debugger; returns nothing, the caller goes on.
typedef void (*type_assert_hook)(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression);

// Installs the hook (NULL removes it) and answers the previous one.
type_assert_hook etlSetAssertHook(type_assert_hook pfnHook);

// Reports one failed assertion; called by ETLASSERT only.
void etlAssertFailed(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression);

// Evaluates to whether the condition held, so that a routine can still refuse a broken
// precondition after the report: if (!ETLASSERT(p != NULL)) return 0;
#define ETLASSERT(condition) \
    ((condition) ? true : (::etlAssertFailed(__FILE__, __LINE__, #condition), false))

// Formats a line, appends LF and writes it to the debugger output.
void etlTraceOut(LPCSTR lpszFormat, ...);
void etlTraceOutV(LPCSTR lpszFormat, va_list args);
