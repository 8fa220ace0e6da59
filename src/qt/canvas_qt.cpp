// QPainter canvas.
#include "qt/canvas_qt.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <utility>

namespace velmor::qt {

namespace {

QColor Qc(Colore c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QFont FontFinestra(int altezzaPixel) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(altezzaPixel, 1));
    return f;
}

CanvasQt::CanvasQt(QPainter& painter, int larghezza, int altezza)
    : p_(painter), larghezza_(larghezza), altezza_(altezza) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setBackgroundMode(Qt::TransparentMode);
}

QPen CanvasQt::Penna() const {
    QPen pen(Qc(penna_));
    pen.setWidth(spessore_ <= 1 ? 0 : spessore_);  // width 0: the one-pixel cosmetic pen
    pen.setCapStyle(Qt::FlatCap);                   // the end pixel of a line is not drawn
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush CanvasQt::Pennello() const {
    switch (stile_) {
        case StilePennello::Pieno: return QBrush(Qc(pennello_), Qt::SolidPattern);
        case StilePennello::CroceDiagonale: return QBrush(Qc(pennello_), Qt::DiagCrossPattern);
        case StilePennello::Vuoto: break;
    }
    return Qt::NoBrush;
}

void CanvasQt::ColorePenna(Colore colore) { penna_ = colore; }
void CanvasQt::SpessorePenna(int pixel) { spessore_ = pixel; }
void CanvasQt::ColorePennello(Colore colore) { pennello_ = colore; }
void CanvasQt::ImpostaStilePennello(StilePennello stile) { stile_ = stile; }

void CanvasQt::Rettangolo(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // Pixels x1 … x2-1 by y1 … y2-1: the fill first, then the outline on its border pixels.
    p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Pennello());
    p_.setPen(Penna());
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void CanvasQt::Poligono(const std::vector<Punto>& punti) {
    if (punti.empty()) return;
    QPolygon poligono;
    for (const Punto& q : punti) poligono << QPoint(q.x, q.y);
    p_.setPen(Penna());
    p_.setBrush(Pennello());
    p_.drawPolygon(poligono, Qt::OddEvenFill);
}

void CanvasQt::Ellisse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    p_.setPen(Penna());
    p_.setBrush(Pennello());
    p_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void CanvasQt::SpostaA(int x, int y) { corrente_ = QPoint(x, y); }

void CanvasQt::LineaA(int x, int y) {
    const QPoint fine(x, y);
    if (fine != corrente_) {
        if (spessore_ <= 1 && (fine.y() == corrente_.y() || fine.x() == corrente_.x())) {
            // A one-pixel horizontal or vertical line is a one-pixel-wide rectangle: from the
            // start pixel to the one before the end, filled without the stroker (the shear
            // diagram is thousands of them).
            // The pixels from a to b with b left out, first and last, in either direction.
            auto tratto = [](int a, int b) {
                return b > a ? std::pair{a, b - 1} : b < a ? std::pair{b + 1, a} : std::pair{a, a};
            };
            const auto [x1, x2] = tratto(corrente_.x(), fine.x());
            const auto [y1, y2] = tratto(corrente_.y(), fine.y());
            p_.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), Qc(penna_));
        } else {
            p_.setPen(Penna());
            p_.drawLine(corrente_, fine);
        }
    }
    corrente_ = fine;
}

void CanvasQt::Testo(int x, int y, const std::string& testo, int altezzaCarattere) {
    p_.setFont(FontFinestra(altezzaCarattere));
    p_.setPen(QColor(Qt::black));
    const QString t = QString::fromStdString(testo);
    // Top-left anchored, on a transparent background.
    p_.drawText(QRect(x, y, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
}

void CanvasQt::Riempi(Colore colore) { p_.fillRect(QRect(0, 0, larghezza_, altezza_), Qc(colore)); }

}  // namespace velmor::qt
