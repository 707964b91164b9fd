// An AVI resource copied to a file of its own, since the AVI reader only opens files.
#pragma once

#include <windows.h>

#include <string>

class AviTempCopy
{
public:
    AviTempCopy() = default;
    // Removes the copy (see Remove).
    ~AviTempCopy();
    AviTempCopy(const AviTempCopy&) = delete;
    AviTempCopy& operator=(const AviTempCopy&) = delete;

    // Copies the resource of type "AVI" to a new "VK....AVI" file in the temporary folder (or
    // "VK$$TEMP.AVI" there when no unique name can be made), after removing any copy held before
    // (one that cannot be removed yet is left behind with its reserved name). False, with
    // nothing left behind, when the resource is missing or the copy fails.
    bool Make(HMODULE module, const char* name);
    // The copy's path; empty while there is none.
    const std::string& Path() const { return m_path; }
    // Deletes the copy, then the empty file that reserved its unique name: until then no other
    // caller is handed that name. A copy that cannot be deleted (held open elsewhere, read-only)
    // keeps both, and the copy stays held: a later Remove tries again.
    void Remove();

private:
    std::string m_path;
    std::string m_placeholder;  // empty when the name was not reserved
};
