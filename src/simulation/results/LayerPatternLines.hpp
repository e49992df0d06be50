#pragma once
// The exchanger drawn as text for the host: the layer stack by banking row
// with a ruler and one line per layer type (`Exch_PatternLines`), and for
// every layer type a 100-step map of its elements along the core
// (`Exch_LayerLines`).

namespace pf {

//! Rebuilds both sets of lines from blanks.
void BuildLayerPatternLines();

}  // namespace pf
