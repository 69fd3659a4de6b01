/*
 * Reads dialogs, menus and strings from one XML file, in which each is found by element name and
 * id below the resources root. The file is parsed at the first lookup and kept until
 * SetResourceFile names another path. Missing attributes take defaults; a missing dialog or menu
 * gives nullopt.
 */
#include "Resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace {

CString g_resourcePath = "res/resources.xml";

const pugi::xml_document& Resources()
{
    static std::unique_ptr<pugi::xml_document> loaded;
    static CString loadedPath;
    if (!loaded || loadedPath != g_resourcePath) {
        loaded = std::make_unique<pugi::xml_document>();
        // A file that cannot be opened leaves the document empty, so lookups find nothing. The
        // path is remembered even then, and the file is not tried again until the path changes.
        loaded->load_file(g_resourcePath.GetString());
        loadedPath = g_resourcePath;
    }
    return *loaded;
}

pugi::xml_node Find(const char* kind, int id)
{
    // No checks are needed along the chain, as pugixml answers a lookup on a null node with
    // another null node.
    return Resources().child("resources").find_child_by_attribute(kind, "id", std::to_string(id).c_str());
}

MenuItemTemplate ReadMenuItem(pugi::xml_node node)
{
    MenuItemTemplate item;
    item.text = node.attribute("text").value();
    item.id = node.attribute("id").as_int();
    item.disabled = node.attribute("disabled").as_bool();
    item.separator = std::string(node.name()) == "separator";
    // Nested elements become the entries of a pop-up, to any depth.
    for (pugi::xml_node child : node.children()) item.items.push_back(ReadMenuItem(child));
    return item;
}

} // namespace

bool ControlTemplate::HasStyle(const char* name) const
{
    return std::find(styles.begin(), styles.end(), CString(name)) != styles.end();
}

void SetResourceFile(const CString& path) { g_resourcePath = path; }

std::optional<DialogTemplate> LoadDialogTemplate(int id)
{
    const pugi::xml_node node = Find("dialog", id);
    if (!node) return std::nullopt;
    DialogTemplate dialog;
    dialog.id = id;
    dialog.caption = node.attribute("caption").value();
    dialog.font = node.attribute("font").as_string("MS Shell Dlg");
    dialog.pointSize = node.attribute("pointsize").as_int(8);
    dialog.width = node.attribute("width").as_int();
    dialog.height = node.attribute("height").as_int();
    dialog.menu = node.attribute("menu").as_int();
    dialog.popup = node.attribute("popup").as_bool();
    const std::string drag = node.attribute("drag").value();
    // A missing attribute or an unknown word gives DialogDrag::None.
    dialog.drag = drag == "client" ? DialogDrag::Client : drag == "anywhere" ? DialogDrag::Anywhere : DialogDrag::None;
    for (pugi::xml_node control : node.children("control")) {
        ControlTemplate item;
        item.kind = control.attribute("kind").value();
        // A control without an id gets -1, whereas a menu item without one gets 0.
        item.id = control.attribute("id").as_int(-1);
        item.text = control.attribute("text").value();
        item.x = control.attribute("x").as_int();
        item.y = control.attribute("y").as_int();
        item.width = control.attribute("width").as_int();
        item.height = control.attribute("height").as_int();
        item.visible = control.attribute("visible").as_bool(true);
        item.disabled = control.attribute("disabled").as_bool();
        item.stretch = control.attribute("stretch").as_bool();
        item.wordWrap = control.attribute("wrap").as_bool();
        std::istringstream words(control.attribute("style").value());
        // Splits at white space, so a run of blanks separates two styles just as one blank does.
        for (std::string word; words >> word;) item.styles.emplace_back(word);
        dialog.controls.push_back(item);
    }
    return dialog;
}

std::optional<MenuTemplate> LoadMenuTemplate(int id)
{
    const pugi::xml_node node = Find("menu", id);
    if (!node) return std::nullopt;
    MenuTemplate menu;
    menu.id = id;
    for (pugi::xml_node child : node.children()) menu.items.push_back(ReadMenuItem(child));
    return menu;
}

// For an unknown id the null node's text is empty, so the caller cannot tell a missing string from
// an empty one.
CString LoadResourceString(int id) { return Find("string", id).text().get(); }
