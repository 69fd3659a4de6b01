/*
 * Keeps the texts in a vector and hands out positions that are the index plus one cast to a
 * pointer, so index 0 gives 1 and null is free to mean no position.
 */
#include "CStringList.h"

POSITION CStringList::PositionOf(size_t index) const
{
    if (index >= m_items.size()) return nullptr;
    return reinterpret_cast<POSITION>(index + 1);
}

POSITION CStringList::AddTail(const CString& text)
{
    m_items.push_back(text);
    return PositionOf(m_items.size() - 1);
}

// Shifts the entries already there, so a position handed out earlier now names the entry before.
POSITION CStringList::AddHead(const CString& text)
{
    m_items.insert(m_items.begin(), text);
    return PositionOf(0);
}

POSITION CStringList::FindIndex(int index) const
{
    if (index < 0) return nullptr;
    return PositionOf(static_cast<size_t>(index));
}

POSITION CStringList::Find(const CString& text) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] == text) return PositionOf(i);
    }
    return nullptr;
}

const CString& CStringList::GetNext(POSITION& position) const
{
    const size_t index = IndexOf(position);
    position = PositionOf(index + 1);
    return m_items.at(index);
}
