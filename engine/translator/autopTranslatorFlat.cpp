// The flat interface through which the engine reaches the translation table, and the notes.
#include "autopTranslator.h"

#include <cstring>

namespace {

// Copies at most size - 1 characters of the text into a zero-filled field.
template <size_t size>
void copy_field(char (&field)[size], const std::string& text)
{
    // strncpy fills the first size - 1 bytes, padding with NULs, but leaves a text that long
    // unterminated, so the last byte is set here; for group[10], "abcdefghijk" becomes
    // "abcdefghi".
    std::strncpy(field, text.c_str(), size - 1);
    field[size - 1] = '\0';
}

} // namespace

std::string autopTranslator::GetNote(const char* name)
{
    if (name == nullptr) return std::string();
    // Only top-level objects are searched; the first one with the name wins, and an unknown name
    // gives an empty note.
    for (const stAutopObj* object : m_lstObjects)
        if (object->name == name) return object->note;
    return std::string();
}

bool autopTranslator_Load(const char* path)
{
    if (path == nullptr) return false;
    // Instance() makes the singleton on first use, so a load can be the call that creates it.
    autopTranslator* translator = autopTranslator::Instance();
    return translator != nullptr && translator->LoadFile(path);
}

bool autopTranslator_Release()
{
    autopTranslator::DestroyInstance();
    return true;
}

bool autopTranslator_Translate(const char* key, stAutopItem& result)
{
    if (key == nullptr) return false;
    autopTranslator* translator = autopTranslator::Instance();
    if (translator == nullptr || !translator->Translate(key, result)) return false;
    // The table's value never leaves a lookup: it is emptied even when Translate filled it.
    result.value.clear();
    return true;
}

bool autopTranslator_Reverse(const char* path, const char* section, const char* key, char* out)
{
    if (path == nullptr || out == nullptr) return false;
    autopTranslator* translator = autopTranslator::Instance();
    if (translator == nullptr) return false;
    const std::string dotted = translator->Reverse(path, section, key);
    if (dotted.empty()) return false;
    // At most 127 characters plus the NUL fit the 128-character buffer, so a 200-character key
    // comes back cut to 127.
    const size_t length = dotted.size() < 127 ? dotted.size() : 127;
    std::memcpy(out, dotted.data(), length);
    out[length] = '\0';
    return true;
}

bool autopTranslator_GetNote(const char* name, std::string& note)
{
    autopTranslator* translator = autopTranslator::Instance();
    // Always answers true, even with no translator; an empty note stands for none.
    note = translator != nullptr ? translator->GetNote(name) : std::string();
    return true;
}

bool autopTranslator_TranslateC(const char* key, stAutopItemC* record)
{
    if (key == nullptr || record == nullptr) return false;
    // The record is zeroed first, so a failed lookup leaves it all empty and the fields not copied
    // (value, reserved) stay zero.
    std::memset(record, 0, sizeof *record);
    stAutopItem item;
    if (!autopTranslator_Translate(key, item)) return false;
    copy_field(record->name, item.name);
    copy_field(record->group, item.group);
    copy_field(record->fileType, item.fileType);
    copy_field(record->usage, item.usage);
    copy_field(record->valueType, item.valueType);
    copy_field(record->action, item.action);
    copy_field(record->path, item.path);
    copy_field(record->section, item.section);
    copy_field(record->key, item.key);
    record->encrypt = item.encrypt;
    record->reboot = item.reboot;
    return true;
}

bool autopTranslator_GetNoteC(const char* name, char* note)
{
    if (note == nullptr) return false;
    std::string text;
    autopTranslator_GetNote(name, text);
    // An empty or unknown note answers false and leaves `note` as it was.
    if (text.empty()) return false;
    // 255 characters plus the terminator fill the 256-character buffer.
    const size_t length = text.size() < 255 ? text.size() : 255;
    std::memcpy(note, text.data(), length);
    note[length] = '\0';
    return true;
}
