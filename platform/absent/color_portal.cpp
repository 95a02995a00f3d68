// Without QtDBus there is no portal to ask.

#include "platform/color_portal.h"

namespace huemint::platform {

void ColorPortal::Pick(const QWindow*) { emit Unavailable(QStringLiteral("this build of Huemint cannot reach a desktop portal")); }

void ColorPortal::Response(uint, const QVariantMap&) {}

}  // namespace huemint::platform
