// The generic handle csVImage: shared-layout operations read the fields all
// records share; the others call the slot of the record's own descriptor.
#pragma once

#include "legacy/record_ops.hpp"

namespace ti::legacy {

struct VImageOps : RecordOps<VImageOps, csVImage> {
    // Null releases nothing; the result is 0 whatever the type's Free says.
    static int Free(csVImage* image) {
        if (image != nullptr) {
            image->typeDesc->free(image);
        }
        return 0;
    }

    static int CGet(const csVImage* image, int x, int y) { return image->typeDesc->cget(image, x, y); }

    static csVImage* Clone(const csVImage* source, csVImage* target, csClientData* clientData) {
        return source->typeDesc->clone(source, target, clientData);
    }

    static csVImage* Copy(const csVImage* source, csVImage* target) {
        return source->typeDesc->copy(source, target);
    }

    static csVImage* CreateReg(const csVImage* model, const csIRegion* region) {
        return model->typeDesc->createReg(region);
    }

    static csVImage* MoveTo(csVImage* image, int x, int y) {
        image->typeDesc->moveTo(image, x, y);
        return image;
    }

    static csVImage* Set(csVImage* image, int value) {
        image->typeDesc->set(image, value);
        return image;
    }

    static int Type(const csVImage* image) { return image->typeDesc->typeCode; }

    static csVImage* Window(const csVImage* source, csVImage* target, const csIRegion* region) {
        return source->typeDesc->window(source, target, region);
    }
};

}  // namespace ti::legacy
