#pragma once
// The work of the coupled wall solve of stiff sides (the solver's
// `CoupleSideFluxes`): the march records of the active sides in the order
// of their chains, each point's record, and the banded linear system of the
// profiles' changes. Rebuilt by every solve that uses it; cleared with the
// network model at the start of every simulation run. Its tables are made on
// use (ArrayMadeOnUse.hpp): a run that never takes the coupled solve touches
// none of them, and one that does touches its own records, points and band.

#include "stores/simulation/NetworkModel.hpp"
#include "support/ArrayMadeOnUse.hpp"
#include "support/BandedSystem.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The role of a record in its side's chain: the side's inlet (its
//! enthalpy held), a sector's inlet end after another sector (the enthalpy
//! of the outlet end before it), or the end of a march step; or, with axial
//! wall conduction, a wall element, whose unknown is the change of its
//! temperature.
inline constexpr Int kCoupledSideInlet = 1;
inline constexpr Int kCoupledLink = 2;
inline constexpr Int kCoupledStep = 3;
inline constexpr Int kCoupledWall = 4;

//! Which record of a sector a march record is.
inline constexpr Int kCoupledGridPoint = 0;
inline constexpr Int kCoupledInletEnd = 1;
inline constexpr Int kCoupledOutletEnd = 2;

struct CoupledRecord {
    Int side = 0;  //!< 0 for a wall element
    Int sector = 0;
    Int end = kCoupledGridPoint;  //!< a grid point, or the sector's inlet or outlet end point
    Int point = 0;                //!< the grid point's number; 0 for an end point
    Int station = 0;              //!< the axial station it is ordered by
    Int role = kCoupledStep;
    Int previous = 0;  //!< the record the step (or link) starts from; 0 none
    //! An end point's flux is taken from its sector's two nearest points,
    //! with these weights (0 for none).
    Int nearA = 0;
    Int nearB = 0;
    Real weightA = 0.0;
    Real weightB = 0.0;
    Real slope = 0.0;  //!< dT/dh [K kg/J]
    //! The heat of the step ending here per unit of its mean flux, over the
    //! sector's flow [J/kg per W/m2]
    Real gain = 0.0;
    Real share = 0.5;  //!< the first end's share of the step's mean flux
    Int position = 0;  //!< its row and column in the system

    friend bool operator==(const CoupledRecord&, const CoupledRecord&) = default;
};

//! The banded system of the profiles' changes: one row a record, its half
//! bandwidth at most 40.
using CoupledSystem = BandedSystem<2048, 40>;

struct CoupledMarchWork {
    static constexpr Int MaxRecords = CoupledSystem::MaxRows;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    CoupledMarchWork() {}

    Int RecordCount = 0;
    //! The largest change of a point's temperature (its dT/dh times the
    //! change of its enthalpy) the latest solve predicted [K]: the step of
    //! the loads and profiles along the prediction is held by it.
    Real LargestTemperatureChange = 0.0;
    ArrayMadeOnUse<CoupledRecord, MaxRecords> Records{FillWith, CoupledRecord{}};
    //! The record of each grid point of the point table, 0 none; with axial
    //! wall conduction, wall element i's record at point i, which heads its
    //! stack and carries no stream.
    ArrayMadeOnUse<Int, NetworkModel::MaxPoints> RecordOfPoint{FillWith, 0};
    CoupledSystem System;

    friend bool operator==(const CoupledMarchWork&, const CoupledMarchWork&) = default;
};

//! The store, built on first use.
CoupledMarchWork& coupledMarchWork();

//! Every record and word back to its initial value.
void ClearCoupledMarchWork();

}  // namespace pf
