// The operations of a legacy record that read and write only the fields
// every record type shares (geometry, client data, release, windows,
// clones), and those built on a type's own Create and MoveTo. D is the
// operations class of the type (CRTP), R its record type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "foundations/cleanup.hpp"
#include "foundations/siblings.hpp"
#include "legacy/int_math.hpp"
#include "typedimage/legacy.h"

namespace ti::legacy {

// The one descriptor of the type whose operations class is Ops
// (type_descriptor.hpp).
template <class Ops>
struct TypeDescriptor;

template <class D, class R>
struct RecordOps {
    // ---- helpers of the creating operations ------------------------------

    // A record block of `bytes` from the plain allocator, or null.
    static R* allocRecord(size_t bytes) {
        void* block = nullptr;
        csys_memory_alloc_internal(bytes, &block);
        return block != nullptr ? recordAt(block) : nullptr;
    }

    // The record at the start of a new block, every byte zero, the padding
    // between its fields too: records copied from it then compare equal
    // bytewise, and such a comparison reads no undefined byte under
    // valgrind's memcheck. The caller sets the fields.
    static R* recordAt(void* block) {
        std::memset(block, 0, sizeof(R));
        return static_cast<R*>(block);
    }

    // The csClientData right behind a record in its block (one made by
    // allocRecord with room for both), begun as an object of its own.
    static csClientData* clientDataBehind(R* image) {
        static_assert(sizeof(R) % alignof(csClientData) == 0, "the client data is aligned behind the record");
        return ::new (static_cast<void*>(image + 1)) csClientData;
    }

    // Points the record at the csClientData right behind it in its block and
    // fills that with the default.
    static void embedDefaultClientData(R* image) {
        image->clientData = clientDataBehind(image);
        *image->clientData = csClientDataDefault;
    }

    static const csClientData& clientDataOf(const R* image) {
        return image->clientData != nullptr ? *image->clientData : csClientDataDefault;
    }

    // target's client data, when it has one, receives source's.
    static void copyClientData(const R* source, R* target) {
        if (target->clientData != nullptr) {
            *target->clientData = clientDataOf(source);
        }
    }

    // ---- release -----------------------------------------------------------

    static int Free(R* image) {
        void* block = image;
        return csys_memory_free_internal(&block);
    }

    static R* Assign(R** slot, R* value) {
        if (*slot != value) {
            D::Free(*slot);
        }
        *slot = value;
        return value;
    }

    // ---- creation built on the type's Create and MoveTo ---------------------

    static R* CreateReg(const csIRegion* region) {
        R* image = D::Create(region->width, region->height);
        if (image != nullptr) {
            D::MoveTo(image, region->x0, region->y0);
        }
        return image;
    }

    static R* SetSize(R** slot, int width, int height) {
        R* held = *slot;
        if (held != nullptr && held->region.width == width && held->region.height == height) {
            return held;
        }
        D::Free(held);
        *slot = D::Create(width, height);
        return *slot;
    }

    // Wraps the caller's pixels; A is the type's pixel address (D::placeOrigin
    // stores it).
    template <class A>
    static R* Make(int width, int height, int pitch, A pixels, R* target) {
        if (target != nullptr) {
            target->clientData = nullptr;
        } else {
            target = allocRecord(sizeof(R) + sizeof(csClientData));
            if (target == nullptr) {
                return nullptr;
            }
            embedDefaultClientData(target);
        }
        D::placeOrigin(target, pixels);
        target->pitch = pitch;
        csIRegionCT(0, 0, width, height, &target->region);
        target->typeDesc = &TypeDescriptor<D>::value;
        return target;
    }

    static R* Clone(const R* source, R* target, csClientData* clientData) {
        // Read before target is written: target may be source itself.
        const csClientData sourceData = clientDataOf(source);
        if (target == nullptr) {
            target = allocRecord(clientData != nullptr ? sizeof(R) : sizeof(R) + sizeof(csClientData));
            if (target == nullptr) {
                return nullptr;
            }
            if (clientData == nullptr) {
                clientData = clientDataBehind(target);
            }
        }
        *target = *source;
        target->clientData = clientData;
        if (clientData != nullptr) {
            *clientData = sourceData;
        }
        return target;
    }

    // Copies the pixels the two regions have in common to the same
    // coordinates (the type's copyCommon, given the intersection), then the
    // client data. A null target becomes a new record of source's region;
    // null when that can't be made.
    static R* Copy(const R* source, R* target) {
        if (target == nullptr) {
            target = CreateReg(&source->region);
            if (target == nullptr) {
                return nullptr;
            }
        }
        // Zeroed first, so that an intersection that writes nothing leaves an
        // empty region, never an indeterminate one.
        csIRegion common{};
        csIRegionIntersect(&source->region, &target->region, &common);
        D::copyCommon(source, target, common);
        copyClientData(source, target);
        return target;
    }

    static R* Window(const R* source, R* target, const csIRegion* region) {
        if (target == nullptr) {
            target = allocRecord(sizeof(R));
            if (target == nullptr) {
                return nullptr;
            }
        }
        csIRegionIntersect(&source->region, region, &target->region);
        // Every other field (the origin bit of a binary record included) is
        // source's.
        R window = *source;
        window.region = target->region;
        *target = window;
        return target;
    }

    // ---- placement built on the type's MoveTo -------------------------------

    static R* MoveToCenter(R* image, int cx, int cy) {
        return D::MoveTo(image, wrapSub(cx, image->region.width / 2), wrapSub(cy, image->region.height / 2));
    }

    static R* MoveToRoi(R* image, const csIRegion* roi) {
        return D::MoveTo(image, wrapAdd(roi->x0, roi->width / 2), wrapAdd(roi->y0, roi->height / 2));
    }

    // Moves the corner to (x, y) and composes the same translation into the
    // client transform, so that every pixel keeps its client coordinates. The
    // translation is the exact difference (formed in 64 bits) as a float.
    static R* SetOrigin(R* image, int x, int y) {
        csFXform shift;
        csFXformElemCT(&shift, 1.0f, 0.0f, 0.0f, 1.0f, static_cast<float>(int64_t{x} - image->region.x0),
                       static_cast<float>(int64_t{y} - image->region.y0));
        csFXformCompose(&shift, &clientDataOf(image).coords, &shift);
        if (image->clientData != nullptr) {
            image->clientData->coords = shift;
        }
        return D::MoveTo(image, x, y);
    }

    static R* SetOriginCenter(R* image) {
        return D::SetOrigin(image, -(image->region.width / 2), -(image->region.height / 2));
    }

    // ---- geometry --------------------------------------------------------------

    static int X0(const R* image) { return image->region.x0; }
    static int Y0(const R* image) { return image->region.y0; }
    static int Width(const R* image) { return image->region.width; }
    static int Height(const R* image) { return image->region.height; }
    static int Pitch(const R* image) { return image->pitch; }
    static csIRegion* Region(R* image) { return &image->region; }
    static int Within(const R* image, int x, int y) { return csIRegionWithin(&image->region, x, y); }
    static int GetCenterX(const R* image) { return wrapAdd(image->region.x0, image->region.width / 2); }
    static int GetCenterY(const R* image) { return wrapAdd(image->region.y0, image->region.height / 2); }

    // ---- pixels guarded by the region ---------------------------------------------

    // The type's own pixel at (x, y) when it lies in the region; otherwise 0
    // of the pixel type, and no memory is read.
    static auto ZGet(const R* image, int x, int y) {
        using Pixel = decltype(D::CGet(image, x, y));
        return csIRegionWithin(&image->region, x, y) ? D::CGet(image, x, y) : Pixel{0};
    }
    // Writes the type's own pixel only inside the region; returns value as given.
    template <class Pixel>
    static Pixel ZPut(R* image, int x, int y, Pixel value) {
        if (csIRegionWithin(&image->region, x, y)) {
            D::CPut(image, x, y, value);
        }
        return value;
    }

    // ---- operations that return the record ------------------------------------

    static R* Virt(R* image) { return image; }
    static R* CVirt(R* image) { return image; }
    static R* PVirt(R* image) { return image; }
    static R* CleanPixels(R* image) { return image; }
    static R* Flush(R* image) {
        ti::CleanupList{}.run(0);
        return image;
    }
    static R* FlushPixels(R* image) {
        ti::CleanupList{}.run(0);
        return image;
    }

    // ---- client data ------------------------------------------------------------

    static const csClientData* ClientData(const R* image) { return &clientDataOf(image); }
    static const csFXform* ClientCoords(const R* image) { return &clientDataOf(image).coords; }
    static float ClientZScale(const R* image) { return clientDataOf(image).zScale; }

    static const csClientData* SetClientData(R* image, const csClientData* data) {
        if (image->clientData == nullptr) {
            return &csClientDataDefault;
        }
        *image->clientData = *data;
        return image->clientData;
    }

    static const csFXform* SetClientCoords(R* image, const csFXform* coords) {
        if (image->clientData == nullptr) {
            return &csClientDataDefault.coords;
        }
        image->clientData->coords = *coords;
        return &image->clientData->coords;
    }

    static float SetClientZScale(R* image, float z) {
        if (image->clientData == nullptr) {
            return csClientDataDefault.zScale;
        }
        image->clientData->zScale = z;
        return z;
    }

    static const csFXform* ComposeClientCoords(R* image, const csFXform* xform) {
        if (image->clientData == nullptr) {
            return &csClientDataDefault.coords;
        }
        return csFXformCompose(&image->clientData->coords, xform, &image->clientData->coords);
    }

    static float ComposeClientZScale(R* image, float z) {
        if (image->clientData == nullptr) {
            return csClientDataDefault.zScale;
        }
        image->clientData->zScale *= z;
        return image->clientData->zScale;
    }
};

}  // namespace ti::legacy
