/*
 * Turns a Markdown text into a PDF: the source is read whole, parsed into a QTextDocument,
 * restyled in place and printed through a QPdfWriter. The writer's output goes to a QSaveFile, so
 * pdfPath changes only at the final commit. Styling has to come after parsing, because setMarkdown
 * replaces the document's content.
 */
#include "HelpDocument.h"

#include <QFile>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

constexpr int kResolution = 300;

QString ReadSource(const QString& markdownPath)
{
    QFile source(markdownPath);
    // A file that can't be opened gives an empty string, which WriteHelpPdf handles like an empty
    // source.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(source.readAll());
}

const QColor kHeadingColour(31, 63, 115);
const QColor kHeaderRowColour(240, 192, 96);

// Markdown leaves headings plain and tables cramped with doubled borders.
void StyleHeadings(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks that aren't headings have level 0.
        if (block.blockFormat().headingLevel() == 0) continue;
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat colour;
        colour.setForeground(kHeadingColour);
        // Merging changes the colour alone and keeps the size and weight that parsing gave the
        // heading.
        cursor.mergeCharFormat(colour);
    }
}

// A cell that holds nothing but a colour code ("#C5BE97") is shown as a swatch of that colour.
void ShowSwatch(QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    // Moving the position while keeping the anchor selects the cell's whole text, which the merge
    // below then recolours.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    const QString text = cursor.selectedText().trimmed();
    // The "#" test is needed because isValidColorName also accepts words such as "red", which may
    // be ordinary cell text.
    if (!text.startsWith(u'#') || !QColor::isValidColorName(text)) return;
    const QColor colour = QColor::fromString(text);
    QTextCharFormat swatch = cell.format();
    swatch.setBackground(colour);
    cell.setFormat(swatch);
    // The code stays in the cell as text but takes the background's colour, so it can't be seen.
    QTextCharFormat hidden;
    hidden.setForeground(colour);
    cursor.mergeCharFormat(hidden);
}

void StyleTable(QTextTable& table)
{
    QTextTableFormat format = table.format();
    format.setBorderCollapse(true);
    format.setBorder(2);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(140, 140, 150));
    format.setCellSpacing(0);
    // Makes row 0 repeat at the top of the page when a table runs over.
    format.setHeaderRowCount(1);
    format.setCellPadding(4);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setFormat(format);
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell header = table.cellAt(0, column);
        QTextCharFormat shade = header.format();
        shade.setBackground(kHeaderRowColour);
        header.setFormat(shade);
    }
    // Starts below the header row, whose shading a swatch would replace.
    for (int row = 1; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            ShowSwatch(cell);
        }
}

void StyleTables(QTextDocument& document)
{
    // Looks at direct children of the root frame; the cast gives null for frames that aren't
    // tables.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) StyleTable(*table);
}

} // namespace

bool WriteHelpPdf(const QString& markdownPath, const QString& pdfPath)
{
    const QString markdown = ReadSource(markdownPath);
    // A source of nothing but white space counts as empty, and an existing PDF is left alone.
    if (markdown.trimmed().isEmpty()) return false;

    // Written beside the target and renamed, so a failed run never leaves half a document.
    QSaveFile target(pdfPath);
    if (!target.open(QIODevice::WriteOnly)) return false;

    QPdfWriter writer(&target);
    writer.setResolution(kResolution);
    writer.setTitle(QStringLiteral("cofrin help"));
    writer.setCreator(QStringLiteral("cofrin"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(10);
    document.setDefaultFont(body);
    document.setMarkdown(markdown);
    StyleHeadings(document);
    StyleTables(document);
    document.print(&writer);
    // Gives false if an earlier write failed, and then the old file stays in place.
    return target.commit();
}
