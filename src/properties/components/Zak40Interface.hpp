#pragma once
// The one door to ZAK40, the outside physical-property package for pure
// components and mixtures named by their databank codes. Every caller goes
// through CallZak40Interface and honours its status classes; the definition
// this build links (Zak40InterfaceUnavailable.cpp) has no package behind it
// and answers every request with kZak40NotAvailable, writing nothing. A build
// with the package replaces that one file by a definition of the same
// signature; no caller changes.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! The requests (`Zak40RequestMode`).
inline constexpr Int kZak40ComponentConstants = 1;
inline constexpr Int kZak40LiquidState = 2;    //!< liquid at T and p
inline constexpr Int kZak40VapourState = 3;    //!< vapour at T and p
inline constexpr Int kZak40SaturationAtT = 4;  //!< saturation line at T
inline constexpr Int kZak40SaturationAtP = 5;  //!< saturation at p
inline constexpr Int kZak40IdealGasState = 7;  //!< ideal gas at T

//! The option word every caller passes.
inline constexpr Int kZak40Option = 1;

//! Statuses (`Zak40Status`): at or below kZak40Success a success; 104, 105
//! and above kZak40LastWarning an error; any other positive value a warning.
inline constexpr Int kZak40Success = 0;
inline constexpr Int kZak40IgnoredWarning = 103;  //!< ignored by the data-set path
inline constexpr Int kZak40FirstHardError = 104;
inline constexpr Int kZak40SecondHardError = 105;
inline constexpr Int kZak40LastWarning = 200;
inline constexpr Int kZak40NoDataForCode = 304;
//! The answer of a build without the package: an error.
inline constexpr Int kZak40NotAvailable = 9999;

//! True for a status of the error class.
constexpr bool IsZak40Error(Int status) {
    return status == kZak40FirstHardError || status == kZak40SecondHardError || status > kZak40LastWarning;
}

//! The classes of a status, numbered as the severities (1 error, 2 warning) of
//! the property package's messages that report them; 0 a success.
inline constexpr Int kZak40SuccessClass = 0;
inline constexpr Int kZak40ErrorClass = 1;
inline constexpr Int kZak40WarningClass = 2;

//! The class of a status of any request.
constexpr Int Zak40StatusClass(Int status) {
    if (status <= kZak40Success) return kZak40SuccessClass;
    return IsZak40Error(status) ? kZak40ErrorClass : kZak40WarningClass;
}

//! The class of a status of a working point of a data set's curve, where
//! kZak40IgnoredWarning is no failure.
constexpr Int Zak40PointStatusClass(Int status) {
    return status == kZak40IgnoredWarning ? kZak40SuccessClass : Zak40StatusClass(status);
}

inline constexpr Int kZak40MaxComponents = 20;
inline constexpr Int kZak40ConstantWords = 8;
inline constexpr Int kZak40PhaseWords = 12;
inline constexpr Int kZak40DiagnosticWords = 12;

//! `Zak40ConstantBlock`: 1 molecular weight [kg/kmol] (after a liquid or
//! vapour request that of the phase), 2 critical temperature [K], 3 critical
//! pressure [Pa], 4 critical density [kg/m3], 5 acentric factor, 6
//! triple-point temperature [K], 8 the pressure there [Pa].
using Zak40ConstantBlock = RealArray1<kZak40ConstantWords>;
inline constexpr Int kZak40MolecularWeightWord = 1;
inline constexpr Int kZak40CriticalTemperatureWord = 2;
inline constexpr Int kZak40CriticalPressureWord = 3;
inline constexpr Int kZak40CriticalDensityWord = 4;
inline constexpr Int kZak40AcentricFactorWord = 5;
inline constexpr Int kZak40TripleTemperatureWord = 6;
inline constexpr Int kZak40TriplePressureWord = 8;
//! `Zak40PhaseBlock`: 1 density, 2 specific heat, 3 specific enthalpy, 5
//! viscosity, 6 thermal conductivity, 7 surface tension (liquid), 8 latent
//! heat (saturation at T), 10 the state's temperature or the vapour pressure
//! (saturation at T), 11 the saturation temperature (saturation at p, liquid).
using Zak40PhaseBlock = RealArray1<kZak40PhaseWords>;
inline constexpr Int kZak40DensityWord = 1;
inline constexpr Int kZak40SpecificHeatWord = 2;
inline constexpr Int kZak40EnthalpyWord = 3;
inline constexpr Int kZak40ViscosityWord = 5;
inline constexpr Int kZak40ConductivityWord = 6;
inline constexpr Int kZak40SurfaceTensionWord = 7;
inline constexpr Int kZak40LatentHeatWord = 8;
inline constexpr Int kZak40StateTemperatureWord = 10;  //!< also the vapour pressure (saturation at T)
inline constexpr Int kZak40VapourPressureWord = 10;
inline constexpr Int kZak40SaturationTemperatureWord = 11;
//! Diagnostic words: those message 833 carries, and the word of block 1 that
//! flags a bubble-line evaluation of doubtful slope.
inline constexpr Int kZak40LoggedDiagnosticWords[] = {1, 2, 5};
inline constexpr Int kZak40SlopeDiagnosticWord = 3;
using Zak40DiagnosticBlock = IntArray1<kZak40DiagnosticWords>;
using Zak40ComponentNames = Array1<FixedText<20>, kZak40MaxComponents>;

//! One request to ZAK40 for `componentCount` components with databank `codes`
//! and mole fractions `composition` at temperature_K and pressure_Pa (as the
//! request uses them). Out: the component names, the constant block, the
//! liquid and vapour phase blocks, the two diagnostic blocks and the status;
//! `word`, `array20` and the four further blocks are results no caller reads.
void CallZak40Interface(Int mode, Int option, Real& temperature_K, Real& pressure_Pa, Int componentCount,
                        const IntArray1<kZak40MaxComponents>& codes, const RealArray1<kZak40MaxComponents>& composition,
                        Real& word, Zak40ComponentNames& names, RealArray1<kZak40MaxComponents>& array20,
                        Zak40ConstantBlock& constants, Zak40PhaseBlock& liquid, Zak40PhaseBlock& vapour,
                        Zak40PhaseBlock& block1, Zak40PhaseBlock& block2, Zak40PhaseBlock& block3,
                        Zak40PhaseBlock& block4, Zak40DiagnosticBlock& diagnostics1, Zak40DiagnosticBlock& diagnostics2,
                        Int& status);

}  // namespace pf
