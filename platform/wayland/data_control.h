#pragma once
// The objects of the two data control protocols, written once for both: the protocols
// differ in their names only. Each template is defined in the file of its object and made
// for both protocols there.

#include "platform/wayland/clipboard_control.h"

#include "ext-data-control-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"

#include <memory>
#include <string>
#include <vector>

namespace huemint::platform::wayland {

struct ExtDataControl {
    using Manager = ext_data_control_manager_v1;
    using Device = ext_data_control_device_v1;
    using Source = ext_data_control_source_v1;
    using Offer = ext_data_control_offer_v1;
    using DeviceListener = ext_data_control_device_v1_listener;
    using SourceListener = ext_data_control_source_v1_listener;
    using OfferListener = ext_data_control_offer_v1_listener;
    static constexpr const wl_interface* ManagerInterface = &ext_data_control_manager_v1_interface;
    static constexpr auto GetDevice = ext_data_control_manager_v1_get_data_device;
    static constexpr auto CreateSource = ext_data_control_manager_v1_create_data_source;
    static constexpr auto DestroyManager = ext_data_control_manager_v1_destroy;
    static constexpr auto AddDeviceListener = ext_data_control_device_v1_add_listener;
    static constexpr auto SetSelection = ext_data_control_device_v1_set_selection;
    static constexpr auto DestroyDevice = ext_data_control_device_v1_destroy;
    static constexpr auto AddSourceListener = ext_data_control_source_v1_add_listener;
    static constexpr auto OfferType = ext_data_control_source_v1_offer;
    static constexpr auto DestroySource = ext_data_control_source_v1_destroy;
    static constexpr auto AddOfferListener = ext_data_control_offer_v1_add_listener;
    static constexpr auto DestroyOffer = ext_data_control_offer_v1_destroy;
};

struct WlrDataControl {
    using Manager = zwlr_data_control_manager_v1;
    using Device = zwlr_data_control_device_v1;
    using Source = zwlr_data_control_source_v1;
    using Offer = zwlr_data_control_offer_v1;
    using DeviceListener = zwlr_data_control_device_v1_listener;
    using SourceListener = zwlr_data_control_source_v1_listener;
    using OfferListener = zwlr_data_control_offer_v1_listener;
    static constexpr const wl_interface* ManagerInterface = &zwlr_data_control_manager_v1_interface;
    static constexpr auto GetDevice = zwlr_data_control_manager_v1_get_data_device;
    static constexpr auto CreateSource = zwlr_data_control_manager_v1_create_data_source;
    static constexpr auto DestroyManager = zwlr_data_control_manager_v1_destroy;
    static constexpr auto AddDeviceListener = zwlr_data_control_device_v1_add_listener;
    static constexpr auto SetSelection = zwlr_data_control_device_v1_set_selection;
    static constexpr auto DestroyDevice = zwlr_data_control_device_v1_destroy;
    static constexpr auto AddSourceListener = zwlr_data_control_source_v1_add_listener;
    static constexpr auto OfferType = zwlr_data_control_source_v1_offer;
    static constexpr auto DestroySource = zwlr_data_control_source_v1_destroy;
    static constexpr auto AddOfferListener = zwlr_data_control_offer_v1_add_listener;
    static constexpr auto DestroyOffer = zwlr_data_control_offer_v1_destroy;
};

// Another client's data, announced with its types before it becomes a selection.
template <class P>
class Offer {
public:
    explicit Offer(typename P::Offer* offer);
    ~Offer();
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;

    typename P::Offer* Proxy() const { return offer_; }
    const std::vector<std::string>& Types() const { return types_; }

private:
    static void OnOffer(void* data, typename P::Offer* offer, const char* type);

    typename P::Offer* offer_;
    std::vector<std::string> types_;
};

// Data of this client's, offered as the selection.
template <class P>
class Source {
public:
    Source(typename P::Source* source, const std::vector<std::string>& types, SelectionSource& serving);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    typename P::Source* Proxy() const { return source_; }

private:
    static void OnSend(void* data, typename P::Source* source, const char* type, int fd);
    static void OnCancelled(void* data, typename P::Source* source);

    typename P::Source* source_;
    SelectionSource& serving_;
};

// One seat's selection.
template <class P>
class Device {
public:
    explicit Device(typename P::Device* device);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // None when the selection is empty.
    const std::vector<std::string>& SelectionTypes() const;
    void SetSelection(const Source<P>& source);

private:
    static void OnDataOffer(void* data, typename P::Device* device, typename P::Offer* offer);
    static void OnSelection(void* data, typename P::Device* device, typename P::Offer* offer);
    static void OnFinished(void* data, typename P::Device* device);
    static void OnPrimarySelection(void* data, typename P::Device* device, typename P::Offer* offer);
    // The announced offer, taken out of those waiting to be named.
    std::unique_ptr<Offer<P>> TakeAnnounced(typename P::Offer* offer);

    typename P::Device* device_;
    std::vector<std::unique_ptr<Offer<P>>> announced_;
    std::unique_ptr<Offer<P>> selection_;
};

}  // namespace huemint::platform::wayland
