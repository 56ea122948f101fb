/*
 * Gives access to the tables included below; a strip's enum value is its index in kStrips, so
 * their order must agree.
 */
#include "resources/art_catalog.h"

namespace tesmira {
namespace {

#include "art_catalog.inc"

} // namespace

std::span<const ArtPicture> ArtPictures() {
    return kPictures;
}

std::span<const int> IconSizes() {
    return kIconSizes;
}

const ArtStrip& StripOf(PictureStrip strip) {
    return kStrips[static_cast<int>(strip)];
}

} // namespace tesmira
