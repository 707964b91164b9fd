// Fuzz run of the .xls reader: mutated copies of the worksheet fixtures go through the whole
// read (container, workbook records, every sheet's cells, every row), in one process. A crash
// ends the run with Wine's fault report; an input that takes longer than the watchdog allows
// ends it with the input's number. Usage: xls_fuzz [inputs [seed]].
#include "Database.h"
#include "Files.h"
#include "Recordset.h"
#include "SheetTable.h"
#include "TempDir.h"
#include "Workbook.h"
#include "Worksheets.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// With the watchdog waking every 200 ms, a hang is reported between 20 and about 20.2 s after the
// input began.
const int kWatchdogSeconds = 20;

// Applies 1 to 4 edits to a copy of a fixture; every count and offset comes from the shared
// generator, so a seed fixes the whole run. Edits stop once the bytes are empty.
std::string Mutate(const std::string& seed, std::mt19937& random)
{
    std::string bytes = seed;
    // An n of 0 answers 0, so an empty size never divides by zero.
    auto pick = [&random](size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); };
    // One input in five aims at the header, whose fields steer the whole container.
    const bool bHeader = random() % 5 == 0;
    const int nMutations = 1 + static_cast<int>(random() % 4);
    for (int m = 0; m < nMutations && !bytes.empty(); ++m) {
        // For a header input every edit's offset is below 512, or below the size when the file is
        // shorter.
        const size_t at = bHeader ? pick(std::min<size_t>(512, bytes.size())) : pick(bytes.size());
        switch (random() % 8) {
        case 0:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1: {
            static const unsigned char kBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
            bytes[at] = static_cast<char>(kBytes[pick(sizeof kBytes)]);
            break;
        }
        case 2:
        case 3: {
            static const uint32_t kWords[] = {0, 1, 2, 0x7F, 0xFF, 0x2020, 8224, 8225, 0xFFFF, 0x10000, 0x7FFFFFFF,
                                              0xFFFFFFFA, 0xFFFFFFFC, 0xFFFFFFFD, 0xFFFFFFFE, 0xFFFFFFFF};
            uint32_t word = kWords[pick(sizeof kWords / sizeof kWords[0])];
            // One word in four is a small index instead, below a 64th of the size plus 8: for
            // 32,768 bytes, below 520.
            if (random() % 4 == 0)
                word = static_cast<uint32_t>(pick(bytes.size() / 64 + 8));  // a plausible sector or index
            // The word goes to an even offset, 2 or 4 bytes wide, low byte first whatever the host
            // order; bytes past the end are left out, so a word near the end can be cut short.
            const size_t aligned = at & ~static_cast<size_t>(1);
            const size_t nWidth = random() % 2 ? 4 : 2;
            for (size_t i = 0; i < nWidth && aligned + i < bytes.size(); ++i)
                bytes[aligned + i] = static_cast<char>(word >> (8 * i));
            break;
        }
        case 4:
            // pick answers below the size, so this always shortens; a draw of 0 empties the bytes.
            bytes.resize(pick(bytes.size()));
            break;
        case 5: {
            // 1 to 64 bytes, clamped to those left after at.
            const size_t n = std::min<size_t>(1 + pick(64), bytes.size() - at);
            bytes.erase(at, n);
            break;
        }
        case 6: {
            const size_t from = pick(bytes.size());
            const size_t n = std::min<size_t>(1 + pick(512), bytes.size() - from);
            // substr makes a copy first, so the inserted 1 to 512 bytes may come from anywhere,
            // even a range that covers at.
            bytes.insert(at, bytes.substr(from, n));
            break;
        }
        default:
            // Zeroes up to 64 bytes from at, stopping at the end.
            std::fill(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(std::min(bytes.size(), at + 64)), '\0');
            break;
        }
    }
    return bytes;
}

// Reads everything a worksheet import would read; answers the error or "rows".
std::string ReadEverything(const std::string& bytes, size_t& nRows)
{
    Workbook workbook;
    // A load error ends the read; its text becomes the outcome that main counts.
    if (WorkbookError error = workbook.Load(bytes); error != WorkbookError::None)
        return WorkbookErrorText(error);
    std::string outcome = "read";
    // Only the first 4 sheets are read, which bounds the work for each input.
    for (int i = 0; i < static_cast<int>(std::min<size_t>(workbook.Sheets().size(), 4)); ++i) {
        SheetTable table;
        // A failing sheet is recorded and the next one still read, so the outcome names the last
        // failing sheet's error.
        if (WorkbookError error = workbook.ReadSheet(i, table); error != WorkbookError::None) {
            outcome = std::string("sheet: ") + WorkbookErrorText(error);
            continue;
        }
        std::vector<std::string> values;
        // nRows is added to across inputs and never reset here; each row's values go into one
        // reused vector.
        for (int row = 0; row < table.Rows(); ++row, ++nRows)
            table.RowValues(row, values);
    }
    return outcome;
}

// The same through the database classes, from a file.
std::string ReadThroughDatabase(const std::string& path)
{
    CDatabase database;
    // The file path goes at the end of the connection string; the first row is read as column
    // names.
    const std::string connection = std::string("DRIVER={Excel Workbook Reader (*.xls)};FIRSTROWHASNAMES=1;DBQ=") + path;
    if (!database.OpenEx(connection.c_str()))
        return std::string(database.GetErrorText());
    CRecordset recordset(&database);
    // A forward-only, read-only query over the whole range A1:IV65536.
    if (!recordset.Open(CRecordset::forwardOnly, "SELECT * FROM [$A1:IV65536]", CRecordset::readOnly))
        return std::string(recordset.GetErrorText());
    CString value;
    // Every field of every record is fetched into one CString, and the value is dropped.
    for (; !recordset.IsEOF(); recordset.MoveNext())
        for (short i = 0; i < recordset.GetODBCFieldCount(); ++i)
            recordset.GetFieldValue(i, value);
    return "read";
}

} // namespace

int main(int argc, char** argv)
{
    const long nInputs = argc > 1 ? std::atol(argv[1]) : 100000;
    const unsigned nSeed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20261212u;

    std::vector<std::string> seeds;
    // A fixture that cannot be read ends the run with 1 before the watchdog starts.
    for (const char* name : {"phones.xls", "mini.xls", "mac-only.xls", "header-only.xls", "bad-password.xls"}) {
        bool ok = false;
        seeds.push_back(testsupport::ReadBytes(testsupport::WorksheetFixture(name), &ok));
        if (!ok) {
            std::printf("xls_fuzz: fixture %s missing (build the target worksheet_fixtures)\n", name);
            return 1;
        }
    }

    // -1 means no input under way, and the watchdog then ignores startedAt.
    std::atomic<long> current{-1};
    std::atomic<long long> startedAt{0};
    std::atomic<bool> bDone{false};
    std::thread watchdog([&] {
        while (!bDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long now = Clock::now().time_since_epoch().count();
            // The limit in steady-clock ticks, to compare with the raw counts stored in startedAt.
            const long long limit = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(kWatchdogSeconds)).count();
            if (current >= 0 && now - startedAt > limit) {
                std::printf("xls_fuzz: input %ld (seed %u) takes more than %d s: a hang\n", current.load(), nSeed, kWatchdogSeconds);
                std::fflush(stdout);
                std::_Exit(2);
            }
        }
    });

    testsupport::TempDir dir;
    std::mt19937 random(nSeed);
    std::map<std::string, long> outcomes;
    size_t nRows = 0;
    double slowestMs = 0;
    const Clock::time_point begin = Clock::now();
    for (long i = 0; i < nInputs; ++i) {
        // Mutated before started is taken, so the watchdog and the slowest time count only the
        // reading.
        const std::string input = Mutate(seeds[random() % seeds.size()], random);
        const Clock::time_point started = Clock::now();
        startedAt = started.time_since_epoch().count();
        current = i;
        // Counts inputs per outcome text: "read", a load error, or the last sheet error.
        ++outcomes[ReadEverything(input, nRows)];
        // One input in a thousand also goes the whole way through a file and the database classes.
        if (i % 1000 == 0) {
            // Inputs 0, 1000, 2000 and so on are written to the same temporary file, overwritten
            // each time.
            const std::string path = dir.file("fuzz.xls");
            testsupport::WriteBytes(path, input);
            ++outcomes["database: " + ReadThroughDatabase(path)];
        }
        slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    }
    // Cleared before bDone, so the watchdog cannot take the time until join for a hang.
    current = -1;
    bDone = true;
    watchdog.join();

    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::printf("xls_fuzz: %ld inputs (seed %u) in %.1f s, slowest %.1f ms, %zu rows read, no crash, no hang\n",
                nInputs, nSeed, seconds, slowestMs, nRows);
    // std::map prints the outcomes sorted by their text.
    for (const auto& outcome : outcomes)
        std::printf("  %7ld  %s\n", outcome.second, outcome.first.c_str());
    return 0;
}
