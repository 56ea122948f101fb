/*
 * Checks how settings travel between memory and a store of named values. Loading works on top of a
 * Settings object that already holds values and replaces just what it can read. Saving writes to
 * the store and also switches autostart, two steps that can fail independently. The fakes record
 * the written keys and the calls, so the tests can compare their order as well as the outcome.
 */
#include "core/stored_settings.h"

#include <climits>

#include <gtest/gtest.h>

#include "tests/support/fake_services.h"

namespace tesmira {
namespace {

TEST(ParseStoredNumber, AcceptsExactly32BitDecimals) {
    // The whole text must be one decimal number: blanks around it and a single sign are accepted,
    // but nothing may follow the digits. A number outside the 32-bit range is refused, not clamped
    // to the nearest limit.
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

TEST(SoundKeys, HaveNoLeadingZeros) {
    // The slot number is not padded: slot 9 is "Event9", never "Event09". Another width would no
    // longer find values stored under these keys.
    EXPECT_EQ(SoundFileKey(0), "Event0");
    EXPECT_EQ(SoundFileKey(9), "Event9");
    EXPECT_EQ(SoundOnKey(10), "Check10");
    EXPECT_EQ(SoundOnKey(33), "Check33");
}

TEST(SaveSettings, WritesValuesInTheirOrderThenSwitchesAutostart) {
    FakeServices fakes;
    Settings settings;
    ASSERT_TRUE(SaveSettings(fakes.settings, settings, fakes.autostart, true));
    std::vector<std::string> expected = {"Dolgota",      "Shirota",     "HCalcNo",    "IntNo",
                                         "VosxodCalcNo", "TimeView",    "HourEvents", "MeridEvents",
                                         "DayEvents",    "AuverdEvents"};
    // After the ten general values the slots follow in ascending order, each with its file before
    // its switch.
    for (int n = 0; n < kSoundSlotCount; ++n) {
        expected.push_back(SoundFileKey(n));
        expected.push_back(SoundOnKey(n));
    }
    EXPECT_EQ(fakes.settings.written, expected);
    EXPECT_EQ(fakes.log, CallLog{"autostart on"});
    EXPECT_TRUE(fakes.autostart.on);
}

TEST(SaveSettings, AutostartIsSwitchedEvenWhenTheStoreFails) {
    FakeServices fakes;
    fakes.settings.failCommit = true;
    fakes.autostart.on = true;
    // The result is false if either step fails, but the first failure must not keep the second
    // step from running: autostart was on and still ends up off.
    EXPECT_FALSE(SaveSettings(fakes.settings, Settings{}, fakes.autostart, false));
    EXPECT_FALSE(fakes.autostart.on);
    EXPECT_FALSE(fakes.settings.present);

    fakes.settings.failCommit = false;
    // The reverse case: the store is written although autostart cannot be switched.
    fakes.autostart.failSet = true;
    EXPECT_FALSE(SaveSettings(fakes.settings, Settings{}, fakes.autostart, true));
    EXPECT_TRUE(fakes.settings.present);
}

TEST(LoadSettings, KeepsValuesAlreadyInMemoryWhereNothingReadable) {
    MemorySettingsStore store;
    // A text that is no number leaves the longitude as it was, without an error.
    store.setText("Dolgota", "east");
    store.setNumber("Event5", 12); // a number where a file name belongs
    store.setNumber("Check5", 2);  // any non-zero number is on
    Settings settings;
    // These values differ from zero and from an empty text, so a load that cleared unreadable
    // fields would show.
    settings.longitudeArcmin = -100;
    settings.sounds[5].file = "bell.wav";
    LoadSettings(store, settings);
    EXPECT_EQ(settings.longitudeArcmin, -100);
    EXPECT_EQ(settings.sounds[5].file, "bell.wav");
    EXPECT_TRUE(settings.sounds[5].on);
}

// A time view other than 0 and 1 (a hand-edited file) shows hours and minutes.
TEST(Settings, OnlyTimeViewOneShowsSeconds) {
    for (const auto& [view, seconds] :
         {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}, std::pair{-1, false}}) {
        Settings s;
        s.timeView = view;
        EXPECT_EQ(s.showsSeconds(), seconds) << view;
    }
}

// The texts a distributor may set: the defaults need no web site of our own.
TEST(SupportLinks, DefaultsUnlessTheStoreHoldsTexts) {
    // A null store is allowed and gives the defaults, which the checks below compare against.
    const SupportLinks none = LoadSupportLinks(nullptr);
    EXPECT_EQ(none.web, "Help.htm");
    EXPECT_EQ(none.mail, "");
    EXPECT_FALSE(none.credits.empty());
    EXPECT_EQ(none.coordinatesPage, "https://www.openstreetmap.org/");

    MemorySettingsStore store;
    store.setText("SupportWeb", "https://example.org/tesmira");
    store.setText("SupportMail", "help@example.org");
    store.setNumber("Credits", 7);        // not a text: the default stays
    store.setText("CoordinatesPage", ""); // empty: the default stays
    const SupportLinks set = LoadSupportLinks(&store);
    EXPECT_EQ(set.web, "https://example.org/tesmira");
    EXPECT_EQ(set.mail, "help@example.org");
    EXPECT_EQ(set.credits, none.credits);
    EXPECT_EQ(set.coordinatesPage, none.coordinatesPage);
    // An empty text is a valid choice for the web address and replaces "Help.htm", while for the
    // coordinates page it counts as not set, as checked above.
    store.setText("SupportWeb", "");
    store.setText("CoordinatesPage", "https://example.org/map");
    EXPECT_EQ(LoadSupportLinks(&store).web, "");
    EXPECT_EQ(LoadSupportLinks(&store).coordinatesPage, "https://example.org/map");
}

} // namespace
} // namespace tesmira
