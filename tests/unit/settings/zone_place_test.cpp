/*
 * Tests how the system's time zone leads to a default place on the map. CurrentZoneName picks a
 * zone name from the TZ value, the localtime link and the timezone file, using the two
 * ZoneNameFrom functions; FindZonePlace looks a name up in the text of a zone table, and
 * ParseIso6709 turns the coordinates there into arc minutes. ZonePlaceIn does the lookup in a
 * folder on disk, which the fixture at the end builds.
 */
#include "settings/zone_place.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tesmira {
namespace {

namespace fs = std::filesystem;

// Lines as the zone database writes them, with damaged ones among them.
constexpr const char* Table = "# tzdb timezone descriptions\n"
                              "#codes\tcoordinates\tTZ\tcomments\n"
                              "RU\t+9545+03737\tEurope/Moscow\tlatitude past the pole\n"
                              "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n"
                              "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                              "IN\t+2232+08822\tAsia/Kolkata\r\n"
                              "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
                              "\n"
                              "just some words\n"
                              "XX\t+55AB+03737\tEurope/Letters\n"
                              "XX\t+5545\tEurope/Short\n"
                              "XX\t+5545+03737\n"
                              "\t+5545+03737\tEurope/NoCountry\n"
                              "XX\t+5560+03737\tEurope/Minutes\n"
                              "XX\t+5545+03737x\tEurope/Trailing\n"
                              "XX\t+554521+03737\tEurope/Mixed";

TEST(FindZonePlace, PrincipalPlacesInArcMinutes) {
    // 55 * 60 + 45 = 3345, and the 21 seconds round down. The first Moscow line has latitude 95
    // degrees, so the search must go past it to the next line with that name.
    EXPECT_EQ(FindZonePlace(Table, "Europe/Moscow"), (ZonePlace{3345, 2257}));
    // 40 * 60 + 42 = 2442, and 51 seconds round it up to 2443.
    EXPECT_EQ(FindZonePlace(Table, "America/New_York"), (ZonePlace{2443, -4440}));
    // This line has no comment column, so the carriage return directly after the name must not
    // count as part of it.
    EXPECT_EQ(FindZonePlace(Table, "Asia/Kolkata"), (ZonePlace{1352, 5302}));
    EXPECT_EQ(FindZonePlace(Table, "Australia/Sydney"), (ZonePlace{-2032, 9073}));
}

TEST(FindZonePlace, UnknownZonesAndDamagedLinesGiveNothing) {
    // The name has to equal the whole third column, so "Europe" does not match as a prefix. The
    // empty name must not match the line that lacks this column.
    for (const char* zone :
         {"Mars/Olympus", "", "Europe/Letters", "Europe/Short", "Europe/NoCountry",
          "Europe/Minutes", "Europe/Trailing", "Europe/Mixed", "Europe", "#codes"}) {
        EXPECT_EQ(FindZonePlace(Table, zone), std::nullopt) << zone;
    }
}

TEST(ParseIso6709, RoundsSecondsToTheNearestMinute) {
    struct Case {
        const char* text;
        std::optional<ZonePlace> place;
    };
    // Both halves have seconds or neither has. 89°59'59" rounds to 5400 and is brought down to
    // 5399, as is the pole itself, but a position beyond the pole or beyond 180 degrees is
    // refused, not clamped. Minutes and seconds of 60 are refused as well.
    const Case cases[] = {
        {"+5545+03735", ZonePlace{3345, 2255}},
        {"+000029-0000029", ZonePlace{0, 0}},
        {"+000030-0000030", ZonePlace{1, -1}}, // halves away from zero
        {"-000031+0000059", ZonePlace{-1, 1}},
        {"+895959-1795959", ZonePlace{5399, -10799}}, // kept within what the dialog accepts
        {"-9000+18000", ZonePlace{-5399, 10799}},
        {"+9001+00000", std::nullopt},
        {"+0000+18001", std::nullopt},
        {"+0060+00000", std::nullopt},
        {"+000060+0000000", std::nullopt},
        {"5545+03735+", std::nullopt},
        {"+5545 03735", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIso6709(c.text), c.place) << c.text;
    }
}

TEST(ZoneName, FromPathsAndTzValues) {
    struct Case {
        // Holds the result, not the input: the calls run while the table is built, so both
        // functions can share it.
        std::string name;
        const char* expected;
    };
    // The name is what follows a folder called exactly "zoneinfo", less a leading "posix/";
    // "myzoneinfo" does not count. A name with ".." in it gives nothing, though ".." before that
    // folder is fine. For a TZ value a leading colon is dropped, an absolute path is treated like
    // the link's, and a rule such as "MSK-3" comes back as it stands.
    const Case cases[] = {
        {ZoneNameFromPath("/usr/share/zoneinfo/Europe/Moscow"), "Europe/Moscow"},
        {ZoneNameFromPath("../usr/share/zoneinfo/America/New_York"), "America/New_York"},
        {ZoneNameFromPath("/usr/share/zoneinfo/posix/Asia/Kolkata"), "Asia/Kolkata"},
        {ZoneNameFromPath("/var/db/timezone/zoneinfo/Asia/Kolkata"), "Asia/Kolkata"},
        {ZoneNameFromPath("/usr/share/zoneinfo/UTC"), "UTC"},
        {ZoneNameFromPath("/usr/share/zoneinfo/"), ""},
        {ZoneNameFromPath("/etc/myzoneinfo/Europe/Moscow"), ""},
        {ZoneNameFromPath("/usr/share/zoneinfo/../../../etc/passwd"), ""},
        {ZoneNameFromPath(""), ""},
        {ZoneNameFromTz(":Europe/Moscow"), "Europe/Moscow"},
        {ZoneNameFromTz("Europe/Moscow"), "Europe/Moscow"},
        {ZoneNameFromTz(":/usr/share/zoneinfo/America/New_York"), "America/New_York"},
        {ZoneNameFromTz("/usr/share/zoneinfo/Asia/Kolkata"), "Asia/Kolkata"},
        {ZoneNameFromTz("MSK-3"), "MSK-3"},
        {ZoneNameFromTz(""), ""},
        {ZoneNameFromTz(":"), ""},
        {ZoneNameFromTz("../etc/passwd"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.expected);
    }
}

TEST(CurrentZoneName, TzFirstThenTheLocaltimeLinkThenTheTimezoneFile) {
    const char* link = "/usr/share/zoneinfo/Europe/Moscow";
    EXPECT_EQ(CurrentZoneName(":Asia/Kolkata", link, "America/New_York\n"), "Asia/Kolkata");
    // A TZ that is set but empty ends the search; only nullopt, for an unset one, goes on to the
    // link.
    EXPECT_EQ(CurrentZoneName("", link, "America/New_York\n"), ""); // empty TZ means UTC
    EXPECT_EQ(CurrentZoneName(std::nullopt, link, "America/New_York\n"), "Europe/Moscow");
    // From the file only the first line counts, without the spaces and carriage return around it.
    EXPECT_EQ(CurrentZoneName(std::nullopt, "", " America/New_York\r\nrest"), "America/New_York");
    EXPECT_EQ(CurrentZoneName(std::nullopt, "/etc/elsewhere", ""), "");
}

class ZoneFolder : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's, so tests of this fixture do not share files
        // even when run at the same time.
        dir_ = fs::path(testing::TempDir()) /
               ("zoneinfo-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left; a missing folder is no error. The folders must
        // exist before write() is called, because ofstream does not create them.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Asia");
        write("zone1970.tab", Table);
        // Amsterdam stands only in this second table, so finding it proves that both are read.
        write("zone.tab", "NL\t+5222+00454\tEurope/Amsterdam\n"
                          "IN\t+2232+08822\tAsia/Kolkata\n");
        write("Asia/Kolkata", "TZif");
        std::error_code error;
        // The target is relative to the link's own folder. With an error code the call does not
        // throw where links are refused, and links_ records the outcome.
        fs::create_symlink("Kolkata", dir_ / "Asia/Calcutta", error);
        links_ = !error;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of the statement, so the file is complete when
    // write() returns.
    void write(const char* name, const char* text) { std::ofstream(dir_ / name) << text; }

    fs::path dir_;
    bool links_ = false;
};

TEST_F(ZoneFolder, LooksInBothTablesAndFollowsAliases) {
    EXPECT_EQ(ZonePlaceIn(dir_, "Europe/Moscow"), (ZonePlace{3345, 2257}));
    EXPECT_EQ(ZonePlaceIn(dir_, "Europe/Amsterdam"), (ZonePlace{3142, 294}));
    EXPECT_EQ(ZonePlaceIn(dir_, "Asia/Nowhere"), std::nullopt);
    // Refused for its "..", although it ends in a zone that the tables contain.
    EXPECT_EQ(ZonePlaceIn(dir_, "../zoneinfo/Asia/Kolkata"), std::nullopt);
    EXPECT_EQ(ZonePlaceIn(dir_ / "missing", "Asia/Kolkata"), std::nullopt);
    // The alias comes last so that the checks above also run where links cannot be made.
    if (!links_) {
        // Windows grants symbolic links only with a privilege (wine not at all).
        GTEST_SKIP() << "no symbolic link for an alias here";
    }
    // Neither table lists Asia/Calcutta; the link leads to Asia/Kolkata, whose place is returned:
    // 22 * 60 + 32 = 1352 and 88 * 60 + 22 = 5302.
    EXPECT_EQ(ZonePlaceIn(dir_, "Asia/Calcutta"), (ZonePlace{1352, 5302}));
}

} // namespace
} // namespace tesmira
