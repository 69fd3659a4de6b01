#include "Seam.h"

#include <QDate>
#include <QStandardPaths>

namespace {

UserSeam& RealSeam()
{
    static UserSeam real;
    return real;
}

UserSeam* g_installed = nullptr;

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

UserSeam& Seam() { return g_installed ? *g_installed : RealSeam(); }

void SetSeam(UserSeam* seam) { g_installed = seam; }
