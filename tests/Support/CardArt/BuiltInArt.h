#pragma once

#include "CardArt/TableArt.h"
#include "Support/Device/FakeDevice.h"

namespace burraco {

/// The artwork that ships with the app, on a device with no deck installed.
struct BuiltInArt {
    FakeDevice device;
    DeckStoreRuntime store{device.Get()};
    TableArt art{store};
};

} // namespace burraco
