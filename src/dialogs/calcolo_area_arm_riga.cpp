// Item lists and the area of one row of the area calculators.
#include "dialogs/calcolo_area_arm_riga.h"

#include "core/progetto/area_barre.h"

#include <cstddef>
#include <utility>

namespace velmor {

namespace {
// Supplies the area calculators with their item lists and with the work on one row of four boxes:
// computing and showing its area, checking that it reads, naming its boxes for messages. The lists
// are number sequences with both ends included, handed out by copy so that a box owns its items.
// Computing and checking pass the same texts in the same order to AreaBarreDaTesti, so a row that
// passes the check also computes.
std::vector<std::string> Sequenza(int da, int a, int passo) {
    std::vector<std::string> v;
    for (int i = da; i <= a; i += passo) v.push_back(std::to_string(i));
    return v;
}
}  // namespace

// Built once: every calculator of every program starts from the same lists.
std::vector<std::string> VociPrimoNumero() {
    static const std::vector<std::string> voci = Sequenza(1, 15, 1);
    return voci;
}
std::vector<std::string> VociSecondoNumero() {
    static const std::vector<std::string> voci = Sequenza(0, 15, 1);
    return voci;
}
std::vector<std::string> VociDiametri() {
    static const std::vector<std::string> voci = Sequenza(12, 30, 2);
    return voci;
}

ComboBox BoxConTesto(std::vector<std::string> voci, const std::string& testo) {
    ComboBox c;
    c.Items = std::move(voci);
    c.ItemIndex = -1;
    for (std::size_t i = 0; i < c.Items.size(); ++i)
        if (c.Items[i] == testo) c.ItemIndex = static_cast<int>(i);
    // A default outside the list (a first count of "0") is shown as typed text.
    c.Text = testo;
    return c;
}

void CalcolaRiga(const ComboBox& numPrimo, const ComboBox& primoDiam, const ComboBox& numSecondo,
                 const ComboBox& secondoDiam, Edit& area, double& valore, const Separatori& sep) {
    // Computed into a local first: if a text does not read, the exception leaves before either
    // output is written.
    const double a = AreaBarreDaTesti(numPrimo.Text, primoDiam.Text, numSecondo.Text, secondoDiam.Text);
    valore = a;
    area.Text = FormaRaggruppata(a, 4, 2, sep);
}

void ControllaRiga(const ComboBox& numPrimo, const ComboBox& primoDiam, const ComboBox& numSecondo,
                   const ComboBox& secondoDiam) {
    // The area is discarded on purpose; what counts here is whether the reading throws.
    static_cast<void>(AreaBarreDaTesti(numPrimo.Text, primoDiam.Text, numSecondo.Text, secondoDiam.Text));
}

void CampiRiga(std::vector<CampoNumerico>& campi, const Label& titolo, ComboBox& numPrimo, ComboBox& primoDiam,
               ComboBox& numSecondo, ComboBox& secondoDiam) {
    std::string riga = titolo.Caption;
    // Drops the caption's final colon, so "Armatura superiore:" gives "Armatura superiore,
    // diametro".
    if (!riga.empty() && riga.back() == ':') riga.pop_back();
    campi.emplace_back(riga + ", numero di barre", numPrimo);
    campi.emplace_back(riga + ", diametro", primoDiam);
    campi.emplace_back(riga + ", secondo numero di barre", numSecondo);
    campi.emplace_back(riga + ", secondo diametro", secondoDiam);
}

}  // namespace velmor
