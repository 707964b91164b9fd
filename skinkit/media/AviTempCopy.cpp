// The temporary copy of an AVI resource.
#include "media/AviTempCopy.h"

#include "draw/SkinSystem.h"

AviTempCopy::~AviTempCopy()
{
    Remove();
}

bool AviTempCopy::Make(HMODULE module, const char* name)
{
    // A copy that cannot be removed yet stays behind with the placeholder of its name.
    Remove();
    char path[MAX_PATH];
    const bool reserved = MakeTempFileName(path, "VK$$TEMP", "C:", "AVI");
    m_path = path;
    m_placeholder = reserved ? m_path.substr(0, m_path.size() - 4) : std::string();  // without ".AVI"
    if (ExtractResourceToFile(path, module, name, "AVI") != 0)
        return true;
    Remove();  // a partly written copy
    return false;
}

void AviTempCopy::Remove()
{
    if (!m_path.empty() && !DeleteFileA(m_path.c_str()) &&
        GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return;  // the copy is still there: its name stays reserved
    if (!m_placeholder.empty())
        DeleteFileA(m_placeholder.c_str());
    m_path.clear();
    m_placeholder.clear();
}
