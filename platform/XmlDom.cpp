/*
 * Gives pugixml trees a DOM-style interface of documents, node handles and node lists, and reads
 * and writes them as files. A node handle shares ownership of its tree, so it stays usable after
 * the document has loaded another one. Nodes that are created, cloned or removed wait under a
 * hidden holder element in the same tree until they are placed, and the traversal and save code
 * steps around it. Loading checks well-formedness beyond what the parser reports, and a refused
 * document ends up empty with a reason and an offset. Loads and saves share a record of each
 * file's bytes, its stat data and the tree state it matched; from this a save can skip writing,
 * and outside changes are noticed. A save that does write goes through a temporary file and a
 * rename.
 */
#include "XmlDom.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

// One tree together with its change counter and its holder for detached nodes. The document and
// its node handles share it, and it goes when the last of them lets go.
struct XmlDocumentData {
    pugi::xml_document document;
    // Which tree this is, and how often it has been changed since it was made or read.
    const unsigned long generation = NextGeneration();
    // Raised by edits through node handles. Creating or cloning a node leaves it alone, since that
    // only touches the holder. An edit to a detached node or one that sets the same value still
    // counts, so equal counters mean an unchanged tree, but different ones need not mean different
    // content.
    unsigned long changes = 0;
    void Changed() { ++changes; }

    // Numbers start at 1, so the 0 a KnownFile starts with matches no tree.
    static unsigned long NextGeneration()
    {
        static unsigned long generations = 0;
        return ++generations;
    }

    // Detached nodes live under this document-level element; it is never saved.
    pugi::xml_node Holder()
    {
        // Made on first use, so a tree that never detaches anything has no extra element. Nodes
        // appended to the document later come after it, which is why the holder can sit between
        // two siblings.
        if (!m_holder) m_holder = document.append_child(kHolderName);
        return m_holder;
    }
    // Two empty pugixml nodes compare equal, so without the first test an empty node would pass
    // for the holder while none exists yet.
    bool IsHolder(pugi::xml_node node) const { return m_holder && node == m_holder; }

    // An XML name cannot start with '#', so no element of a parsed file has this name. The holder
    // is still recognised by identity, not by name.
    static constexpr const char* kHolderName = "#detached";

private:
    pugi::xml_node m_holder;
};

namespace {

// The default options leave out comments, processing instructions, the doctype and whitespace-only
// text, so these are not in the tree and a save does not write them back. The XML declaration is
// kept as a node.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration;
// No indentation or line breaks are added. Printing node by node adds no declaration either: one
// is written only when the tree holds it.
constexpr unsigned kSaveOptions = pugi::format_raw;

// The compiled query refers to the variables in the set, so the two are kept together for as long
// as the query is used.
struct CompiledQuery {
    pugi::xpath_variable_set variables;
    std::unique_ptr<pugi::xpath_query> query;
};

// Every query here starts at the one `cofrin` root element; reading it as "/cofrin" spares
// a walk of the whole tree in search of further `cofrin` elements that the files never hold.
std::string Anchored(std::string text)
{
    static const std::string prefix = "//cofrin";
    // The name has to end right after the prefix: "//cofrin/a" becomes "/cofrin/a" and
    // "//cofrin[1]" becomes "/cofrin[1]", while "//cofrins" stays as it is.
    if (text.compare(0, prefix.size(), prefix) == 0
        && (text.size() == prefix.size() || text[prefix.size()] == '/' || text[prefix.size()] == '[')) {
        text.erase(0, 1);
    }
    return text;
}

// Compiles a query once per text and list of variable names, and sets the values anew on each
// call. The returned entry is shared: a later call with the same key overwrites its values, so
// evaluate it before compiling again.
CompiledQuery& Compile(const BSTR& query, XPathVars vars)
{
    static std::unordered_map<std::string, std::unique_ptr<CompiledQuery>> cache;
    std::string key = WideToUtf8(query);
    // The separator keeps name lists apart: the names "a" and "b" give another key than the single
    // name "ab". Values stay out of the key, so one compiled query serves them all.
    for (const XPathVar& var : vars) key.append("\x1f").append(var.name);
    auto found = cache.find(key);
    if (found == cache.end()) {
        auto compiled = std::make_unique<CompiledQuery>();
        // Variables must be declared before the query is compiled, because pugixml rejects a query
        // that names an unknown one.
        for (const XPathVar& var : vars) compiled->variables.add(var.name, pugi::xpath_type_string);
        compiled->query = std::make_unique<pugi::xpath_query>(Anchored(WideToUtf8(query)).c_str(),
                                                               &compiled->variables);
        found = cache.emplace(key, std::move(compiled)).first;
    }
    for (const XPathVar& var : vars) found->second->variables.set(var.name, WideToUtf8(var.value).c_str());
    return *found->second;
}

// Collects text depth first in document order: for <a>x<b>y</b>z</a> the result is "xyz". An empty
// node adds nothing.
void AppendText(pugi::xml_node node, std::string& out)
{
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        out += node.value();
        return;
    }
    for (pugi::xml_node child : node.children()) AppendText(child, out);
}

// Lets pugixml print into a string. The output may arrive in several pieces, so each is appended;
// the string must outlive the writer.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : m_out(out) {}
    void write(const void* data, size_t size) override { m_out.append(static_cast<const char*>(data), size); }

private:
    std::string& m_out;
};

// Appends to what `out` already holds, which lets SavedBytes join the top-level nodes in one
// buffer.
void PrintInto(pugi::xml_node node, std::string& out)
{
    StringWriter writer(out);
    node.print(writer, "", kSaveOptions, pugi::encoding_utf8);
}

std::string Print(pugi::xml_node node)
{
    std::string out;
    PrintInto(node, out);
    return out;
}

// One write call may take only part of the data, so the loop goes on from where it stopped: if
// 4096 of 10000 bytes went out, the next call offers 5904. On failure errno is left for Fail to
// report.
bool WriteAll(int fd, const std::string& bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            // A signal interrupted the call before anything was written; the same bytes are
            // offered again.
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    // "a.xml" gives ".", "/a.xml" gives "/" and "/x/a.xml" gives "/x".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Counts files actually replaced; a save that finds its bytes already in place does not raise it.
long g_savesWritten = 0;

// A hidden name of its own beside the file, which nothing else in the folder is called.
constexpr const char* kTemporaryMark = ".cofrin-save-";
// CreateTemporaryFile overwrites this many characters at the end of the name, and
// IsInterruptedSaveName expects exactly as many, so the random part has to stay last.
constexpr size_t kTemporaryRandomLength = 6;

std::string TemporaryPathFor(const std::string& path)
{
    // "/d/a.xml" gives "/d/.a.xml.cofrin-save-XXXXXX". The file must lie in the same folder
    // because a rename is atomic only within one file system.
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + kTemporaryMark + std::string(kTemporaryRandomLength, 'X');
}

// The reason of a failed step; errno as the step left it.
bool Fail(std::string& reason, const char* step)
{
    reason = std::string(step) + ": " + std::strerror(errno);
    return false;
}

// A file as this program last wrote or read it whole. A save of the bytes it still holds writes
// nothing: no save waits on the disk for what is already there.
struct KnownFile {
    std::string bytes;
    struct stat status {};
    // The tree the file then held, as it then was.
    unsigned long generation = 0;
    unsigned long changes = 0;
};
// Keyed by the path as the caller spelled it; two spellings of one file have separate entries.
std::unordered_map<std::string, KnownFile> g_knownFiles;

bool SameFile(const struct stat& a, const struct stat& b)
{
    // The inode tells a file swapped in by rename, and the times tell one rewritten in place at
    // the same size. The ctime also moves when only permissions change, so a difference here does
    // not prove different bytes.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

void RememberFile(const std::string& path, std::string bytes, const XmlDocumentData& tree)
{
    // Call this only once the file at the path holds these bytes, because the stat data taken here
    // stands for them from then on. If the stat fails, the entry is dropped rather than left
    // outdated.
    KnownFile known{std::move(bytes), {}, tree.generation, tree.changes};
    if (::stat(path.c_str(), &known.status) == 0) g_knownFiles[path] = std::move(known);
    else g_knownFiles.erase(path);
}

// What the file held when this program last wrote or read it; null when it has changed since.
const KnownFile* Unchanged(const std::string& path)
{
    const auto found = g_knownFiles.find(path);
    struct stat now {};
    if (found == g_knownFiles.end() || ::stat(path.c_str(), &now) != 0) return nullptr;
    return SameFile(found->second.status, now) ? &found->second : nullptr;
}

bool HoldsAlready(const std::string& path, const std::string& bytes)
{
    // Costs one stat and a comparison in memory; the file itself is not read.
    const KnownFile* known = Unchanged(path);
    return known && known->bytes == bytes;
}

// The whole file; none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file gives an empty string, not none: inserting no characters marks the output
    // stream as failed, not the input.
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

// Where the bytes stop being UTF-8 (an overlong form, a surrogate and a code point past U+10FFFF
// included); none when they are UTF-8 throughout.
std::optional<long> InvalidUtf8At(const std::string& bytes)
{
    size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // Bytes of the sequence that `lead` starts; 0 for a byte no sequence starts with.
        const size_t length =
            lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        // Also catches a sequence cut off by the end of the data.
        if (length == 0 || bytes.size() - at < length) return static_cast<long>(at);
        // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. E2 82 AC goes from 0x2 over 0x82 to 0x20AC. For a single byte the value loses a
        // bit, but the tests below do not depend on it.
        unsigned code = lead & (0xFFu >> (length + 1));
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[at + k]);
            if ((next & 0xC0) != 0x80) return static_cast<long>(at);
            code = (code << 6) | (next & 0x3Fu);
        }
        // Two-byte overlong forms need no test, as the leads C0 and C1 were refused above. E0 80
        // 80 fails as overlong, ED A0 80 as the surrogate 0xD800 and F4 90 80 80 as 0x110000.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
            code > 0x10FFFF)
            return static_cast<long>(at);
        at += length;
    }
    return std::nullopt;
}

// Where the first element or text beside the root element starts, which a document parse passes
// over without a word; none when the root stands alone.
std::optional<long> ContentBesideTheRootAt(const std::string& bytes)
{
    // Parses a second time as a fragment, which keeps top-level text and further elements as
    // nodes. Comments and whitespace around the root are dropped by the parse options and so do
    // not count as content.
    pugi::xml_document fragment;
    fragment.load_buffer(bytes.data(), bytes.size(), kParseOptions | pugi::parse_fragment);
    bool rootSeen = false;
    for (pugi::xml_node node : fragment.children()) {
        if (node.type() == pugi::node_declaration || (node.type() == pugi::node_element && !rootSeen)) {
            rootSeen = rootSeen || node.type() == pugi::node_element;
            continue;
        }
        // The offset is that of an element's name and of a CDATA section's text.
        const ptrdiff_t markup = node.type() == pugi::node_element ? 1 : node.type() == pugi::node_cdata ? 9 : 0;
        // Steps back to where the markup starts: in <a/><b/> the name "b" is at 5 and its "<" at
        // 4. A position pugixml cannot tell becomes -1.
        return node.offset_debug() < 0 ? -1L : static_cast<long>(node.offset_debug() - markup);
    }
    return std::nullopt;
}

struct Malformation {
    const char* reason;
    long offset;
};

// What makes bytes that parse as a document not well-formed XML.
std::optional<Malformation> FindMalformation(const std::string& bytes, pugi::xml_encoding encoding)
{
    // Only UTF-8 input can be checked byte by byte; pugixml converts other encodings itself.
    if (encoding == pugi::encoding_utf8) {
        if (const std::optional<long> at = InvalidUtf8At(bytes)) return Malformation{"Invalid UTF-8 byte", *at};
    }
    if (const std::optional<long> at = ContentBesideTheRootAt(bytes))
        return Malformation{"Content beside the root element", *at};
    return std::nullopt;
}

// Creates the temporary file of `temporary` (which ends in its random part) as every new file of
// the user is created: the system applies the umask to it.
int CreateTemporaryFile(std::string& temporary)
{
    static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    // The array holds 62 characters and a closing zero, 63 in all, so the last index to pick is
    // 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kCharacters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = temporary.size() - kTemporaryRandomLength; i < temporary.size(); ++i)
            temporary[i] = kCharacters[pick(random)];
        // O_EXCL makes the call fail when the name is taken, and only then is another name tried.
        // The name that worked stays in `temporary`, which the caller needs for the rename or the
        // removal.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Root may write any file: the file's own write bits say whether the user meant it to be written.
bool IsReadOnly(const std::string& path, const struct stat& status)
{
    // Mode 0444 has no write bit (0444 & 0222 is 0) and counts as read-only even for root, whom
    // access() would let through.
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Writes the new content beside the file and then renames it over the old one, so the path holds
// either the old or the new content whole. Until the rename the old file is untouched, and a
// failed step removes the temporary file.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, std::string& reason)
{
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    // A rename needs write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced all the same.
    if (replacing && IsReadOnly(path, old)) {
        reason = "the file is read-only";
        return false;
    }
    std::string temporary = TemporaryPathFor(path);
    const int fd = CreateTemporaryFile(temporary);
    if (fd < 0) return Fail(reason, "cannot create a file in the folder");
    // A replaced file keeps the permissions its user gave it.
    bool ok = !replacing || ::fchmod(fd, old.st_mode & 07777) == 0 || Fail(reason, "cannot set the file's permissions");
    // Each step runs only if the ones before it worked, so `reason` keeps the first failure.
    ok = ok && (WriteAll(fd, bytes) || Fail(reason, "cannot write the file"));
    // The data must reach the disk before the rename; otherwise a crash could leave the name
    // pointing at a file with incomplete content.
    ok = ok && (::fsync(fd) == 0 || Fail(reason, "cannot write the file to the disk"));
    // The descriptor is closed even after a failure, but a close error is reported only when
    // nothing failed earlier.
    if (::close(fd) != 0 && ok) ok = Fail(reason, "cannot write the file");
    ok = ok && (::rename(temporary.c_str(), path.c_str()) == 0 || Fail(reason, "cannot replace the file"));
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    ++g_savesWritten;
    // Flushes the folder so that the rename itself survives a crash. A failure here is ignored,
    // since the file has already been replaced.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace

IXMLDOMNodePtr::IXMLDOMNodePtr(std::shared_ptr<XmlDocumentData> document, pugi::xml_node node)
    : m_document(std::move(document)), m_node(node)
{
    // A null handle holds no tree, so it does not keep one alive. Methods that reach the tree must
    // therefore test for null first.
    if (m_node.empty()) m_document.reset();
}

BSTR IXMLDOMNodePtr::GetText() const
{
    std::string text;
    AppendText(m_node, text);
    return Utf8ToWide(text);
}

void IXMLDOMNodePtr::RequireNode() const
{
    // The editing methods call this before touching m_document, which is null in a null handle.
    // Reading methods mostly do without it, as pugixml answers an empty node with empty results.
    if (m_node.empty()) throw XmlNullNodeError();
}

void IXMLDOMNodePtr::PutText(const BSTR& text)
{
    RequireNode();
    m_document->Changed();
    const std::string value = WideToUtf8(text);
    if (IsTextNode()) {
        m_node.set_value(value.c_str());
        return;
    }
    // An element holding one text node, as most do, keeps that node with its new value.
    pugi::xml_node first = m_node.first_child();
    // An empty value does not take this path: the text node is detached below and the element ends
    // up without children.
    if (first && !first.next_sibling() && first.type() == pugi::node_pcdata && !value.empty()) {
        first.set_value(value.c_str());
        return;
    }
    // Old children are moved to the holder rather than deleted, so handles to them remain valid.
    // Each move takes the first child away, which brings the loop forward.
    while (pugi::xml_node child = m_node.first_child()) {
        m_document->Holder().append_move(child);
    }
    if (!value.empty()) m_node.append_child(pugi::node_pcdata).set_value(value.c_str());
}

BSTR IXMLDOMNodePtr::GetNodeName() const
{
    if (IsTextNode()) return L"#text";
    return Utf8ToWide(m_node.name());
}

bool IXMLDOMNodePtr::IsTextNode() const
{
    return m_node.type() == pugi::node_pcdata || m_node.type() == pugi::node_cdata;
}

BSTR IXMLDOMNodePtr::GetXml() const { return Utf8ToWide(Print(m_node)); }

int IXMLDOMNodePtr::GetChildCount() const
{
    int count = 0;
    for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling()) {
        // The holder is a child of the document node, so this matters when counting from there.
        if (!m_document->IsHolder(child)) ++count;
    }
    return count;
}

IXMLDOMNodePtr IXMLDOMNodePtr::GetChild(int k) const
{
    if (k < 0) return nullptr;
    for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling()) {
        if (m_document->IsHolder(child)) continue;
        // Only visible children use up an index. Each call walks from the first child, so
        // GetChildNodes is cheaper for going through them all.
        if (k-- == 0) return Wrap(child);
    }
    return nullptr;
}

IXMLDOMNodeList IXMLDOMNodePtr::GetChildNodes() const
{
    std::vector<IXMLDOMNodePtr> nodes;
    for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling()) {
        if (!m_document->IsHolder(child)) nodes.push_back(Wrap(child));
    }
    return IXMLDOMNodeList(std::move(nodes));
}

IXMLDOMNodePtr IXMLDOMNodePtr::GetParentNode() const
{
    const pugi::xml_node parent = m_node.parent();
    // A detached node lies under the holder, but to callers it has no parent.
    if (m_document && m_document->IsHolder(parent)) return nullptr;
    return Wrap(parent);
}

IXMLDOMNodePtr IXMLDOMNodePtr::GetFirstChild() const { return GetChild(0); }

IXMLDOMNodePtr IXMLDOMNodePtr::GetLastChild() const
{
    const int count = GetChildCount();
    return count == 0 ? nullptr : GetChild(count - 1);
}

IXMLDOMNodePtr IXMLDOMNodePtr::GetNextSibling() const
{
    pugi::xml_node next = m_node.next_sibling();
    // One step is enough, because a tree has a single holder.
    if (m_document && m_document->IsHolder(next)) next = next.next_sibling();
    return Wrap(next);
}

IXMLDOMNodePtr IXMLDOMNodePtr::GetPreviousSibling() const
{
    pugi::xml_node previous = m_node.previous_sibling();
    if (m_document && m_document->IsHolder(previous)) previous = previous.previous_sibling();
    return Wrap(previous);
}

IXMLDOMNodePtr IXMLDOMNodePtr::selectSingleNode(const BSTR& query, XPathVars vars) const
{
    // Evaluates the whole query and takes the first hit in document order; without a hit the
    // result is a null handle.
    const IXMLDOMNodeList found = selectNodes(query, vars);
    return found.item(0);
}

IXMLDOMNodeList IXMLDOMNodePtr::selectNodes(const BSTR& query, XPathVars vars) const
{
    if (!m_node) return IXMLDOMNodeList();
    pugi::xpath_node_set set = Compile(query, vars).query->evaluate_node_set(m_node);
    // pugixml does not promise an order for the set; sorting puts it in document order, on which
    // selectSingleNode relies.
    set.sort();
    std::vector<IXMLDOMNodePtr> nodes;
    nodes.reserve(set.size());
    for (const pugi::xpath_node& hit : set) {
        // A hit on an attribute has no node of its own and is left out of the list.
        if (hit.node()) nodes.push_back(Wrap(hit.node()));
    }
    return IXMLDOMNodeList(std::move(nodes));
}

bool IXMLDOMNodePtr::HasAttribute(const BSTR& name) const
{
    // Tells a missing attribute from an empty one, for both of which GetAttribute returns an empty
    // string.
    return static_cast<bool>(m_node.attribute(WideToUtf8(name).c_str()));
}

BSTR IXMLDOMNodePtr::GetAttribute(const BSTR& name) const
{
    return Utf8ToWide(m_node.attribute(WideToUtf8(name).c_str()).value());
}

void IXMLDOMNodePtr::SetAttribute(const BSTR& name, const BSTR& value)
{
    RequireNode();
    const std::string key = WideToUtf8(name);
    m_document->Changed();
    pugi::xml_attribute attribute = m_node.attribute(key.c_str());
    // An existing attribute keeps its place; a new one goes last.
    if (!attribute) attribute = m_node.append_attribute(key.c_str());
    attribute.set_value(WideToUtf8(value).c_str());
}

// The copy waits in the holder of the same tree until it is placed. A shallow copy takes the name,
// value and attributes but no children.
IXMLDOMNodePtr IXMLDOMNodePtr::cloneNode(bool deep) const
{
    RequireNode();
    pugi::xml_node holder = m_document->Holder();
    if (deep) return Wrap(holder.append_copy(m_node));
    pugi::xml_node copy = holder.append_child(m_node.type());
    copy.set_name(m_node.name());
    copy.set_value(m_node.value());
    for (pugi::xml_attribute attribute : m_node.attributes()) copy.append_copy(attribute);
    return Wrap(copy);
}

// Places a node before `reference`, or last when that is empty. Within one tree the node is moved
// and the child's handle follows it; from another tree it is copied, so only the returned handle
// refers to the placed node. If pugixml refuses the place, as when `reference` is not a child
// here, the result is a null handle.
IXMLDOMNodePtr IXMLDOMNodePtr::Adopt(const IXMLDOMNodePtr& child, pugi::xml_node reference)
{
    RequireNode();
    if (!child) return nullptr;
    m_document->Changed();
    if (child.m_document == m_document) {
        if (!reference) return Wrap(m_node.append_move(child.m_node));
        return Wrap(m_node.insert_move_before(child.m_node, reference));
    }
    if (!reference) return Wrap(m_node.append_copy(child.m_node));
    return Wrap(m_node.insert_copy_before(child.m_node, reference));
}

IXMLDOMNodePtr IXMLDOMNodePtr::appendChild(const IXMLDOMNodePtr& child) { return Adopt(child, pugi::xml_node()); }

IXMLDOMNodePtr IXMLDOMNodePtr::insertBefore(const IXMLDOMNodePtr& child, const IXMLDOMNodePtr& reference)
{
    return Adopt(child, reference.m_node);
}

IXMLDOMNodePtr IXMLDOMNodePtr::removeChild(const IXMLDOMNodePtr& child)
{
    RequireNode();
    // Only a direct child can be removed; for other nodes the result is null and the tree stays as
    // it was.
    if (!child || child.m_node.parent() != m_node) return nullptr;
    m_document->Changed();
    // Moving the node keeps the caller's handle valid, so it can be inserted again later.
    m_document->Holder().append_move(child.m_node);
    return child;
}

IXMLDOMNodePtr IXMLDOMNodeList::item(long index) const
{
    if (index < 0 || index >= length()) return nullptr;
    return m_nodes[static_cast<size_t>(index)];
}

IXMLDOMDocument::IXMLDOMDocument() : m_data(std::make_shared<XmlDocumentData>()) {}

void IXMLDOMDocument::Reset()
{
    // Handles into the old tree keep it alive; the document starts a new one.
    m_data = std::make_shared<XmlDocumentData>();
    m_parseErrorReason.clear();
    m_parseErrorOffset = -1;
}

bool IXMLDOMDocument::load(const _variant_t& path)
{
    Reset();
    const std::string file = WideToUtf8(path.bstrVal());
    const std::optional<std::string> bytes = ReadWholeFile(file);
    // When the file could not be read, pugixml tries it only to learn why, such as a missing file
    // as against an input error.
    pugi::xml_parse_result result = bytes ? m_data->document.load_buffer(bytes->data(), bytes->size(), kParseOptions)
                                          : m_data->document.load_file(file.c_str(), kParseOptions);
    // A file that could not be read whole is not read, whatever a second try found.
    if (!bytes && result) result.status = pugi::status_io_error;
    if (result) {
        const std::optional<Malformation> malformed = FindMalformation(*bytes, result.encoding);
        if (!malformed) {
            // From here on IsSavedIn is true for this path until the tree or the file changes, and
            // a save of these same bytes writes nothing.
            RememberFile(file, *bytes, *m_data);
            return true;
        }
        return Refuse(malformed->reason, malformed->offset);
    }
    // When nothing was parsed there is no position to report, so the offset is -1.
    const bool unread = result.status == pugi::status_file_not_found || result.status == pugi::status_io_error
                        || result.status == pugi::status_out_of_memory;
    const char* reason = result.status == pugi::status_file_not_found
                             ? "The system cannot locate the object specified."
                             : result.description();
    return Refuse(reason, unread ? -1 : static_cast<long>(result.offset));
}

bool IXMLDOMDocument::loadXML(const BSTR& text)
{
    Reset();
    const std::string bytes = WideToUtf8(text);
    // load_string takes the text as UTF-8 whatever encoding its declaration names. No file is
    // remembered for a tree made this way.
    const pugi::xml_parse_result result = m_data->document.load_string(bytes.c_str(), kParseOptions);
    if (!result) return Refuse(result.description(), static_cast<long>(result.offset));
    const std::optional<Malformation> malformed = FindMalformation(bytes, result.encoding);
    return !malformed || Refuse(malformed->reason, malformed->offset);
}

bool IXMLDOMDocument::Refuse(const char* reason, long offset)
{
    // Drops the partly parsed or refused tree. It must come before the two assignments, because it
    // clears them.
    Reset();
    m_parseErrorReason = Utf8ToWide(reason);
    m_parseErrorOffset = offset;
    return false;
}

std::string IXMLDOMDocument::SavedBytes() const
{
    // Saves come one after another with files of about one size: growing the text from
    // empty every time copies it over and over.
    static size_t lastSize = 0;
    std::string bytes;
    // Reserves the last size and an eighth more: after 8000 bytes, room for 9000.
    bytes.reserve(lastSize + lastSize / 8);
    for (pugi::xml_node child : m_data->document.children()) {
        if (!m_data->IsHolder(child)) PrintInto(child, bytes);
    }
    lastSize = bytes.size();
    return bytes;
}

BSTR IXMLDOMDocument::GetXml() const { return Utf8ToWide(SavedBytes()); }

std::shared_ptr<IXMLDOMDocument> IXMLDOMDocument::cloneDocument() const
{
    // The copy is a tree with its own generation, so IsSavedIn does not hold for it until it is
    // saved. Detached nodes are not copied.
    auto copy = std::make_shared<IXMLDOMDocument>();
    for (pugi::xml_node child : m_data->document.children()) {
        if (!m_data->IsHolder(child)) copy->m_data->document.append_copy(child);
    }
    return copy;
}

bool IXMLDOMDocument::save(const _variant_t& path) const
{
    const std::string file = WideToUtf8(path.bstrVal());
    std::string bytes = SavedBytes();
    std::string reason;
    // `reason` stays empty when the save succeeds or has nothing to write, which clears the
    // message of an earlier failure.
    const bool saved = HoldsAlready(file, bytes) || ReplaceFileAtomically(file, bytes, reason);
    m_saveErrorReason = Utf8ToWide(reason);
    // Also done when nothing was written, so that the record names the present tree and change
    // count and IsSavedIn becomes true.
    if (saved) RememberFile(file, std::move(bytes), *m_data);
    return saved;
}

bool IXMLDOMDocument::IsSavedIn(const _variant_t& path) const
{
    const KnownFile* known = Unchanged(WideToUtf8(path.bstrVal()));
    // Compares counters instead of printing the tree. After a load the count is 0; one
    // SetAttribute makes it 1 and the answer false, until a save records 1.
    return known && known->generation == m_data->generation && known->changes == m_data->changes;
}

bool IXMLDOMDocument::IsContentOf(const _variant_t& path) const
{
    // Reads the disk and compares bytes. A file with indentation can be loaded and count as saved,
    // yet differ here from the unindented output.
    const std::optional<std::string> bytes = ReadWholeFile(WideToUtf8(path.bstrVal()));
    return bytes && *bytes == SavedBytes();
}

long DocumentSavesWritten() { return g_savesWritten; }

FileChange ChangeSinceLastSeen(const std::string& path)
{
    const auto found = g_knownFiles.find(path);
    // A path that was never read or written here has nothing to compare with and counts as
    // unchanged.
    if (found == g_knownFiles.end()) return FileChange::None;
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0) {
        // With its folder gone, as on a disk unplugged, nothing is known of the file: a save says why it fails.
        struct stat folder {};
        return ::stat(FolderOf(path).c_str(), &folder) == 0 ? FileChange::Removed : FileChange::None;
    }
    if (SameFile(found->second.status, now)) return FileChange::None;
    // Touched, or given other permissions: the same bytes are still the file last seen.
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes || *bytes != found->second.bytes) return FileChange::Changed;
    // Takes over the new stat data, so the next check needs no read and Unchanged accepts the file
    // again.
    found->second.status = now;
    return FileChange::None;
}

// Copies the present record of a path, so that later loads and saves do not alter what Restore
// puts back.
LastSeenFile::LastSeenFile(std::string path) : m_path(std::move(path))
{
    const auto found = g_knownFiles.find(m_path);
    if (found != g_knownFiles.end()) m_known = std::make_shared<const KnownFile>(found->second);
}

void LastSeenFile::Restore() const
{
    // A path that had no record at the time of the copy goes back to having none.
    if (m_known) g_knownFiles[m_path] = *std::static_pointer_cast<const KnownFile>(m_known);
    else g_knownFiles.erase(m_path);
}

bool IsInterruptedSaveName(const std::string& name)
{
    const size_t mark = name.rfind(kTemporaryMark);
    // At least one character must stand between the leading dot and the mark. In
    // ".a.xml.cofrin-save-Ab3xYz" the mark is at 6 and six letters or digits follow it.
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2) return false;
    const std::string random = name.substr(mark + std::strlen(kTemporaryMark));
    if (random.size() != kTemporaryRandomLength) return false;
    for (const char c : random) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Deletes leftover temporary files and returns how many went. It must not run during a save into
// the same folder, whose temporary file has such a name too. A folder that cannot be opened gives
// 0.
int RemoveInterruptedSaves(const std::string& folder)
{
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || !IsInterruptedSaveName(entry.path().filename().string())) continue;
        if (std::filesystem::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

IXMLDOMNodePtr IXMLDOMDocument::AsNode() const { return IXMLDOMNodePtr(m_data, m_data->document); }

IXMLDOMNodePtr IXMLDOMDocument::GetDocumentElement() const
{
    for (pugi::xml_node child : m_data->document.children()) {
        // The holder is an element too and would pass for the root in a document that has none.
        if (child.type() == pugi::node_element && !m_data->IsHolder(child)) return IXMLDOMNodePtr(m_data, child);
    }
    return nullptr;
}

IXMLDOMNodePtr IXMLDOMDocument::createElement(const BSTR& name)
{
    // The new element waits in the holder and appears in a save only after it has been placed, so
    // the change count is not raised here.
    return IXMLDOMNodePtr(m_data, m_data->Holder().append_child(WideToUtf8(name).c_str()));
}

IXMLDOMNodePtr IXMLDOMDocument::createTextNode(const BSTR& text)
{
    pugi::xml_node node = m_data->Holder().append_child(pugi::node_pcdata);
    node.set_value(WideToUtf8(text).c_str());
    return IXMLDOMNodePtr(m_data, node);
}

IXMLDOMNodePtr IXMLDOMDocument::selectSingleNode(const BSTR& query, XPathVars vars) const
{
    return AsNode().selectSingleNode(query, vars);
}

IXMLDOMNodeList IXMLDOMDocument::selectNodes(const BSTR& query, XPathVars vars) const
{
    return AsNode().selectNodes(query, vars);
}
