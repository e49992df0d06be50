#pragma once
// Streams for the tests of the stream end conditions and set-up, built from
// the stream state fixtures: data set k holds stream k. The constant-cp
// streams are liquids with h = cp (T - 273.15 K), exact lines over 250 to
// 450 K at 1 bar (and extended along them), so that every load and crossing
// has a closed form; water is IAPWS-IF97 at 1 atm; the glide is the binary
// of the fixtures at 1 MPa (bubble point 250 K, dew point 280 K).

#include <algorithm>
#include <vector>

#include "properties/state/StreamState.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "streams/StreamEndState.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf::fixtures {

inline constexpr Real kOneBar = 1.0e5;         //!< [Pa] the constant-cp streams' level
inline constexpr Real kGlideLevel_Pa = 1.0e6;  //!< the binary's first level
inline constexpr Real kHotCp = 1000.0;         //!< [J/(kg K)]
inline constexpr Real kColdCp = 4000.0;

//! What a stream's data are.
enum class Fluid { HotCp, ColdCp, Water, Glide };

//! Gives stream s its data in data set s; the slots and other streams are untouched.
inline void PlaceStream(Int s, Fluid fluid) {
    constexpr Int kMovedAlongLogP = 2;
    const std::vector<Real> T{250.0, 300.0, 350.0, 400.0, 450.0};
    switch (fluid) {
        case Fluid::HotCp: StoreLevel(s, s, ConstantCpLevel(kOneBar, kHotCp, kLiquidT0, 0.0, 0.0, T)); break;
        case Fluid::ColdCp: StoreLevel(s, s, ConstantCpLevel(kOneBar, kColdCp, kLiquidT0, 0.0, 0.0, T)); break;
        case Fluid::Water: StoreLevel(s, s, WaterLevelSpec(kWater1atm)); break;
        case Fluid::Glide: StoreLevel(s, s, BinaryLevel(1)); break;
    }
    StoreStream(s, s, s, kMovedAlongLogP);
}

//! The property work arrays with the streams 1, 2, ... on the fluids given.
inline void BuildStreams(const std::vector<Fluid>& fluids) {
    ResetStore(propertyWorkArrays());
    Int s = 0;
    for (Fluid f : fluids) PlaceStream(++s, f);
}

//! h [J/kg] of a constant-cp stream at T [K].
inline Real EnthalpyAt(Real cp, Real T_K) { return cp * (T_K - kLiquidT0); }

//! An end state; quantities not passed are not given.
inline EndState End(Real p, Real T = NotGivenReal, Real h = NotGivenReal, Real x = NotGivenReal) {
    EndState e;
    e(kEndPressure) = p;
    e(kEndTemperature) = T;
    e(kEndEnthalpy) = h;
    e(kEndQuality) = x;
    return e;
}

//! The numbers logged so far, notes 860 (one per stream of a completion) left out.
inline std::vector<Int> LoggedFindings() {
    std::vector<Int> numbers;
    for (Int e = 1; e <= messageLog.entryCount; ++e)
        if (messageLog.numbers(e) != 860) numbers.push_back(messageLog.numbers(e));
    return numbers;
}

//! How often message `number` was logged.
inline Int TimesLogged(Int number) {
    Int n = 0;
    for (Int e = 1; e <= messageLog.entryCount; ++e)
        if (messageLog.numbers(e) == number) ++n;
    return n;
}

//! The first entry of message `number`, 0 when none.
inline Int EntryOf(Int number) {
    for (Int e = 1; e <= messageLog.entryCount; ++e)
        if (messageLog.numbers(e) == number) return e;
    return 0;
}

}  // namespace pf::fixtures
