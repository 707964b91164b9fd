// The holders of process-wide objects: built in order, torn down in reverse.
#include "AssertionRecorder.h"

#include "_chGlobalObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each Recorded constructor appends "+" and its letter here and each destructor appends "-" and
// its letter, so one string shows the order of construction and destruction; each test clears it
// first.
std::string g_events;

template <char name>
struct Recorded
{
    Recorded() { g_events += std::string("+") + name; }
    ~Recorded() { g_events += std::string("-") + name; }
};

struct Holders
{
    // Members are built in declaration order and destroyed in reverse, which gives "+a+b+c" while
    // the holders live and "-c-b-a" after.
    _chGlobalObject<Recorded<'a'>> first;
    _chGlobalObject<Recorded<'b'>> second;
    _chGlobalObject<Recorded<'c'>> third;
};

} // namespace

TEST(GlobalObject, HoldersBuildInOrderAndTearDownInReverse)
{
    g_events.clear();
    {
        Holders holders;
        EXPECT_EQ("+a+b+c", g_events);
        EXPECT_NE(nullptr, _chGlobalObject<Recorded<'b'>>::Get());
    }
    EXPECT_EQ("+a+b+c-c-b-a", g_events);
    EXPECT_EQ(nullptr, _chGlobalObject<Recorded<'b'>>::Get());
}

TEST(GlobalObject, ASecondHolderOfOneClassIsRefused)
{
    g_events.clear();
    _chGlobalObject<Recorded<'x'>> holder;
    Recorded<'x'>* instance = _chGlobalObject<Recorded<'x'>>::Get();
    {
        AssertionRecorder asserts;
        // A holder of a class that already has one asserts; the recorder catches the assertion
        // text instead of stopping the test.
        _chGlobalObject<Recorded<'x'>> second;
        EXPECT_EQ("m_pGlobalObject == NULL", asserts.take());
    }
    EXPECT_EQ(instance, _chGlobalObject<Recorded<'x'>>::Get()) << "the second holder took nothing";
    EXPECT_EQ("+x", g_events);
}
