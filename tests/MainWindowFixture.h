#pragma once
// Runs the real main window on a data folder of the test's own, with the user scripted:
// the clock, the folders, the volumes, the boxes and the dialogs.

#include "app/CofrinDlg.h"
#include "core/LineChildren.h"
#include "core/globals.h"
#include "platform/ListView.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "tests/ReadBytes.h"
#include "tests/ScriptedSeam.h"
#include "tests/TempFolder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <type_traits>

namespace fs = std::filesystem;

inline const char* const kNoGoogleDriveNotice =
    "the app has detected that either you do not have a Google Drive or it is at a drive letter other than G   "
    "This is where a backup of your data file is copied. This is in addition to your datafile being backed up in "
    "Documants/cofrin/backup";

inline const char* const kNoGoogleDriveExitWarning =
    "WARNING! COFRIN has detected that you do not established a Google Drive setup to backup your data file. A "
    "backup of your datafile is performed saving it in Documants/cofrin/backup. BUt, it is to your advantage to "
    "establish a backup  of your data file on the Google Drive as it will protect data should your system disk "
    "crash. Which would require you to re-create your data file";

// Every file under a folder with its bytes: what a road may not change.
inline std::map<std::string, std::string> Snapshot(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        files[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
    }
    return files;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetResourceFile(COFRIN_RES "/resources.xml");
        seam.folders[CSIDL_APPDATA] = (home.path() / "appdata").string();
        seam.folders[CSIDL_PERSONAL] = (home.path() / "Documents").string();
        seam.today = CalendarDate{2025, 3, 5};
        fs::create_directories(DataFolder());
        fs::copy_file(COFRIN_RES "/cofrin.xml", DataFolder() / "cofrin.xml");
        fs::copy_file(COFRIN_RES "/blank_cofrin.xml", DataFolder() / "blank_cofrin.xml");
    }

    fs::path DataFolder() const { return home.path() / "appdata" / "cofrin"; }

    // Records `fileName` as the year's data file in the master, copying `fixture` there.
    void InstallYear(const char* year, const char* fileName, const char* fixture = COFRIN_FIXTURES "/example-year.xml")
    {
        if (fixture) fs::copy_file(fixture, DataFolder() / fileName, fs::copy_options::overwrite_existing);
        RecordYear(year, fileName);
    }

    // Changes a data file before the main window opens it.
    static void EditFile(const fs::path& path, const std::function<void(IXMLDOMDocument&)>& edit)
    {
        IXMLDOMDocument file;
        ASSERT_TRUE(file.load(path.string().c_str()));
        edit(file);
        ASSERT_TRUE(file.save(path.string().c_str()));
    }

    void RecordYear(const char* year, const char* childZero)
    {
        IXMLDOMDocument master;
        ASSERT_TRUE(master.load((DataFolder() / "cofrin.xml").string().c_str()));
        IXMLDOMNodePtr entry = master.selectSingleNode(L"//cofrin/year[@year=$year]", {{"year", Utf8ToWide(year)}});
        ASSERT_TRUE(entry);
        entry->GetChild(0)->PutText(Utf8ToWide(childZero));
        ASSERT_TRUE(master.save((DataFolder() / "cofrin.xml").string().c_str()));
    }

    CString MasterChild(const char* year, int k)
    {
        IXMLDOMDocument master;
        master.load((DataFolder() / "cofrin.xml").string().c_str());
        IXMLDOMNodePtr entry = master.selectSingleNode(L"//cofrin/year[@year=$year]", {{"year", Utf8ToWide(year)}});
        IXMLDOMNodePtr child = entry ? entry->GetChild(k) : nullptr;
        return child ? CString(WideToUtf8(child->GetText())) : CString("<none>");
    }

    // Runs the main window (or a test's kind of it); `inside` acts while it is shown, and the
    // window is ended afterwards when `inside` left it open.
    template <class Window = CCofrinDlg>
    int RunMainWindow(const std::function<void(std::type_identity_t<Window>&)>& inside)
    {
        seam.ActInNextDialog([&](CDialog& dialog) {
            inside(static_cast<Window&>(dialog));
            if (!dialog.IsModalEnded()) dialog.EndDialog(IDCANCEL);
        });
        Window window;
        AfxSetMainWnd(&window);
        const int result = window.DoModal();
        AfxSetMainWnd(nullptr);
        return result;
    }

public:
    static void Command(CCofrinDlg& window, UINT id)
    {
        window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        QApplication::processEvents();
    }

    // Puts a dialog on the (offscreen) screen, so that clicks and keys reach its controls.
    static void Show(CDialog& dialog)
    {
        dialog.m_hWnd->show();
        dialog.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.m_hWnd));
    }

    static void Press(CDialog& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // A command of the dialog's menu bar.
    static void Menu(CDialog& dialog, UINT id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    static QWidget* Control(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->m_hWnd; }
    static bool Shown(CDialog& dialog, int id) { return Control(dialog, id)->isVisibleTo(dialog.m_hWnd); }
    static CString Text(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }

    // Clicks a button as the user does, which only works on a shown one.
    static void Click(CDialog& dialog, int id)
    {
        QWidget* button = Control(dialog, id);
        ASSERT_TRUE(button->isVisibleTo(dialog.m_hWnd)) << "button " << id << " is hidden";
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    // Chooses a command of the dialog's menu bar, inside its pop-up `popup` when one is named.
    static void ChooseMenu(CDialog& dialog, const char* text, const char* popup = nullptr)
    {
        auto* bar = dialog.m_hWnd->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        QList<QAction*> actions = bar->actions();
        if (popup) {
            const auto found = std::find_if(actions.begin(), actions.end(),
                                            [popup](QAction* action) { return action->text().toStdString() == popup; });
            ASSERT_TRUE(found != actions.end() && (*found)->menu()) << "no pop-up " << popup;
            actions = (*found)->menu()->actions();
        }
        for (QAction* action : actions) {
            if (action->text().toStdString() == text) {
                action->trigger();
                QApplication::processEvents();
                return;
            }
        }
        FAIL() << "no menu command " << text;
    }

    static void Type(CDialog& dialog, int id, const char* text)
    {
        QWidget* control = Control(dialog, id);
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (auto* combo = qobject_cast<QComboBox*>(control)) edit = combo->lineEdit();
        ASSERT_TRUE(edit) << "control " << id << " takes no text";
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }

    static QComboBox* Combo(CDialog& dialog, int id) { return qobject_cast<QComboBox*>(Control(dialog, id)); }

    static std::vector<CString> ComboItems(CDialog& dialog, int id)
    {
        std::vector<CString> items;
        QComboBox* combo = Combo(dialog, id);
        for (int i = 0; i < combo->count(); ++i) items.push_back(CString(combo->itemText(i).toStdString()));
        return items;
    }

    // Chooses an item of a combo's list as the user does.
    static void Choose(CDialog& dialog, int id, const char* text)
    {
        QComboBox* combo = Combo(dialog, id);
        const int index = combo->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text;
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        // The list is as tall as the template makes it: the entry may first need scrolling to.
        view->scrollTo(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        QApplication::processEvents();
    }

protected:
    static CString Title(CCofrinDlg& window) { return window.GetWindowText(); }

    static CellLook Look(CCofrinDlg& window, int row, int column)
    {
        return static_cast<ListView*>(window.m_list.m_hWnd)->LookOf(row, column);
    }

    std::vector<CString> BoxTexts() const
    {
        std::vector<CString> texts;
        for (const ShownBox& box : seam.boxes) texts.push_back(box.text);
        return texts;
    }

    TempFolder home;
    ScriptedSeam seam;
};
