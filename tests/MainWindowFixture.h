#pragma once
// Runs the real main window on a data folder of the test's own, with the user scripted:
// the clock, the folders, the volumes, the boxes and the dialogs.

#include "core/globals.h"
#include "core/ui/CofrinDlg.h"
#include "platform/ListView.h"
#include "platform/Resources.h"
#include "tests/ScriptedSeam.h"
#include "tests/TempFolder.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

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

inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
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

    // Runs the main window; `inside` acts while it is shown, and the window is ended afterwards
    // when `inside` left it open.
    int RunMainWindow(const std::function<void(CCofrinDlg&)>& inside)
    {
        seam.ActInNextDialog([&](CDialog& dialog) {
            inside(static_cast<CCofrinDlg&>(dialog));
            if (!dialog.IsModalEnded()) dialog.EndDialog(IDCANCEL);
        });
        CCofrinDlg window;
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
