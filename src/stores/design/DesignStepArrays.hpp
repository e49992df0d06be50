#pragma once
// The local evaluations of the sizing pass shared by the six design cases. Its
// fields are defined with the sizing iteration; the start-up resets it whole.

namespace pf {

struct DesignStepArrays {
};

extern DesignStepArrays designStepArrays;

}  // namespace pf
