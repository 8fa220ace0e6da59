// The recording canvas: every call kept in order with its arguments and the pen and brush in force.
#include "graphics/canvas_registrato.h"

#include <utility>

namespace velmor {

CanvasRegistrato::CanvasRegistrato(int larghezza, int altezza) : larghezza_(larghezza), altezza_(altezza) {}

Chiamata& CanvasRegistrato::Aggiungi(Operazione op, std::vector<Punto> punti) {
    Chiamata c;
    c.op = op;
    c.punti = std::move(punti);
    c.penna = penna_;
    c.pennello = pennello_;
    return chiamate_.emplace_back(std::move(c));
}

void CanvasRegistrato::ColorePenna(Colore colore) {
    penna_.colore = colore;
    Aggiungi(Operazione::ColorePenna).colore = colore;
}

void CanvasRegistrato::SpessorePenna(int pixel) {
    penna_.spessore = pixel;
    Aggiungi(Operazione::SpessorePenna).valore = pixel;
}

void CanvasRegistrato::ColorePennello(Colore colore) {
    pennello_.colore = colore;
    Aggiungi(Operazione::ColorePennello).colore = colore;
}

void CanvasRegistrato::ImpostaStilePennello(StilePennello stile) {
    pennello_.stile = stile;
    Aggiungi(Operazione::StilePennello).stile = stile;
}

void CanvasRegistrato::Rettangolo(int x1, int y1, int x2, int y2) {
    Aggiungi(Operazione::Rettangolo, {{x1, y1}, {x2, y2}});
}

void CanvasRegistrato::Poligono(const std::vector<Punto>& punti) { Aggiungi(Operazione::Poligono, punti); }

void CanvasRegistrato::Ellisse(int x1, int y1, int x2, int y2) {
    Aggiungi(Operazione::Ellisse, {{x1, y1}, {x2, y2}});
}

void CanvasRegistrato::SpostaA(int x, int y) {
    corrente_ = {x, y};
    Aggiungi(Operazione::SpostaA, {corrente_});
}

void CanvasRegistrato::LineaA(int x, int y) {
    const Punto da = corrente_;
    corrente_ = {x, y};
    Aggiungi(Operazione::LineaA, {da, corrente_});
}

void CanvasRegistrato::Testo(int x, int y, const std::string& testo, int altezzaCarattere) {
    Chiamata& c = Aggiungi(Operazione::Testo, {{x, y}});
    c.testo = testo;
    c.valore = altezzaCarattere;
}

void CanvasRegistrato::Riempi(Colore colore) { Aggiungi(Operazione::Riempi).colore = colore; }

std::vector<Chiamata> CanvasRegistrato::Di(Operazione op) const {
    std::vector<Chiamata> scelte;
    for (const Chiamata& c : chiamate_)
        if (c.op == op) scelte.push_back(c);
    return scelte;
}

void CanvasRegistrato::Riproduci(Canvas& d) const {
    for (const Chiamata& c : chiamate_) {
        switch (c.op) {
            case Operazione::ColorePenna: d.ColorePenna(c.colore); break;
            case Operazione::SpessorePenna: d.SpessorePenna(c.valore); break;
            case Operazione::ColorePennello: d.ColorePennello(c.colore); break;
            case Operazione::StilePennello: d.ImpostaStilePennello(c.stile); break;
            case Operazione::Rettangolo: d.Rettangolo(c.punti[0].x, c.punti[0].y, c.punti[1].x, c.punti[1].y); break;
            case Operazione::Poligono: d.Poligono(c.punti); break;
            case Operazione::Ellisse: d.Ellisse(c.punti[0].x, c.punti[0].y, c.punti[1].x, c.punti[1].y); break;
            case Operazione::SpostaA: d.SpostaA(c.punti[0].x, c.punti[0].y); break;
            case Operazione::LineaA: d.LineaA(c.punti[1].x, c.punti[1].y); break;
            case Operazione::Testo: d.Testo(c.punti[0].x, c.punti[0].y, c.testo, c.valore); break;
            case Operazione::Riempi: d.Riempi(c.colore); break;
        }
    }
}

void CanvasRegistrato::Svuota() {
    chiamate_.clear();
    penna_ = {};
    pennello_ = {};
    corrente_ = {};
}

}  // namespace velmor
