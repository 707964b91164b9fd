/*
 * Checks that trace text reaches the debugger output, as seen by a DebugOutputMonitor, and that
 * failed assertions are reported with file, line and expression. The report goes through the
 * installed hook, or through the trace when a release build has none.
 */
#include "AssertionRecorder.h"
#include "DebugOutputMonitor.h"

#include "etltext.h"
#include "etltrace.h"

#include <gtest/gtest.h>

#include <string>

TEST(Trace, LinesReachTheDebuggerOutput)
{
    DebugOutputMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    etlTraceOut("trace %d of %s", 1, "two");
    EXPECT_TRUE(monitor.WaitFor("trace 1 of two\n")) << monitor.text();

    const std::string longLine(3000, 'w');
    // A line of 3000 characters plus its separator must arrive in one piece with the newline the
    // trace appends.
    etlTraceOut("%s|", longLine.c_str());
    EXPECT_TRUE(monitor.WaitFor(longLine + "|\n")) << monitor.text().size();

    AssertionRecorder asserts;
    // A null format breaks the trace's precondition; the recorder catches it, so the test does not
    // fail.
    etlTraceOut(nullptr);
    EXPECT_EQ("lpszFormat != NULL", asserts.take());
}

TEST(Trace, AFailedAssertionIsReportedWithFileLineAndExpression)
{
    DebugOutputMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    AssertionRecorder asserts;
    EXPECT_EQ(0, textLength(nullptr));
    EXPECT_EQ("lpszText != NULL", asserts.take());
    ASSERT_TRUE(monitor.WaitFor(") : Assertion failed: lpszText != NULL\n")) << monitor.text();
    const std::string report = monitor.text();
    const size_t file = report.find("etltext.cpp(");
    ASSERT_NE(std::string::npos, file) << report;
    // The text after "etltext.cpp(", which is 12 characters long, must start with a positive line
    // number.
    EXPECT_GT(std::atoi(report.c_str() + file + 12), 0) << report;
}

// Without a hook, a release build reports through the trace and goes on.
TEST(Trace, WithoutAHookAReleaseBuildGoesOn)
{
#ifndef NDEBUG
    GTEST_SKIP() << "a debug build stops in the debugger";
#else
    DebugOutputMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    // Removing the hook hands back the failing hook the test program installed; restoring it hands
    // back null, because nothing was set in between.
    type_assert_hook previous = etlSetAssertHook(nullptr);
    ASSERT_NE(nullptr, previous);
    const int length = textLength(nullptr);
    EXPECT_EQ(nullptr, etlSetAssertHook(previous));
    EXPECT_EQ(0, length);
    EXPECT_TRUE(monitor.WaitFor("Assertion failed: lpszText != NULL")) << monitor.text();
#endif
}
