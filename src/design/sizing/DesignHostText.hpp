#pragma once
// The 60-character progress texts of the sizing iteration: a text blank-filled
// to 60 characters, numbers written into fixed columns, sent with "VY1".

#include <string_view>

#include "support/FixedText.hpp"
#include "support/Record.hpp"
#include "support/Types.hpp"

namespace pf {

using DesignHostLine = FixedText<60>;

//! Writes `value` formatted by the single-field layout (for example "(I3)")
//! into the text from column `first` on.
void PlaceHostField(DesignHostLine& text, Int first, std::string_view layout, const FieldValue& value);

//! Sends the text to the host with the monitor code "VY1".
void SendDesignHostText(const DesignHostLine& text);

}  // namespace pf
