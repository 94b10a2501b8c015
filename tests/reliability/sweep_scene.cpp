// The scene's objects for each parameter role, and the scene's views.
#include "tests/reliability/sweep_scene.hpp"

namespace ti_reliability {

void Scene::adoptResult(const void* p) {
    if (p != slotRecord) adopt(p);
}

void Scene::endCall(const std::string& kind) {
    if (kind == "Free") spare = nullptr;
}

const void* Args::object(Role role, bool first) {
    switch (role) {
        case Role::Element:
            // The scene's element, or v's first one for getNextElement.
            if (kind_.rfind("getNextElement", 0) == 0) return s_.v.begin_;
            return s_.element;
        case Role::ElementOut:
            return kind_.find("End") != std::string::npos && endNext_++ > 0 ? &s_.endOut : &s_.beginOut;
        case Role::View: return views_++ == 0 ? &s_.a : &s_.b;
        case Role::Window: return windows_++ == 0 ? &s_.winA : &s_.winB;
        case Role::RectOut: return &s_.rect;
        case Role::RectIn: return &kOutside;
        case Role::Int32Out: {
            const bool size = kind_ == "getBeginSize" || kind_.rfind("getSize", 0) == 0 ||
                              kind_.rfind("getBeginSize", 0) == 0 || kind_ == "getElementSize";
            return size ? static_cast<const void*>(&s_.sizeOut) : &s_.flag;
        }
        case Role::IntPtrOut: return &s_.sizeOut;
        case Role::XformOut: return &s_.out;
        case Role::XformIn: return &s_.h;
        case Role::LinearOut: return &s_.linear;
        case Role::LinearIn: return &kN;
        case Role::PlainVector:
            // A constructor gets an unconstructed object to make; the other
            // operations the vector of two, then the one of one.
            if (first && constructs()) return &s_.fresh;
            return plain_++ == 0 ? &s_.v : &s_.w;
        case Role::ShareableVector:
            if (first && constructs()) return &s_.freshShareable;
            return shareable_++ == 0 ? &s_.s : &s_.t;
        case Role::UntypedShareable: return &s_.s;
        // new, newClone, delete: the caller's pointer to a heap vector.
        case Role::PlainHeap: return &s_.heap;
        case Role::ShareableHeap: return &s_.heapShareable;
        case Role::Mtable: {
            static const cstd_vectorMtable mtable{csys_memory_alloc_internal, csys_memory_free_internal};
            return &mtable;
        }
        case Role::EngineName: return kEngineName;
        case Role::NameOut: return &s_.nameOut;
        case Role::ResultOut: return &s_.resultOut;
        case Role::Legacy:
            // The first record is the scene's record (spare for a releasing
            // operation); a second one is a target, null so that it is made.
            // A scene without records (the bridges) hands out its target storage.
            if (s_.record == nullptr) return s_.target;
            if (legacy_++ == 0) return kind_ == "Free" ? s_.spare : s_.record;
            return nullptr;
        case Role::LegacySlot: return &s_.slotRecord;
        case Role::Region: return &kRegion;
        case Role::FXform: return &s_.fxform;
        case Role::ClientDataIn: return &csClientDataDefault;
        // The bridges fill the caller's client data; Clone makes its own.
        case Role::ClientDataOut: return kind_.rfind("generate", 0) == 0 ? &s_.clientData : nullptr;
        case Role::Pixels: return s_.pixels;  // the caller's pixels of Make
        case Role::BitAddr:
        case Role::Float:
        case Role::Int: break;
    }
    ADD_FAILURE() << "no scene object for a parameter of role " << static_cast<int>(role);
    return nullptr;
}

int64_t Args::nextInt() {
    const int64_t value = next_ < ints_.size() ? ints_[next_] : 1;
    ++next_;
    return value;
}

}  // namespace ti_reliability
