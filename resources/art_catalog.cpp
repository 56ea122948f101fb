#include "resources/art_catalog.h"

namespace tesmira {

namespace {

constexpr ArtPicture kPictures[] = {
    {"panel", "iPanel", 320, 286},
    {"dial", "iDial", 332, 333},
    {"hour-hand", "iHour", 17, 124},
    {"minute-hand", "iMin", 14, 149},
    {"sunrise-mark", "iSunV", 34, 20},
    {"sunset-mark", "iSunZ", 35, 20},
    {"noon-sun", "iSunP", 41, 40},
    {"midnight-moon", "iMoon", 21, 20},
    {"sunrise-icon", "iSunV2", 34, 20},
    {"sunset-icon", "iSunZ2", 35, 20},
    {"center", "iCenter", 135, 135},
    {"gear", "iSettings", 24, 24},
    {"close", "iClose", 24, 24},
    {"period-start", "iPicMer", 256, 256},
    {"calendar-marker", "bla (tasks window)", 9, 9},
    {"emblem", "Image1 (about window)", 50, 50},
};

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

constexpr const char* kMeridians[] = {"gallbladder",     "liver",           "lungs",
                                      "large intestine", "stomach",         "spleen-pancreas",
                                      "heart",           "small intestine", "bladder",
                                      "kidneys",         "pericardium",     "triple burner"};

constexpr const char* kAnimals[] = {"rat",   "ox",  "tiger",  "rabbit",  "dragon", "snake",
                                    "horse", "ram", "monkey", "rooster", "dog",    "pig"};

constexpr const char* kDoshas[] = {"pitta night",  "vata before dawn", "kapha morning",
                                   "pitta midday", "vata afternoon",   "kapha evening"};

const ArtStrip kMeridianStrip{":/art/bla2.png", 256, kMeridians};
const ArtStrip kAnimalStrip{":/art/bla.png", 256, kAnimals};
const ArtStrip kDoshaStrip{":/art/bla3.png", 150, kDoshas};

} // namespace

std::span<const ArtPicture> ArtPictures() {
    return kPictures;
}

std::span<const int> IconSizes() {
    return kIconSizes;
}

const ArtStrip& MeridianStrip() {
    return kMeridianStrip;
}

const ArtStrip& AnimalStrip() {
    return kAnimalStrip;
}

const ArtStrip& DoshaStrip() {
    return kDoshaStrip;
}

} // namespace tesmira
