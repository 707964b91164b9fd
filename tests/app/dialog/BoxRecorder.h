// Records the message boxes the program shows through the framework's seam and answers each
// OK, for as long as it lives; a box that would wait for a person can't hang the test.
#pragma once

#include "MessageBox.h"
#include "Module.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace maindialog {

struct ShownBox
{
    std::string text;
    std::string caption;
    UINT type;

    bool operator==(const ShownBox& other) const
    {
        return text == other.text && caption == other.caption && type == other.type;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ShownBox& box)
{
    return out << "{\"" << box.text << "\", \"" << box.caption << "\", 0x" << std::hex << box.type << std::dec
               << "}";
}

// The framework's plain box: OK, no icon, titled with the application's name.
inline ShownBox PlainBox(const std::string& text)
{
    return {text, AfxGetAppName(), MB_OK};
}

class BoxRecorder
{
public:
    BoxRecorder()
    {
        m_previous = AfxSetMessageBoxShow([this](HWND hOwner, LPCSTR text, LPCSTR caption, UINT type) {
            boxes.push_back({text, caption ? caption : "", type});
            owners.push_back(hOwner);
            return IDOK;
        });
    }
    ~BoxRecorder() { AfxSetMessageBoxShow(m_previous); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<ShownBox> boxes;
    std::vector<HWND> owners;

private:
    AfxMessageBoxShow m_previous;
};

} // namespace maindialog
