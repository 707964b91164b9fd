// The Application object and the system colour table: fields, keys and records.
#include "data/types/AppSkinObjects.h"

#include "data/SkinMemoryStream.h"

#include <cstring>

// The transparent-colour flag starts on (1), and colour 3 is set to magenta below; the header
// pairs that flag with colour 3.
ApplicationSkinObject::ApplicationSkinObject() : SkinObject(SkinTypeApplication), m_useTransparentColor(1)
{
    std::memset(m_author, 0, sizeof(m_author));
    std::memset(m_description, 0, sizeof(m_description));
    std::memset(m_application, 0, sizeof(m_application));
    std::memset(m_email, 0, sizeof(m_email));
    std::memset(m_homepage, 0, sizeof(m_homepage));
    // The whole of each 51-byte text is zeroed first. Only the description then gets a non-empty
    // default.
    CopySkinText(m_description, sizeof(m_description), "Veneerkit Skin File");
    m_color3 = RGB(255, 0, 255);
    // Each property points at the object's own field, so a change made through the property
    // changes the field directly. Each size is the full 51-byte array.
    AddProperty(SkinPropertyString, "AUTHOR", "", m_author, sizeof(m_author));
    AddProperty(SkinPropertyString, "DESCRIPTION", "", m_description, sizeof(m_description));
    AddProperty(SkinPropertyString, "APPLICATION", "", m_application, sizeof(m_application));
    AddProperty(SkinPropertyString, "EMAIL", "", m_email, sizeof(m_email));
    AddProperty(SkinPropertyString, "HOMEPAGE", "", m_homepage, sizeof(m_homepage));
    AddProperty(SkinPropertyFlag, "USETRANSPARENTCOLOR", "", &m_useTransparentColor, sizeof(m_useTransparentColor));
}

// The stream order differs from the property order: the flag sits between the application and
// email texts. Load must read in exactly this order.
void ApplicationSkinObject::Save(SkinMemoryStream& stream) const
{
    SkinObject::Save(stream);
    WriteSkinValue(stream, m_author);
    WriteSkinValue(stream, m_description);
    WriteSkinValue(stream, m_application);
    WriteSkinValue(stream, m_useTransparentColor);
    WriteSkinValue(stream, m_email);
    WriteSkinValue(stream, m_homepage);
}

void ApplicationSkinObject::Load(SkinMemoryStream& stream)
{
    SkinObject::Load(stream);
    ReadSkinValue(stream, m_author);
    ReadSkinValue(stream, m_description);
    ReadSkinValue(stream, m_application);
    ReadSkinValue(stream, m_useTransparentColor);
    // Email and homepage are stored only from version 4. Older records leave both fields as they
    // were before Load, which is zero on a fresh object.
    if (SkinVersionAtLeast(4))
    {
        ReadSkinValue(stream, m_email);
        ReadSkinValue(stream, m_homepage);
    }
}

SysColorTableSkinObject::SysColorTableSkinObject() : SkinObject(SkinTypeSysColorTable)
{
    // Both 100-entry tables start at zero, so DeleteBrushes skips every slot until
    // CreateGdiObjects fills it.
    std::memset(m_colors, 0, sizeof(m_colors));
    std::memset(m_brushes, 0, sizeof(m_brushes));
}

SysColorTableSkinObject::~SysColorTableSkinObject()
{
    DeleteBrushes();
}

void SysColorTableSkinObject::DeleteBrushes()
{
    // Each slot is nulled after deletion. This lets the destructor, FreeGdiObjects and
    // CreateGdiObjects each call DeleteBrushes in turn without deleting a handle twice.
    for (HBRUSH& brush : m_brushes)
    {
        if (brush != nullptr)
            DeleteObject(brush);
        brush = nullptr;
    }
}

void SysColorTableSkinObject::FreeGdiObjects()
{
    SkinObject::FreeGdiObjects();
    DeleteBrushes();
}

void SysColorTableSkinObject::CreateGdiObjects(SkinDataStore* store)
{
    SkinObject::CreateGdiObjects(store);
    // The old brushes go first, so recreating them after a colour change does not leak. Only slots
    // 0..30 get brushes; slots 31..99 stay null.
    DeleteBrushes();
    for (int i = 0; i < UsedColors; ++i)
        m_brushes[i] = CreateSolidBrush(m_colors[i]);
}

COLORREF SysColorTableSkinObject::GetColor(int index) const
{
    // Any out-of-range index falls back to entry 0. For example, GetColor(-1) and GetColor(31)
    // both return m_colors[0].
    return m_colors[index >= 0 && index < UsedColors ? index : 0];
}

HBRUSH SysColorTableSkinObject::GetBrush(int index) const
{
    // Same fallback as GetColor. Before CreateGdiObjects has run, every slot is null.
    return m_brushes[index >= 0 && index < UsedColors ? index : 0];
}

void SysColorTableSkinObject::Save(SkinMemoryStream& stream) const
{
    SkinObject::Save(stream);
    // All 100 colours are written and read, not only the 31 that get brushes.
    WriteSkinValue(stream, m_colors);
}

void SysColorTableSkinObject::Load(SkinMemoryStream& stream)
{
    SkinObject::Load(stream);
    ReadSkinValue(stream, m_colors);
}
