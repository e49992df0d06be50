#pragma once
// A local stream state of saturated water at 5 bar for the boiling and
// condensing coefficients: IAPWS-IF97 by python3-iapws 1.5.3 (computed once),
// to five figures. A pure fluid: bubble and dew temperature equal, dT/dh 0.

#include "properties/state/LocalStreamState.hpp"
#include "support/Types.hpp"

namespace pf::fixtures {

inline constexpr Real kWater5BarTemperature = 424.99;  // [K]

inline LocalStreamState SaturatedWaterAt5Bar(Real quality) {
    LocalStreamState s{FillWith, NotGivenReal};
    s(lss::LiquidDensity) = 915.28;
    s(lss::LiquidSpecificHeat) = 4315.1;
    s(lss::LiquidViscosity) = 1.8025e-4;
    s(lss::LiquidConductivity) = 0.68062;
    s(lss::LiquidSurfaceTension) = 0.048349;
    s(lss::BubbleTempPressureSlope) = 37.71;  // dT/d ln p [K], from the saturation line
    s(lss::EffectiveLatentHeat) = 2.10792e6;
    s(lss::VapourDensity) = 2.6681;
    s(lss::VapourSpecificHeat) = 2412.7;
    s(lss::VapourViscosity) = 1.4024e-5;
    s(lss::VapourConductivity) = 0.030571;
    s(lss::BubbleTemperature) = kWater5BarTemperature;
    s(lss::DewTemperature) = kWater5BarTemperature;
    s(lss::Pressure) = 5.0e5;
    s(lss::Temperature) = kWater5BarTemperature;
    s(lss::VapourFraction) = quality;
    s(lss::TemperatureEnthalpySlope) = 0.0;
    return s;
}

//! The same state read as a wide-boiling mixture: a boiling range of 20 K
//! (bubble 420 K, dew 440 K) and dT/dh 2e-5 K kg/J.
inline LocalStreamState WideBoilingWaterAt5Bar(Real quality) {
    LocalStreamState s = SaturatedWaterAt5Bar(quality);
    s(lss::BubbleTemperature) = 420.0;
    s(lss::DewTemperature) = 440.0;
    s(lss::TemperatureEnthalpySlope) = 2.0e-5;
    return s;
}

}  // namespace pf::fixtures
