#pragma once
// Measures how a program starts natively in a Wayland session whose compositor tells no
// other client about windows (GNOME's mutter): the time from its exec to its first commit
// of a buffer to a surface, as libwayland's own log of the program's requests shows it
// (WAYLAND_DEBUG=client, read through a pipe), and its memory once idle. The log costs
// every program the same few lines per request; the bench compares programs in one run.

#include "bench/startup/first_paint_probe.h"

namespace huemint::bench {

class WaylandDebugProbe : public FirstPaintProbe {
public:
    Sample Measure(const std::vector<std::string>& command, std::chrono::milliseconds idle) override;
};

}  // namespace huemint::bench
