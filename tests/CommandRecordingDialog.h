#pragma once
// A dialog of a test template, built as a modal run builds it but not run: it keeps every
// command its controls and menus send it, and takes them all itself (none ends it), and keeps
// the notifications of its controls. The
// fixture builds one from the templates of tests/fixtures/controls-test-resources.xml.

#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

class CommandRecordingDialog : public CDialog {
public:
    explicit CommandRecordingDialog(UINT templateId) : CDialog(templateId) { built = CreateForModalRun(); }
    ~CommandRecordingDialog() override { EndModalRun(); }

    // The commands of one control or menu item, by notification code, in order.
    std::vector<UINT> CommandsOf(int id) const
    {
        std::vector<UINT> codes;
        for (const auto& [from, code] : commands) {
            if (from == id) codes.push_back(code);
        }
        return codes;
    }

    // The notification codes one control sent, in order.
    std::vector<UINT> NotificationsOf(int id) const
    {
        std::vector<UINT> codes;
        for (const auto& [from, code] : notifications) {
            if (from == id) codes.push_back(code);
        }
        return codes;
    }

    bool built = false;
    std::vector<std::pair<int, UINT>> commands; // the id and the notification code of each
    std::vector<std::pair<int, UINT>> notifications;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        notifications.emplace_back(static_cast<int>(header->idFrom), header->code);
        return CDialog::OnNotify(wParam, lParam, result);
    }
};

class ControlsTemplateTest : public testing::Test {
protected:
    void SetUp() override { SetResourceFile(COFRIN_FIXTURES "/controls-test-resources.xml"); }

    CommandRecordingDialog& Build(UINT templateId)
    {
        dialog.emplace(templateId);
        EXPECT_TRUE(dialog->built) << "template " << templateId;
        return *dialog;
    }

    std::optional<CommandRecordingDialog> dialog;
};
