// The program's choices for Qt in the environment: the user's own value stays, and taking them
// back leaves the environment as it was.
#include "platform/qt_environment.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <optional>

namespace tesmira {
namespace {

// Puts one variable into each starting state, lets a QtEnvironment choose "1" for it, and compares
// the value while chosen, after takeBack() and after the destructor.
constexpr const char* kName = "TESMIRA_TEST_CHOICE";

// An unset variable reads as a null QByteArray, which equals an empty one; nullopt keeps the two
// apart.
std::optional<QByteArray> Value() {
    return qEnvironmentVariableIsSet(kName) ? std::optional(qgetenv(kName)) : std::nullopt;
}

void SetValue(const std::optional<QByteArray>& value) {
    if (value) {
        qputenv(kName, *value);
    } else {
        qunsetenv(kName);
    }
}

TEST(QtEnvironment, ChoosesOnlyWhatTheUserLeftOpenAndTakesItBack) {
    const struct {
        const char* what;
        std::optional<QByteArray> before;
        // Set but empty counts as open, so "" becomes "1", while "0" stays.
        QByteArray whileChosen;
    } cases[] = {
        {"not set", std::nullopt, "1"},
        {"set empty", QByteArray(), "1"},
        {"the user's", "0", "0"},
    };
    for (const auto& c : cases) {
        SetValue(c.before);
        {
            QtEnvironment environment;
            environment.choose(kName, "1");
            EXPECT_EQ(Value(), c.whileChosen) << c.what;
            environment.takeBack();
            EXPECT_EQ(Value(), c.before) << c.what;
            // Written after takeBack(): the destructor must not restore `before` over it.
            SetValue("later");
        }
        EXPECT_EQ(Value(), QByteArray("later")) << c.what << ": taken back once";
        // Otherwise "later" would pass for the user's value below.
        SetValue(c.before);
        {
            QtEnvironment environment;
            environment.choose(kName, "1");
        }
        EXPECT_EQ(Value(), c.before) << c.what << ": at its end";
    }
    qunsetenv(kName);
}

} // namespace
} // namespace tesmira
