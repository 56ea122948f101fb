#include "core/stored_settings.h"

#include <climits>

#include <gtest/gtest.h>

#include "tests/support/fake_services.h"

namespace tesmira {
namespace {

TEST(ParseStoredNumber, AcceptsExactly32BitDecimals) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"2255", 2255},
        {"-2255", -2255},
        {"+7", 7},
        {" 12\t", 12},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"4294967297", std::nullopt}, // wraps to 1 if read as a QVariant int
        {"", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"2.5", std::nullopt},
        {"0x10", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseStoredNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ValueNames, HaveNoLeadingZeros) {
    EXPECT_EQ(EventValueName(0), "Event0");
    EXPECT_EQ(EventValueName(9), "Event9");
    EXPECT_EQ(CheckValueName(10), "Check10");
    EXPECT_EQ(CheckValueName(33), "Check33");
}

TEST(SaveSettings, WritesValuesInTheirOrderThenSwitchesAutostart) {
    FakeServices fakes;
    ClockSettings settings;
    ASSERT_TRUE(SaveSettings(fakes.settings, settings, fakes.autostart, true));
    std::vector<std::string> expected = {"Dolgota",      "Shirota",     "HCalcNo",    "IntNo",
                                         "VosxodCalcNo", "TimeView",    "HourEvents", "MeridEvents",
                                         "DayEvents",    "AuverdEvents"};
    for (int n = 0; n < EventSlotCount; ++n) {
        expected.push_back(EventValueName(n));
        expected.push_back(CheckValueName(n));
    }
    EXPECT_EQ(fakes.settings.written, expected);
    EXPECT_EQ(fakes.log, CallLog{"autostart on"});
    EXPECT_TRUE(fakes.autostart.on);
}

TEST(SaveSettings, AutostartIsSwitchedEvenWhenTheStoreFails) {
    FakeServices fakes;
    fakes.settings.failCommit = true;
    fakes.autostart.on = true;
    EXPECT_FALSE(SaveSettings(fakes.settings, ClockSettings{}, fakes.autostart, false));
    EXPECT_FALSE(fakes.autostart.on);
    EXPECT_FALSE(fakes.settings.exists);

    fakes.settings.failCommit = false;
    fakes.autostart.failSet = true;
    EXPECT_FALSE(SaveSettings(fakes.settings, ClockSettings{}, fakes.autostart, true));
    EXPECT_TRUE(fakes.settings.exists);
}

TEST(LoadSettings, KeepsValuesAlreadyInMemoryWhereNothingReadable) {
    MemorySettingsStore store;
    store.SetText("Dolgota", "east");
    store.SetNumber("Event5", 12); // a number where a file name belongs
    store.SetNumber("Check5", 2);  // any non-zero number is on
    ClockSettings settings;
    settings.Dolgota = -100;
    settings.Events[5].WavFile = "bell.wav";
    LoadSettings(store, settings);
    EXPECT_EQ(settings.Dolgota, -100);
    EXPECT_EQ(settings.Events[5].WavFile, "bell.wav");
    EXPECT_TRUE(settings.Events[5].Check);
}

} // namespace
} // namespace tesmira
