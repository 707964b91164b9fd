// Run-time class information: a window object can say what class it is and whether it is of a
// class or one derived from it.
#pragma once

struct CRuntimeClass
{
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;  // null for the root

    // Whether this class is pBaseClass or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const
    {
        for (const CRuntimeClass* pClass = this; pClass; pClass = pClass->m_pBaseClass) {
            if (pClass == pBaseClass)
                return true;
        }
        return false;
    }
};

#define RUNTIME_CLASS(theClass) (&theClass::classInfo)

#define DECLARE_DYNAMIC(theClass)                          \
public:                                                    \
    static const ::CRuntimeClass classInfo;                \
    const ::CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                    \
    const ::CRuntimeClass theClass::classInfo = {#theClass, RUNTIME_CLASS(baseClass)}; \
    const ::CRuntimeClass* theClass::GetRuntimeClass() const { return RUNTIME_CLASS(theClass); }
