// Observes the support library's failed assertions in tests.
//
// The test program installs a hook that fails the running test on any assertion. While an
// AssertionRecorder lives, failed assertions are recorded instead, so that a test can check
// that a broken precondition was reported with the expected expression text.
#pragma once

#include <string>
#include <vector>

class AssertionRecorder
{
public:
    AssertionRecorder();
    ~AssertionRecorder();
    AssertionRecorder(const AssertionRecorder&) = delete;
    AssertionRecorder& operator=(const AssertionRecorder&) = delete;

    // The expression texts of the assertions that failed, in order.
    const std::vector<std::string>& expressions() const { return m_expressions; }
    // The recorded texts joined by " | ", for readable expectations; then forgets them.
    std::string take();

    // The program-wide hook: an assertion outside a recorder fails the running test.
    static void InstallFailingHook();

private:
    std::vector<std::string> m_expressions;
    AssertionRecorder* m_previous;
};
