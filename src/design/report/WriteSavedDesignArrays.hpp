#pragma once
// The step arrays of the saved design cases, printed on request.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! The values of one line of the step-array report, in SI.
struct DesignStepLine {
    Real enthalpy = NotGivenReal;           //!< mean specific enthalpy of the step [J/kg]
    Real temperature = NotGivenReal;        //!< mean temperature [K]; for the notes, the wall-superheat setting
    Real conductance = NotGivenReal;        //!< enthalpy transfer function of one layer [W/K per m]
    Real bypassConductance = NotGivenReal;  //!< the same for the bypass [W/K per m]
    Real exchangeFactor = NotGivenReal;     //!< (1 - e^-N)/N
    Real quality = NotGivenReal;            //!< vapour mass fraction
    Real voidFraction = NotGivenReal;
    Real coefficient = NotGivenReal;  //!< with fouling [W/(m2 K)]
    Real liquidReynolds = NotGivenReal;
    Real vapourReynolds = NotGivenReal;
    Real finEfficiency = NotGivenReal;
    Real bypassFinEfficiency = NotGivenReal;
    Real frictionGradient = NotGivenReal;  //!< along the flow [Pa/m]
    Real gravityGradient = NotGivenReal;   //!< along the flow [Pa/m]
    Real dynamicHead = NotGivenReal;       //!< [Pa]
    Real massFlux = NotGivenReal;          //!< [kg/(m2 s)]
    Real pressure = NotGivenReal;          //!< [Pa]
    Real layerWidth = NotGivenReal;        //!< [m]
    Real stepLength = NotGivenReal;        //!< [m]
    Int finSlot = 0;
};

//! Pieces of the step-array report, by action code.
inline constexpr Int kStepArraysBanner = 1;
inline constexpr Int kStepArraysHeadings = 2;
inline constexpr Int kStepArraysStreamHeading = 3;
inline constexpr Int kStepArraysRow = 4;
inline constexpr Int kStepArraysErrorRow = 5;
inline constexpr Int kStepArraysRmsErrors = 6;
inline constexpr Int kStepArraysNotes = 9;
inline constexpr Int kStepArraysBasis = 10;
inline constexpr Int kStepArraysInterpolationErrors = 11;
inline constexpr Int kStepArraysPressureErrors = 12;
inline constexpr Int kStepArraysFlowrateErrors = 13;
inline constexpr Int kStepArraysErrorHeading = 14;

//! Heading forms: a stream (1), a stream or its substream p with the full row
//! (2), a stream's pass p (3), a stream with approximate values (4).
inline constexpr Int kStepFormStream = 1;
inline constexpr Int kStepFormFull = 2;
inline constexpr Int kStepFormPass = 3;
inline constexpr Int kStepFormApproximate = 4;

//! Prints the saved step arrays of the design cases chosen by `selection` (0
//! the last case with steps, -1 every case with steps, a positive value that
//! case alone): per stream that takes part its first interval, every k-th
//! after it and its last. With the printer off, a note on the 80-column and
//! scratch units replaces each case's report.
void WriteSavedDesignArrays(PrintControl& pc, Int selection, Int streamCount, const DesignStreamInts& hotColdFlag);

//! Writes one piece of the step-array report, chosen by `action`, on the
//! printer unit in `unitSystem` (1 to 6), and adds its lines to the page's
//! line count. `stream` is the stream (for the notes, the boiling-method
//! code), `p` the piece's auxiliary number, `form` the heading form.
void WriteDesignStepArrays(PrintControl& pc, Int stream, Int p, Int action, Int unitSystem, Int form,
                           const DesignStepLine& line);

}  // namespace pf
