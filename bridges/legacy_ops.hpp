// The legacy operations that the bridges call, gathered per record type so
// that one template per bridge family serves every record type. Stamped
// from the legacy name table; every entry is the exported operation itself.
#pragma once

#include "typedimage/legacy.h"

namespace ti::bridges {

template <class R>
struct LegacyOps;

#define TI_BRIDGE_LEGACY_OPS(R, P, CODE)                        \
    template <>                                                 \
    struct LegacyOps<R> {                                       \
        using Pixel = P;                                        \
        static constexpr auto make = &R##Make;                  \
        static constexpr auto moveTo = &R##MoveTo;              \
        static constexpr auto setClientCoords = &R##SetClientCoords; \
        static constexpr auto setClientZScale = &R##SetClientZScale; \
        static constexpr auto width = &R##Width;                \
        static constexpr auto height = &R##Height;              \
        static constexpr auto x0 = &R##X0;                      \
        static constexpr auto y0 = &R##Y0;                      \
        static constexpr auto pitch = &R##Pitch;                \
        static constexpr auto lowAddr = &R##LowAddr;            \
    };
TI_LEGACY_TYPES(TI_BRIDGE_LEGACY_OPS)
#undef TI_BRIDGE_LEGACY_OPS

}  // namespace ti::bridges
