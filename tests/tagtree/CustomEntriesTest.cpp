// Custom entries of the reference tree as read from the settings store.
#include "support/Printers.h"
#include "support/TestDoubles.h"
#include "tagtree/CustomEntries.h"

#include "platform/Settings.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// One table row. Count is stored only when count is non-null, each key/value pair is saved under
// CustomTags, and expected is what ReadCustomEntries must return.
struct CustomCase {
    const char* name;
    const char* count; // nullptr: no Count key
    std::vector<std::pair<const char*, const char*>> keys;
    QStringList expected;
};

// Lets gtest name the failing row by its case name instead of dumping the struct's bytes.
void PrintTo(const CustomCase& c, std::ostream* os)
{
    *os << c.name;
}

class CustomEntries : public ::testing::TestWithParam<CustomCase> {};

TEST_P(CustomEntries, ReadsTheStoredList)
{
    // Each row gets its own empty settings folder, so keys saved by one row never reach another.
    vbtest::TempSettings settings;
    const CustomCase& c = GetParam();
    if (c.count)
        vb::SaveSetting("Veltrane8", "CustomTags", "Count", c.count);
    for (const auto& [key, value] : c.keys)
        vb::SaveSetting("Veltrane8", "CustomTags", key, value);
    EXPECT_EQ(tagtree::ReadCustomEntries(), c.expected);
}

// The rows pin down the reading rules. A missing, zero, negative or non-numeric Count gives
// nothing. Entries come out by index from 0, not in stored order. A missing index reads "-1". Keys
// at or above Count are ignored. A Count far beyond the stored keys stops at the highest stored
// index: keys 0 and 3 under 99999999999999999 give a, -1, -1, d.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomEntries,
    ::testing::Values(
        CustomCase{"NoSection", nullptr, {}, {}},
        CustomCase{"KeysWithoutCount", nullptr, {{"0", "x"}}, {}},
        CustomCase{"EmptiedList", "0", {{"0", "stale"}}, {}},
        CustomCase{"NoListMarker", "-1", {{"0", "x"}}, {}},
        CustomCase{"BelowMinusOne", "-7", {{"0", "x"}}, {}},
        CustomCase{"NotANumber", "many", {{"0", "x"}}, {}},
        CustomCase{"InStoredOrder", "3", {{"2", "zeta"}, {"0", "beta"}, {"1", "alpha"}},
                   {"beta", "alpha", "zeta"}},
        CustomCase{"GapReadsMinusOne", "3", {{"0", "first"}, {"2", "third"}},
                   {"first", "-1", "third"}},
        CustomCase{"KeysBeyondCountIgnored", "1", {{"0", "kept"}, {"1", "stale"}}, {"kept"}},
        CustomCase{"AnyTextKept", "2", {{"0", "<HR WIDTH=\"50%\">"}, {"1", "Events"}},
                   {"<HR WIDTH=\"50%\">", "Events"}},
        CustomCase{"HugeCountCapped", "2147483647", {{"0", "a"}, {"1", "b"}}, {"a", "b"}},
        CustomCase{"HugerThanInt", "99999999999999999", {{"0", "a"}, {"3", "d"}},
                   {"a", "-1", "-1", "d"}},
        CustomCase{"HugeCountNoKeys", "1000000000", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
