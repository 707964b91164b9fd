// A dialog template read from the running program's resources, so that tests check what the
// resource script really compiled to. Texts come back as UTF-8.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

struct DialogTemplateItem
{
    DWORD style;
    DWORD exStyle;
    int x, y, cx, cy;  // dialog units
    DWORD id;
    std::string className;  // "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox" or the name
    std::string text;
};

struct DialogTemplate
{
    bool extended;  // DLGTEMPLATEEX
    DWORD style;
    DWORD exStyle;
    int x, y, cx, cy;
    std::string menu;
    std::string className;
    std::string title;
    int pointSize;  // 0 without DS_SETFONT
    int weight;
    bool italic;
    int charset;
    std::string fontName;
    std::vector<DialogTemplateItem> items;
};

// The template RT_DIALOG `id` of the program; false when it is missing or malformed.
bool LoadDialogTemplate(UINT id, DialogTemplate& result);

} // namespace testsupport
