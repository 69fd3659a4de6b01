// Build step: sets the help text (first argument, Markdown) as the help PDF (second argument).

#include "HelpDocument.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help_pdf <help.md> <help.pdf>\n");
        return 2;
    }
    if (!WriteHelpPdf(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "make_help_pdf: cannot make %s from %s\n", argv[2], argv[1]);
        return 1;
    }
    return 0;
}
