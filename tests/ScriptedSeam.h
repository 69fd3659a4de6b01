#pragma once
// A user seam for tests: a fixed clock, folders of the test's choosing, and message boxes
// answered from a script and recorded. A box the script did not expect fails the test.
// Modal dialogs run their real modal loop, in which the next scripted action acts and ends the
// dialog; a dialog nobody scripted fails the test. While a box is "shown" the pending events
// are processed, as the modal loop of a real one would.

#include "platform/ActionEnd.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Seam.h"
#include "platform/ToolkitEdge.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <vector>

struct ShownBox {
    CString text;
    CString caption;
    unsigned int type = 0;
};

class ScriptedSeam : public UserSeam {
public:
    ScriptedSeam() { SetSeam(this); }
    ~ScriptedSeam() override
    {
        SetSeam(nullptr);
        EXPECT_TRUE(answers.empty()) << answers.size() << " scripted box answer(s) never used";
        EXPECT_TRUE(fileChoices.empty()) << fileChoices.size() << " scripted file choice(s) never used";
        EXPECT_TRUE(dialogActions.empty()) << dialogActions.size() << " scripted dialog(s) never run";
    }
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    CalendarDate Today() override { return today; }
    CString SpecialFolderPath(int csidl) override { return folders[csidl]; }

    int ShowMessageBox(const CString& text, const CString& caption, unsigned int type) override
    {
        boxes.push_back(ShownBox{text, caption, type});
        RunModalLoopOnce();
        if (pressEnterAtEveryBox) return DefaultButton(type);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message box: caption \"" << caption.GetString() << "\", text \""
                          << text.GetString() << "\"";
            return IDCANCEL;
        }
        const int answer = answers.front();
        answers.pop_front();
        EXPECT_TRUE(CanAnswer(type, answer)) << "the box \"" << text.GetString() << "\" has no button " << answer
                                             << " (a Yes/No box cannot be escaped)";
        return answer;
    }

    FileDialogResult RunFileDialog(const FileDialogRequest& request) override
    {
        fileDialogs.push_back(request);
        if (fileChoices.empty()) {
            ADD_FAILURE() << "unexpected file dialog proposing \"" << request.proposedName.GetString() << "\"";
            return FileDialogResult{};
        }
        const FileDialogResult choice = fileChoices.front();
        fileChoices.pop_front();
        return choice;
    }

    bool OpenWithAssociatedProgram(const CString& path) override
    {
        opened.push_back(path);
        return desktopOpensFiles;
    }

    std::vector<MountedVolume> MountedVolumes() override { return volumes; }

    int RunModalDialog(CDialog& dialog) override
    {
        dialogs.push_back(dialog.GetTemplateId());
        if (dialogActions.empty()) {
            ADD_FAILURE() << "unexpected modal dialog of template " << dialog.GetTemplateId();
            return IDCANCEL;
        }
        auto action = std::move(dialogActions.front());
        dialogActions.pop_front();
        if (!dialog.CreateForModalRun()) {
            ADD_FAILURE() << "dialog template " << dialog.GetTemplateId() << " could not be built";
            return -1;
        }
        // The action is one more event of the dialog's own modal loop, after those its
        // initialisation left: an error in it takes the road of an error in any handler.
        if (!dialog.IsModalEnded()) {
            QMetaObject::invokeMethod(
                dialog.m_hWnd,
                [&dialog, action = std::move(action)] {
                    // The script stands for the user's actions one after another, not for one event.
                    const ActionLevel scripted;
                    if (!dialog.IsModalEnded()) AtToolkitEdge([&] { action(dialog); });
                    if (!dialog.IsModalEnded()) {
                        ADD_FAILURE() << "the script left dialog " << dialog.GetTemplateId() << " open";
                        dialog.EndDialog(IDCANCEL);
                    }
                },
                Qt::QueuedConnection);
        }
        const int result = dialog.RunModalLoop();
        dialog.EndModalRun();
        return result;
    }

    // Runs `action` inside the next modal dialog; the action ends it (EndDialog, a click on
    // its OK or Cancel button).
    void ActInNextDialog(std::function<void(CDialog&)> action) { dialogActions.push_back(std::move(action)); }

    // Chooses `path` in the next file dialog; an empty path cancels it.
    void ChooseFile(const CString& path) { fileChoices.push_back(FileDialogResult{!path.IsEmpty(), path}); }

    // Answers the next box with `button` (IDOK, IDYES, IDNO, IDCANCEL).
    void Answer(int button) { answers.push_back(button); }

    // Answers every box as Enter does, with its default button, instead of from the script.
    bool pressEnterAtEveryBox = false;
    // Whether the desktop has a program for the files handed to it.
    bool desktopOpensFiles = true;
    CalendarDate today{2025, 3, 5};
    std::map<int, CString> folders;
    std::deque<int> answers;
    std::vector<ShownBox> boxes;
    std::deque<FileDialogResult> fileChoices;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<CString> opened;
    std::vector<MountedVolume> volumes;
    std::deque<std::function<void(CDialog&)>> dialogActions;
    std::vector<UINT> dialogs; // templates of the dialogs run, in order

private:
    static bool CanAnswer(unsigned int type, int answer)
    {
        switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return answer == IDOK || answer == IDCANCEL;
        case MB_YESNO: return answer == IDYES || answer == IDNO;
        case MB_YESNOCANCEL: return answer == IDYES || answer == IDNO || answer == IDCANCEL;
        default: return answer == IDOK;
        }
    }

    static void RunModalLoopOnce()
    {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
};
