#pragma once
// Named words (first index) of `PipeworkElementResults`(word, row, pipework
// set) of the simulation results: per row the element of the inlet and of
// the outlet pipe, the row after the last element being the end of the pipe
// (the exit into the column for the outlet pipe), each with the host key that
// reads it. Pressure changes in Pa, negative for a loss.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kPipeInElementType = 1;    //!< `PipeIn_ElementType`
inline constexpr Int kPipeInEntryDp = 2;        //!< `PipeIn_EntryDp`
inline constexpr Int kPipeInElementDp = 3;      //!< `PipeIn_ElementDp`
inline constexpr Int kPipeOutElementType = 6;   //!< `PipeOut_ElementType`
inline constexpr Int kPipeOutEntryDp = 7;       //!< `PipeOut_EntryDp`
inline constexpr Int kPipeOutElementDp = 8;     //!< `PipeOut_ElementDp`
inline constexpr Int kPipeOutVoidFraction = 9;  //!< `PipeOut_VoidFraction`
inline constexpr Int kPipeOutFlowPattern = 10;  //!< `PipeOut_FlowPattern`

}  // namespace pf
