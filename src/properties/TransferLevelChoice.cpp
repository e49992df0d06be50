// The level choice of the transfer data and the power-law parameters.
#include "properties/TransferLevelChoice.hpp"

#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

// Pressures between -0.001 and 0.001 Pa count as no pressure and select the first level alone.
constexpr Real kFirstLevelAlonePressure_Pa = 0.001;
constexpr Int kFirstLevelAlone = 1;
constexpr Int kLevelsMovedAlongLogP = 2;

//! The pressure argument: pa and the pressure-dependence code it asks for.
TransferLevels ReadPressure(Int first, Real p, Int& code) {
    TransferLevels c;
    c.i1 = c.i2 = first;
    // The sign of p carries a request: a positive pressure takes the code stored for the first
    // level, while a negative one overrides it with code 2 and is used by magnitude, so -2.0e5
    // gives pa = 2.0e5.
    if (p > kFirstLevelAlonePressure_Pa) {
        c.pa = p;
        code = propertyWorkArrays().PressureDependenceCode(first);
    } else if (p > -kFirstLevelAlonePressure_Pa) {
        c.pa = p;
        code = kFirstLevelAlone;
    } else {
        c.pa = -p;
        code = kLevelsMovedAlongLogP;
    }
    c.movedAlongLogP = code == kLevelsMovedAlongLogP;
    return c;
}

//! The one or two levels among first..last bracketing c.pa by the pressures P;
//! levels at one pressure (which cannot be blended in it) give the first alone.
template <typename Pressure>
void Bracket(Int first, Int last, Pressure P, TransferLevels& c) {
    const Real P1 = P(first);
    const Real P2 = P(last);
    const Real pa = c.pa;
    c.i1 = c.i2 = first;
    // The empty branches keep the first level alone; pressures may rise or fall with the level
    // number, and pa outside their range takes the nearer end without extrapolation.
    if (first == last) {
    } else if ((P1 < P2 && pa <= P1) || (P1 > P2 && pa >= P1)) {
    } else if ((P1 < P2 && pa >= P2) || (P1 > P2 && pa <= P2)) {
        c.i1 = c.i2 = last;
    } else if (last == first + 1) {
        c.i2 = last;
    } else {
        // With pressures 1, 2, 3, 4 bar and pa = 2.5 bar, the walk passes level 2, stops at j = 3
        // and gives levels 2 and 3; j < last keeps i2 within range.
        Int j = first;
        do {
            c.i1 = j;
            j = c.i1 + 1;
        } while (j < last && ((P2 > P1 && pa > P(j)) || (P2 < P1 && pa < P(j))));
        c.i2 = c.i1 + 1;
    }
    // Equal pressures would make SetBlend divide by zero.
    if (c.i2 > c.i1 && P(c.i2) == P(c.i1)) c.i2 = c.i1;
}

template <typename Pressure>
void SetBlend(Pressure P, TransferLevels& c) {
    // The fraction is linear in pressure: pa = 1.5 bar between 1 and 3 bar gives 0.25.
    c.wp = c.i2 != c.i1 ? (c.pa - P(c.i1)) / (P(c.i2) - P(c.i1)) : 0.0;
}

}  // namespace

TransferLevels ChooseTransferLevels(Int first, Int last, Real p) {
    const Work& w = propertyWorkArrays();
    Int code = 0;
    TransferLevels c = ReadPressure(first, p, code);
    if (first == last || c.pa < kFirstLevelAlonePressure_Pa) return c;
    const auto curvePressure = [&w](Int k) { return w.Curves(k).CurvePressure; };
    Bracket(first, last, curvePressure, c);
    if (c.i2 > c.i1) {
        const Int b1 = w.Curves(c.i1).BubbleIndex;
        const Int b2 = w.Curves(c.i2).BubbleIndex;
        // A level with a bubble index is not blended with one whose index is 0; it is used alone.
        // This must precede SetBlend, which then sets wp to 0.
        if (b1 == 0 && b2 > 0) c.i1 = c.i2;
        if (b1 > 0 && b2 == 0) c.i2 = c.i1;
    }
    SetBlend(curvePressure, c);
    return c;
}

TransferLevels ChoosePowerLawLevels(Int first, Int last, Real p) {
    const Work& w = propertyWorkArrays();
    Int code = 0;
    TransferLevels c = ReadPressure(first, p, code);
    // A stored code of 1 also ends the choice here, whatever the pressure.
    if (code == kFirstLevelAlone) return c;
    const auto levelPressure = [&w](Int k) { return w.LevelPressure(k); };
    Bracket(first, last, levelPressure, c);
    SetBlend(levelPressure, c);
    return c;
}

}  // namespace pf
