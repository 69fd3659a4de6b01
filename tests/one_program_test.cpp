// One program per data folder: a second program object on the folder of a running one ends at
// once, and a lock left by a program that ended does not keep the next one out.

#include "tests/MainWindowFixture.h"

#include "app/CofrinApp.h"
#include "tests/EndedLockHolder.h"

namespace {

class OneProgramTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml");
    }

    // Starts a program object whose main window is to be shown; `inside` acts while it is, and
    // the window ends afterwards.
    void Start(CCofrinApp& program, const std::function<void()>& inside = [] {})
    {
        const size_t windows = seam.dialogs.size();
        seam.ActInNextDialog([&](CDialog& window) {
            inside();
            if (!window.IsModalEnded()) window.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(program.InitInstance(), FALSE);
        EXPECT_EQ(seam.dialogs.size(), windows + 1) << "the main window was not shown";
    }
};

TEST_F(OneProgramTest, ASecondProgramOnTheFolderSaysSoAndEndsWithoutWritingAnything)
{
    seam.Answer(IDOK); // no Google Drive
    seam.Answer(IDOK); // the second program's box
    CCofrinApp first;
    Start(first, [&] {
        const auto before = Snapshot(home.path());
        const long saves = DocumentSavesWritten();
        const size_t boxes = seam.boxes.size();
        CCofrinApp second;
        // A window it ran would be a dialog nobody scripted, which fails the test.
        EXPECT_EQ(second.InitInstance(), FALSE);
        EXPECT_EQ(Snapshot(home.path()), before);
        EXPECT_EQ(DocumentSavesWritten(), saves);
        ASSERT_EQ(seam.boxes.size(), boxes + 1);
        EXPECT_EQ(seam.boxes.back().text, "Another cofrin is already open on the data folder " +
                                              DataFolder().string() +
                                              "/. Only one cofrin at a time may use it, so this one ends without "
                                              "reading or writing anything.");
    });

    // Once the first has ended, the folder is free again.
    seam.Answer(IDOK); // no Google Drive
    CCofrinApp next;
    Start(next);
}

TEST_F(OneProgramTest, TheLockOfAProgramThatEndedWithoutGivingItUpIsTakenOver)
{
    const CString lockFile = (DataFolder() / ".cofrin.lock").string();
    LeaveLockOfAnEndedProgram(lockFile);
    if (HasFatalFailure()) return;

    seam.Answer(IDOK); // no Google Drive
    CCofrinApp program;
    Start(program, [] { EXPECT_EQ(g_strDataFileName, "cofrin2025.xml"); });
}

} // namespace
