// Control objects: font, control image, control id and the auto-skin-font flag.
#include "data/types/ControlSkinObject.h"

#include "data/SkinMemoryStream.h"

#include <cstring>

ControlSkinObject::ControlSkinObject(int type)
    : SkinObject(type), m_font(DefaultSkinFont()), m_controlId(0), m_spare(0), m_autoSkinFont(0), m_hFont(nullptr)
{
    // The control image is only zeroed here; it gets no key until a derived type calls
    // RegisterControlImage with its own key, such as "BORDER".
    std::memset(&m_controlImage, 0, sizeof(m_controlImage));
    AddProperty(SkinPropertyInteger, "CONTROLID", "", &m_controlId, sizeof(m_controlId));
    AddProperty(SkinPropertyFont, "FONT", "", &m_font, sizeof(m_font));
    AddProperty(SkinPropertyFlag, "AUTOSKINFONT", "", &m_autoSkinFont, sizeof(m_autoSkinFont));
}

ControlSkinObject::~ControlSkinObject()
{
    DeleteFont();
}

void ControlSkinObject::RegisterControlImage(const char* key)
{
    AddProperty(SkinPropertyFrameImage, key, "", &m_controlImage, sizeof(m_controlImage));
}

// Resetting the handle to null makes a second call do nothing, so both FreeGdiObjects and the
// destructor can call it.
void ControlSkinObject::DeleteFont()
{
    if (m_hFont != nullptr)
        DeleteObject(m_hFont);
    m_hFont = nullptr;
}

void ControlSkinObject::FreeGdiObjects()
{
    SkinObject::FreeGdiObjects();
    DeleteFont();
}

void ControlSkinObject::CreateGdiObjects(SkinDataStore* store)
{
    SkinObject::CreateGdiObjects(store);
    // The previous font is deleted first so that calling CreateGdiObjects again does not leave the
    // old handle behind; if CreateFontIndirectA fails, GetFont returns null.
    DeleteFont();
    m_hFont = CreateFontIndirectA(&m_font.logFont);
}

void ControlSkinObject::SetControlId(int id)
{
    m_controlId = id;
}

void ControlSkinObject::Save(SkinMemoryStream& stream) const
{
    SkinObject::Save(stream);
    // Save always writes every control field and never writes the placement RECT, so its layout is
    // the one LoadControlFields reads when SkinVersionAtLeast(10) holds.
    WriteSkinValue(stream, m_font);
    WriteSkinValue(stream, m_controlImage);
    WriteSkinValue(stream, m_controlId);
    WriteSkinValue(stream, m_spare);
    WriteSkinValue(stream, m_autoSkinFont);
}

void ControlSkinObject::Load(SkinMemoryStream& stream)
{
    SkinObject::Load(stream);
    LoadControlFields(stream);
}

void ControlSkinObject::LoadControlFields(SkinMemoryStream& stream)
{
    ReadSkinValue(stream, m_font);
    ReadSkinValue(stream, m_controlImage);
    // Records for which SkinVersionAtLeast(4) holds but SkinVersionAtLeast(8) does not carry an
    // extra RECT. It must be read so the later fields stay in step, and the object gets a fixed 60
    // by 30 rectangle instead.
    if (SkinVersionAtLeast(4) && !SkinVersionAtLeast(8))
    {
        // Older records carried the placement here; it no longer applies.
        RECT old;
        ReadSkinValue(stream, old);
        ::SetRect(&m_rect, 0, 0, 60, 30);
    }
    if (SkinVersionAtLeast(6))
    {
        ReadSkinValue(stream, m_controlId);
        // When g_skinVersion is exactly 6, the control id is read to advance the stream and then
        // dropped.
        if (g_skinVersion == 6)
            m_controlId = 0;
    }
    if (SkinVersionAtLeast(8))
        ReadSkinValue(stream, m_spare);
    if (SkinVersionAtLeast(10))
        ReadSkinValue(stream, m_autoSkinFont);
}
