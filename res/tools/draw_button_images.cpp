// Build step: writes the picture-button images into the folder given as the one argument.

#include "ButtonImages.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_button_images <folder>\n");
        return 2;
    }
    if (!WriteButtonImages(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "draw_button_images: cannot write the images into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
