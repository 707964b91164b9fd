// The base of every skin object: a name, a few common fields, named children and named typed
// properties that point at the object's own fields.
#pragma once

#include "data/SkinProperty.h"

#include <map>
#include <memory>
#include <string>

class SkinDataStore;
class SkinMemoryStream;

class SkinObject
{
public:
    typedef std::map<std::string, std::unique_ptr<SkinObject>> ChildMap;
    typedef std::map<std::string, std::unique_ptr<SkinProperty>> PropertyMap;

    explicit SkinObject(int type);
    SkinObject(const SkinObject&) = delete;
    SkinObject& operator=(const SkinObject&) = delete;

    // 0xFF00FF in every class.
    virtual COLORREF GetTransparentColor() const;
    // Releases GDI objects, the children's first.
    virtual void FreeGdiObjects();
    // Creates GDI objects (fonts, brushes, image parts cut from the store's images).
    virtual void CreateGdiObjects(SkinDataStore* store);
    // Writes the type code and the record; children in NAME order.
    virtual void Save(SkinMemoryStream& stream) const;
    // Reads the record (the type code was read by whoever made the object).
    virtual void Load(SkinMemoryStream& stream);
    virtual ~SkinObject();
    virtual void SetControlId(int id);
    virtual void SetRect(const RECT& rect);
    // The property of that key, upper-cased before the lookup; null when absent.
    virtual SkinProperty* FindProperty(const char* key);

    // Registers a property on `value`; a second registration of a key replaces the first.
    SkinProperty* AddProperty(SkinPropertyKind kind, const char* key, const char* defaultText,
                              void* value, DWORD size);
    // 1 after storing the child under its NAME, 0 when that NAME is taken (nothing changes; the
    // caller keeps the child).
    int AddChild(std::unique_ptr<SkinObject>& child);
    // A child or deeper descendant of that NAME: own children first, then depth first.
    SkinObject* FindDescendant(const char* name) const;

    int GetType() const { return m_type; }
    const char* GetName() const { return m_name; }
    void SetName(const char* name);
    const ChildMap& Children() const { return m_children; }
    const PropertyMap& Properties() const { return m_properties; }

    COLORREF m_color1;
    COLORREF m_color2;
    COLORREF m_color3;
    RECT m_rect;
    int m_autoPlace;
    char m_text[SkinTextSize];
    DWORD m_extra;

protected:
    ChildMap m_children;
    char m_name[SkinTextSize];
    int m_type;
    PropertyMap m_properties;
};

// Reads exactly `size` bytes of a field; false on a short read (the field keeps what it held
// beyond the bytes read).
bool ReadSkinField(SkinMemoryStream& stream, void* field, DWORD size);
// Reads a fixed text field and forces its terminator.
bool ReadSkinText(SkinMemoryStream& stream, char* text, DWORD size);
void WriteSkinField(SkinMemoryStream& stream, const void* field, DWORD size);

// Fields of fixed size, read and written as their raw bytes. Reading forces the terminators of
// the texts a value holds.
inline void TerminateSkinValue(SkinFont& font) { font.logFont.lfFaceName[LF_FACESIZE - 1] = '\0'; }
inline void TerminateSkinValue(SkinImageProperty& image) { image.name[SkinTextSize - 1] = '\0'; }
inline void TerminateSkinValue(SkinFrameImageProperty& image) { image.name[SkinTextSize - 1] = '\0'; }
template <size_t N> inline void TerminateSkinValue(char (&text)[N]) { text[N - 1] = '\0'; }
template <class T> inline void TerminateSkinValue(T&) {}

template <class T> bool ReadSkinValue(SkinMemoryStream& stream, T& value)
{
    const bool whole = ReadSkinField(stream, &value, sizeof(T));
    TerminateSkinValue(value);
    return whole;
}

template <class T> void WriteSkinValue(SkinMemoryStream& stream, const T& value)
{
    WriteSkinField(stream, &value, sizeof(T));
}
