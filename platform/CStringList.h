#pragma once
// An ordered list of texts walked by position, as the program's callers expect.

#include "CString.h"

#include <vector>

struct PositionTag;
using POSITION = PositionTag*;

class CStringList {
public:
    explicit CStringList(int blockSize = 10) { m_items.reserve(static_cast<size_t>(blockSize)); }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_items.empty(); }

    POSITION AddTail(const CString& text);
    POSITION AddHead(const CString& text);
    void RemoveAll() { m_items.clear(); }

    const CString& GetHead() const { return m_items.front(); }
    const CString& GetTail() const { return m_items.back(); }
    POSITION GetHeadPosition() const { return PositionOf(0); }
    POSITION GetTailPosition() const { return PositionOf(m_items.size() - 1); }
    POSITION FindIndex(int index) const;
    POSITION Find(const CString& text) const;
    const CString& GetAt(POSITION position) const { return m_items.at(IndexOf(position)); }
    void SetAt(POSITION position, const CString& text) { m_items.at(IndexOf(position)) = text; }
    // Returns the text at `position` and moves it to the next one (null past the tail).
    const CString& GetNext(POSITION& position) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    POSITION PositionOf(size_t index) const;
    static size_t IndexOf(POSITION position) { return reinterpret_cast<size_t>(position) - 1; }

    std::vector<CString> m_items;
};
