#pragma once
// The X server's answers to GetImage as this test process receives them: as they are,
// none (the server gave no pixels of the screen), or all black (one that keeps them from
// the program). It stands in for libxcb's xcb_get_image_reply, so that the toolkit's own
// screen grab, and everything above it, runs as on such a server.

namespace huemint::test {

enum class XImages { AsTheyAre, None, Black };

void SetXImages(XImages images);

}  // namespace huemint::test
