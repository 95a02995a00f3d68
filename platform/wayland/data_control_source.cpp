/*
 * Offers a list of types to the compositor and passes its later requests on to a SelectionSource.
 * The listener is attached before the types are offered, and gets `this` as its data, so the
 * object must stay at its address.
 */
#include "platform/wayland/data_control.h"

namespace huemint::platform::wayland {

template <class P>
Source<P>::Source(typename P::Source* source, const std::vector<std::string>& types, SelectionSource& serving)
    : source_(source), serving_(serving) {
    static constexpr typename P::SourceListener listener{.send = &Source::OnSend, .cancelled = &Source::OnCancelled};
    P::AddSourceListener(source_, &listener, this);
    for (const std::string& type : types) {
        P::OfferType(source_, type.c_str());
    }
}

template <class P>
Source<P>::~Source() {
    P::DestroySource(source_);
}

template <class P>
void Source<P>::OnSend(void* data, typename P::Source* /*source*/, const char* type, int fd) {
    // The descriptor goes along with the type; nothing here closes it.
    static_cast<Source*>(data)->serving_.Send(type, fd);
}

template <class P>
void Source<P>::OnCancelled(void* data, typename P::Source* /*source*/) {
    static_cast<Source*>(data)->serving_.Cancelled();
}

template class Source<ExtDataControl>;
template class Source<WlrDataControl>;

}  // namespace huemint::platform::wayland
