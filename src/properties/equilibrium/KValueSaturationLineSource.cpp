// The saturation line of one component of a two-component system: the dew
// line of another stream, or the saturated vapour of a ZAK40 pure component.
#include "properties/components/Zak40Properties.hpp"
#include "properties/equilibrium/KValueSources.hpp"
#include "properties/state/LocalStreamState.hpp"

namespace pf {

void EvaluateSaturationLineSource(Int source, Real pressure_Pa, Real temperature_K, Real& dewTemperature_K,
                                  Real& dewSlope_K, Int& status) {
    if (source > 0)
        return EvaluateStreamSaturationLine(source, pressure_Pa, temperature_K, dewTemperature_K, dewSlope_K, status);
    // A negative source names the component by its ZAK40 code; its state at
    // the temperature, as saturated vapour on the saturation line, at full detail.
    constexpr Int kFullDetail = 2;
    LocalStreamState state{FillWith, NotGivenReal};
    state(lss::Pressure) = pressure_Pa;
    state(lss::Temperature) = temperature_K;
    EvaluateZak40PureComponent(-source, kFullDetail, kZak40PureSaturatedVapour, 0, 0, state, status);
    dewTemperature_K = state(lss::DewTemperature);
    dewSlope_K = state(lss::DewTempPressureSlope);
}

}  // namespace pf
