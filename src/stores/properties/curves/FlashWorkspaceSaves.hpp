#pragma once
// The save slots of the flash workspace: the property package generates every
// data set of a stream before it finishes the first, and the working curve of
// each set lives in the one global flash workspace, so the workspace is saved
// after a set is generated and restored before it is finished. One slot per
// stream data set, so that a restore gives back what was saved for that very
// set, however many sets the stream has.
//
// Not cleared at the start of a run: the package's generation pass saves every
// set of a stream before its finishing pass restores any of them. Reals reset
// to NotGivenReal, integers to 0. Units as in the flash workspace: K, Pa.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Keys of the saved real fields of a slot (keys 8 to 10 carry nothing).
inline constexpr Int kSavedWorkingPressure = 1;
inline constexpr Int kSavedBubbleTemperature = 2;
inline constexpr Int kSavedBubbleTemperatureFound = 3;
inline constexpr Int kSavedDewTemperature = 4;
inline constexpr Int kSavedFirstPointVapourFraction = 5;
inline constexpr Int kSavedBubbleSlope = 6;
inline constexpr Int kSavedDewSlope = 7;
//! Key of component set c's first vapour at the bubble point is this + c, of
//! its first liquid at the dew point kSavedDewLiquidBefore + c.
inline constexpr Int kSavedBubbleVapourBefore = 10;
inline constexpr Int kSavedDewLiquidBefore = 30;

struct FlashWorkspaceSaves {
    static constexpr Int Slots = 40;  //!< one per stream data set
    static constexpr Int ScalarKeys = 50;
    static constexpr Int WorkingPoints = 24;
    static constexpr Int Components = 20;

    struct Slot {
        //! The saved reals by key (kSaved...).
        RealArray1<ScalarKeys> Scalars{FillWith, NotGivenReal};
        RealArray1<WorkingPoints> WorkingTemperature{FillWith, NotGivenReal};  //!< [K]
        RealArray1<WorkingPoints> WorkingVapourFraction{FillWith, NotGivenReal};
        //! (point, component set).
        RealArray2<WorkingPoints, Components> WorkingLiquidComposition{FillWith, NotGivenReal};
        RealArray2<WorkingPoints, Components> WorkingVapourComposition{FillWith, NotGivenReal};
        Int WorkingBubbleIndex = 0;
        Int WorkingDewIndex = 0;
        Int WorkingPointCount = 0;
        //! The first data set of the stream the slot was saved for.
        Int FirstSet = 0;

        friend bool operator==(const Slot&, const Slot&) = default;
    };
    Array1<Slot, Slots> Saved{};

    friend bool operator==(const FlashWorkspaceSaves&, const FlashWorkspaceSaves&) = default;
};

//! The store, built on first use (a third of a megabyte).
FlashWorkspaceSaves& flashWorkspaceSaves();

}  // namespace pf
