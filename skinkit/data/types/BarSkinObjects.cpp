// Status bars, tabs, toolbars, control bars, rebars and headers: fields, keys and records.
#include "data/types/BarSkinObjects.h"

#include "data/SkinMemoryStream.h"

#include <cstring>
#include <string>

// Save writes m_states as one raw block, and Load reads it field by field. The two agree only
// while a state is exactly 88 + 16 + 16 = 120 bytes with no padding.
static_assert(sizeof(TabSkinObject::State) == 120, "tab state records are 120 bytes");

StatusBarSkinObject::StatusBarSkinObject() : ControlSkinObject(SkinTypeStatusBar)
{
    // m_image gets no property key; it is only carried through Save and Load.
    std::memset(&m_itemImage, 0, sizeof(m_itemImage));
    std::memset(&m_image, 0, sizeof(m_image));
    RegisterControlImage("BACKIMAGE");
    AddProperty(SkinPropertyFrameImage, "ITEM.ITEMIMAGE", "", &m_itemImage, sizeof(m_itemImage));
    // ITEM.FONT points at the font field inherited from ControlSkinObject.
    AddProperty(SkinPropertyFont, "ITEM.FONT", "", &m_font, sizeof(m_font));
}

void StatusBarSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_itemImage);
    WriteSkinValue(stream, m_image);
}

void StatusBarSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_itemImage);
    ReadSkinValue(stream, m_image);
}

TabSkinObject::TabSkinObject() : ControlSkinObject(SkinTypeTab), m_transparent(0)
{
    // Each state name prefixes two keys. For index 1 they are "PRESSED.TABIMAGE" and
    // "PRESSED.TEXTEFFECT".
    static const char* const kStates[StateCount] = {"NORMAL", "PRESSED", "DISABLED", "HOVERED"};
    std::memset(m_states, 0, sizeof(m_states));
    std::memset(&m_frame, 0, sizeof(m_frame));
    AddProperty(SkinPropertyFlag, "TRANSPARENT", "", &m_transparent, sizeof(m_transparent));
    RegisterControlImage("BACKGROUND");
    AddProperty(SkinPropertyFrameImage, "FRAME", "", &m_frame, sizeof(m_frame));
    for (int i = 0; i < StateCount; ++i)
    {
        const std::string state = kStates[i];
        AddProperty(SkinPropertyFrameImage, (state + ".TABIMAGE").c_str(), "", &m_states[i].tabImage,
                    sizeof(SkinFrameImageProperty));
        AddProperty(SkinPropertyTextEffect, (state + ".TEXTEFFECT").c_str(), "", &m_states[i].effect,
                    sizeof(SkinTextEffect));
    }
}

void TabSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    // The four states go out as one 480-byte block, spare bytes included. Load reads the same
    // bytes one field at a time.
    WriteSkinValue(stream, m_states);
    WriteSkinValue(stream, m_frame);
    WriteSkinValue(stream, m_transparent);
}

void TabSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    for (State& state : m_states)
    {
        ReadSkinValue(stream, state.tabImage);
        ReadSkinValue(stream, state.effect);
        ReadSkinValue(stream, state.spare);
    }
    ReadSkinValue(stream, m_frame);
    // Only records from version 9 on carry the flag. Older ones leave m_transparent as it was
    // before Load, which is 0 on a fresh object.
    if (SkinVersionAtLeast(9))
        ReadSkinValue(stream, m_transparent);
}

ToolBarSkinObject::ToolBarSkinObject() : ControlSkinObject(SkinTypeToolBar)
{
    // The five toolbar images register no property keys; they are reached only through the stream.
    std::memset(m_images, 0, sizeof(m_images));
}

void ToolBarSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_images);
}

void ToolBarSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    // Save writes the images as one 440-byte block, and this loop reads the same bytes, since each
    // image is 88 bytes.
    for (SkinFrameImageProperty& image : m_images)
        ReadSkinValue(stream, image);
}

RebarSkinObject::RebarSkinObject() : ControlSkinObject(SkinTypeRebar)
{
    std::memset(&m_bandImage, 0, sizeof(m_bandImage));
    // m_effect has no property key; it is only streamed.
    std::memset(&m_effect, 0, sizeof(m_effect));
    RegisterControlImage("BACKGROUND");
    AddProperty(SkinPropertyFrameImage, "BANDIMAGE", "", &m_bandImage, sizeof(m_bandImage));
}

void RebarSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_bandImage);
    WriteSkinValue(stream, m_effect);
}

void RebarSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_bandImage);
    ReadSkinValue(stream, m_effect);
}

HeaderSkinObject::HeaderSkinObject() : ControlSkinObject(SkinTypeHeader)
{
    std::memset(&m_effect, 0, sizeof(m_effect));
    std::memset(&m_item, 0, sizeof(m_item));
    RegisterControlImage("BACKGROUND");
    AddProperty(SkinPropertyFrameImage, "ITEM", "", &m_item, sizeof(m_item));
    AddProperty(SkinPropertyTextEffect, "TEXTEFFECT", "", &m_effect, sizeof(m_effect));
}

void HeaderSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    // The effect is written before the item image, the reverse of the property order. Load mirrors
    // Save, not the keys.
    WriteSkinValue(stream, m_effect);
    WriteSkinValue(stream, m_item);
}

void HeaderSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_effect);
    ReadSkinValue(stream, m_item);
}
