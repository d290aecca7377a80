#include "app/windowgeometry.h"

#include <algorithm>

namespace zt {

namespace {

int SaneLength(int stored, int minimum, int available) {
    const int largest = std::max(minimum, std::min(available, kMaxExtent));
    return std::clamp(stored, minimum, largest);
}

}  // namespace

int SanePosition(int stored) {
    return std::clamp(stored, -kPositionLimit, kPositionLimit);
}

Extent SaneSize(Extent stored, Extent minimum, Extent available) {
    return {SaneLength(stored.width, minimum.width, available.width),
            SaneLength(stored.height, minimum.height, available.height)};
}

}  // namespace zt
