#include "services/messages/ListRunMessages.hpp"

#include <string>
#include <string_view>

#include "services/messages/FormatMessageParameters.hpp"
#include "services/messages/GetMessageText.hpp"
#include "services/messages/HostMonitor.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/SendMessagesToHost.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/run/ArrayModelView.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/ResultCategoryList.hpp"
#include "stores/services/UnitControlBlock.hpp"

namespace pf {

namespace {

constexpr Int kListingWidth = 80;            //!< output line width of the listing
constexpr Int kPartsPerMessage = 12;         //!< a longer message is cut after the twelfth buffer
constexpr Int kItemReferenceGroupsEnd = 10;  //!< groups below this use the reference with bounds

constexpr std::string_view kNotRecognisedLine = " MESSAGE FILE NOT RECOGNISED (OR DOES NOT CONTAIN MESSAGE 10)";
constexpr std::string_view kNotRecognisedHost = "MESSAGE FILE NOT RECOGNIZED";

//! A run of message numbers first..last that give one result category.
struct CategoryRange {
    Int first;
    Int last;
    Int code;
};

//! Result category codes by logged message number.
constexpr CategoryRange kResultCategories[] = {
    {2, 4, 6},      {15, 16, 6},    {18, 18, 6},    {21, 23, 6},    {25, 26, 6},    {29, 29, 6},    {38, 38, 6},
    {40, 40, 6},    {42, 42, 6},    {45, 45, 6},    {50, 50, 6},    {55, 55, 6},    {70, 70, 6},    {72, 72, 6},
    {74, 75, 6},    {96, 96, 6},    {122, 124, 6},  {136, 136, 6},  {205, 208, 6},  {214, 214, 6},  {238, 238, 6},
    {246, 246, 6},  {248, 248, 6},  {252, 254, 6},  {307, 307, 6},  {370, 370, 6},  {421, 421, 6},  {655, 656, 6},
    {801, 806, 6},  {831, 831, 6},  {111, 113, 17}, {212, 212, 17}, {215, 217, 17}, {318, 318, 17}, {411, 411, 17},
    {301, 301, 40}, {308, 309, 40}, {323, 323, 40}, {366, 367, 40}, {413, 413, 40}, {416, 416, 40}, {420, 420, 40},
    {703, 704, 40}, {611, 626, 46}, {24, 24, 48},   {365, 365, 48}, {342, 343, 53},
};

//! Messages listed one by one with their own text: 10 to 90 and 100 on, and
//! the error of a step not available in this build, so that the gap shows in
//! the listing as well as in the host's records.
bool ListedWithOwnText(Int number) {
    return (number >= 10 && number <= 90) || number >= 100 || number == msg::StepNotAvailable.number;
}

Int ResultCategory(Int number) {
    for (const auto& range : kResultCategories) {
        if (number >= range.first && number <= range.last) return range.code;
    }
    return 0;
}

//! Appends a category code that is not yet in the list while it has room.
void AddCategoryFlag(Int code) {
    auto& list = resultCategoryList;
    for (Int i = 1; i <= list.count; ++i) {
        if (list.codes(i) == code) return;
    }
    if (list.count >= ResultCategoryList::Capacity) return;
    ++list.count;
    list.codes(list.count) = code;
}

Int EntriesInUse() {
    const Int n = messageLog.entryCount;
    return n < 0 ? 0 : (n > MessageLog::Capacity ? MessageLog::Capacity : n);
}

//! The units of one listing and what it prints on them.
class Listing {
public:
    Listing(Int reportMode, Int listingFlag) {
        const auto& ucb = unitControlBlock;
        const auto& table = ucb.UnitTable;
        const bool listing = listingFlag == 1;
        const bool reports = listing && reportMode != 2 && ucb.OutputLevel != -2;
        // The wordings are read whenever the message-text file is open, so the
        // host's numbered lines carry them whatever the listing flag; only the
        // printed listing on the report units follows the flag. Without the
        // message texts there is nothing to print: only the host receives the messages.
        messageUnit_ = table(kSlotMessageText).UnitAvailable != 0 ? table(kSlotMessageText).UnitNumber : 0;
        if (messageUnit_ != 0) {
            printerUnit_ = (reports && table(kSlotPrinter).UnitAvailable != 0) ? table(kSlotPrinter).UnitNumber : 0;
            columnUnit_ =
                (reports && table(kSlotShortListing).UnitAvailable != 0) ? table(kSlotShortListing).UnitNumber : 0;
            scratchUnit_ = (listing && ucb.OutputLevel != -2) ? table(kSlotScratch).UnitNumber : 0;
        }
        unitSystem_ = ucb.listingUnitSystems(1) != 0 ? ucb.listingUnitSystems(1) : ucb.listingUnitSystems(2);
    }

    void Write() {
        RewindMessageFile();
        Int mode = kLookupReadWords;
        Lookup(0, mode);
        WriteItemCheckGroups();
        WriteOtherMessages();
        Print(printerUnit_, "");
    }

private:
    void RewindMessageFile() {
        if (messageUnit_ != 0) numberedUnits.Rewind(messageUnit_);
    }

    //! Looks a message up into the buffer; without a message file the buffer is blank.
    void Lookup(Int number, Int& mode) {
        if (mode != kLookupContinue) buffer_ = std::string_view{};
        lineCount_ = 0;
        GetMessageText(messageUnit_, number, kListingWidth, integers_, lengths_, texts_, mode, buffer_, lineCount_);
    }

    void Print(Int unit, std::string_view record) { WriteLine(unit, record); }

    void PrintOnAll(std::string_view record) {
        Print(printerUnit_, record);
        Print(columnUnit_, record);
        Print(scratchUnit_, record);
    }

    //! The banner on the three units; the printer adds a record of one blank.
    void PrintBanner() {
        const std::string stars = " " + std::string(79, '*');
        for (const Int unit : {printerUnit_, columnUnit_, scratchUnit_}) {
            Print(unit, "");
            Print(unit, stars);
        }
        Print(printerUnit_, " ");
    }

    void PrintBufferLines() {
        for (Int k = 1; k <= lineCount_ && k * kListingWidth <= kTextBufferLength; ++k) {
            PrintOnAll(buffer_.sub((k - 1) * kListingWidth + 1, k * kListingWidth));
        }
    }

    void TakeIntegers(Int entry) {
        for (Int k = 1; k <= 4; ++k) integers_(k) = messageLog.integerParameters(k, entry);
    }

    void WriteItemCheckGroups() {
        const Int n = EntriesInUse();
        for (const Int group : kItemCheckGroups) {
            RewindMessageFile();
            if (group == 8) continue;  // message 8 is not listed
            bool headed = false;
            for (Int e = 1; e <= n; ++e) {
                if (messageLog.numbers(e) != group) continue;
                if (!headed) {
                    headed = true;
                    Int mode = kLookupAfterRewind;
                    Lookup(group, mode);
                    if (mode == kLookupNotFound) lineCount_ = 0;
                    SendNumberedMessage(group, buffer_.data(), kTextBufferLength);
                    PrintBanner();
                    PrintBufferLines();
                }
                TakeIntegers(e);
                FormatMessageParameters(kLabelFirstOfKind, e, unitSystem_, lengths_, texts_);
                ItemReferenceLine reference;
                Int length = 0;
                FormatItemReference(group < kItemReferenceGroupsEnd ? kReferenceWithBounds : kReferenceBracketed,
                                    integers_, lengths_, texts_, reference, length);
                Int printed = length;
                if (group == 3 || group == 7) printed = 38;
                if (group == 4) printed = 59;
                if (printed > kItemReferenceLength) printed = kItemReferenceLength;
                if (printed > 0) PrintOnAll(reference.sub(1, printed));

                ItemReferenceLine hostLine = reference;
                if (group == 3 || group == 7) {
                    hostLine = reference.sub(1, 38);
                    hostLine.place(39, group == 3 ? "  Omission is an Error" : "  Omission is risky");
                }
                SendNumberedMessage(group, hostLine.data(), kItemReferenceLength);
            }
        }
    }

    void WriteOtherMessages() {
        RewindMessageFile();
        bool first = true;
        const Int n = EntriesInUse();
        for (Int e = 1; e <= n; ++e) {
            const Int number = messageLog.numbers(e);
            if (!ListedWithOwnText(number)) continue;
            TakeIntegers(e);
            FormatMessageParameters(kLabelEveryReal, e, unitSystem_, lengths_, texts_);

            Int mode = first ? kLookupAfterRewind : kLookupSearch;
            first = false;
            Lookup(number, mode);
            if (mode == kLookupNotFound) {  // not ahead: search again from the start
                RewindMessageFile();
                mode = kLookupAfterRewind;
                Lookup(number, mode);
            }
            if (mode == kLookupNotFound) {  // not held: the file's text for unknown messages
                RewindMessageFile();
                mode = kLookupAfterRewind;
                Lookup(msg::NoWordingForNumber.number, mode);
            }
            if (mode == kLookupNotFound) {
                lineCount_ = 0;
                PrintBanner();
                PrintOnAll(kNotRecognisedLine);
                SendNumberedMessage(-1, kNotRecognisedHost.data(), static_cast<Int>(kNotRecognisedHost.size()));
            }

            SendNumberedMessage(number, buffer_.data(), kTextBufferLength);
            if (number >= 901 && number <= 999) {
                Print(printerUnit_, " ");
            } else {
                PrintBanner();
            }
            PrintBufferLines();
            for (Int part = 2; part <= kPartsPerMessage && mode == kLookupContinue; ++part) {
                Lookup(number, mode);
                PrintBufferLines();
            }
        }
    }

    Int messageUnit_ = 0;
    Int printerUnit_ = 0;
    Int columnUnit_ = 0;
    Int scratchUnit_ = 0;
    Int unitSystem_ = 0;
    IntArray1<4> integers_{};
    ParameterLengths lengths_{};
    ParameterTexts texts_{};
    MessageTextBuffer buffer_{};
    Int lineCount_ = 0;
};

}  // namespace

void ClassifyMessageCategories() {
    resultCategoryList.codes.fill(0);
    resultCategoryList.count = 0;
    const Int n = EntriesInUse();
    for (Int e = 1; e <= n; ++e) {
        const Int code = ResultCategory(messageLog.numbers(e));
        if (code != 0) AddCategoryFlag(code);
    }
}

void WriteMessageListing(Int reportMode, Int listingFlag) {
    Listing listing(reportMode, listingFlag);
    listing.Write();
}

void ListRunMessages(Int reportMode, Int listingFlag) {
    SendMessagesToHost(arrayModelView.OptionFlags(kOptionFlagsMessageSummary));
    ClassifyMessageCategories();
    WriteMessageListing(reportMode, listingFlag);
}

}  // namespace pf
