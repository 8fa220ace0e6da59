// Information tab.
#include "qt/scheda_informazioni.h"

#include "qt/canvas_qt.h"
#include "qt/icone.h"
#include "qt/legame.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

#include <tuple>

namespace velmor::qt {

namespace {

// Placeholders for the contacts: reserved example addresses, to be replaced with the project's own.
constexpr const char* Autore = "Studio Velmor";
constexpr const char* Indirizzo = "Progetto Velmor - software libero per il calcolo strutturale";
constexpr const char* Web = "http://velmor.example.org";
constexpr const char* Email = "info@velmor.example.org";

struct Libro {
    const char* titolo;
    const char* dati;
};

constexpr Libro Bibliografia[] = {
    {"Il cemento armato - Vol. I: La tecnica e la statica", "L. Santarella - Ed. Hoepli, Milano, 1998"},
    {"Teoria e tecnica delle costruzioni", "E. Giangreco - Ed. Liguori, Napoli, 1977"},
    {"Teoria e tecnica delle strutture - Vol. 1: Preliminari e fondamenti", "P. Pozzati - Ed. UTET, Torino, 1972"},
    {"Cemento armato - Calcolo agli stati limite", "G. Toniolo - Ed. Zanichelli, Bologna, 1993"},
    {"Strutture in cemento armato - Basi della progettazione",
     "E. Cosenza, G. Manfredi, M. Pecce - Ed. Hoepli, Milano, 2008"},
};

constexpr const char* Norme[] = {
    "Norme tecniche per il calcolo, l'esecuzione e il collaudo delle opere in cemento armato,",
    "normale e precompresso e per le strutture metalliche; D.M. 9/1/1996 - D.M. 14/2/1992",
    "UNI ENV 1992-1-1 EUROCODICE 2: Progettazione delle strutture in calcestruzzo",
    "Norme Tecniche per le Costruzioni",
    "D.M. Infrastrutture 14/1/2008",
};

QFrame* Cornice(QWidget* p, const char* nome, int x, int y, int w, int h) {
    auto* f = Piazza(new QFrame(p), nome, x, y, w, h);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return f;
}

QLabel* Testo(QWidget* p, const char* nome, int x, int y, int w, int h, const QString& testo, int pixel = 11,
              bool grassetto = false) {
    auto* l = Piazza(new QLabel(testo, p), nome, x, y, w, h);
    l->setTextFormat(Qt::PlainText);
    QFont f = FontFinestra(pixel);
    f.setBold(grassetto);
    l->setFont(f);
    return l;
}

QLabel* Titolo(QWidget* p, const char* nome, int x, int y, int w, const QString& testo) {
    return Testo(p, nome, x, y, w, 22, testo, 17, true);
}

}  // namespace

void CostruisciSchedaInformazioni(QWidget* s) {
    // Left column: the program, the author, the notes.
    Cornice(s, "Bevel1", 60, 8, 445, 86);
    auto* icona = Piazza(new QLabel(s), "Image_Caschetto", 72, 16, 32, 32);
    icona->setPixmap(Caschetto(32));
    Titolo(s, "Label_NomeProgramma", 114, 20, 380, QStringLiteral("Velmor v1.0 del 1/5/2010"));
    Testo(s, "Label_DescrizioneProgramma1", 72, 54, 425, 16,
          QStringLiteral("Calcolo di sezioni in c.a. con il metodo delle Tensioni Ammissibili - D.M. 9/1/1996"));
    Testo(s, "Label_DescrizioneProgramma2", 72, 70, 425, 16, QStringLiteral("e Stati Limite di Esercizio - NTC 14/1/2008"));

    Cornice(s, "Bevel2", 60, 100, 445, 104);
    Titolo(s, "Label_Autore", 72, 106, 200, QStringLiteral("Autore"));
    Testo(s, "Label_NomeAutore", 72, 132, 425, 16, QString::fromUtf8(Autore), 11, true);
    Testo(s, "Label_Indirizzo", 72, 148, 425, 16, QString::fromUtf8(Indirizzo));
    Testo(s, "Label_Web", 72, 166, 40, 16, QStringLiteral("Web:"));
    Testo(s, "Label_Email", 72, 182, 40, 16, QStringLiteral("e-mail:"));
    const QColor attivo = s->palette().color(QPalette::Active, QPalette::Highlight);
    for (auto [nome, y, testo] : {std::tuple{"Label_IndirizzoWeb", 166, Web}, std::tuple{"Label_IndirizzoEmail", 182, Email}}) {
        auto* l = Testo(s, nome, 116, y, 380, 16, QString::fromUtf8(testo));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, attivo);
        l->setPalette(p);
    }

    Cornice(s, "Bevel3", 60, 210, 445, 196);
    Titolo(s, "Label_NoteAutore", 72, 216, 300, QStringLiteral("Note dell'autore"));
    auto* note = Testo(s, "Label_Note1", 72, 244, 425, 46,
                       QStringLiteral("Il programma progetta e verifica, in campo lineare, le più comuni tipologie di "
                                      "sezioni in cemento armato soggette a sforzo normale e flessione retta "
                                      "(PressoTensoFlessione retta) e a taglio. Il programma è distribuito "
                                      "gratuitamente."));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* garanzia = Testo(s, "Label_Note2", 72, 298, 425, 46,
                           QStringLiteral("Le procedure di calcolo sono state collaudate, anche nei casi limite; "
                                          "tuttavia non si garantisce né la correttezza dei risultati né la "
                                          "correzione, la manutenzione o l'aggiornamento del software."));
    garanzia->setWordWrap(true);
    garanzia->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Testo(s, "Label_Note3", 72, 356, 425, 28,
          QStringLiteral("L' utente è il solo responsabile per eventuali danni causati dall' uso del software."))
        ->setWordWrap(true);

    // Right column: the books, then the codes.
    Cornice(s, "Bevel4", 515, 8, 462, 398);
    Titolo(s, "Label_Bibliografia", 527, 14, 300, QStringLiteral("Bibliografia"));
    int y = 42;
    int n = 1;
    for (const Libro& l : Bibliografia) {
        const QByteArray nomeTitolo = "Label_Libro" + QByteArray::number(n) + "Titolo";
        const QByteArray nomeDati = "Label_Libro" + QByteArray::number(n) + "Dati";
        Testo(s, nomeTitolo.constData(), 527, y, 440, 16, QString::fromUtf8(l.titolo), 11, true);
        Testo(s, nomeDati.constData(), 527, y + 15, 440, 16, QString::fromUtf8(l.dati));
        y += 38;
        ++n;
    }
    y += 6;
    n = 1;
    for (const char* norma : Norme) {
        const QByteArray nome = "Label_Norma" + QByteArray::number(n++);
        Testo(s, nome.constData(), 527, y, 445, 16, QString::fromUtf8(norma));
        y += 17;
    }
}

}  // namespace velmor::qt
