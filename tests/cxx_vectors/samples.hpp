// Elements for the vector container tests, one kind of each family of the
// vector table: a sample element with a tag that can be read back (a view's
// width over a root block of its own, a window record's width, an inner
// vector's size), made and ended through the C calls.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/fixture.hpp"
#include "support/table_types.hpp"
#include "support/vector_families.hpp"
#include "typedimage/typedimage.hpp"

namespace ti_test::cxx_vectors {

using vector_families::Kind;

// The sample element of family F tagged n (n >= 1), ended with the object.
template <class F>
class Sample {
public:
    using E = typename F::Element;
    explicit Sample(int32_t n) {
        if constexpr (F::kKind == Kind::IMAGE) {
            cimg_image untyped{};
            EXPECT_EQ(cimg_image_constructAlloc(&untyped, n, 2, n, 1), 0);
            std::memcpy(&e_, &untyped, sizeof e_);
        } else if constexpr (F::kKind == Kind::WINDOW) {
            EXPECT_EQ(F::initUnbound(&e_), 0);
            e_.width = n;
        } else {
            EXPECT_EQ(cstd_vector_cimg_image8Const_construct(&e_, n), 0);
        }
    }
    ~Sample() {
        if constexpr (F::kKind == Kind::IMAGE) {
            cimg_imageConst untyped;
            std::memcpy(&untyped, &e_, sizeof untyped);
            EXPECT_EQ(cimg_imageConst_destruct(&untyped), 0);
        } else if constexpr (F::kKind == Kind::INNER) {
            EXPECT_EQ(cstd_vector_cimg_image8Const_destruct(&e_), 0);
        }
    }
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    const E& operator*() const { return e_; }

private:
    E e_{};
};

// The tag of an element: 0 for an empty one (an unbound view or window
// record, an empty inner vector).
template <class F>
int32_t tagOf(const typename F::Element& e) {
    if constexpr (F::kKind == Kind::INNER) {
        int32_t size = -1;
        EXPECT_EQ(cstd_vector_cimg_image8Const_getSize(&e, &size), 0);
        return size;
    } else {
        return e.width;
    }
}

// The tags of a container's elements, read through the C calls of its
// family: the plain family's getElementConst for each index.
template <class F>
std::vector<int32_t> cTags(const typename F::Plain* v) {
    std::vector<int32_t> tags;
    intptr_t size = 0;
    if (v == nullptr) {
        return tags;
    }
    EXPECT_EQ(F::PlainOps::op_getSizeIntPtr(v, &size), 0);
    for (intptr_t i = 0; i < size; ++i) {
        const typename F::Element* e = nullptr;
        EXPECT_EQ(F::PlainOps::op_getElementConst(v, i, &e), 0);
        tags.push_back(tagOf<F>(*e));
    }
    return tags;
}

// The tags of a container's elements, read through the container.
template <class F, class V>
std::vector<int32_t> tags(const V& v) {
    std::vector<int32_t> found;
    for (const auto& e : v) {
        found.push_back(tagOf<F>(e));
    }
    return found;
}

// A container V of the samples tagged by tagList, filled through the layer.
template <class F, class V>
V filledWith(std::initializer_list<int32_t> tagList) {
    V v;
    for (int32_t tag : tagList) {
        const Sample<F> sample(tag);
        v.push_back(*sample);
    }
    return v;
}

// Calls of one stand-in operation from construction on (0 for an empty
// slot's null name).
class Calls {
public:
    explicit Calls(const char* operation) : operation_(operation), start_(count()) {}
    int64_t operator()() const { return count() - start_; }

private:
    int64_t count() const { return operation_ != nullptr ? csys_test_callCount(operation_) : 0; }
    const char* operation_;
    int64_t start_;
};

// Calls of all stand-in operations from construction on.
class AllCalls {
public:
    AllCalls() : start_(csys_test_totalCalls()) {}
    int64_t operator()() const { return csys_test_totalCalls() - start_; }

private:
    int64_t start_;
};

using Families = ListTypes<ti::tables::ElementTypes::map<vector_families::Family>>;

}  // namespace ti_test::cxx_vectors
