// Model of the "Informazioni" tab: the program, its author, the notes, the books and the codes,
// fixed texts with no events; and its table of controls.
#pragma once

#include "controlli/controlli.h"
#include "controlli/tabella.h"

#include <array>

namespace velmor {

// Holds the captions and nothing about their layout. TabellaSchedaInformazioni binds each field by
// pointer to member, so a field added here is not shown until Crea has a row for it, and a longer
// text must still fit the box given there.
struct TSchedaInformazioni {
    Label Label_NomeProgramma{"Velmor v1.0 del 1/5/2010"};
    // This caption and the next are one sentence laid on two rows of one line each: change them
    // together.
    Label Label_DescrizioneProgramma1{
        "Calcolo di sezioni in c.a. con il metodo delle Tensioni Ammissibili - D.M. 9/1/1996"};
    Label Label_DescrizioneProgramma2{"e Stati Limite di Esercizio - NTC 14/1/2008"};
    Label Label_Autore{"Autore"};
    // Placeholders for the contacts: reserved example addresses, to be replaced with the project's own.
    Label Label_NomeAutore{"Studio Velmor"};
    Label Label_Indirizzo{"Progetto Velmor - software libero per il calcolo strutturale"};
    Label Label_Web{"Web:"};
    Label Label_Email{"e-mail:"};
    // The table gives this label and the e-mail one the look of a link; the struct itself holds no
    // action for them.
    Label Label_IndirizzoWeb{"http://velmor.example.org"};
    Label Label_IndirizzoEmail{"info@velmor.example.org"};
    Label Label_NoteAutore{"Note dell'autore"};
    // The adjacent literals join into one caption with no line break of its own, so each piece
    // must end with its space. The table gives it a box 46 high.
    Label Label_Note1{"Il programma progetta e verifica, in campo lineare, le più comuni tipologie di sezioni in "
                      "cemento armato soggette a sforzo normale e flessione retta (PressoTensoFlessione retta) e a "
                      "taglio. Il programma è distribuito gratuitamente."};
    Label Label_Note2{"Le procedure di calcolo sono state collaudate, anche nei casi limite; tuttavia non si "
                      "garantisce né la correttezza dei risultati né la correzione, la manutenzione o "
                      "l'aggiornamento del software."};
    Label Label_Note3{"L' utente è il solo responsabile per eventuali danni causati dall' uso del software."};
    Label Label_Bibliografia{"Bibliografia"};
    // Each book's title, then its authors and publisher.
    std::array<Label, 10> Libri{{
        {"Il cemento armato - Vol. I: La tecnica e la statica"},
        {"L. Santarella - Ed. Hoepli, Milano, 1998"},
        {"Teoria e tecnica delle costruzioni"},
        {"E. Giangreco - Ed. Liguori, Napoli, 1977"},
        {"Teoria e tecnica delle strutture - Vol. 1: Preliminari e fondamenti"},
        {"P. Pozzati - Ed. UTET, Torino, 1972"},
        {"Cemento armato - Calcolo agli stati limite"},
        {"G. Toniolo - Ed. Zanichelli, Bologna, 1993"},
        {"Strutture in cemento armato - Basi della progettazione"},
        {"E. Cosenza, G. Manfredi, M. Pecce - Ed. Hoepli, Milano, 2008"},
    }};
    // One label per printed row, not per code: the first two elements are a single entry running
    // over two rows, and so are the last two. The loop in Crea counts to five by itself, so a new
    // row needs both changed.
    std::array<Label, 5> Norme{{
        {"Norme tecniche per il calcolo, l'esecuzione e il collaudo delle opere in cemento armato,"},
        {"normale e precompresso e per le strutture metalliche; D.M. 9/1/1996 - D.M. 14/2/1992"},
        {"UNI ENV 1992-1-1 EUROCODICE 2: Progettazione delle strutture in calcestruzzo"},
        {"Norme Tecniche per le Costruzioni"},
        {"D.M. Infrastrutture 14/1/2008"},
    }};
};

// The same table for every caller, valid until the program ends: keep the reference, no copy is
// needed.
const Tabella<TSchedaInformazioni>& TabellaSchedaInformazioni();

}  // namespace velmor
