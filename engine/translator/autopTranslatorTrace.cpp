// Diagnostic trace of the translator.
#include "autopTranslator.h"

#include <cstdarg>
#include <cstdio>

void autopTrace(const char* format, ...)
{
    // The line is cut to the buffer: a table path can be longer than any fixed buffer.
    char line[516];
    line[0] = '\0';
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    line[sizeof line - 1] = '\0';
    fputs(line, stdout);
    fflush(stdout);
}
