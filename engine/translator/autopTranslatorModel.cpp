// The object tree and the singleton that owns it.
#include "autopTranslator.h"

#include <cassert>
#include <new>

// Created lazily by Instance and reset by DestroyInstance.
autopTranslator* autopTranslator::m_pInst = nullptr;

// `parent` stays null until Reverse sets it.
stAutopObj::stAutopObj() : reboot(false), index(kAutopNoIndex), parent(nullptr)
{
}

// Deletes the whole subtree, so each item or object may sit in one list only.
stAutopObj::~stAutopObj()
{
    for (stAutopItem* item : items) delete item;
    for (stAutopObj* child : children) delete child;
}

autopTranslator* autopTranslator::Instance()
{
    if (m_pInst == nullptr) {
        m_pInst = new (std::nothrow) autopTranslator;
        // With nothrow, a failed allocation leaves the pointer null, and the next call tries
        // again.
        assert(m_pInst != NULL);
    }
    return m_pInst;
}

void autopTranslator::DestroyInstance()
{
    delete m_pInst;
    // Reset so that a later Instance builds a fresh translator.
    m_pInst = nullptr;
}

autopTranslator::~autopTranslator()
{
    Clear();
}

void autopTranslator::Clear()
{
    for (stAutopObj* object : m_lstObjects) delete object;
    m_lstObjects.clear();
}
