// Fuzz run of the rich-text drawer: generated markup (tags of its vocabulary with odd
// attributes, nested and broken tables, huge numbers, control characters, double-byte text)
// and generated style sheets are measured and drawn, in one process. The drawer's sources are
// built into this program with the C++ library's assertions on, so an index past a vector ends
// the run. A crash ends it with Wine's fault report; an input that takes longer than the
// watchdog allows ends it with the input's number and writes the input to html_fuzz_hang.txt.
// Usage: html_fuzz [inputs [seed]], or html_fuzz --file name to run one text again.
#include "html/HtmlDrawer.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds one input may run before the watchdog in main ends the process; since the watchdog wakes
// every 200 ms, a hang is reported between 20 and about 20.2 s after the input began.
const int kWatchdogSeconds = 20;

// The input under way, written out by the watchdog when it hangs (the main thread is stuck
// in it then, so reading it races with nothing).
std::string g_input;
// Written only by the sheet inputs in main and left alone by markup inputs, so for a hanging
// markup input it still holds the sheet that input was measured and drawn under.
std::string g_sheet;  // the style sheet in force

// Binary mode writes the bytes unchanged, with no line-ending translation; when the file cannot be
// opened nothing is written and nothing is reported.
void WriteFile(const char* path, const std::string& bytes)
{
    if (FILE* file = std::fopen(path, "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Called only from the watchdog, just before it ends the process; the two files together let
// html_fuzz --file run the hanging text again under the same sheet. The "sheet:" prefix that main
// puts on sheet inputs tells the two kinds of input apart in the first file.
void WriteHangingInput()
{
    WriteFile("html_fuzz_hang.txt", g_input);
    WriteFile("html_fuzz_hang_sheet.txt", g_sheet);
    std::printf("html_fuzz: the input is in html_fuzz_hang.txt, its style sheet in html_fuzz_hang_sheet.txt\n");
}

// Reads the whole file in 4096-byte blocks and keeps any zero bytes; a missing or unreadable file
// gives an empty string, which RunFile then measures like any other text.
std::string ReadFile(const char* path)
{
    std::string text;
    if (FILE* file = std::fopen(path, "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// All choices come from one Mersenne Twister seeded once, so a given seed yields the same run;
// main also draws its own choices through Pick, and those draws are part of the same sequence.
class Generator
{
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    // Joins 1 to 40 pieces at depth 0 (Pick(40) gives 0 to 39); one text in four then gets one
    // damage at a random offset.
    std::string Markup()
    {
        std::string text;
        const int pieces = 1 + Pick(40);
        for (int i = 0; i < pieces; ++i)
            text += Piece(0);
        // Now and then a few bytes of it damaged, cut or doubled.
        if (Pick(4) == 0 && !text.empty()) {
            // at is below the size, so every case stays in range: erase clamps its count to the
            // end and substr clamps its length, e.g. "abc" with at 1 and a length of 10 becomes
            // "abcbc".
            const size_t at = Pick(text.size());
            switch (Pick(3)) {
            case 0: text[at] = static_cast<char>(Pick(256)); break;
            case 1: text.erase(at, Pick(8)); break;
            default: text.insert(at, text.substr(at, Pick(16))); break;
            }
        }
        return text;
    }

    // 0 to 7 rules, so the sheet may be empty. Within a rule the space before "{" is missing one
    // time in three, the "; " after a declaration one time in three, and the closing brace one
    // time in ten; rules end with CRLF or a space at even odds, and one sheet in six ends in up to
    // 19 junk characters.
    std::string StyleSheet()
    {
        static const char* const selectors[] = {"body", "td", "tr", "table", "hr", "a:link", "a:hover",
                                                ".c", "h1", "pre", "sub", "span", "b", "x,", "TD"};
        std::string sheet;
        const int rules = Pick(8);
        for (int i = 0; i < rules; ++i) {
            sheet += Choose(selectors);
            sheet += Pick(3) == 0 ? "{" : " {";
            const int declarations = Pick(5);
            for (int d = 0; d < declarations; ++d)
                sheet += Declaration() + (Pick(3) == 0 ? "" : "; ");
            if (Pick(10) != 0)
                sheet += "}";
            sheet += Pick(2) ? "\r\n" : " ";
        }
        if (Pick(6) == 0)
            sheet += Junk(20);
        return sheet;
    }

    // A property name, then ":" or, one time in eight, a space in its place, then a keyword or a
    // number at even odds; main also calls this directly to build text for ApplyStyleText.
    std::string Declaration()
    {
        static const char* const properties[] = {
            "font-size", "font-family", "font-style", "font-weight", "text-align", "text-transform",
            "color", "background-color", "text-decoration", "vertical-align", "border-color",
            "border-width", "size", "border-style", "margin-left", "margin-right", "margin-top",
            "margin-bottom", "padding-left", "padding-right", "padding-top", "padding-bottom",
            "Color", "unknown"};
        static const char* const keywords[] = {
            "bold", "bolder", "lighter", "normal", "italic", "center", "right", "uppercase",
            "capitalize", "lowercase", "transparent", "underline overline", "line-through,none",
            "vcenter", "bottom", "double", "dashed", "dotted", "solid", "thin", "thick", "medium",
            "\"Courier New\"", "\"unclosed", "red", "lightgrey", "buttonface", "#ff9900", "#f90", ""};
        std::string value = Pick(2) ? std::string(Choose(keywords)) : Number();
        return std::string(Choose(properties)) + (Pick(8) == 0 ? " " : ":") + value;
    }

    // Modulo of the generator's 32-bit output; an n of zero answers 0 instead of dividing by zero,
    // which lets callers pass the size of an empty string.
    unsigned Pick(size_t n) { return n == 0 ? 0 : static_cast<unsigned>(m_random() % n); }

private:
    // N is deduced from the array itself, so every entry can be chosen and adding one needs no
    // count changed.
    template <size_t N> const char* Choose(const char* const (&items)[N]) { return items[Pick(N)]; }

    // One number in four comes from bigs, whose 12 entries match Pick(12); the rest are decimal, 0
    // to 39 two times in three and 0 to 4999 otherwise. The two empty units make a bare number
    // twice as likely as any single unit (2 of 12).
    std::string Number()
    {
        static const char* const units[] = {"", "", "px", "pt", "em", "ex", "in", "cm", "mm", "pc", "%", "x"};
        static const char* const bigs[] = {"0", "1", "7", "-3", "+2", "0x1f", "010", "2147483647",
                                           "4294967296", "99999999999999999999", "1.5", "-2147483648"};
        std::string number = Pick(4) == 0 ? std::string(bigs[Pick(12)]) : std::to_string(Pick(Pick(3) ? 40 : 5000));
        return number + Choose(units);
    }

    // Up to length - 1 characters; sizeof alphabet - 1 leaves out the terminating NUL, so junk
    // never holds a zero byte.
    std::string Junk(size_t length)
    {
        static const char alphabet[] = "<<>>=\"' \t\r\n/abtdr%#;:{}0123456789\x81\x41\xB0\x61\xFE";
        std::string junk;
        for (size_t i = Pick(length); i > 0; --i)
            junk += alphabet[Pick(sizeof alphabet - 1)];
        return junk;
    }

    // count attributes, each after a space; one in six is a bare name with no "=" or value, the
    // rest get a word or a number at even odds.
    std::string Attributes(int count)
    {
        static const char* const names[] = {
            "face", "size", "color", "style", "weight", "bkgnd", "href", "msg", "class", "width",
            "height", "index", "idres", "iddll", "handle", "file", "srcdll", "mask", "hotstyle", "cx",
            "cy", "rowspan", "colspan", "border", "borderstyle", "bordercolor", "bordercolorlight",
            "bordercolordark", "bgcolor", "bgmidcolor", "bgendcolor", "bgeffect", "align", "valign",
            "cellpadding", "cellspacing", "background", "id"};
        static const char* const words[] = {"c", "gdls", "-b+iuso", "red", "hgradient", "3vgradient",
                                            "center", "bottom", "double", "idres:1", "file:nosuch.bmp",
                                            "transparent", "\"a b\"", "\"open", "nosuch.bmp", "#123456"};
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += ' ';
            text += Choose(names);
            if (Pick(6) == 0)
                continue;
            text += '=';
            text += Pick(2) ? std::string(Choose(words)) : Number();
        }
        return text;
    }

    // 0 to 4 rows of 0 to 4 cells, each cell holding 0 to 2 pieces one level deeper. End tags are
    // left out one time in eight for </td> and </table> and one time in five for </tr>, so broken
    // tables come from the same path as whole ones.
    std::string Table(int depth)
    {
        std::string text = "<table" + Attributes(Pick(4)) + ">";
        const int rows = Pick(5);
        for (int r = 0; r < rows; ++r) {
            text += "<tr" + Attributes(Pick(2)) + ">";
            const int cells = Pick(5);
            for (int c = 0; c < cells; ++c) {
                text += "<td" + Attributes(Pick(3)) + ">";
                const int inner = Pick(3);
                for (int i = 0; i < inner; ++i)
                    text += Piece(depth + 1);
                if (Pick(8) != 0)
                    text += "</td>";
            }
            if (Pick(5) != 0)
                text += "</tr>";
        }
        if (Pick(8) != 0)
            text += "</table>";
        return text;
    }

    std::string Piece(int depth)
    {
        static const char* const tags[] = {
            "b", "i", "em", "u", "s", "strike", "font", "left", "center", "right", "baseline", "top",
            "middle", "vcenter", "bottom", "body", "h1", "h3", "h6", "code", "pre", "big", "small",
            "sub", "sup", "span", "a", "br", "t", "hr", "bmp", "icon", "ilst", "string", "p", "x"};
        static const char* const texts[] = {"word", "Two words", " ", "\xC4\xE3\xBA\xC3", "\x81\x41\xB0\x61",
                                            "<<", "\t", "\n", "\r\n", "A", "mixed CASE text"};
        // Up to depth 6, Pick(10) gives text for 0 to 2, an open tag for 3 to 5, a close tag for
        // 6, a numbered br or t or junk for 7, and a table for 8 and 9. Past depth 6, Pick(8)
        // never reaches the default case, so every chain of tables stops: Piece(6) choosing a
        // table calls Piece(7), which can only answer text or tags.
        switch (Pick(depth > 6 ? 8 : 10)) {
        case 0: case 1: case 2:
            return Choose(texts);
        case 3: case 4: case 5:
            return std::string("<") + Choose(tags) + Attributes(Pick(3)) + ">";
        case 6:
            return std::string("</") + Choose(tags) + ">";
        case 7:
            // Two times in three "<br=" or "<t=" with a number, otherwise up to 11 junk
            // characters.
            return Pick(3) ? std::string(Pick(2) ? "<br=" : "<t=") + Number() + ">" : Junk(12);
        default:
            // Tables nest; now and then far deeper than any tooltip would.
            if (depth < 3 || Pick(4) == 0)
                return Table(depth);
            // Below depth 3 a table is always a whole Table; deeper, three times in four it is
            // only the opening of a table, row and cell with no end tags, followed by one more
            // piece a level down, until depth 7 ends the chain.
            return "<table><tr><td>" + Piece(depth + 1);
        }
    }

    // Every draw by Markup, StyleSheet, Declaration and Pick advances this one engine.
    std::mt19937 m_random;
};

// A 32-bit DIB section to draw into.
class Canvas
{
public:
    // A memory DC compatible with the screen; the DIB section selected into it receives whatever
    // the drawer paints.
    Canvas() : m_hDC(CreateCompatibleDC(nullptr)), m_hBitmap(nullptr), m_hOld(nullptr)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 320;
        // A positive height makes a bottom-up DIB of 320 x 240; drawing outside it is clipped by
        // GDI, so the larger rectangles main passes still draw into this surface.
        info.bmiHeader.biHeight = 240;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_hBitmap = CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The previous object is kept so the destructor can select it back.
        m_hOld = SelectObject(m_hDC, m_hBitmap);
    }
    // The bitmap is selected out before DeleteObject, because GDI does not delete a bitmap still
    // selected into a DC; the DC goes last.
    ~Canvas()
    {
        SelectObject(m_hDC, m_hOld);
        DeleteObject(m_hBitmap);
        DeleteDC(m_hDC);
    }
    HDC dc() const { return m_hDC; }

private:
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

} // namespace

// Measures and draws one text from a file, as the run does, under the style sheet of another
// file when given (html_fuzz --file name [sheet]).
int RunFile(const char* path, const char* sheetPath)
{
    const std::string text = ReadFile(path);
    Canvas canvas;
    HtmlDrawer drawer;
    // The sheet is set before the measure so that both measure and draw see it, as in a run where
    // the sheet input came earlier.
    if (sheetPath)
        drawer.SetStyleSheet(ReadFile(sheetPath).c_str());
    const Clock::time_point started = Clock::now();
    const SIZE size = drawer.Measure(canvas.dc(), text.c_str());
    const double measured = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    // The rectangle is the measured size clamped to 4000 each way, the usual case of the run; the
    // draw time printed below is total minus measure time.
    drawer.Draw(canvas.dc(), text.c_str(), 0, 0, std::min<int>(size.cx, 4000), std::min<int>(size.cy, 4000));
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    std::printf("html_fuzz: %zu bytes measured %ld x %ld in %.1f ms, drawn in %.1f ms\n", text.size(),
                static_cast<long>(size.cx), static_cast<long>(size.cy), measured, total - measured);
    // Answers 0 whenever it gets here; a failed assertion or a crash ends the process before this
    // line.
    return 0;
}

int main(int argc, char** argv)
{
    // --file needs a name after it; with "--file" alone, atol reads argv[1] as 0 and the run has
    // no inputs.
    if (argc > 2 && std::string(argv[1]) == "--file")
        return RunFile(argv[2], argc > 3 ? argv[3] : nullptr);
    // atol gives 0 for text that is not a number, which makes a run of no inputs; the seed has a
    // fixed default so plain runs repeat.
    const long nInputs = argc > 1 ? std::atol(argv[1]) : 100000;
    const unsigned nSeed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20261212u;

    std::atomic<long> current{-1};
    std::atomic<long long> startedAt{0};
    std::atomic<bool> bDone{false};
    // Polls every 200 ms; a hang is an input whose start, stored as a raw tick count in startedAt,
    // lies more than kWatchdogSeconds back while current is not -1.
    std::thread watchdog([&] {
        while (!bDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long now = Clock::now().time_since_epoch().count();
            // The limit is turned into the steady clock's own tick count to compare with the raw
            // counts, e.g. 20,000,000,000 when a tick is one nanosecond.
            const long long limit =
                std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(kWatchdogSeconds)).count();
            if (current >= 0 && now - startedAt > limit) {
                std::printf("html_fuzz: input %ld (seed %u) takes more than %d s: a hang\n",
                            current.load(), nSeed, kWatchdogSeconds);
                WriteHangingInput();
                // _Exit does not flush stdio, so the report is pushed out first.
                std::fflush(stdout);
                // _Exit ends the process at once without destructors or atexit handlers, leaving
                // alone the main thread stuck in the drawer; exit code 2 marks a hang.
                std::_Exit(2);
            }
        }
    });

    // One generator, canvas and drawer serve the whole run, so a sheet set by one input stays in
    // the drawer for every later markup input.
    Generator generator(nSeed);
    Canvas canvas;
    HtmlDrawer drawer;
    long nSheets = 0, nDrawn = 0;
    size_t nBytes = 0;
    double slowestMs = 0;
    long slowest = -1;
    const Clock::time_point begin = Clock::now();
    for (long i = 0; i < nInputs; ++i) {
        const Clock::time_point started = Clock::now();
        // The start is stored before the index, so when the watchdog sees index i it never pairs
        // it with the previous input's start time.
        startedAt = started.time_since_epoch().count();
        current = i;
        // One input in eight is a style sheet (with a null sheet now and then); the rest markup.
        if (generator.Pick(8) == 0) {
            const std::string sheet = generator.StyleSheet();
            g_input = "sheet:" + sheet;
            // One sheet in ten is set as null instead of the generated text.
            drawer.SetStyleSheet(generator.Pick(10) == 0 ? nullptr : sheet.c_str());
            // Read back from the drawer rather than copied from sheet, so after a null sheet the
            // file holds what the drawer actually has.
            g_sheet = drawer.StyleSheetText();
            HtmlStyle style;
            drawer.ResetStyle(style);
            // ResetStyle gives ApplyStyleText a fresh style; the two generated declarations are
            // joined by one ";", so a declaration missing its value runs into the next one.
            drawer.ApplyStyleText(canvas.dc(), generator.Declaration() + ";" + generator.Declaration(), style);
            nBytes += sheet.size();
            ++nSheets;
        } else {
            const std::string text = generator.Markup();
            g_input = text;
            const SIZE size = drawer.Measure(canvas.dc(), text.c_str());
            // Drawn into its own size, or now and then into another rectangle (or after the
            // measure of another text) to reach the drawing code's own checks.
            const bool elsewhere = generator.Pick(10) == 0;
            // Normally the rectangle is the measured size clamped to 4000; one time in ten it is 0
            // to 399 by 0 to 299, whatever the text needs.
            const int right = elsewhere ? static_cast<int>(generator.Pick(400)) : std::min<int>(size.cx, 4000);
            const int bottom = elsewhere ? static_cast<int>(generator.Pick(300)) : std::min<int>(size.cy, 4000);
            // Half of those measure a fresh markup text first, so Draw follows the measure of a
            // different text.
            if (elsewhere && generator.Pick(2) == 0)
                drawer.Measure(canvas.dc(), generator.Markup().c_str());
            drawer.Draw(canvas.dc(), text.c_str(), 0, 0, right, bottom);
            nBytes += text.size();
            ++nDrawn;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = i;
        }
    }
    // Stops the watchdog, which notices within 200 ms; join waits for that before the summary is
    // printed.
    bDone = true;
    watchdog.join();

    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::printf("html_fuzz: %ld inputs (seed %u) in %.1f s: %ld markup texts measured and drawn, "
                "%ld style sheets, %zu bytes; slowest %.1f ms (input %ld); "
                "no crash, no hang\n",
                nInputs, nSeed, seconds, nDrawn, nSheets, nBytes, slowestMs, slowest);
    return 0;
}
