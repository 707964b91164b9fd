// The skin object base: properties, children and the common stream record.
#include "data/SkinObject.h"

#include "data/SkinMemoryStream.h"
#include "data/SkinObjectFactory.h"

#include <cstring>

// The default rect is 60 by 30 at the origin and m_color3 is 255. NAME and AUTOPLACE are
// registered on the object's own m_name and m_autoPlace fields.
SkinObject::SkinObject(int type)
    : m_color1(GetSysColor(COLOR_BTNFACE)), m_color2(GetSysColor(COLOR_WINDOWTEXT)),
      m_color3(255), m_autoPlace(0), m_extra(0), m_type(type)
{
    ::SetRect(&m_rect, 0, 0, 60, 30);
    std::memset(m_text, 0, sizeof(m_text));
    std::memset(m_name, 0, sizeof(m_name));
    AddProperty(SkinPropertyString, "NAME", "", m_name, sizeof(m_name));
    AddProperty(SkinPropertyFlag, "AUTOPLACE", "", &m_autoPlace, sizeof(m_autoPlace));
}

SkinObject::~SkinObject()
{
    // Children are destroyed before the properties, and both go before the remaining members.
    m_children.clear();
    m_properties.clear();
}

COLORREF SkinObject::GetTransparentColor() const
{
    return RGB(255, 0, 255);
}

void SkinObject::FreeGdiObjects()
{
    // The base owns no GDI objects; it only forwards to the children.
    for (auto& child : m_children)
        child.second->FreeGdiObjects();
}

void SkinObject::CreateGdiObjects(SkinDataStore* store)
{
    for (auto& child : m_children)
        child.second->CreateGdiObjects(store);
}

void SkinObject::SetControlId(int)
{
}

void SkinObject::SetRect(const RECT& rect)
{
    m_rect = rect;
}

SkinProperty* SkinObject::FindProperty(const char* key)
{
    if (key == nullptr)
        return nullptr;
    // The key is upper-cased, but AddProperty stores keys as given, so only upper-case keys can be
    // found: "autoplace" finds AUTOPLACE.
    char upper[100];
    CopySkinText(upper, sizeof(upper), key);
    CharUpperBuffA(upper, static_cast<DWORD>(std::strlen(upper)));
    const auto found = m_properties.find(upper);
    return found != m_properties.end() ? found->second.get() : nullptr;
}

SkinProperty* SkinObject::AddProperty(SkinPropertyKind kind, const char* key,
                                      const char* defaultText, void* value, DWORD size)
{
    std::unique_ptr<SkinProperty> property(new SkinProperty(kind, key, defaultText));
    property->SetValue(value, size);
    SkinProperty* added = property.get();
    // The key is stored as given, and an existing entry of that key is destroyed and replaced.
    m_properties[key] = std::move(property);
    return added;
}

int SkinObject::AddChild(std::unique_ptr<SkinObject>& child)
{
    if (!child || m_children.count(child->m_name) != 0)
        return 0;
    // The name is copied before the move, because child is null afterwards.
    const std::string name = child->m_name;
    m_children[name] = std::move(child);
    return 1;
}

SkinObject* SkinObject::FindDescendant(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    const auto found = m_children.find(name);
    if (found != m_children.end())
        return found->second.get();
    // When no direct child matches, each child's subtree is searched in name order, and the first
    // hit wins.
    for (const auto& child : m_children)
        if (SkinObject* deeper = child.second->FindDescendant(name))
            return deeper;
    return nullptr;
}

void SkinObject::SetName(const char* name)
{
    CopySkinText(m_name, sizeof(m_name), name);
}

void SkinObject::Save(SkinMemoryStream& stream) const
{
    const int type = m_type;
    // The type is written first so a reader can pick the class with CreateSkinObject. Load expects
    // that code to be consumed already.
    WriteSkinField(stream, &type, 4);
    WriteSkinField(stream, m_name, sizeof(m_name));
    WriteSkinField(stream, &m_color1, 4);
    WriteSkinField(stream, &m_color2, 4);
    WriteSkinField(stream, &m_color3, 4);
    WriteSkinField(stream, m_text, sizeof(m_text));
    WriteSkinField(stream, &m_extra, 4);
    WriteSkinField(stream, &m_rect, sizeof(m_rect));
    WriteSkinField(stream, &m_autoPlace, 4);
    const DWORD count = static_cast<DWORD>(m_children.size());
    WriteSkinField(stream, &count, 4);
    for (const auto& child : m_children)
        child.second->Save(stream);
}

void SkinObject::Load(SkinMemoryStream& stream)
{
    ReadSkinText(stream, m_name, sizeof(m_name));
    ReadSkinField(stream, &m_color1, 4);
    ReadSkinField(stream, &m_color2, 4);
    ReadSkinField(stream, &m_color3, 4);
    ReadSkinText(stream, m_text, sizeof(m_text));
    ReadSkinField(stream, &m_extra, 4);
    if (SkinVersionAtLeast(8))
    {
        // Streams older than version 8 carry no rect or autoplace, so these keep their constructor
        // defaults.
        ReadSkinField(stream, &m_rect, sizeof(m_rect));
        ReadSkinField(stream, &m_autoPlace, 4);
    }
    DWORD count = 0;
    // A stream that ends before the count leaves the object with no children.
    if (!ReadSkinField(stream, &count, 4))
        return;
    // The tree's shape comes from the stream: a hostile depth would exhaust the stack, so a
    // record nested deeper than the limit ends the read.
    if (count > 0 && stream.LoadDepth() >= SkinMemoryStream::MaxLoadDepth)
    {
        // Seeking to the end makes every later read on this stream return 0, so the enclosing
        // loops stop too. Example: an object at depth 64 with one child ends the read.
        stream.Seek(0, 2);
        return;
    }
    ++stream.LoadDepth();
    // The count is not trusted: the loop ends at the first code that the stream no longer holds.
    for (DWORD i = 0; i < count; ++i)
    {
        int code = 0;
        if (!ReadSkinField(stream, &code, 4))
            break;
        // An unknown code makes no object and reads nothing more for it, and the next 4 bytes are
        // read as the next code.
        std::unique_ptr<SkinObject> child = CreateSkinObject(code);
        if (!child)
            continue;
        child->Load(stream);
        // On a duplicate NAME, AddChild returns 0 and the child is destroyed when the unique_ptr
        // leaves scope.
        AddChild(child);
    }
    --stream.LoadDepth();
}

bool ReadSkinField(SkinMemoryStream& stream, void* field, DWORD size)
{
    return stream.Read(field, size) == size;
}

bool ReadSkinText(SkinMemoryStream& stream, char* text, DWORD size)
{
    const bool whole = ReadSkinField(stream, text, size);
    // The last byte is cleared even after a short read, so size must be at least 1. With size 64,
    // text[63] becomes 0.
    text[size - 1] = '\0';
    return whole;
}

void WriteSkinField(SkinMemoryStream& stream, const void* field, DWORD size)
{
    // Write's result is dropped, so a failed write goes unreported.
    stream.Write(field, size);
}
