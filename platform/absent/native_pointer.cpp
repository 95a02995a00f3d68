// Elsewhere the toolkit's logical pointer position is all there is.

#include "platform/native_pointer.h"

namespace huemint::platform {

std::optional<QPoint> NativePointerPosition() { return std::nullopt; }

bool WarpNativePointer(QPoint) { return false; }

}  // namespace huemint::platform
