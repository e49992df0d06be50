// The property-curve exchange is not in this build yet. Registration keeps
// nothing (only the exchange would read the registry). An exchange that has
// work to do raises NotAvailable, which the engine object reports to the host:
// an import when the host holds any property curve, an export when the
// property input store holds any stream data set. With nothing to move there
// is nothing to lose, and the exchange does nothing, as the built one would.
#include "interface/PropertyCurveExchange.hpp"

#include <string>
#include <string_view>

#include "bridge/HostBridge.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "support/Types.hpp"

namespace pf {

namespace {

// The array keys under which a host hands its property curves.
constexpr std::string_view kCurveKeys[] = {
    "Temperature", "SpecificEnthalpy", "VaporMassFraction", "PressureReference", "FlowRateRef",
    "LiquidDensity", "LiquidSpecificHeat", "LiquidViscosity", "LiquidThermalConductivity", "LiquidSurfaceTension",
    "VaporDensity", "VaporSpecificHeat", "VaporViscosity", "VaporThermalConductivity", "HtLdCumul",
    "LiquidMolecularWeight", "VaporMolecularWeight", "Liquid2MolecularWeight", "Liquid2MassFraction",
    "Liquid2Density", "Liquid2SpecificHeat", "Liquid2Viscosity", "Liquid2ThermalConductivity",
    "Liquid2SurfaceTension",
};

bool HostHoldsCurves(pfbridge::ArrayMap* arrays) {
    if (arrays == nullptr) return false;
    for (std::string_view key : kCurveKeys) {
        const std::string name(key);
        pfbridge::ArrayLink* link = (*arrays)[name.c_str()];
        if (link == nullptr) continue;
        const bool held = link->nonEmptySize() > 0;
        link->Destroy();
        if (held) return true;
    }
    return false;
}

}  // namespace

void RegisterCurveDataAddresses(void*, void*, void*, void*, void*) {}

bool IsPropertyCurveKey(std::string_view key) {
    for (std::string_view curveKey : kCurveKeys)
        if (key == curveKey) return true;
    return false;
}

void ExchangePropertyCurves(pfbridge::ArrayMap* arrays, pfbridge::ScalarMap*, bool direction, bool) {
    const bool work = direction ? HostHoldsCurves(arrays) : propertyInputStore().StreamDataSetCount > 0;
    if (work) throw NotAvailable("ExchangePropertyCurves");
}

}  // namespace pf
