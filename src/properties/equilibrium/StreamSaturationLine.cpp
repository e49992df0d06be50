// The dew line of a stream as the saturation line of one component of a
// two-component system: the stream's local state at the pressure gives its
// dew temperature and the slope of the dew line along ln p.
#include "properties/equilibrium/KValueSources.hpp"
#include "properties/equilibrium/KValues.hpp"
#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/LocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

void EvaluateStreamSaturationLine(Int stream, Real pressure_Pa, Real temperature_K, Real& dewTemperature_K,
                                  Real& dewSlope_K, Int& status) {
    if (stream < 1 || stream > PropertyWorkArrays::Streams) {
        status = kKValuesStreamOutOfRange;
        return;
    }
    // The stream at the pressure with its temperature given, as saturated
    // vapour where it is a pure fluid, with every item.
    LocalStreamState state{FillWith, NotGivenReal};
    state(lss::Pressure) = pressure_Pa;
    state(lss::Temperature) = temperature_K;
    EvaluateLocalStreamState(stream, kEndModePhasesAtTemperature, kStateGivenTemperatureVapour, 0, kDetailFull, state,
                             status);
    dewTemperature_K = state(lss::DewTemperature);
    dewSlope_K = state(lss::DewTempPressureSlope);
    // A stream without a dew line at the pressure (no data sets, or none
    // two-phase) gives none.
    if (status <= 0 && (!IsValueGiven(dewTemperature_K) || !IsValueGiven(dewSlope_K)))
        status = kKValuesNoSaturationLine;
}

}  // namespace pf
