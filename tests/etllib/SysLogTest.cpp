// The trace switch "SysLog" under HKEY_CURRENT_USER, in the test prefix's own registry.
#include "CrossProcess.h"

#include "etltraceobject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// Keeps the value as it was before the test and puts it back afterwards.
class SysLogValue
{
public:
    // Opens or creates the key, then queries SysLog twice: first with no buffer to get its size,
    // then to read its type and bytes.
    SysLogValue()
    {
        RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr);
        DWORD size = 0;
        m_had = m_key && RegQueryValueExA(m_key, "SysLog", nullptr, &m_type, nullptr, &size) == ERROR_SUCCESS;
        if (m_had) {
            m_data.resize(size);
            RegQueryValueExA(m_key, "SysLog", nullptr, &m_type, m_data.data(), &size);
        }
    }
    // Puts back the saved type and bytes, or deletes the value if it didn't exist before, so the
    // test leaves the registry as it found it.
    ~SysLogValue()
    {
        if (!m_key) return;
        if (m_had)
            RegSetValueExA(m_key, "SysLog", 0, m_type, m_data.data(), static_cast<DWORD>(m_data.size()));
        else
            RegDeleteValueA(m_key, "SysLog");
        RegCloseKey(m_key);
    }
    bool ok() const { return m_key != nullptr; }
    void Remove() { RegDeleteValueA(m_key, "SysLog"); }
    void Set(DWORD type, const void* data, DWORD size)
    {
        RegSetValueExA(m_key, "SysLog", 0, type, static_cast<const BYTE*>(data), size);
    }

private:
    HKEY m_key = nullptr;
    bool m_had = false;
    DWORD m_type = 0;
    std::vector<BYTE> m_data;
};

} // namespace

TEST(SysLog, TheSwitchIsOnOnlyForADwordOtherThanZero)
{
    SysLogValue value;
    ASSERT_TRUE(value.ok());
    // 0x80000000 has only the high bit set, so it shows that any non-zero DWORD turns the switch
    // on.
    const DWORD zero = 0, one = 1, other = 0x80000000u;

    value.Remove();
    EXPECT_FALSE(etlReadSysLogSwitch()) << "missing";
    value.Set(REG_DWORD, &zero, 4);
    EXPECT_FALSE(etlReadSysLogSwitch()) << "0";
    value.Set(REG_DWORD, &one, 4);
    EXPECT_TRUE(etlReadSysLogSwitch()) << "1";
    value.Set(REG_DWORD, &other, 4);
    EXPECT_TRUE(etlReadSysLogSwitch()) << "0x80000000";
    // The text "1" is stored as two bytes, including its NUL, and counts as off because its type
    // is not REG_DWORD.
    value.Set(REG_SZ, "1", 2);
    EXPECT_FALSE(etlReadSysLogSwitch()) << "a text is no DWORD";

    // The trace object reads it when it is built, and keeps no key open.
    value.Set(REG_DWORD, &one, 4);
    // Equal handle counts before and after show that the trace object does not keep the key open
    // after reading the switch.
    const DWORD before = testsupport::HandleCount();
    {
        etlTrace trace(testsupport::UniqueName("trace").c_str());
        EXPECT_TRUE(trace.IsEnabled());
        EXPECT_TRUE(trace.IsOpen());
    }
    EXPECT_EQ(before, testsupport::HandleCount());
    value.Remove();
    // The value is gone when this trace object is built, so it reads the switch as off.
    etlTrace trace(testsupport::UniqueName("trace").c_str());
    EXPECT_FALSE(trace.IsEnabled());
}
