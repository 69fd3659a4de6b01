/*
 * Paints the button pictures with shared helpers for arrows, bank fronts, folders, sheets and
 * text. Coordinates are pixels of a 32 x 32 square with y growing downwards. Pen and brush stay in
 * the painter from one shape to the next, so a routine sets them before its shapes, and a helper
 * call changes them for whatever follows. Later shapes cover earlier ones, which makes the order
 * of the calls part of the picture.
 */
#include "ButtonPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

const QColor kOutline(70, 70, 80);
const QColor kMoneyGreen(24, 140, 60);
const QColor kSlate(52, 84, 132);
const QColor kFolderYellow(242, 193, 78);
const QColor kFolderEdge(176, 128, 20);

// An arc on the circle (centre, radius) from startDegrees, counter-clockwise by spanDegrees,
// ending in an arrowhead that points along the direction of travel.
void DrawArcArrow(QPainter& p, QPointF centre, double radius, double startDegrees, double spanDegrees, QColor colour)
{
    // The flat cap ends the stroke at the arc's end instead of letting it bulge beyond.
    p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt counts arc angles in sixteenths of a degree: 30 becomes 480 and 135 becomes 2160.
    p.drawArc(circle, qRound(startDegrees * 16), qRound(spanDegrees * 16));

    // Sines are negated because y grows downwards. `tip` is the middle of the arrowhead's base;
    // the point lies 5 further along the tangent. For an arc from 30 over 135 degrees the end is
    // at 165: with centre (16, 16) and radius 10, `tip` is about (6.3, 13.4) and `along` about
    // (-0.26, 0.97), so the arrow points down.
    const double end = qDegreesToRadians(startDegrees + spanDegrees);
    const QPointF tip = centre + QPointF(radius * qCos(end), -radius * qSin(end));
    const QPointF along(-qSin(end), -qCos(end));
    const QPointF across(qCos(end), -qSin(end));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip + along * 5.0, tip + across * 4.5, tip - across * 4.5});
}

// A classical bank front: pediment, four columns and a stepped base, filling area.
void DrawBankBuilding(QPainter& p, const QRectF& area, QColor colour)
{
    // Sizes are shares of the area, so the same front fits any rectangle. The parts leave thin
    // gaps between them, through which the background shows: the pediment ends at 0.30 of the
    // height and the beam starts at 0.34.
    const double w = area.width();
    const double h = area.height();
    const double x = area.left();
    const double y = area.top();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{x + w / 2, y}, {x + w, y + h * 0.30}, {x, y + h * 0.30}});
    p.drawRect(QRectF(x + w * 0.06, y + h * 0.34, w * 0.88, h * 0.08));
    const double columnWidth = w * 0.12;
    for (int i = 0; i < 4; ++i) {
        // Spreads the columns so that both outer margins are 0.12 of the width. At width 26 a
        // column is 3.12 wide; the first starts 3.12 from the left and the last at 19.76, ending
        // at 22.88.
        const double left = x + w * 0.12 + i * (w * 0.76 - columnWidth) / 3;
        p.drawRect(QRectF(left, y + h * 0.46, columnWidth, h * 0.36));
    }
    p.drawRect(QRectF(x + w * 0.04, y + h * 0.84, w * 0.92, h * 0.07));
    p.drawRect(QRectF(x, y + h * 0.93, w, h * 0.07));
}

void DrawFolder(QPainter& p, const QRectF& body)
{
    // The tab goes first, and the body then covers its lower 1.5 units. The tab rises 2.5 above
    // `body`, so callers must leave room there.
    p.setPen(QPen(kFolderEdge, 1.0));
    p.setBrush(kFolderYellow.darker(110));
    p.drawRoundedRect(QRectF(body.left(), body.top() - 2.5, body.width() * 0.45, 4), 1, 1);
    p.setBrush(kFolderYellow);
    p.drawRoundedRect(body, 1.2, 1.2);
}

void DrawText(QPainter& p, const QRectF& box, const QString& text, int pixelSize, QColor colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text the same whatever resolution the image reports.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A sheet of paper with its top right corner folded over.
void DrawSheet(QPainter& p, const QRectF& sheet, QColor paper, QColor edge)
{
    // The outline cuts the corner diagonally, and the flap is the darker triangle inside that cut.
    // For a sheet 19 wide with its corner at (25.5, 2.5) the fold is 5.7, so the cut runs from
    // (19.8, 2.5) to (25.5, 8.2).
    const double fold = sheet.width() * 0.3;
    const QPointF corner = sheet.topRight();
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(corner - QPointF(fold, 0));
    outline.lineTo(corner + QPointF(0, fold));
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(paper);
    p.drawPath(outline);
    p.setBrush(paper.darker(115));
    p.drawPolygon(QPolygonF{corner - QPointF(fold, 0), corner - QPointF(fold, -fold), corner + QPointF(0, fold)});
}

void DrawTextLines(QPainter& p, double left, double right, const QList<double>& rows, QColor colour)
{
    // Round caps lengthen a line by half the pen width, 0.7, at both ends.
    p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (double y : rows) p.drawLine(QPointF(left, y), QPointF(right, y));
}

} // namespace

void DrawRefresh(QPainter& p)
{
    // Two arcs of 135 degrees, half a turn apart, run from 30 to 165 and from 210 to 345. The 45
    // degrees left between them make room for the arrowheads.
    const QPointF centre(16, 16);
    DrawArcArrow(p, centre, 10, 30, 135, QColor(30, 120, 200));
    DrawArcArrow(p, centre, 10, 210, 135, QColor(30, 150, 70));
}

void DrawUpdate(QPainter& p)
{
    // The building starts at y = 15 and the arrow's shaft ends at 13, so the two don't touch.
    DrawBankBuilding(p, QRectF(5, 15, 22, 15), kSlate);
    p.setPen(Qt::NoPen);
    p.setBrush(kMoneyGreen);
    p.drawPolygon(QPolygonF{{16, 1}, {24, 8.5}, {19, 8.5}, {19, 13}, {13, 13}, {13, 8.5}, {8, 8.5}});
}

void DrawDollarSign(QPainter& p)
{
    DrawText(p, QRectF(0, 0, 32, 32), QStringLiteral("$"), 29, QColor(206, 22, 22));
}

void DrawPiggyBank(QPainter& p)
{
    const QColor pink(244, 160, 182);
    const QColor deepPink(214, 104, 136);
    p.setPen(QPen(deepPink, 1.0));
    p.setBrush(pink);
    // Legs and ear come before the body, whose ellipse then hides where they join it.
    p.drawRect(QRectF(8, 23, 3.5, 6));
    p.drawRect(QRectF(18, 23, 3.5, 6));
    p.drawPolygon(QPolygonF{{17, 12}, {21, 6}, {23, 13}});
    p.drawEllipse(QPointF(15, 18), 11.5, 8);
    p.setBrush(deepPink.lighter(115));
    // The snout starts at x = 24.5 and the body reaches 26.5, so it must be drawn after the body
    // to sit on top.
    p.drawEllipse(QRectF(24.5, 15, 5, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(21.5, 15.5), 1.1, 1.1);
    p.drawEllipse(QPointF(26.2, 18), 0.6, 0.8);
    p.drawEllipse(QPointF(27.8, 18), 0.6, 0.8);
    p.setPen(QPen(deepPink, 1.2));
    p.setBrush(Qt::NoBrush);
    // The tail is three quarters of a circle, counted in sixteenths of a degree.
    p.drawArc(QRectF(1, 14, 4, 4), 0, 270 * 16);
    p.setPen(QPen(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(16, 11));
    p.setPen(QPen(QColor(170, 120, 10), 1.0));
    p.setBrush(QColor(250, 204, 60));
    // The coin ends at y = 8.5, above the slot line at 11.
    p.drawEllipse(QRectF(10, 1.5, 7, 7));
}

void DrawReceivable(QPainter& p)
{
    DrawSheet(p, QRectF(6.5, 2.5, 19, 27), QColor(255, 255, 255), kOutline);
    // The lines stop at x = 17, short of the fold that begins at 19.8, and stay above the box of
    // the dollar sign, which starts at y = 12.
    DrawTextLines(p, 9.5, 17, {7.5, 11}, QColor(150, 150, 160));
    DrawText(p, QRectF(6.5, 12, 19, 17), QStringLiteral("$"), 16, kMoneyGreen);
}

void DrawBank(QPainter& p)
{
    DrawBankBuilding(p, QRectF(3, 3, 26, 26), kSlate);
}

void DrawCreditCard(QPainter& p)
{
    const QRectF card(1.5, 6.5, 29, 19);
    QLinearGradient face(card.topLeft(), card.bottomRight());
    face.setColorAt(0, QColor(46, 102, 190));
    face.setColorAt(1, QColor(24, 56, 120));
    p.setPen(QPen(QColor(20, 40, 90), 1.0));
    p.setBrush(face);
    p.drawRoundedRect(card, 3, 3);
    p.setPen(QPen(QColor(150, 110, 20), 0.8));
    p.setBrush(QColor(236, 196, 80));
    p.drawRoundedRect(QRectF(5, 11, 6.5, 5), 1, 1);
    p.setPen(QPen(QColor(255, 255, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Four strokes of 3.5 with a step of 6: the first runs from 5 to 8.5, the last from 23 to
    // 26.5.
    for (int group = 0; group < 4; ++group) p.drawLine(QPointF(5 + group * 6, 20), QPointF(8.5 + group * 6, 20));
    p.setPen(QPen(QColor(190, 205, 230), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 23), QPointF(15, 23));
}

void DrawCategories(QPainter& p)
{
    p.setPen(QPen(kOutline, 1.2));
    // The tree lines come first so that the folders cover their ends. The branches at 17 and 26.5
    // meet the middle of the two lower folders' left edges.
    p.drawLine(QPointF(7.5, 11), QPointF(7.5, 26.5));
    p.drawLine(QPointF(7.5, 17), QPointF(15, 17));
    p.drawLine(QPointF(7.5, 26.5), QPointF(15, 26.5));
    DrawFolder(p, QRectF(2.5, 4, 14, 8));
    DrawFolder(p, QRectF(15, 13.5, 14, 7));
    DrawFolder(p, QRectF(15, 23, 14, 7));
}

void DrawDescription(QPainter& p)
{
    const QRectF note(3.5, 3.5, 22, 25);
    p.setPen(QPen(QColor(190, 160, 40), 1.0));
    p.setBrush(QColor(255, 238, 140));
    p.drawRect(note);
    DrawTextLines(p, 7, 22, {9, 13, 17, 21}, QColor(110, 100, 80));

    // The pencil is drawn upright around the origin, then turned 45 degrees counter-clockwise
    // about (22, 22). Its point (0, 9) lands near (28.4, 28.4), at the lower right. restore()
    // keeps the turn from reaching later drawing.
    p.save();
    p.translate(22, 22);
    p.rotate(-45);
    p.setPen(QPen(QColor(120, 70, 10), 0.8));
    p.setBrush(QColor(245, 150, 40));
    p.drawRect(QRectF(-2.5, -9, 5, 13));
    p.setBrush(QColor(240, 140, 150));
    p.drawRect(QRectF(-2.5, -11.5, 5, 2.5));
    p.setBrush(QColor(245, 215, 170));
    p.drawPolygon(QPolygonF{{-2.5, 4}, {2.5, 4}, {0, 9}});
    p.restore();
}
