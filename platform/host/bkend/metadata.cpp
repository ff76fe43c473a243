/*
 * Holds the names and kinds of objects in a map keyed by ID, hidden behind a pointer that the
 * container creates and deletes. GetMetaData hands every caller the same container.
 */
#include "metadata.h"

#include <map>
#include <string>

struct CMetaDataContData {
    struct Object {
        std::string fullName;
        std::string kind;
    };
    std::map<long, Object> objects;
};

IMPLEMENT_DYNAMIC(CMetaDataCont, CObject)

CMetaDataCont::CMetaDataCont() : m_pData(new CMetaDataContData) {
}

CMetaDataCont::~CMetaDataCont() {
    delete m_pData;
}

void CMetaDataCont::SetObject(long nID, LPCSTR lpszFullName, LPCSTR lpszKind) {
    if (nID <= 0)
        return;
    // Assigning through the index adds a new ID or overwrites both strings of a known one; NULL is
    // stored as empty.
    m_pData->objects[nID] = CMetaDataContData::Object{lpszFullName ? lpszFullName : "", lpszKind ? lpszKind : ""};
}

void CMetaDataCont::RemoveObject(long nID) {
    m_pData->objects.erase(nID);
}

void CMetaDataCont::RemoveAll() {
    m_pData->objects.clear();
}

BOOL CMetaDataCont::FindObject(long nID, CString& strFullName, CString& strKind) const {
    auto it = m_pData->objects.find(nID);
    if (it == m_pData->objects.end())
        return FALSE;
    // Written only on success: for an unknown ID the caller's strings keep their old values.
    strFullName = it->second.fullName.c_str();
    strKind = it->second.kind.c_str();
    return TRUE;
}

CMetaDataCont* GetMetaData() {
    static CMetaDataCont metaData;
    return &metaData;
}
