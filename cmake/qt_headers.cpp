// Nothing of its own: the target it belongs to exists to compile cmake/qt_headers.h.
