/*
 * Routes failed assertions to the innermost live AssertionRecorder, or fails the running test when
 * none lives. Recorders nest through m_previous, and the two globals always point at the innermost
 * one and its list.
 */
#include "AssertionRecorder.h"

#include "etltrace.h"

#include <gtest/gtest.h>

namespace {

AssertionRecorder* g_active = nullptr;
std::vector<std::string>* g_sink = nullptr;

void on_failed_assertion(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression)
{
    if (g_sink != nullptr) {
        // A null expression is recorded as an empty text.
        g_sink->push_back(lpszExpression ? lpszExpression : "");
        return;
    }
    ADD_FAILURE_AT(lpszFileName ? lpszFileName : "?", nLine)
        << "unexpected failed assertion: " << (lpszExpression ? lpszExpression : "");
}

} // namespace

AssertionRecorder::AssertionRecorder()
    : m_previous(g_active)
{
    g_active = this;
    g_sink = &m_expressions;
}

AssertionRecorder::~AssertionRecorder()
{
    g_active = m_previous;
    // This hands the sink back to the enclosing recorder, which holds only if recorders end in the
    // reverse order of their creation, as nested scopes do.
    g_sink = m_previous ? &m_previous->m_expressions : nullptr;
}

std::string AssertionRecorder::take()
{
    std::string joined;
    for (const std::string& e : m_expressions) joined += (joined.empty() ? "" : " | ") + e;
    m_expressions.clear();
    return joined;
}

void AssertionRecorder::InstallFailingHook()
{
    etlSetAssertHook(&on_failed_assertion);
}
