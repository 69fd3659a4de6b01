// The installation files drawn and set at build time: the picture-button images and the help PDF.

#include "ButtonImages.h"
#include "HelpDocument.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Drawing text needs a GUI application; the tests run on the offscreen platform.
void EnsureGuiApplication()
{
    // QGuiApplication keeps references to argc and argv, so both are static and live as long as
    // the application. The static app is built on the first call only. Later calls change nothing,
    // which leaves one application for the whole test process.
    static int argc = 1;
    static char name[] = "install_files_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// The names the main window loads from res at start-up.
const QStringList kMainWindowImages = {
    "refresh.bmp", "update.bmp", "dollarsignred.bmp", "Piggy Bank.bmp", "receivable.bmp",
    "bank.bmp",    "Credit Card.bmp", "cat.bmp", "desc.bmp",
};

// Share of the pixels drawn clearly darker or more coloured than the near-white tile behind them.
double InkShare(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The lowest channel decides, so strong colours count as well as dark ones. Pure red
            // (255, 0, 0) has a minimum of 0 and is ink, while a tile pixel such as (240, 240,
            // 240) is not.
            if (std::min({c.red(), c.green(), c.blue()}) < 195) ++ink;
        }
    // The cast comes before the division to keep the fraction. The image must not be empty, which
    // is why the caller checks isNull first.
    return double(ink) / (image.width() * image.height());
}

// A file that cannot be opened reads as an empty array, so comparisons with expected content fail
// instead of stopping the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. The file is closed when the function returns, so the text is on
// disk before the caller's next step. It returns void because ASSERT_TRUE requires that.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class InstallFilesTest : public ::testing::Test {
protected:
    InstallFilesTest() { EnsureGuiApplication(); }
    QString InTemp(const char* name) const { return QDir(QString::fromStdString(temp.path().string())).filePath(name); }
    TempFolder temp;
};

TEST_F(InstallFilesTest, WritesEveryPictureTheMainWindowLoadsIntoANewFolder)
{
    // Neither "run" nor "res" is created here, so the call has to make both levels.
    const QString folder = InTemp("run/res");
    ASSERT_TRUE(WriteButtonImages(folder));

    const QStringList written = QDir(folder).entryList(QDir::Files);
    // Sets make this check independent of the directory's order. The comparison after it uses
    // lists, so there the order of the names counts too.
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()),
              QSet<QString>(kMainWindowImages.begin(), kMainWindowImages.end()));
    EXPECT_EQ(ButtonImageFileNames(), kMainWindowImages);

    QList<QImage> pictures;
    for (const QString& name : kMainWindowImages) {
        SCOPED_TRACE(name.toStdString());
        const QImage picture(QDir(folder).filePath(name), "BMP");
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(32, 32));
        // A picture has 32 x 32 = 1024 pixels, so at least 123 must be ink. A blank tile would
        // fail.
        EXPECT_GT(InkShare(picture), 0.12);
        // Each picture is compared with those read before it, so two names cannot share the same
        // drawing.
        for (const QImage& earlier : pictures) EXPECT_NE(picture, earlier);
        pictures << picture;
    }
}

TEST_F(InstallFilesTest, ReportsAFolderThatCannotBeMade)
{
    const QString blocker = InTemp("res");
    // A plain file now holds the path, so no folder can be created beneath it.
    WriteText(blocker, "a file where the folder should be");
    EXPECT_FALSE(WriteButtonImages(QDir(blocker).filePath("images")));
}

TEST_F(InstallFilesTest, SetsTheHelpTextAsACompletePdfOfSeveralPages)
{
    const QString pdf = InTemp("cofrin_help.pdf");
    ASSERT_TRUE(WriteHelpPdf(COFRIN_RES "/help/cofrin_help.md", pdf));

    const QByteArray bytes = ReadAll(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // The newline in the pattern keeps the page tree's "/Type /Pages" entry out of the count.
    EXPECT_GE(bytes.count("/Type /Page\n"), 3);
}

TEST_F(InstallFilesTest, AnUnusableHelpSourceLeavesTheExistingPdfAlone)
{
    const QString blank = InTemp("blank.md");
    // This source exists and can be opened but holds only white space, unlike the missing one.
    WriteText(blank, " \n\n \t\n");
    const QString cases[] = {InTemp("missing.md"), blank};
    for (const QString& source : cases) {
        SCOPED_TRACE(source.toStdString());
        const QString pdf = InTemp("cofrin_help.pdf");
        // Written afresh for each source, so the second case does not depend on what the first
        // left behind.
        WriteText(pdf, "earlier help");
        EXPECT_FALSE(WriteHelpPdf(source, pdf));
        EXPECT_EQ(ReadAll(pdf), QByteArray("earlier help"));
    }
}

} // namespace
