#pragma once
// The XML document service: documents and nodes handled through shared handles, selected
// with XPath. Text crosses this boundary as wide strings.
//
// Nodes are never freed while their document lives: a removed node, a clone or a newly
// created node waits in a hidden holder outside the saved tree, so every handle stays valid
// and a removed node can be inserted again.

#include "Bstr.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

struct XmlDocumentData;

// A value bound to `$name` in a query; names are never spliced into the query text.
struct XPathVar {
    const char* name;
    BSTR value;
};
using XPathVars = std::initializer_list<XPathVar>;

class IXMLDOMNodeList;

// A change asked of a null node, such as a group the file does not hold: the handler that asked
// reports it as any failed step, and the document stays as it was.
class XmlNullNodeError : public std::logic_error {
public:
    XmlNullNodeError() : std::logic_error("a null XML node cannot be changed") {}
};

class IXMLDOMNodePtr {
public:
    IXMLDOMNodePtr() = default;
    IXMLDOMNodePtr(std::nullptr_t) {}
    IXMLDOMNodePtr(std::shared_ptr<XmlDocumentData> document, pugi::xml_node node);

    explicit operator bool() const { return !m_node.empty(); }
    friend bool operator==(const IXMLDOMNodePtr& a, std::nullptr_t) { return a.m_node.empty(); }
    friend bool operator!=(const IXMLDOMNodePtr& a, std::nullptr_t) { return !a.m_node.empty(); }
    friend bool operator==(const IXMLDOMNodePtr& a, const IXMLDOMNodePtr& b) { return a.m_node == b.m_node; }
    friend bool operator!=(const IXMLDOMNodePtr& a, const IXMLDOMNodePtr& b) { return a.m_node != b.m_node; }
    IXMLDOMNodePtr* operator->() { return this; }
    const IXMLDOMNodePtr* operator->() const { return this; }

    // The text of a text node, or of every text below an element, joined in document order.
    BSTR GetText() const;
    // The methods that change or copy a node throw XmlNullNodeError on a null one.

    // On an element, replaces every child with one text node; on a text node, sets its value.
    void PutText(const BSTR& text);
    BSTR GetNodeName() const;
    bool IsTextNode() const;
    BSTR GetXml() const;

    int GetChildCount() const;
    // Child k by position, counting text nodes as the document holds them; null past the end.
    IXMLDOMNodePtr GetChild(int k) const;
    IXMLDOMNodeList GetChildNodes() const;
    IXMLDOMNodePtr GetParentNode() const;
    IXMLDOMNodePtr GetFirstChild() const;
    IXMLDOMNodePtr GetLastChild() const;
    IXMLDOMNodePtr GetNextSibling() const;
    IXMLDOMNodePtr GetPreviousSibling() const;

    IXMLDOMNodePtr selectSingleNode(const BSTR& query, XPathVars vars = {}) const;
    IXMLDOMNodeList selectNodes(const BSTR& query, XPathVars vars = {}) const;

    bool HasAttribute(const BSTR& name) const;
    BSTR GetAttribute(const BSTR& name) const;
    void SetAttribute(const BSTR& name, const BSTR& value);

    // A copy that belongs to no parent until it is inserted.
    IXMLDOMNodePtr cloneNode(bool deep) const;
    // Moves a node of the same document (copies one of another document) under this node.
    IXMLDOMNodePtr appendChild(const IXMLDOMNodePtr& child);
    // A null reference appends.
    IXMLDOMNodePtr insertBefore(const IXMLDOMNodePtr& child, const IXMLDOMNodePtr& reference);
    IXMLDOMNodePtr removeChild(const IXMLDOMNodePtr& child);

private:
    IXMLDOMNodePtr Wrap(pugi::xml_node node) const { return IXMLDOMNodePtr(m_document, node); }
    void RequireNode() const;
    IXMLDOMNodePtr Adopt(const IXMLDOMNodePtr& child, pugi::xml_node reference);

    std::shared_ptr<XmlDocumentData> m_document;
    pugi::xml_node m_node;
};

// A snapshot of nodes in document order.
class IXMLDOMNodeList {
public:
    IXMLDOMNodeList() = default;
    explicit IXMLDOMNodeList(std::vector<IXMLDOMNodePtr> nodes) : m_nodes(std::move(nodes)) {}

    long length() const { return static_cast<long>(m_nodes.size()); }
    // Null past the end.
    IXMLDOMNodePtr item(long index) const;
    IXMLDOMNodeList* operator->() { return this; }
    const IXMLDOMNodeList* operator->() const { return this; }

    auto begin() const { return m_nodes.begin(); }
    auto end() const { return m_nodes.end(); }

private:
    std::vector<IXMLDOMNodePtr> m_nodes;
};
using IXMLDOMNodeListPtr = IXMLDOMNodeList;

class IXMLDOMDocument {
public:
    IXMLDOMDocument();

    // Synchronous, no validation, no external definitions; whitespace-only text is dropped.
    // Text that is not well-formed XML (also an invalid UTF-8 byte, or content beside the root
    // element) fails. A failed load leaves the document empty.
    bool load(const _variant_t& path);
    bool loadXML(const BSTR& text);
    BSTR GetParseErrorReason() const { return m_parseErrorReason; }
    // The byte of the file (or text) where parsing stopped; -1 when nothing could be read.
    long GetParseErrorOffset() const { return m_parseErrorOffset; }

    // Writes the tree without indentation into a temporary file beside `path` and renames it
    // over `path`: the old file or the new one is whole whatever happens. A file that still holds
    // exactly those bytes, as this program last wrote or read it, is left alone. A new file is
    // created under the user's umask; a replaced one keeps its permissions, and one without write
    // permission is not replaced. False on failure, with the reason in GetSaveErrorReason.
    bool save(const _variant_t& path) const;
    // Whether the file holds this document as it is now: this program last wrote it (or read it)
    // from this document, nothing has changed the document since, and nothing else the file.
    bool IsSavedIn(const _variant_t& path) const;
    // Whether the file at `path` holds exactly the bytes a save of this document would write.
    bool IsContentOf(const _variant_t& path) const;
    BSTR GetSaveErrorReason() const { return m_saveErrorReason; }
    BSTR GetXml() const;

    // A document of its own with a deep copy of the saved tree: changing one leaves the other alone.
    std::shared_ptr<IXMLDOMDocument> cloneDocument() const;

    IXMLDOMNodePtr AsNode() const;
    IXMLDOMNodePtr GetDocumentElement() const;
    IXMLDOMNodePtr createElement(const BSTR& name);
    IXMLDOMNodePtr createTextNode(const BSTR& text);
    IXMLDOMNodePtr selectSingleNode(const BSTR& query, XPathVars vars = {}) const;
    IXMLDOMNodeList selectNodes(const BSTR& query, XPathVars vars = {}) const;

private:
    void Reset();
    // Leaves the document empty after a failed load; always false.
    bool Refuse(const char* reason, long offset);
    // The tree as a save writes it, without the detached nodes.
    std::string SavedBytes() const;

    std::shared_ptr<XmlDocumentData> m_data;
    BSTR m_parseErrorReason;
    long m_parseErrorOffset = -1;
    mutable BSTR m_saveErrorReason;
};
using IXMLDOMDocumentPtr = std::shared_ptr<IXMLDOMDocument>;

// Saves written to files by any document since the program started: a test counts them.
long DocumentSavesWritten();

enum class FileChange {
    None,    // as this program last read or wrote it, never read or written by it, or its folder gone
    Changed, // other bytes than this program last read or wrote there
    Removed, // no longer there
};
// What happened to the file at `path` since this program last read or wrote it.
FileChange ChangeSinceLastSeen(const std::string& path);
// What this program last read or wrote at a path, taken before a read there. A read that the
// program then refuses puts it back, so that a save still asks before writing over that file.
class LastSeenFile {
public:
    explicit LastSeenFile(std::string path);
    void Restore() const;

private:
    std::string m_path;
    std::shared_ptr<const void> m_known; // null when nothing was known of the file
};
// Removes the temporary files that interrupted saves left in `folder` (only files named as a
// save names them); returns how many were removed.
int RemoveInterruptedSaves(const std::string& folder);
// Whether `name` is the name a save gives its temporary file.
bool IsInterruptedSaveName(const std::string& name);
