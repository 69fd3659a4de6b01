// Build step: writes the named ids of the resource file (first argument) as a C++ header
// (second argument), so that a dialog's class and its tests read the ids its template holds.

#include <pugixml.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

bool IsIdentifier(const std::string& name)
{
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_resource_ids <resources.xml> <ids.h>\n");
        return 2;
    }
    pugi::xml_document resources;
    if (const pugi::xml_parse_result result = resources.load_file(argv[1]); !result) {
        std::fprintf(stderr, "%s: %s at offset %td\n", argv[1], result.description(), result.offset);
        return 1;
    }
    std::map<std::string, long> ids;
    bool ok = true;
    for (const pugi::xpath_node& hit : resources.select_nodes("//*[@name]")) {
        const pugi::xml_node node = hit.node();
        const std::string name = node.attribute("name").value();
        const pugi::xml_attribute id = node.attribute("id");
        if (!IsIdentifier(name) || !id) {
            std::fprintf(stderr, "%s: \"%s\" is not a name with an id\n", argv[1], name.c_str());
            ok = false;
            continue;
        }
        const auto [entry, added] = ids.emplace(name, id.as_llong());
        if (!added && entry->second != id.as_llong()) {
            std::fprintf(stderr, "%s: %s is %ld and %lld\n", argv[1], name.c_str(), entry->second, id.as_llong());
            ok = false;
        }
    }
    if (!ok) return 1;

    std::ostringstream header;
    header << "#pragma once\n// Written by the build from res/resources.xml: the ids its templates name.\n\n";
    for (const auto& [name, value] : ids) header << "constexpr int " << name << " = " << value << ";\n";
    // An unchanged header keeps what includes it from being built again.
    std::ifstream old(argv[2], std::ios::binary);
    std::ostringstream oldText;
    oldText << old.rdbuf();
    if (old && oldText.str() == header.str()) return 0;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << header.str();
    return out.good() ? 0 : 1;
}
