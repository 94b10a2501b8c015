// Element-pointer results of the engine. The engine writes a void* (or
// const void*) through its out-parameter; the caller's variable is an E*. An
// ElementOut holds the engine's void* in a slot of its own and, when the
// engine has written it, stores it into the caller's E* converted, so that
// no E* object is written as a void*. A null address stays null (the engine
// reports it); what the engine leaves unwritten, the caller's variable keeps.
#pragma once

#include <type_traits>

namespace ti::vectors {

template <class ElementPointer>
class ElementOut {
    using Element = std::remove_pointer_t<ElementPointer>;
    using Slot = std::conditional_t<std::is_const_v<Element>, const void*, void*>;

public:
    explicit ElementOut(ElementPointer* target) noexcept : target_(target) {}
    ElementOut(const ElementOut&) = delete;
    ElementOut& operator=(const ElementOut&) = delete;
    ~ElementOut() {
        if (target_ != nullptr && slot_ != static_cast<Slot>(&slot_)) {
            *target_ = static_cast<ElementPointer>(slot_);
        }
    }

    // The engine's out-parameter, for the call this object lives through.
    operator Slot*() noexcept { return target_ != nullptr ? &slot_ : nullptr; }

private:
    ElementPointer* target_;
    // The slot starts at an address the engine never hands out: its own.
    Slot slot_ = static_cast<Slot>(&slot_);
};

template <class ElementPointer>
ElementOut(ElementPointer*) -> ElementOut<ElementPointer>;

}  // namespace ti::vectors

// The engine's out-parameter for the caller's element pointer *p (the name
// the vector tables use); it lives to the end of the engine call's statement.
#define TI_ELEMENT_OUT(p) (::ti::vectors::ElementOut{p})
