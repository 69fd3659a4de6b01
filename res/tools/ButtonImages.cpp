/*
 * Draws the main window's button pictures and saves them as BMP files. One table pairs each file
 * name with its drawing routine, and both public functions walk that table, so the names listed
 * and the files written can't drift apart.
 */
#include "ButtonImages.h"
#include "ButtonPictures.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

struct ButtonImage {
    const char* fileName;
    void (*draw)(QPainter&);
};

const ButtonImage kButtonImages[] = {
    {"refresh.bmp", DrawRefresh},
    {"update.bmp", DrawUpdate},
    {"dollarsignred.bmp", DrawDollarSign},
    {"Piggy Bank.bmp", DrawPiggyBank},
    {"receivable.bmp", DrawReceivable},
    {"bank.bmp", DrawBank},
    {"Credit Card.bmp", DrawCreditCard},
    {"cat.bmp", DrawCategories},
    {"desc.bmp", DrawDescription},
};

constexpr int kSide = 32;

// BMP keeps no transparency, so every picture sits on the same light tile.
void PaintTile(QPainter& p)
{
    QLinearGradient shade(0, 0, 0, kSide);
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(1, QColor(226, 230, 236));
    p.fillRect(0, 0, kSide, kSide, shade);
}

QImage Draw(const ButtonImage& image)
{
    // The pixels of a new QImage are uninitialised; PaintTile covers the whole square before the
    // picture is drawn.
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    PaintTile(p);
    image.draw(p);
    return picture;
}

} // namespace

QStringList ButtonImageFileNames()
{
    QStringList names;
    for (const ButtonImage& image : kButtonImages) names << QString::fromLatin1(image.fileName);
    return names;
}

bool WriteButtonImages(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    // save() stands left of && so that it still runs after an earlier failure: one bad file
    // doesn't stop the rest.
    bool allWritten = true;
    for (const ButtonImage& image : kButtonImages)
        allWritten = Draw(image).save(QDir(folder).filePath(QString::fromLatin1(image.fileName)), "BMP") && allWritten;
    return allWritten;
}
