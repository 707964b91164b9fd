// CGdiObject: owns one GDI object and deletes it with itself, unless it was detached.
#pragma once

#include <windows.h>

class CGdiObject
{
public:
    CGdiObject() : m_hObject(nullptr) {}
    virtual ~CGdiObject() { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes ownership of the object; FALSE when one is held already.
    BOOL Attach(HGDIOBJ hObject);
    // Gives the object up without deleting it.
    HGDIOBJ Detach();
    // Deletes the held object, if any.
    BOOL DeleteObject();
};
