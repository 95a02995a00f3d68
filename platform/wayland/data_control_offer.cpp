/*
 * Collects the types of one clipboard offer, appending each as its event is dispatched, so the
 * list is complete only after those events have been handled.
 */
#include "platform/wayland/data_control.h"

namespace huemint::platform::wayland {

template <class P>
Offer<P>::Offer(typename P::Offer* offer) : offer_(offer) {
    static constexpr typename P::OfferListener listener{.offer = &Offer::OnOffer};
    P::AddOfferListener(offer_, &listener, this);
}

template <class P>
Offer<P>::~Offer() {
    P::DestroyOffer(offer_);
}

template <class P>
void Offer<P>::OnOffer(void* data, typename P::Offer* /*offer*/, const char* type) {
    static_cast<Offer*>(data)->types_.emplace_back(type);
}

template class Offer<ExtDataControl>;
// The templates are defined in this source file, so each protocol needs its instantiation here to
// link.
template class Offer<WlrDataControl>;

}  // namespace huemint::platform::wayland
