// A function's local clean-up list: at most one temporary, registered right
// after its construction succeeded and destroyed through the system
// library's csys_cleanupExecute_ on every exit path.
#pragma once

#include "foundations/siblings.hpp"

namespace ti {

class CleanupList {
public:
    CleanupList() = default;
    CleanupList(const CleanupList&) = delete;
    CleanupList& operator=(const CleanupList&) = delete;

    // Safety net for an exit path that did not run the list; the status of
    // such a run has nowhere to go.
    ~CleanupList() {
        if (count_ != 0) {
            ti_status ignored = 0;
            csys_cleanupExecute_(entries_, &count_, &ignored, -1);
        }
    }

    // Registers object, to be ended by Destroy (a function taking T*).
    template <auto Destroy, class T>
    void add(T* object) {
        entries_[0] = csys_cleanupEntry{0, 50, object, &destroyThunk<Destroy, T>};
        count_ = 1;
    }

    // Runs the list with the function's status and returns the status as
    // the run leaves it.
    ti_status run(ti_status status) {
        csys_cleanupExecute_(entries_, &count_, &status, -1);
        return status;
    }

private:
    template <auto Destroy, class T>
    static int32_t destroyThunk(void* object) {
        return Destroy(static_cast<T*>(object));
    }

    csys_cleanupEntry entries_[1]{};
    int32_t count_ = 0;
};

// Makes `copy` a copy of view and registers it on list once it is made; the
// status of the copy (nothing registered when it failed).
inline ti_status addViewCopy(CleanupList& list, cimg_imageConst* copy, const cimg_imageConst* view) {
    const ti_status status = cimg_imageConst_constructCopy(copy, view);
    if (status >= 0) {
        list.add<cimg_imageConst_destruct>(copy);
    }
    return status;
}

}  // namespace ti
