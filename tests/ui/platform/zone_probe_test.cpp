// The time-zone probe reads TZ as the C library does, else the system's own files.
#include "platform/zone_probe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace tesmira {
namespace {

namespace fs = std::filesystem;

class SystemZone : public testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            saved_ = tz;
        }
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    std::optional<std::string> saved_;
};

TEST_F(SystemZone, NameAndPlaceFollowTz) {
    setenv("TZ", ":Europe/Moscow", 1);
    EXPECT_EQ(SystemZoneName(), "Europe/Moscow");
    setenv("TZ", "MSK-3", 1);
    EXPECT_EQ(SystemZonePlace(), std::nullopt);

    if (!fs::exists("/usr/share/zoneinfo/zone1970.tab")) {
        GTEST_SKIP() << "no zone database on this system";
    }
    // The database may move a principal place slightly between releases; a degree is plenty.
    struct Case {
        const char* tz;
        int latitudeArcmin;
        int longitudeArcmin;
    };
    for (const Case& c : {Case{"Europe/Moscow", 3345, 2257}, Case{"America/New_York", 2443, -4440},
                          Case{":Asia/Kolkata", 1352, 5302}}) {
        setenv("TZ", c.tz, 1);
        const auto place = SystemZonePlace();
        ASSERT_TRUE(place) << c.tz;
        EXPECT_NEAR(place->latitudeArcmin, c.latitudeArcmin, 60) << c.tz;
        EXPECT_NEAR(place->longitudeArcmin, c.longitudeArcmin, 60) << c.tz;
    }
}

} // namespace
} // namespace tesmira
