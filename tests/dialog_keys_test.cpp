// Enter, Escape and the close box in dialogs, and the check boxes of a template.

#include "tests/CommandRecordingDialog.h"
#include "tests/ScriptedSeam.h"

#include "platform/Button.h"

#include <QTest>

#include <string>

namespace {

constexpr UINT kWithDefaultButton = 951;
constexpr UINT kWithoutDefaultButton = 952;
constexpr int kUpdate = 3;
constexpr int kEdit = 1104;
constexpr int kDisabledEdit = 1105;
constexpr int kCombo = 1101;
constexpr int kCheckBox = 1114;

// What the dialog's PreTranslateMessage does with a key-down of Enter.
enum class EnterKey { Passed, Swallowed, TurnedIntoShift };

// Notes in `calls` which handler ran, in order. No handler here ends the dialog or calls the base
// class, so the dialog stays open after each key until Run ends it.
class KeyDialog : public CDialog {
public:
    KeyDialog(UINT templateId, EnterKey enter) : CDialog(templateId), m_enter(enter) {}

    std::vector<std::string> calls;
    CButton m_check;
    CButton m_update;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Only the template with the default button attaches m_check and m_update. With the other
        // template they have no control behind them, so an action must not use them there.
        if (m_nIDTemplate != kWithDefaultButton) return;
        DDX_Control(pDX, kCheckBox, m_check);
        DDX_Control(pDX, kUpdate, m_update);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Returning TRUE uses the key up here. Writing VK_SHIFT into the message changes it in
        // place, so the base class below sees Shift and has no Enter to act on.
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
            if (m_enter == EnterKey::Swallowed) return TRUE;
            if (m_enter == EnterKey::TurnedIntoShift) pMsg->wParam = VK_SHIFT;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

    void OnUpdate() { calls.push_back("UPDATE"); }
    void OnEnterKey() { calls.push_back("IDOK"); }
    void OnCancelKey() { calls.push_back("IDCANCEL"); }
    // The state is read while the notification is handled, so the recorded word also shows that
    // the box had changed before its handler ran.
    void OnCheckBox() { calls.push_back(m_check.GetCheck() == BST_CHECKED ? "checked" : "unchecked"); }
    DECLARE_MESSAGE_MAP()

private:
    EnterKey m_enter;
};

// The entries for IDOK and IDCANCEL are found before those of CDialog, whose own handlers would
// end the dialog.
BEGIN_MESSAGE_MAP(KeyDialog, CDialog)
    ON_BN_CLICKED(kUpdate, &KeyDialog::OnUpdate)
    ON_BN_CLICKED(IDOK, &KeyDialog::OnEnterKey)
    ON_BN_CLICKED(IDCANCEL, &KeyDialog::OnCancelKey)
    ON_BN_CLICKED(kCheckBox, &KeyDialog::OnCheckBox)
END_MESSAGE_MAP()

class DialogKeysTest : public ControlsTemplateTest {
protected:
    // Runs the dialog, acts in it and ends it; returns the handlers the action reached.
    std::vector<std::string> Run(UINT templateId, EnterKey enter, const std::function<void(KeyDialog&)>& action)
    {
        KeyDialog dialog(templateId, enter);
        // DoModal does not return until the dialog ends, so the action has to be registered first
        // and then runs inside the modal loop. It takes the dialog from the capture, as the
        // parameter is a plain CDialog without KeyDialog's members.
        seam.ActInNextDialog([&](CDialog&) {
            action(dialog);
            EXPECT_FALSE(dialog.IsModalEnded()) << "every key has a handler that keeps the dialog open";
            // Ends the modal loop; without this DoModal would not return, since the handlers leave
            // the dialog open.
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        return dialog.calls;
    }

    // Static, so that the lambdas without captures in the tables can call it.
    static QWidget* Control(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->m_hWnd; }

    ScriptedSeam seam;
};

TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonGoesToItsHandlerOrIsSwallowed)
{
    // `calls` is the full list of handlers expected. An empty one means that Enter reached none: a
    // disabled default button, for instance, must not hand the key on to IDOK's handler.
    const struct {
        const char* name;
        UINT templateId;
        EnterKey enter;
        int focus;
        bool defaultDisabled;
        std::vector<std::string> calls;
    } cases[] = {
        {"the default button, from an edit", kWithDefaultButton, EnterKey::Passed, kEdit, false, {"UPDATE"}},
        {"the default button, from a combo's edit field", kWithDefaultButton, EnterKey::Passed, kCombo, false, {"UPDATE"}},
        {"a disabled default button", kWithDefaultButton, EnterKey::Passed, kEdit, true, {}},
        {"no default button: IDOK's handler", kWithoutDefaultButton, EnterKey::Passed, kEdit, false, {"IDOK"}},
        {"no default button, from a combo", kWithoutDefaultButton, EnterKey::Passed, kCombo, false, {"IDOK"}},
        {"swallowed in a combo", kWithDefaultButton, EnterKey::Swallowed, kCombo, false, {}},
        {"swallowed in an edit", kWithoutDefaultButton, EnterKey::Swallowed, kEdit, false, {}},
        {"turned into Shift", kWithoutDefaultButton, EnterKey::TurnedIntoShift, kEdit, false, {}},
        {"turned into Shift in a combo", kWithDefaultButton, EnterKey::TurnedIntoShift, kCombo, false, {}},
    };
    for (const auto& c : cases) {
        const auto calls = Run(c.templateId, c.enter, [&](KeyDialog& dialog) {
            // Only a row with the default button's template may set defaultDisabled, because
            // m_update is attached to a control only there.
            if (c.defaultDisabled) dialog.m_update.EnableWindow(FALSE);
            QTest::keyClick(Control(dialog, c.focus), Qt::Key_Return);
        });
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST_F(DialogKeysTest, EscapeAndTheCloseBoxGoToTheCancelHandler)
{
    const struct {
        const char* name;
        std::function<void(KeyDialog&)> act;
    } cases[] = {
        {"Escape in an edit", [](KeyDialog& d) { QTest::keyClick(Control(d, kEdit), Qt::Key_Escape); }},
        {"Escape in a combo", [](KeyDialog& d) { QTest::keyClick(Control(d, kCombo), Qt::Key_Escape); }},
        {"the close box", [](KeyDialog& d) { d.m_hWnd->close(); }},
    };
    for (const auto& c : cases) {
        // The comparison is with a list of exactly one entry, so a key or close handled twice
        // fails as well. Run also checks that the dialog is still open after the close box, which
        // therefore only asks to cancel.
        EXPECT_EQ(Run(kWithDefaultButton, EnterKey::Passed, c.act), std::vector<std::string>{"IDCANCEL"}) << c.name;
    }
}

TEST_F(DialogKeysTest, ACheckBoxTellsOfTheUsersClicksOnly)
{
    // The mouse click checks the box and records "checked". The two SetCheck calls change it to
    // unchecked and back without an entry. Space then unchecks it and records "unchecked", which
    // makes two entries for four changes.
    const auto calls = Run(kWithDefaultButton, EnterKey::Passed, [&](KeyDialog& dialog) {
        EXPECT_EQ(dialog.m_check.GetCheck(), BST_UNCHECKED);
        QTest::mouseClick(dialog.m_check.m_hWnd, Qt::LeftButton);
        EXPECT_EQ(dialog.m_check.GetCheck(), BST_CHECKED);
        dialog.m_check.SetCheck(BST_UNCHECKED);
        EXPECT_EQ(dialog.m_check.GetCheck(), BST_UNCHECKED);
        dialog.m_check.SetCheck(BST_CHECKED);
        QTest::keyClick(dialog.m_check.m_hWnd, Qt::Key_Space);
        EXPECT_EQ(dialog.m_check.GetCheck(), BST_UNCHECKED);
        // A push button is never checked.
        dialog.m_update.SetCheck(BST_CHECKED);
        EXPECT_EQ(dialog.m_update.GetCheck(), BST_UNCHECKED);
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"checked", "unchecked"}));
}

TEST_F(DialogKeysTest, ADisabledEditTakesNoTypingButShowsWhatTheProgramWrites)
{
    // The dialog is only built here, not run modally, so there is no loop to end. The edit starts
    // with the template's text, "2025".
    CommandRecordingDialog& built = Build(kWithoutDefaultButton);
    CWnd* year = built.GetDlgItem(kDisabledEdit);
    QTest::keyClicks(year->m_hWnd, "99");
    EXPECT_EQ(year->GetWindowText(), "2025");
    year->SetWindowText("2026");
    EXPECT_EQ(year->GetWindowText(), "2026");
    // Neither the refused typing nor the program's own SetWindowText may reach the dialog as a
    // command.
    EXPECT_TRUE(built.commands.empty());
}

} // namespace
