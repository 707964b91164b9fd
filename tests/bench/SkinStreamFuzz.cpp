// Fuzz run of the skin object stream readers: streams written by the toolkit's own writers are
// mutated (bit flips, hostile words, cut, repeated and removed chunks) and read back at random
// stream versions, in one process. Fails when an input takes too long, when a heap is damaged,
// when memory grows beyond a bound, or when GDI objects are left behind; a crash ends the run with
// Wine's exit code.
// Usage: skinstream_fuzz [inputs [seed]]
#include "data/SkinDataStore.h"
#include "data/SkinMemoryStream.h"
#include "data/SkinObjectFactory.h"
#include "data/types/FramedSkinObject.h"
#include "data/types/ImageLibraryObject.h"
#include "GdiObjects.h"

#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

// Type codes for CreateSkinObject; Seeds dereferences each result, so every code here must give an
// object. With these 33 codes Seeds answers 67 streams: each code alone, each in a pair, and one
// root holding all of them.
const int kTypeCodes[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33,
                          35, 36, 37, 38, 40, 42, 44, 100};

// xorshift32: a fixed sequence for a given seed, so that a failing input can be found again.
struct Random
{
    // Must not start at 0: the shifts keep a zero state at zero forever, which is why main turns a
    // zero seed into 1.
    uint32_t state;
    uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Modulo of the next word; an n of 0 answers 0 without drawing, so an empty size never divides
    // by zero.
    uint32_t Below(uint32_t n) { return n == 0 ? 0 : Next() % n; }
};

// The bytes are copied out because the stream is gone when the function returns; Read also calls
// this to run the writers over what the readers loaded.
Bytes Save(const SkinObject& object)
{
    SkinMemoryStream stream(256);
    object.Save(stream);
    return Bytes(stream.GetBuffer(), stream.GetBuffer() + stream.GetLength());
}

// Every type alone and followed by a sibling, and one object of every type under an Application
// object, with tooltip text, image library entries and a nested child: the seeds the mutations
// start from.
std::vector<Bytes> Seeds()
{
    // Seeds are written with version flag 1 and version 16; main then reads their mutations under
    // other flags and versions too.
    g_skinVersionFlag = 1;
    g_skinVersion = 16;
    std::vector<Bytes> seeds;
    std::unique_ptr<SkinObject> root = CreateSkinObject(SkinTypeApplication);
    root->SetName("root");
    for (int code : kTypeCodes)
    {
        std::unique_ptr<SkinObject> object = CreateSkinObject(code);
        object->SetName(("object" + std::to_string(code)).c_str());
        // A tooltip and an image library are given content so their streams hold text and entries
        // for mutations to hit; a button gets a child so that a nested record is present.
        if (code == SkinTypeTooltip)
            static_cast<TooltipSkinObject&>(*object).SetTipText("tip text");
        if (code == SkinTypeImageLibrary)
        {
            ImageLibraryObject& library = static_cast<ImageLibraryObject&>(*object);
            const unsigned char data[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
            library.AddEntry("a")->SetData(data, 16);
            library.AddEntry("b")->SetText("text");
        }
        if (code == SkinTypeButton)
        {
            std::unique_ptr<SkinObject> child = CreateSkinObject(SkinTypeStatic);
            child->SetName("nested");
            object->AddChild(child);
        }
        // Saved alone here, before it is added to root at the end of the loop.
        seeds.push_back(Save(*object));
        // The same object followed by a sibling, so that a length read too far has data to take.
        std::unique_ptr<SkinObject> pair = CreateSkinObject(SkinTypeApplication);
        std::unique_ptr<SkinObject> copy = CreateSkinObject(code);
        if (code == SkinTypeTooltip)
            static_cast<TooltipSkinObject&>(*copy).SetTipText("tip text");
        if (code == SkinTypeImageLibrary)
            static_cast<ImageLibraryObject&>(*copy).AddEntry("a")->SetText("text");
        copy->SetName("a");
        std::unique_ptr<SkinObject> sibling = CreateSkinObject(SkinTypeSysColorTable);
        sibling->SetName("z");
        pair->AddChild(copy);
        pair->AddChild(sibling);
        seeds.push_back(Save(*pair));
        root->AddChild(object);
    }
    // The root last, holding one object of each type with its content and the button's child.
    seeds.push_back(Save(*root));
    return seeds;
}

// Host byte order; a word that would cross the end is dropped, e.g. at 7 in 10 bytes needs 11 and
// writes nothing.
void PutWord(Bytes& bytes, size_t at, uint32_t value)
{
    if (at + 4 <= bytes.size())
        std::memcpy(&bytes[at], &value, 4);
}

// Applies 1 to 6 edits to a copy; an edit that empties the bytes ends the loop, since an offset
// needs a byte to point at. Of the 11 cases, hostile counts take 3, fixed words 2, and each other
// edit 1.
Bytes Mutate(const Bytes& seed, Random& random)
{
    static const uint32_t kWords[] = {0, 1, 2, 3, 4, 12, 17, 25, 42, 44, 45, 64, 100, 255, 0x7FFFFFFF, 0x80000000,
                                      0xFFFFFFFF, 0xFFFFFFFE, 0x10000, 51, 88};
    Bytes bytes = seed;
    const int edits = 1 + random.Below(6);
    for (int e = 0; e < edits && !bytes.empty(); ++e)
    {
        const size_t at = random.Below(static_cast<uint32_t>(bytes.size()));
        switch (random.Below(11))
        {
        case 8:
        case 9:
        case 10:
        {
            // Counts and lengths are small non-zero words: one of them turns hostile.
            static const uint32_t kHostile[] = {0xFFFFFFFF, 0xFFFFFFFE, 0x80000000, 0x7FFFFFFF, 0x10000};
            // Every byte offset is tried, aligned or not, so a count stored at any position can be
            // found; with no word from 1 to 4096 the edit does nothing.
            std::vector<size_t> small;
            for (size_t i = 0; i + 4 <= bytes.size(); ++i)
            {
                uint32_t word;
                std::memcpy(&word, &bytes[i], 4);
                if (word >= 1 && word <= 4096)
                    small.push_back(i);
            }
            if (!small.empty())
                PutWord(bytes, small[random.Below(static_cast<uint32_t>(small.size()))],
                        kHostile[random.Below(sizeof(kHostile) / sizeof(kHostile[0]))]);
            break;
        }
        case 0: bytes[at] ^= static_cast<unsigned char>(1u << random.Below(8)); break;
        case 1: bytes[at] = static_cast<unsigned char>(random.Next()); break;
        case 2:
        case 3: PutWord(bytes, at, kWords[random.Below(sizeof(kWords) / sizeof(kWords[0]))]); break;
        case 4: PutWord(bytes, at, random.Next()); break;
        // at is below the size, so this always shortens; at 0 it empties the bytes.
        case 5: bytes.resize(at); break;
        case 6:
        {
            // A chunk repeated: nested records and runs of children.
            const size_t length = 1 + random.Below(static_cast<uint32_t>(std::min<size_t>(bytes.size() - at, 600)));
            // Copied out first because inserting a range of the vector into itself would read
            // through iterators that the insert invalidates.
            const Bytes chunk(bytes.begin() + at, bytes.begin() + at + length);
            // 1 to 8 copies, each inserted at at, so they end up back to back before the original
            // chunk.
            const int copies = 1 + random.Below(8);
            for (int c = 0; c < copies; ++c)
                bytes.insert(bytes.begin() + at, chunk.begin(), chunk.end());
            break;
        }
        default:
        {
            // 0 to 199 bytes, never past the end; a length of 0 leaves the bytes as they were.
            const size_t length = random.Below(static_cast<uint32_t>(std::min<size_t>(bytes.size() - at, 200)));
            bytes.erase(bytes.begin() + at, bytes.begin() + at + length);
            break;
        }
        }
    }
    return bytes;
}

// Follows the shape of a saved stream: a 4-byte type code in host order, then the record that
// type's Load reads.
void Read(const Bytes& bytes, SkinDataStore& store, bool gdi)
{
    SkinMemoryStream stream;
    stream.Assign(bytes.data(), static_cast<DWORD>(bytes.size()));
    int code = 0;
    // Fewer than 4 bytes, or a code for which CreateSkinObject gives no object, end the read
    // quietly; neither counts as a failure.
    if (stream.Read(&code, 4) != 4)
        return;
    std::unique_ptr<SkinObject> object = CreateSkinObject(code);
    if (!object)
        return;
    object->Load(stream);
    // GDI objects are made and freed from the loaded data only when main asks, one input in 16,
    // against the store shared by the whole run.
    if (gdi)
    {
        object->CreateGdiObjects(&store);
        object->FreeGdiObjects();
    }
    // Writing the loaded object back runs the writers over whatever state the reader left; the
    // bytes are dropped.
    Save(*object);
}

// Every heap of the process still consistent: a write past a block shows up here even when it
// does not crash.
bool HeapsValid()
{
    HANDLE heaps[64];
    // GetProcessHeaps answers the total number of heaps, which can exceed the 64 handles it
    // filled, so the loop also stops at 64.
    const DWORD count = GetProcessHeaps(64, heaps);
    // HeapValidate with flags 0 and no block checks the whole heap.
    for (DWORD i = 0; i < count && i < 64; ++i)
        if (!HeapValidate(heaps[i], 0, nullptr))
            return false;
    return true;
}

// PagefileUsage is the process's private committed memory; a failed call leaves the zeroed
// counters and answers 0.
double MegabytesInUse()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters.PagefileUsage / (1024.0 * 1024.0);
}

// Peak of the same counter since the process began, so it also covers building the seeds.
double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters.PeakPagefileUsage / (1024.0 * 1024.0);
}

double PeakWorkingSetMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters.PeakWorkingSetSize / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    const long inputs = argc > 1 ? std::atol(argv[1]) : 100000;
    // strtoul parses the seed; text that is not a number gives 0, which is replaced by 1 below.
    Random random = {argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 20261212u};
    if (random.state == 0)
        random.state = 1;
    // Seeds and the store are made before the baselines are taken, so their memory and GDI objects
    // do not count as growth.
    const std::vector<Bytes> seeds = Seeds();
    SkinDataStore store;
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    const double memoryBefore = MegabytesInUse();

    const Clock::time_point start = Clock::now();
    double slowest = 0;
    long slowestInput = -1;
    size_t bytesRead = 0;
    for (long i = 0; i < inputs; ++i)
    {
        // Every input draws its seed and its edits from the one Random, so input i depends on all
        // draws before it; seeing it again needs the same seed and a run that reaches it.
        const Bytes input = Mutate(seeds[random.Below(static_cast<uint32_t>(seeds.size()))], random);
        const uint32_t pick = random.Below(10);
        // A pick of 0 to 6 gives flag 1, 7 or 8 flag 0, and 9 flag 2; a pick of 0 to 4 keeps
        // version 16, otherwise a version from 0 to 20 is drawn, e.g. pick 6 reads with flag 1 and
        // a random version.
        g_skinVersionFlag = static_cast<BYTE>(pick < 7 ? 1 : pick < 9 ? 0 : 2);
        g_skinVersion = static_cast<BYTE>(pick < 5 ? 16 : random.Below(21));
        const Clock::time_point one = Clock::now();
        // GDI work for inputs 0, 16, 32 and so on; the timing covers only the read, not the
        // mutation.
        Read(input, store, i % 16 == 0);
        const double took = std::chrono::duration<double>(Clock::now() - one).count();
        if (took > slowest)
        {
            slowest = took;
            slowestInput = i;
        }
        bytesRead += input.size();
        // Checking every heap is slow, so it runs after each block of 64 inputs, at i = 63, 127
        // and so on, and the failure names the whole block.
        if (i % 64 == 63 && !HeapsValid())
        {
            std::printf("FAIL: heap damaged by one of inputs #%ld to #%ld\n", i - 63, i);
            return 1;
        }
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double memoryAfter = MegabytesInUse();
    const DWORD gdiAfter = testsupport::GdiObjectCount();

    std::printf("skinstream_fuzz: %ld inputs (%.1f MB of streams) in %.2f s, %.1f us per input\n", inputs,
                bytesRead / (1024.0 * 1024.0), elapsed, elapsed * 1e6 / (inputs > 0 ? inputs : 1));
    std::printf("slowest input: #%ld, %.1f ms\n", slowestInput, slowest * 1000);
    std::printf("private memory: %.1f MB before, %.1f MB after, peak %.1f MB; peak working set %.1f MB\n",
                memoryBefore, memoryAfter, PeakMegabytes(), PeakWorkingSetMegabytes());
    std::printf("GDI objects: %lu before, %lu after\n", static_cast<unsigned long>(gdiBefore), static_cast<unsigned long>(gdiAfter));

    bool ok = true;
    if (slowest > 2.0)
    {
        std::printf("FAIL: input #%ld took %.1f s\n", slowestInput, slowest);
        ok = false;
    }
    // Fails when private memory grew more than 16 MB over the loop, or when the peaks passed 256
    // MB private or 512 MB working set.
    if (memoryAfter - memoryBefore > 16.0 || PeakMegabytes() > 256.0 || PeakWorkingSetMegabytes() > 512.0)
    {
        std::printf("FAIL: memory not bounded\n");
        ok = false;
    }
    // Any difference in the count fails, more or fewer.
    if (gdiAfter != gdiBefore)
    {
        std::printf("FAIL: GDI objects left behind\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
