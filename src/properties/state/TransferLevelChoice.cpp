// The level choice of the transfer data and the power-law parameters, and the
// bracketing of a pressure by a stream's levels that the level quantities share.
#include "properties/state/TransferLevelChoice.hpp"

#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

// This limit serves twice: ReadPressure splits the pressure argument at plus and minus this value,
// and ChooseTransferLevels compares the resulting pa with it again.
constexpr Real kFirstLevelAlonePressure_Pa = 0.001;
constexpr Int kFirstLevelAlone = 1;
constexpr Int kLevelsMovedAlongLogP = 2;

//! The pressure argument: pa and the pressure-dependence code it asks for.
TransferLevels ReadPressure(Int first, Real p, Int& code) {
    TransferLevels c;
    c.i1 = c.i2 = first;
    if (p > kFirstLevelAlonePressure_Pa) {
        c.pa = p;
        code = propertyWorkArrays().PressureDependenceCode(first);
    } else if (p > -kFirstLevelAlonePressure_Pa) {
        // Here pa can be zero or negative, so a caller has to return before it brackets or blends
        // with such a value.
        c.pa = p;
        code = kFirstLevelAlone;
    } else {
        c.pa = -p;
        code = kLevelsMovedAlongLogP;
    }
    c.movedAlongLogP = code == kLevelsMovedAlongLogP;
    return c;
}

Real CurvePressureOf(Int k) { return propertyWorkArrays().Curves(k).CurvePressure; }
Real LevelPressureOf(Int k) { return propertyWorkArrays().LevelPressure(k); }

// With levels at 2e5 and 4e5 Pa and pa at 2.5e5 Pa, wp is 0.5e5 / 2e5 = 0.25, a quarter of i2. A
// single level takes weight 0, which avoids dividing by zero.
void SetBlend(SetPressure P, TransferLevels& c) { c.wp = c.i2 != c.i1 ? (c.pa - P(c.i1)) / (P(c.i2) - P(c.i1)) : 0.0; }

}  // namespace

void BracketPressureLevels(Int first, Int last, Real pa, SetPressure P, Int& i1, Int& i2) {
    const Real P1 = P(first);
    const Real P2 = P(last);
    // The first set is the default answer, and the two empty branches below keep it.
    i1 = i2 = first;
    if (first == last) {
    } else if ((P1 < P2 && pa <= P1) || (P1 > P2 && pa >= P1)) {
    } else if ((P1 < P2 && pa >= P2) || (P1 > P2 && pa <= P2)) {
        i1 = i2 = last;
    } else if (last == first + 1) {
        i2 = last;
    } else {
        Int j = first;
        // For levels at 1, 2, 3 and 4 bar and pa at 2.5 bar, the first pass goes on because 2.5 >
        // 2 and the second stops at 3, giving sets 2 and 3. The test j < last keeps i1 + 1 within
        // the range.
        do {
            i1 = j;
            j = i1 + 1;
        } while (j < last && ((P2 > P1 && pa > P(j)) || (P2 < P1 && pa < P(j))));
        i2 = i1 + 1;
    }
    // Two equal pressures would make the denominator in SetBlend zero.
    if (i2 > i1 && P(i2) == P(i1)) i2 = i1;
}

TransferLevels ChooseTransferLevels(Int first, Int last, Real p) {
    const Work& w = propertyWorkArrays();
    Int code = 0;
    TransferLevels c = ReadPressure(first, p, code);
    if (first == last || c.pa < kFirstLevelAlonePressure_Pa) return c;
    BracketPressureLevels(first, last, c.pa, CurvePressureOf, c.i1, c.i2);
    if (c.i2 > c.i1) {
        // At most one of the two replacements below takes effect. Two levels that both have a
        // bubble index of 0 stay paired.
        const Int b1 = w.Curves(c.i1).BubbleIndex;
        const Int b2 = w.Curves(c.i2).BubbleIndex;
        if (b1 == 0 && b2 > 0) c.i1 = c.i2;
        if (b1 > 0 && b2 == 0) c.i2 = c.i1;
    }
    // The weight is worked out after the pair may have shrunk to one level, so that wp is then 0.
    SetBlend(CurvePressureOf, c);
    return c;
}

TransferLevels ChoosePowerLawLevels(Int first, Int last, Real p) {
    Int code = 0;
    TransferLevels c = ReadPressure(first, p, code);
    if (code == kFirstLevelAlone) return c;
    // A single set needs no test of its own here, since the bracketing returns it alone and the
    // blend weight becomes 0.
    BracketPressureLevels(first, last, c.pa, LevelPressureOf, c.i1, c.i2);
    SetBlend(LevelPressureOf, c);
    return c;
}

}  // namespace pf
