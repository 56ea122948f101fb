// Choices the program makes for Qt through the environment, which Qt reads once, as the
// application is made. They are the program's own: taken back once the application exists, so
// that the programs it starts (the viewer of an opened file) see the environment it was given.
#pragma once

#include <QByteArray>
#include <vector>

namespace tesmira {

class QtEnvironment {
public:
    QtEnvironment() = default;
    QtEnvironment(const QtEnvironment&) = delete;
    QtEnvironment& operator=(const QtEnvironment&) = delete;
    ~QtEnvironment() { takeBack(); }

    // Sets `name` to `value`, unless the environment gives it a value already: the user's choice
    // stays.
    void choose(const char* name, const char* value);
    // Puts back what choose() changed.
    void takeBack();

private:
    struct Chosen {
        QByteArray name;
        bool wasSet; // to an empty value
    };
    std::vector<Chosen> chosen_;
};

} // namespace tesmira
