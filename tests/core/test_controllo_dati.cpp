// The one rule on input that cannot be a section and on coefficients out of range.
#include "core/stato/controllo_dati.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace velmor {
namespace {

namespace m = messaggio_dati;

// Starts from three valid sections, changes a field or two and checks the text that
// ControllaSezione returns: empty when the data pass, otherwise the message of the first field at
// fault. The sections are filled by position, so a change in the order of the fields of
// DatiSezione would silently shift the values. The refused and the accepted tables run under both
// uses, verification and design; a separate test holds the one point where the two differ. The
// last test does the same for the coefficients, at and just beyond their limits.
DatiSezione Rettangolo() { return {FormaSezione::Rettangolare, 30, 50, 0, 0, 0, 10, 4, 10, 4, 0, 0}; }
// Starts from the rectangle, so web and steel stay valid, and adds a flange of 80 x 10 cm, wider
// than the 30 cm web.
DatiSezione ConAla(FormaSezione forma) {
    DatiSezione d = Rettangolo();
    d.forma = forma;
    d.b = 80;
    d.s = 10;
    return d;
}
// Web and flange are left at zero, which would be refused in a rectangle: the circle passes only
// because fields of other shapes are not read. The ring has 20 cm² at 5 cm from the edge.
DatiSezione Cerchio() { return {FormaSezione::Circolare, 0, 0, 0, 0, 50, 0, 4, 0, 4, 20, 5}; }

// The section comes in by value, so each row of a table alters its own copy and cannot affect the
// next.
DatiSezione Con(DatiSezione d, const std::function<void(DatiSezione&)>& cambia) {
    cambia(d);
    return d;
}

TEST(ControllaSezione, EachImpossibleInputIsRefusedWithItsFieldsMessage) {
    // Neither is caught by a plain "not greater than zero" test: every ordered comparison with NaN
    // is false, and infinity is greater than zero.
    const double nan = std::nan(""), inf = INFINITY;
    // The limits themselves are refused: a cover of 50 in a depth of 50, a ring at 25, the centre
    // of a 50 cm circle. A negative cover is refused even where there is no steel. Where two
    // fields are wrong, the order is dimensions, steel, covers.
    const struct {
        const char* nome;
        DatiSezione dati;
        const char* messaggio;
    } casi[] = {
        {"zero width", Con(Rettangolo(), [](DatiSezione& d) { d.bo = 0; }), m::LarghezzaAnima},
        {"negative width", Con(Rettangolo(), [](DatiSezione& d) { d.bo = -30; }), m::LarghezzaAnima},
        {"NaN width", Con(Rettangolo(), [&](DatiSezione& d) { d.bo = nan; }), m::LarghezzaAnima},
        {"zero depth", Con(Rettangolo(), [](DatiSezione& d) { d.h = 0; }), m::AltezzaAnima},
        {"infinite depth", Con(Rettangolo(), [&](DatiSezione& d) { d.h = inf; }), m::AltezzaAnima},
        {"T flange narrower than the web", Con(ConAla(FormaSezione::T), [](DatiSezione& d) { d.b = 29.9; }),
         m::LarghezzaAla},
        {"T flange of no width", Con(ConAla(FormaSezione::T), [](DatiSezione& d) { d.b = 0; }), m::LarghezzaAla},
        {"inverted T, negative flange", Con(ConAla(FormaSezione::TRovescia), [](DatiSezione& d) { d.b = -80; }),
         m::LarghezzaAla},
        {"inverted T, negative flange depth", Con(ConAla(FormaSezione::TRovescia), [](DatiSezione& d) { d.s = -1; }),
         m::SpessoreAla},
        {"T, zero web", Con(ConAla(FormaSezione::T), [](DatiSezione& d) { d.bo = 0; }), m::LarghezzaAnima},
        {"zero circle", Con(Cerchio(), [](DatiSezione& d) { d.Diam = 0; }), m::Diametro},
        {"negative circle", Con(Cerchio(), [](DatiSezione& d) { d.Diam = -50; }), m::Diametro},
        {"negative top steel", Con(Rettangolo(), [](DatiSezione& d) { d.Asup = -10; }), m::ArmSuperiore},
        {"negative bottom steel", Con(Rettangolo(), [](DatiSezione& d) { d.Ainf = -1e-9; }), m::ArmInferiore},
        {"negative ring", Con(Cerchio(), [](DatiSezione& d) { d.Acir = -1; }), m::ArmCircolare},
        {"negative bars in a circle", Con(Cerchio(), [](DatiSezione& d) { d.Ainf = -1; }), m::ArmInferiore},
        {"negative top cover", Con(Rettangolo(), [](DatiSezione& d) { d.Csup = -1; }), m::CoprifSup},
        {"negative cover of no steel", Con(Rettangolo(), [](DatiSezione& d) { d.Asup = 0, d.Csup = -1; }),
         m::CoprifSup},
        {"top cover at the depth", Con(Rettangolo(), [](DatiSezione& d) { d.Csup = 50; }), m::CoprifSup},
        {"zero cover of steel", Con(Rettangolo(), [](DatiSezione& d) { d.Csup = 0; }), m::CoprifSup},
        {"bottom cover beyond the depth", Con(Rettangolo(), [](DatiSezione& d) { d.Cinf = 60; }), m::CoprifInf},
        {"T: cover beyond web and flange", Con(ConAla(FormaSezione::T), [](DatiSezione& d) { d.Cinf = 60; }),
         m::CoprifInf},
        {"cover beyond the circle", Con(Cerchio(), [](DatiSezione& d) { d.Csup = 50; }), m::CoprifSup},
        {"ring at the centre", Con(Cerchio(), [](DatiSezione& d) { d.Ccir = 25; }), m::CoprifCircolare},
        {"ring of no steel beyond the centre", Con(Cerchio(), [](DatiSezione& d) { d.Acir = 0, d.Ccir = 30; }),
         m::CoprifCircolare},
        // The window's order: the first field at fault speaks.
        {"width before steel", Con(Rettangolo(), [](DatiSezione& d) { d.bo = 0, d.Asup = -1; }), m::LarghezzaAnima},
        {"steel before covers", Con(Rettangolo(), [](DatiSezione& d) { d.Ainf = -1, d.Csup = -1; }), m::ArmInferiore},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ControllaSezione(c.dati), c.messaggio) << c.nome;
        // The design must refuse the same data with the same words.
        EXPECT_EQ(ControllaSezione(c.dati, UsoSezione::Progetto), c.messaggio) << c.nome;
    }
}

TEST(ControllaSezione, OrdinarySectionsAndTheFieldsOfOtherShapesPass) {
    // These rows sit just on the accepted side: a flange of 30 equals the web where 29,9 is
    // refused, and a cover of 49,999 or 1e-6 passes where 50 or 0 does not. A flange of zero depth
    // counts as no flange.
    const struct {
        const char* nome;
        DatiSezione dati;
    } casi[] = {
        {"rectangle", Rettangolo()},
        {"T", ConAla(FormaSezione::T)},
        {"inverted T", ConAla(FormaSezione::TRovescia)},
        {"T with its flange left out", Con(ConAla(FormaSezione::T), [](DatiSezione& d) { d.s = 0; })},
        {"T flange as wide as the web", Con(ConAla(FormaSezione::T), [](DatiSezione& d) { d.b = 30; })},
        {"circle", Cerchio()},
        {"no steel at all", Con(Rettangolo(), [](DatiSezione& d) { d.Asup = d.Ainf = 0; })},
        {"hair-thin steel", Con(Rettangolo(), [](DatiSezione& d) { d.Asup = 1e-9; })},
        {"covers just inside", Con(Rettangolo(), [](DatiSezione& d) { d.Csup = 49.999, d.Cinf = 1e-6; })},
        {"rectangle: the flange and circle fields are not looked at",
         Con(Rettangolo(), [](DatiSezione& d) { d.b = -1, d.s = -1, d.Diam = -1, d.Acir = -1, d.Ccir = -1; })},
        {"circle: the web and flange fields are not looked at",
         Con(Cerchio(), [](DatiSezione& d) { d.bo = -1, d.h = 0, d.b = -1, d.s = -1; })},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ControllaSezione(c.dati), "") << c.nome;
        EXPECT_EQ(ControllaSezione(c.dati, UsoSezione::Progetto), "") << c.nome;
    }
}

TEST(ControllaSezione, AVerificationTakesACoverAtTheEdgeWhereThereIsNoSteelTheDesignDoesNot) {
    // Zero cover is accepted only with no steel at that edge, and only in a verification: the
    // default use returns no message, the design returns the cover's.
    const DatiSezione senzaSup = Con(Rettangolo(), [](DatiSezione& d) { d.Asup = 0, d.Csup = 0; });
    EXPECT_EQ(ControllaSezione(senzaSup), "");
    EXPECT_EQ(ControllaSezione(senzaSup, UsoSezione::Progetto), m::CoprifSup);
    // The same rule for the ring of a circle, whose cover has its own message.
    const DatiSezione senzaAnello = Con(Cerchio(), [](DatiSezione& d) { d.Acir = 0, d.Ccir = 0; });
    EXPECT_EQ(ControllaSezione(senzaAnello), "");
    EXPECT_EQ(ControllaSezione(senzaAnello, UsoSezione::Progetto), m::CoprifCircolare);
}

TEST(ControllaCoefficienti, PhysicalRanges) {
    const double nan = std::nan(""), inf = INFINITY;
    // The accepted range is 1 to 100, both ends included. 1e-300 is positive and still refused, so
    // the lower limit is 1 and not merely above zero.
    for (double n : {0.0, -15.0, 1e-300, 0.999, 100.001, inf, nan})
        EXPECT_EQ(ControllaCoeffOmog(n), m::CoeffOmog) << n;
    for (double n : {1.0, 6.89, 15.0, 100.0}) EXPECT_EQ(ControllaCoeffOmog(n), "") << n;
    // Accepted from 0 to 1, ends included; even -1e-300 counts as negative.
    for (double csi : {-0.5, -1e-300, 1.0001, 5.0, nan}) EXPECT_EQ(ControllaCsi(csi), m::Csi) << csi;
    for (double csi : {0.0, 0.5, 1.0}) EXPECT_EQ(ControllaCsi(csi), "") << csi;
    // Only the lower side is tried here: zero is accepted, anything below it is refused, and so is
    // NaN.
    for (double c : {-0.1, -inf, nan}) EXPECT_EQ(ControllaCoprifLaterale(c), m::CoprifLaterale) << c;
    for (double c : {0.0, 2.5}) EXPECT_EQ(ControllaCoprifLaterale(c), "") << c;
}

}  // namespace
}  // namespace velmor
