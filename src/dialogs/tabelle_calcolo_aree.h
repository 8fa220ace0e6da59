// The bar-area calculators' tables of controls.
#pragma once

#include "controlli/tabella.h"
#include "dialogs/calcolo_area_arm.h"
#include "dialogs/calcolo_area_arm_doppia.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace velmor {

const Tabella<TForm_CalcoloAreaArmLongDoppia>& TabellaCalcoloAreaDoppia();
const Tabella<TForm_CalcoloAreaArmLong>& TabellaCalcoloAreaCircolare();

// Each row of bars of a calculator m, in its table's order: f(title's row, title, four boxes: count,
// diameter, count, diameter). The title's row holds the case file's key of the row.
template <class M, class F>
void PerOgniRigaDiBarre(const Tabella<std::remove_const_t<M>>& t, M& m, F&& f) {
    using Box = decltype(Controllo<ComboBox>(t.front(), m));
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].valore != ValoreChiave::Barre) continue;
        std::array<Box, 4> box{};
        std::size_t n = 0;
        for (std::size_t j = i + 1; j < t.size() && n < box.size(); ++j)
            if (Box b = Controllo<ComboBox>(t[j], m)) box[n++] = b;
        f(t[i], *Controllo<Label>(t[i], m), box);
    }
}

}  // namespace velmor
