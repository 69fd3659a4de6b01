#pragma once
// A user seam for tests: a fixed clock, folders of the test's choosing, and message boxes
// answered from a script and recorded. A box the script did not expect fails the test.

#include "platform/MessageBox.h"
#include "platform/Seam.h"

#include <gtest/gtest.h>

#include <deque>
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
    }
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    CalendarDate Today() override { return today; }
    CString SpecialFolderPath(int csidl) override { return folders[csidl]; }

    int ShowMessageBox(const CString& text, const CString& caption, unsigned int type) override
    {
        boxes.push_back(ShownBox{text, caption, type});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message box: caption \"" << caption.GetString() << "\", text \""
                          << text.GetString() << "\"";
            return IDCANCEL;
        }
        const int answer = answers.front();
        answers.pop_front();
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
        return true;
    }

    std::vector<MountedVolume> MountedVolumes() override { return volumes; }

    // Chooses `path` in the next file dialog; an empty path cancels it.
    void ChooseFile(const CString& path) { fileChoices.push_back(FileDialogResult{!path.IsEmpty(), path}); }

    // Answers the next box with `button` (IDOK, IDYES, IDNO, IDCANCEL).
    void Answer(int button) { answers.push_back(button); }

    CalendarDate today{2025, 3, 5};
    std::map<int, CString> folders;
    std::deque<int> answers;
    std::vector<ShownBox> boxes;
    std::deque<FileDialogResult> fileChoices;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<CString> opened;
    std::vector<MountedVolume> volumes;
};
