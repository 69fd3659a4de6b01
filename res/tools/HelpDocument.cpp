#include "HelpDocument.h"

#include <QFile>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

constexpr int kResolution = 300;

QString ReadSource(const QString& markdownPath)
{
    QFile source(markdownPath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(source.readAll());
}

const char* kStyleSheet =
    "h1 { color: #1f3f73; }"
    "h2 { color: #1f3f73; }"
    "h3 { color: #34547f; }"
    "table { border-collapse: collapse; }"
    "th { background-color: #f0c060; }";

} // namespace

bool WriteHelpPdf(const QString& markdownPath, const QString& pdfPath)
{
    const QString markdown = ReadSource(markdownPath);
    if (markdown.trimmed().isEmpty()) return false;

    // Written beside the target and renamed, so a failed run never leaves half a document.
    QSaveFile target(pdfPath);
    if (!target.open(QIODevice::WriteOnly)) return false;

    QPdfWriter writer(&target);
    writer.setResolution(kResolution);
    writer.setTitle(QStringLiteral("cofrin help"));
    writer.setCreator(QStringLiteral("cofrin"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(10);
    document.setDefaultFont(body);
    document.setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
    document.setMarkdown(markdown);
    document.print(&writer);
    return target.commit();
}
