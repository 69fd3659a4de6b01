/*
 * Answers the program's requests to its user and machine with Qt: date, folders, volumes, message
 * boxes, file dialogs and modal dialogs. A caller asks Seam() for the current object and calls a
 * virtual method on it, which reaches the installed replacement or, with none, the implementation
 * here. Where the interface speaks in Windows-style codes, the methods translate them to Qt's
 * values and back.
 */
#include "Seam.h"

#include "Dialog.h"

#include "MessageBox.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStorageInfo>
#include <QUrl>

#include <QDate>
#include <QStandardPaths>

namespace {

UserSeam& RealSeam()
{
    // Built on the first call, so it is ready even when another static initialiser asks for it.
    static UserSeam real;
    return real;
}

// Whoever installs a seam must put null back before destroying it, as nothing here notices its
// end.
UserSeam* g_installed = nullptr;

// A box of Yes and No cannot be escaped: neither Escape nor the close box answers No. Every
// other box answers Escape and its close box with Cancel, or with its one button.
class MessageBoxWidget : public QMessageBox {
public:
    explicit MessageBoxWidget(bool escapable) : m_escapable(escapable)
    {
        // CustomizeWindowHint drops the default title bar buttons, so the window has a title but
        // no close box.
        if (!escapable) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_escapable && event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps the box open, so exec() goes on until Yes or No is pressed.
        if (m_escapable) QMessageBox::closeEvent(event);
        else event->ignore();
    }

private:
    bool m_escapable;
};

} // namespace

CalendarDate UserSeam::Today()
{
    const QDate today = QDate::currentDate();
    return CalendarDate{today.year(), today.month(), today.day()};
}

CString UserSeam::SpecialFolderPath(int csidl)
{
    QStandardPaths::StandardLocation location = QStandardPaths::GenericDataLocation;
    if (csidl == CSIDL_PERSONAL) location = QStandardPaths::DocumentsLocation;
    else if (csidl != CSIDL_APPDATA) return CString();
    return CString(QStandardPaths::writableLocation(location).toStdString());
}

int UserSeam::ShowMessageBox(const CString& text, const CString& caption, unsigned int type)
{
    MessageBoxWidget box((type & MB_TYPEMASK) != MB_YESNO);
    box.setWindowTitle(QString::fromStdString(caption.str()));
    box.setText(QString::fromStdString(text.str()));
    switch (EffectiveIcon(type)) {
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::Warning); break;
    }
    switch (type & MB_TYPEMASK) {
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    box.setDefaultButton(DefaultButton(type) == IDYES ? QMessageBox::Yes : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    // An OK/Cancel box left without a pressed button counts as Cancel; a box with OK alone gives
    // IDOK however it is closed.
    default: return (type & MB_TYPEMASK) == MB_OKCANCEL && box.clickedButton() == nullptr ? IDCANCEL : IDOK;
    }
}

FileDialogResult UserSeam::RunFileDialog(const FileDialogRequest& request)
{
    const QString filter = QString::fromStdString(request.filter.str()).replace('|', ";;");
    const QString proposed = QString::fromStdString(request.proposedName.str());
    const QString chosen = request.open ? QFileDialog::getOpenFileName(nullptr, QString(), proposed, filter)
                                        : QFileDialog::getSaveFileName(nullptr, QString(), proposed, filter);
    // Qt returns an empty name when the user cancels, so emptiness decides `accepted`.
    return FileDialogResult{!chosen.isEmpty(), CString(chosen.toStdString())};
}

bool UserSeam::OpenWithAssociatedProgram(const CString& path)
{
    // A relative path is resolved against the current directory, since a file URL needs a full
    // path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path.str())).absoluteFilePath()));
}

std::vector<MountedVolume> UserSeam::MountedVolumes()
{
    std::vector<MountedVolume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        volumes.push_back(MountedVolume{CString(volume.name().toStdString()), CString(volume.rootPath().toStdString())});
    }
    return volumes;
}

int UserSeam::RunModalDialog(CDialog& dialog)
{
    // The three calls belong together in this order; when creation fails neither the loop nor the
    // ending runs.
    if (!dialog.CreateForModalRun()) return -1;
    const int result = dialog.RunModalLoop();
    dialog.EndModalRun();
    return result;
}

// Looked up on each call, so a newly installed seam takes effect at the next one; a kept reference
// would go on naming the old object.
UserSeam& Seam() { return g_installed ? *g_installed : RealSeam(); }

void SetSeam(UserSeam* seam) { g_installed = seam; }
