#pragma once
// Dialog templates, menus and string tables, kept as data in res/resources.xml. Positions and
// sizes of dialog templates are dialog units of the template's font.

#include "CString.h"

#include <optional>
#include <vector>

struct ControlTemplate {
    CString kind;        // "button", "checkbox", "picturebutton", "edit", "combobox", "static", ...
    int id = -1;
    CString text;
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = true;
    bool disabled = false;
    bool stretch = false; // follows the dialog's size: the control takes the room
    bool wordWrap = false; // wrap="true": a static whose text breaks into lines at its width
    // The words of its "style", by their platform names: "TVS_EDITLABELS", "CBS_SORT" (a combo
    // that keeps its entries in order, case aside), "BS_DEFPUSHBUTTON" (the button Enter presses).
    std::vector<CString> styles;
    bool HasStyle(const char* name) const;
};

// Where a press of the left button starts moving the dialog with the mouse: drag="client" or
// drag="anywhere" on the dialog.
enum class DialogDrag {
    None,
    Client,   // the client area outside the controls (statics and group boxes let it through)
    Anywhere, // also over every control
};

struct DialogTemplate {
    int id = 0;
    CString caption;
    CString font;
    int pointSize = 8;
    int width = 0, height = 0;
    int menu = 0;
    bool popup = false; // a captionless pop-up
    DialogDrag drag = DialogDrag::None;
    std::vector<ControlTemplate> controls;
};

struct MenuItemTemplate {
    CString text;
    int id = 0;           // 0 for a pop-up or a separator
    bool disabled = false;
    bool separator = false;
    std::vector<MenuItemTemplate> items; // a pop-up's items
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItemTemplate> items;
};

// Reads the resource file; the program's own lives in res/resources.xml of the run folder.
void SetResourceFile(const CString& path);
std::optional<DialogTemplate> LoadDialogTemplate(int id);
std::optional<MenuTemplate> LoadMenuTemplate(int id);
// Empty when the table has no such string.
CString LoadResourceString(int id);
