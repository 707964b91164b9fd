// The support library's process-wide objects as a program builds them at start and tears them
// down at exit (globals_probe.exe, linked like the program), in a scratch profile folder.
#include "CrossProcess.h"
#include "DebugOutputMonitor.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using testsupport::HelperProcess;
using testsupport::ScopedProfile;
using testsupport::TempDir;

namespace {

// One run of the probe: the state line and the handle counts it printed.
struct ProbeRun
{
    std::string states;
    unsigned handlesBefore = 0;
    unsigned handlesAfter = 0;
    int exitCode = -1;
    DWORD milliseconds = 0;
};

ProbeRun Finish(HelperProcess& probe, DWORD started)
{
    ProbeRun run;
    run.exitCode = probe.Quit(30000);
    run.milliseconds = GetTickCount() - started;
    const std::string output = probe.output();
    // A text-mode line: CR LF.
    run.states = output.substr(0, output.find_first_of("\r\n"));
    const size_t counts = output.find("handles ");
    if (counts != std::string::npos)
        std::sscanf(output.c_str() + counts, "handles %u %u", &run.handlesBefore, &run.handlesAfter);
    return run;
}

ProbeRun RunProbe()
{
    const DWORD started = GetTickCount();
    HelperProcess probe({}, "globals_probe.exe");
    return Finish(probe, started);
}

// The system objects of the program, which only the program and the probe use.
const char* const kSystemObjects[] = {"ipc_system_trace", "ipc_system_share", "ipc_system_storage"};

} // namespace

TEST(GlobalsProbe, StartAndExitGiveBackEveryHandleAndKeepTheStorageFile)
{
    TempDir profileFolder;
    ScopedProfile profile(profileFolder.path().c_str());

    const ProbeRun run = RunProbe();
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("trace=11 share=11 storage=11 socket=1 section=1", run.states);
    EXPECT_GT(run.handlesBefore, 0u);
    EXPECT_EQ(run.handlesBefore, run.handlesAfter) << "handles left after exit";

    for (const char* name : kSystemObjects) EXPECT_FALSE(testsupport::MappingExists(name)) << name;
    const std::string storage = profileFolder.file("ipc_system_storage");
    const std::string bytes = testsupport::ReadBytes(storage);
    EXPECT_EQ(3108u, bytes.size());
    EXPECT_EQ("240c0000e9030000", testsupport::ToHex(bytes.substr(0, 8)));
    EXPECT_TRUE(GetFileAttributesA(storage.c_str()) & FILE_ATTRIBUTE_HIDDEN);

    // The next run opens the file it left.
    EXPECT_EQ("trace=11 share=11 storage=10 socket=1 section=1", RunProbe().states);
}

TEST(GlobalsProbe, ASecondInstanceOpensWhatTheFirstMade)
{
    TempDir profileFolder;
    ScopedProfile profile(profileFolder.path().c_str());

    const DWORD started = GetTickCount();
    HelperProcess first({}, "globals_probe.exe");
    ASSERT_TRUE(first.WaitReady());
    const ProbeRun second = RunProbe();
    EXPECT_EQ(0, second.exitCode);
    EXPECT_EQ("trace=10 share=10 storage=10 socket=1 section=1", second.states);
    EXPECT_EQ(second.handlesBefore, second.handlesAfter);
    for (const char* name : kSystemObjects) EXPECT_TRUE(testsupport::MappingExists(name)) << name << " kept by the first";

    const ProbeRun firstRun = Finish(first, started);
    EXPECT_EQ(0, firstRun.exitCode);
    EXPECT_EQ("trace=11 share=11 storage=11 socket=1 section=1", firstRun.states);
    EXPECT_EQ(firstRun.handlesBefore, firstRun.handlesAfter);
    for (const char* name : kSystemObjects) EXPECT_FALSE(testsupport::MappingExists(name)) << name;
}

// What another process holds or left under the objects' names costs the start-up those objects
// only, for a few seconds at most: the program still starts and ends, and gives back what it took.
TEST(GlobalsProbe, StartsAndEndsWhenAnotherProcessHoldsAMutexOrAForeignMapping)
{
    TempDir profileFolder;
    ScopedProfile profile(profileFolder.path().c_str());
    HelperProcess holder({"mutex", "ipc_system_share"});
    ASSERT_TRUE(holder.WaitReady());
    testsupport::ForeignMapping foreign("ipc_system_trace", 8228, 8228, 7);
    ASSERT_TRUE(foreign.ok());

    const ProbeRun run = RunProbe();
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("trace=00 share=00 storage=11 socket=1 section=1", run.states);
    EXPECT_EQ(run.handlesBefore, run.handlesAfter);
    EXPECT_LT(run.milliseconds, 15000u);
    EXPECT_EQ(0, holder.Quit()) << "the holder kept its mutex";
}

// The three system objects are opened one after another at start: with each of them refused,
// their reports come in that order.
TEST(GlobalsProbe, TheSystemObjectsOpenInTheirOrder)
{
    TempDir profileFolder;
    ScopedProfile profile(profileFolder.path().c_str());
    testsupport::ForeignMapping foreignTrace("ipc_system_trace", 8228, 8228, 7);
    testsupport::ForeignMapping foreignShare("ipc_system_share", 204860, 204860, 7);
    ASSERT_TRUE(foreignTrace.ok() && foreignShare.ok());
    ASSERT_TRUE(testsupport::WriteBytes(profileFolder.file("ipc_system_storage"), "short"));

    DebugOutputMonitor monitor(true);
    ASSERT_TRUE(monitor.ready());
    const ProbeRun run = RunProbe();
    EXPECT_EQ("trace=00 share=00 storage=00 socket=1 section=1", run.states);
    ASSERT_TRUE(monitor.WaitFor("expected 3108"));
    const std::string text = monitor.text();
    const size_t trace = text.find("Open System Object [ipc_system_trace:8228:0007]");
    const size_t share = text.find("Open System Object [ipc_system_share:204860:0007]");
    const size_t storage = text.find("ipc_system_storage has 5 bytes, expected 3108");
    ASSERT_NE(std::string::npos, trace) << text;
    ASSERT_NE(std::string::npos, share) << text;
    ASSERT_NE(std::string::npos, storage) << text;
    EXPECT_LT(trace, share) << text;
    EXPECT_LT(share, storage) << text;
}

// Another process's message system holds a ring that does not check: the start-up leaves it as
// it is, says so, and goes on with the objects after it.
TEST(GlobalsProbe, StartsAndEndsWhenTheQueuesOfAnotherProcessAreDamaged)
{
    TempDir profileFolder;
    ScopedProfile profile(profileFolder.path().c_str());
    HelperProcess holder({"share", "ipc_system_share", std::to_string(testsupport::DeadProcessId()), "outside"});
    ASSERT_TRUE(holder.WaitReady());
    const std::string before = testsupport::MappingBytes("ipc_system_share", 204860);
    ASSERT_EQ(204860u, before.size());

    DebugOutputMonitor monitor(true);
    ASSERT_TRUE(monitor.ready());
    const ProbeRun run = RunProbe();
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("trace=11 share=10 storage=11 socket=1 section=1", run.states);
    EXPECT_EQ(run.handlesBefore, run.handlesAfter);
    EXPECT_TRUE(monitor.WaitFor("Queues with broken links left as they are")) << monitor.text();
    EXPECT_TRUE(before == testsupport::MappingBytes("ipc_system_share", 204860)) << "the start-up wrote into it";
    EXPECT_EQ(0, holder.Quit());
}
