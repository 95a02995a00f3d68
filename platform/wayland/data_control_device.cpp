#include "platform/wayland/data_control.h"

#include <algorithm>

namespace huemint::platform::wayland {

template <class P>
Device<P>::Device(typename P::Device* device) : device_(device) {
    static constexpr typename P::DeviceListener listener{.data_offer = &Device::OnDataOffer,
                                                         .selection = &Device::OnSelection,
                                                         .finished = &Device::OnFinished,
                                                         .primary_selection = &Device::OnPrimarySelection};
    P::AddDeviceListener(device_, &listener, this);
}

template <class P>
Device<P>::~Device() {
    P::DestroyDevice(device_);
}

template <class P>
const std::vector<std::string>& Device<P>::SelectionTypes() const {
    static const std::vector<std::string> none;
    return selection_ ? selection_->Types() : none;
}

template <class P>
void Device<P>::SetSelection(const Source<P>& source) {
    P::SetSelection(device_, source.Proxy());
}

template <class P>
std::unique_ptr<Offer<P>> Device<P>::TakeAnnounced(typename P::Offer* offer) {
    const auto found = std::find_if(announced_.begin(), announced_.end(),
                                    [offer](const auto& announced) { return announced->Proxy() == offer; });
    if (found == announced_.end()) {
        return nullptr;
    }
    std::unique_ptr<Offer<P>> taken = std::move(*found);
    announced_.erase(found);
    return taken;
}

template <class P>
void Device<P>::OnDataOffer(void* data, typename P::Device* /*device*/, typename P::Offer* offer) {
    static_cast<Device*>(data)->announced_.push_back(std::make_unique<Offer<P>>(offer));
}

template <class P>
void Device<P>::OnSelection(void* data, typename P::Device* /*device*/, typename P::Offer* offer) {
    auto* self = static_cast<Device*>(data);
    self->selection_ = self->TakeAnnounced(offer);
}

template <class P>
void Device<P>::OnFinished(void* data, typename P::Device* /*device*/) {
    // The seat has gone, and its selection with it.
    static_cast<Device*>(data)->selection_.reset();
}

template <class P>
void Device<P>::OnPrimarySelection(void* data, typename P::Device* /*device*/, typename P::Offer* offer) {
    static_cast<Device*>(data)->TakeAnnounced(offer);  // not ours to keep
}

template class Device<ExtDataControl>;
template class Device<WlrDataControl>;

}  // namespace huemint::platform::wayland
