// Reading back what the handlers painted and left behind.
#include "harness/HandlerSkinning.h"

namespace skintest {

int CountColour(HWND hWnd, COLORREF colour, const RECT& area)
{
    // The pixels are read through the window's own DC, so coordinates are client coordinates. Each
    // comparison adds 1 or 0.
    HDC dc = GetDC(hWnd);
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += GetPixel(dc, x, y) == colour;
    ReleaseDC(hWnd, dc);
    return count;
}

std::set<std::string> TempVkFiles()
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    // The pattern is the temporary folder, which ends in a separator, followed by "VK*". Only bare
    // names are stored, and there is an empty set when nothing matches.
    HANDLE search = FindFirstFileA((std::string(folder) + "VK*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.insert(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

std::string Describe(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + " ";
    return text;
}

} // namespace skintest
