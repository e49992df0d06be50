#pragma once
// The engine's one-time initialisation when the engine object is constructed.

namespace pf {

//! Resets the property input store, tells the property-curve exchange where the
//! property input blocks lie and fills the units-of-measure tables.
void InitialiseEngine();

}  // namespace pf
