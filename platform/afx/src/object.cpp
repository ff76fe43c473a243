// CObject and the runtime-class records.
#include "afx.h"

// Gives CObject its runtime class record and lets code test and create objects by class: IsKindOf
// follows the records from an object's own class up to the root, and CreateObject calls the
// factory stored in a record.
CObject::CObject() {}
CObject::~CObject() {}
void CObject::Serialize(CArchive&) {}

CRuntimeClass* PASCAL CObject::_GetBaseClass() { return NULL; }

// The schema 0xFFFF makes IsSerializable return FALSE, and the NULL factory makes CreateObject
// return NULL.
const CRuntimeClass CObject::classCObject = {
    "CObject", (int)sizeof(CObject), 0xFFFF, NULL, &CObject::_GetBaseClass };

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const {
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

CObject* CRuntimeClass::CreateObject() {
    if (m_pfnCreateObject == NULL)
        return NULL;
    return (*m_pfnCreateObject)();
}

CRuntimeClass* CRuntimeClass::GetBaseClass() const {
    return m_pfnGetBaseClass != NULL ? (*m_pfnGetBaseClass)() : NULL;
}

// Records are compared by address, so a class must have a single record. A class counts as derived
// from itself.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* pClass = this; pClass != NULL; pClass = pClass->GetBaseClass()) {
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}
