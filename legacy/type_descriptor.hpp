// The type descriptors: one constant csImageTypeDesc per record type, whose
// slots call the type's own operations on the record seen as a csVImage,
// with the value conversions of `set` (int to pixel) and `cget` (pixel to
// int).
#pragma once

#include <climits>
#include <cstdint>

#include "typedimage/legacy.h"

namespace ti::legacy {

// int <-> pixel value: integers keep their low bits (modular conversion),
// floats round from int to nearest and truncate toward zero back to int.
template <class P>
struct IntValue {
    static constexpr P toPixel(int value) { return static_cast<P>(value); }
    static constexpr int toInt(P pixel) { return static_cast<int>(pixel); }
};

template <>
struct IntValue<float> {
    static constexpr float toPixel(int value) { return static_cast<float>(value); }
    // Out of the int range the result saturates; NaN gives 0.
    static constexpr int toInt(float pixel) {
        if (pixel != pixel) {
            return 0;
        }
        if (pixel >= 2147483648.0f) {
            return INT_MAX;
        }
        if (pixel < -2147483648.0f) {
            return INT_MIN;
        }
        return static_cast<int>(pixel);
    }
};

// The slots of Ops's descriptor: its operations on the record behind a
// csVImage pointer.
template <class Ops>
struct DescriptorSlots {
    using R = typename Ops::Record;
    using P = typename Ops::Pixel;

    static R* typed(csVImage* image) { return reinterpret_cast<R*>(image); }
    static const R* typed(const csVImage* image) { return reinterpret_cast<const R*>(image); }
    static csVImage* generic(R* image) { return reinterpret_cast<csVImage*>(image); }

    static csVImage* window(const csVImage* source, csVImage* target, const csIRegion* region) {
        return generic(Ops::Window(typed(source), typed(target), region));
    }
    static csVImage* moveTo(csVImage* image, int x, int y) { return generic(Ops::MoveTo(typed(image), x, y)); }
    static int free(csVImage* image) { return Ops::Free(typed(image)); }
    static csVImage* createReg(const csIRegion* region) { return generic(Ops::CreateReg(region)); }
    static csVImage* set(csVImage* image, int value) {
        return generic(Ops::Set(typed(image), IntValue<P>::toPixel(value)));
    }
    static int cget(const csVImage* image, int x, int y) {
        return IntValue<P>::toInt(Ops::CGet(typed(image), x, y));
    }
    static csVImage* copy(const csVImage* source, csVImage* target) {
        return generic(Ops::Copy(typed(source), typed(target)));
    }
    static csVImage* clone(const csVImage* source, csVImage* target, csClientData* clientData) {
        return generic(Ops::Clone(typed(source), typed(target), clientData));
    }
};

template <class Ops>
struct TypeDescriptor {
    using Slots = DescriptorSlots<Ops>;
    static constexpr csImageTypeDesc value{
        Ops::kTypeCode, &Slots::window, &Slots::moveTo, &Slots::free,  &Slots::createReg,
        &Slots::set,    &Slots::cget,   &Slots::copy,   &Slots::clone,
    };
};

}  // namespace ti::legacy
