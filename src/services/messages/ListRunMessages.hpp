#pragma once
// The message listing at the end of a run: every logged message to the host as
// a record, then its wording from the message-text file, printed to the report
// files and sent to the host line by line under the message's number.

#include "support/Types.hpp"

namespace pf {

//! Item-check messages listed in groups under one heading each, in this order.
inline constexpr Int kItemCheckGroups[] = {1, 2, 3, 4, 91, 92, 93, 94, 95, 96, 7, 8};

//! The listing of a run: SendMessagesToHost with the message-summary option,
//! ClassifyMessageCategories, then WriteMessageListing. `reportMode` 2 keeps the
//! printer and 80-column files out of the listing; `listingFlag` 1 reads the
//! message-text file and writes the report files, any other value sends the
//! messages to the host only.
void ListRunMessages(Int reportMode, Int listingFlag);

//! Fills the result category list from the message log.
void ClassifyMessageCategories();

//! The listing proper: the item-check groups, then every other message with its
//! own text under a banner.
void WriteMessageListing(Int reportMode, Int listingFlag);

}  // namespace pf
