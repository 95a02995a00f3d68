#include "tests/x11/x_images.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace huemint::test {
namespace {

XImages images = XImages::AsTheyAre;

}  // namespace

void SetXImages(XImages wanted) { images = wanted; }

}  // namespace huemint::test

// Found before libxcb's by the toolkit's xcb plugin: the test links it with this symbol
// exported (tests/x11/CMakeLists.txt).
extern "C" xcb_get_image_reply_t* xcb_get_image_reply(xcb_connection_t* connection, xcb_get_image_cookie_t cookie,
                                                      xcb_generic_error_t** error) {
    using Reply = xcb_get_image_reply_t* (*)(xcb_connection_t*, xcb_get_image_cookie_t, xcb_generic_error_t**);
    static const auto real = reinterpret_cast<Reply>(dlsym(RTLD_NEXT, "xcb_get_image_reply"));
    xcb_get_image_reply_t* reply = real(connection, cookie, error);
    using huemint::test::XImages;
    if (reply == nullptr || huemint::test::images == XImages::AsTheyAre) {
        return reply;
    }
    if (huemint::test::images == XImages::Black) {
        std::memset(xcb_get_image_data(reply), 0, static_cast<std::size_t>(xcb_get_image_data_length(reply)));
        return reply;
    }
    std::free(reply);
    if (error != nullptr) {  // as the server's BadMatch, which the caller frees
        auto* match = static_cast<xcb_generic_error_t*>(std::calloc(1, sizeof(xcb_generic_error_t)));
        match->error_code = XCB_MATCH;
        match->major_code = XCB_GET_IMAGE;
        *error = match;
    }
    return nullptr;
}
