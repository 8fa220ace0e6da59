// Pictures drawn with QPainter on a 32-unit (or 16-unit) grid, scaled to the requested size.
#include "qt/icone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmor::qt {

namespace {

QPixmap Vuota(int lato) {
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap Caschetto(int lato) {
    QPixmap pm = Vuota(lato);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 32.0, lato / 32.0);
    const QColor giallo(255, 200, 0), bordo(150, 100, 0);
    // Dome.
    QPainterPath cupola;
    cupola.moveTo(5, 22);
    cupola.cubicTo(5, 9, 11, 5, 16, 5);
    cupola.cubicTo(21, 5, 27, 9, 27, 22);
    cupola.closeSubpath();
    QLinearGradient g(8, 6, 24, 22);
    g.setColorAt(0, QColor(255, 236, 120));
    g.setColorAt(1, giallo);
    p.setPen(QPen(bordo, 1.2));
    p.setBrush(g);
    p.drawPath(cupola);
    // Ridge along the top.
    p.setBrush(QColor(255, 220, 60));
    p.drawRoundedRect(QRectF(14, 4.5, 4, 17.5), 1.5, 1.5);
    // Brim.
    QPainterPath tesa;
    tesa.moveTo(1.5, 24);
    tesa.quadTo(2, 21, 6, 21);
    tesa.lineTo(26, 21);
    tesa.quadTo(30, 21, 30.5, 24);
    tesa.quadTo(16, 27.5, 1.5, 24);
    p.setBrush(QColor(240, 180, 0));
    p.drawPath(tesa);
    return pm;
}

QPixmap Dischetto(int lato) {
    QPixmap pm = Vuota(lato);
    QPainter p(&pm);
    p.scale(lato / 16.0, lato / 16.0);
    p.setPen(QColor(20, 20, 60));
    p.setBrush(QColor(40, 60, 150));
    p.drawRect(1, 1, 13, 13);
    // Label and shutter.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(3, 2, 9, 6);
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(4, 10, 7, 4);
    p.setBrush(QColor(40, 60, 150));
    p.drawRect(8, 11, 2, 2);
    p.setPen(QColor(150, 150, 170));
    p.drawLine(4, 4, 10, 4);
    p.drawLine(4, 6, 10, 6);
    return pm;
}

QPixmap Stampante(int lato) {
    QPixmap pm = Vuota(lato);
    QPainter p(&pm);
    p.scale(lato / 16.0, lato / 16.0);
    // Sheet in, body, sheet out.
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    p.setPen(QColor(60, 60, 60));
    p.drawLine(5, 12, 10, 12);
    p.drawLine(5, 13, 9, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 170, 0));
    p.drawRect(12, 7, 2, 1);
    return pm;
}

QPixmap LetteraA(int lato) {
    QPixmap pm = Vuota(lato);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    f.setPixelSize(lato * 15 / 16);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, QStringLiteral("A"));
    return pm;
}

QPixmap Figura(std::string_view nome, int lato) {
    if (nome == "Caschetto") return Caschetto(lato);
    if (nome == "Dischetto") return Dischetto(lato);
    if (nome == "Stampante") return Stampante(lato);
    if (nome == "LetteraA") return LetteraA(lato);
    return {};
}

QIcon IconaProgramma() {
    QIcon icona;
    for (int lato : {16, 24, 32, 48, 64}) icona.addPixmap(Caschetto(lato));
    return icona;
}

}  // namespace velmor::qt
