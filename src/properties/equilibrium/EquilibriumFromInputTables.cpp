// The phase equilibrium of a stream from its own phase-composition tables:
// the stream's negative number is the VLE method of the ordinary flash and
// bubble and dew searches, whose K-values then come from the tables.
#include <algorithm>

#include "properties/equilibrium/BubbleDewTemperatures.hpp"
#include "properties/equilibrium/InputPhaseTables.hpp"
#include "properties/equilibrium/IsothermalFlash.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

//! The flash and the searches hold the components of one stream in 20 slots.
constexpr Int kEquilibriumSlots = PropertyWorkArrays::Components;
//! Their code for a request outside what they can take.
constexpr Int kEquilibriumOutOfRange = 3;

void ToSlots(const CompositionReals& from, ComponentReals& to) {
    for (Int c = 1; c <= kEquilibriumSlots; ++c) to(c) = from(c);
}
void FromSlots(const ComponentReals& from, Int count, CompositionReals& to) {
    for (Int c = 1; c <= count; ++c) to(c) = from(c);
}

}  // namespace

void ComputeEquilibriumFromInputTables(Int stream, Int mode, Int method, Int variable, InputTableQuery& query,
                                       CompositionReals& z, CompositionReals& x, CompositionReals& y,
                                       CompositionReals& x2, PhaseTriple& phaseMoleFractions,
                                       PhaseTriple& phaseMolecularWeights, Real& secondLiquidMassFraction,
                                       Int& status) {
    const Int vleMethod = -stream;
    Int count = 0, unused = 0;
    InterpolatePhaseCompositions(stream, method, variable, query, x, y, x2, phaseMoleFractions, phaseMolecularWeights,
                                 secondLiquidMassFraction, count, unused);
    status = 0;
    if (mode == kEquilibriumFeed) {
        const DataSetInputStore& d = dataSetInputStore();
        const Int n = std::abs(stream);
        if (n < 1 || n > DataSetInputStore::StreamCount) return;
        for (Int c = 1; c <= kCompositionComponents; ++c) z(c) = d.StreamMoleFractions(c, n);
        return;
    }
    if (mode != kEquilibriumFlash && mode != kEquilibriumBubble && mode != kEquilibriumDew) return;
    if (count > kEquilibriumSlots) {
        status = kEquilibriumOutOfRange;
        return;
    }
    ComponentReals zs{}, xs{}, ys{}, K{};
    ToSlots(z, zs);
    ToSlots(x, xs);
    ToSlots(y, ys);
    const Real P_Pa = query(kQueryPressure);
    Real T_K = query(kQueryTemperature);
    if (mode == kEquilibriumFlash) {
        // The flash splits the feed into one liquid and the vapour: its
        // vapour fraction V replaces the tables' liquid and vapour fractions.
        Real V = phaseMoleFractions(2);
        FlashAtTemperatureAndPressure(1, count, vleMethod, T_K, P_Pa, zs, xs, ys, V, K, status);
        phaseMoleFractions(1) = 1.0 - V;
        phaseMoleFractions(2) = V;
        FromSlots(xs, count, x);
        FromSlots(ys, count, y);
        return;
    }
    if (mode == kEquilibriumBubble) {
        ComputeBubbleTemperature(1, count, vleMethod, T_K, P_Pa, xs, ys, K, status);
        FromSlots(ys, count, y);
    } else {
        ComputeDewTemperature(1, count, vleMethod, T_K, P_Pa, xs, ys, K, status);
        FromSlots(xs, count, x);
    }
    query(kQueryTemperature) = T_K;
}

}  // namespace pf
