// The element-pointer results of the typed vectors (begin, end, element,
// next): the caller's pointer receives the engine's address on success,
// keeps its value when the engine fails without writing, and a null
// out-address is the engine's bad argument.
#include <gtest/gtest.h>

#include "support/fixture.hpp"
#include "typedimage/vectors.h"

namespace {

using E = cimg_window8;

// Holds one plain and one shareable vector of three elements, with their start addresses recorded
// up front. check then compares what each typed reader writes against an address worked out from
// those starts.
class ElementResults : public ti_test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_EQ(cstd_vector_cimg_window8_construct(&plain_, 3), 0);
        ASSERT_EQ(cstd_vector_cimg_window8Shareable_construct(&shareable_, 3), 0);
        // Only the start is kept. The end is start + 3 and the tests derive it themselves.
        E* end = nullptr;
        ASSERT_EQ(cstd_vector_cimg_window8_getBeginEnd(&plain_, &plainBegin_, &end), 0);
        ASSERT_EQ(cstd_vector_cimg_window8Shareable_getBeginEnd(&shareable_, &shareableBegin_, &end), 0);
    }
    void TearDown() override {
        EXPECT_EQ(cstd_vector_cimg_window8_destruct(&plain_), 0);
        EXPECT_EQ(cstd_vector_cimg_window8Shareable_destruct(&shareable_), 0);
        StandInTest::TearDown();
    }

    // call(out) writes one element pointer of Element (E or const E) to out
    // through the engine operation engineOp; expected is its address.
    template <class Element, class Call>
    void check(const char* engineOp, const Element* expected, Call call) {
        // The lines below serve many readers, so a failure message needs the operation's name to
        // show which one was being checked.
        SCOPED_TRACE(engineOp);
        // The marker's address cannot belong to either vector. It therefore tells a pointer that
        // was written from one that was left alone.
        E marker{};
        Element* out = &marker;
        EXPECT_EQ(call(&out), 0);
        EXPECT_EQ(out, expected);
        // The first call replaced the pointer, so it is set back before the failure is armed. The
        // armed failure hits the next call of engineOp only, with -71 as its status.
        out = &marker;
        csys_test_failCall(engineOp, 1, -71);
        EXPECT_EQ(call(&out), -71);
        EXPECT_EQ(out, &marker);
        // The armed failure is used up by now, so this status comes from the null address alone.
        // In readers with two results the other address stays valid, which ties the error to the
        // one under test.
        EXPECT_EQ(call(static_cast<Element**>(nullptr)), CSYS_STATUS_BAD_ARGUMENT);
    }

    cstd_vector_cimg_window8 plain_{};
    cstd_vector_cimg_window8Shareable shareable_{};
    // These addresses hold only while the vectors keep their blocks, so a test using them must not
    // grow or reassign the vectors.
    E* plainBegin_ = nullptr;
    E* shareableBegin_ = nullptr;
};

// With three elements the expected addresses run from begin to begin + 3. The offsets differ
// between related readers, so a result taken from the wrong position shows up.
TEST_F(ElementResults, PlainVectorsWriteTheCallersPointer) {
    auto* v = &plain_;
    const E* begin = plainBegin_;
    // The expected addresses below are offsets from begin, which would mean nothing on a null
    // pointer.
    ASSERT_NE(begin, nullptr);
    check<E>("cstd_vector__getBegin", begin, [&](E** o) { return cstd_vector_cimg_window8_getBegin(v, o); });
    check<const E>("cstd_vector__getBeginConst", begin,
                   [&](const E** o) { return cstd_vector_cimg_window8_getBeginConst(v, o); });
    // getBeginEnd has two results, so it is checked twice: here for the start, with the end thrown
    // away, and next for the end, with the start thrown away.
    check<E>("cstd_vector__getBeginEnd", begin, [&](E** o) {
        E* end = nullptr;
        return cstd_vector_cimg_window8_getBeginEnd(v, o, &end);
    });
    check<E>("cstd_vector__getBeginEnd", begin + 3, [&](E** o) {
        E* first = nullptr;
        return cstd_vector_cimg_window8_getBeginEnd(v, &first, o);
    });
    check<const E>("cstd_vector__getBeginEndConst", begin + 3, [&](const E** o) {
        const E* first = nullptr;
        return cstd_vector_cimg_window8_getBeginEndConst(v, &first, o);
    });
    // The IntPtr reader belongs to the engine operation without a suffix, while the 32-bit reader
    // after it belongs to the one with 32 in its name. Arming the wrong name would leave the call
    // succeeding, and the -71 check would fail.
    check<E>("cstd_vector__getBeginSize", begin, [&](E** o) {
        intptr_t size = 0;
        return cstd_vector_cimg_window8_getBeginSizeIntPtr(v, o, &size);
    });
    check<const E>("cstd_vector__getBeginSize32Const", begin, [&](const E** o) {
        int32_t size = 0;
        return cstd_vector_cimg_window8_getBeginSize32Const(v, o, &size);
    });
    // Index 2 is neither the start nor the end, so a forwarder that dropped the index could not
    // pass.
    check<E>("cstd_vector__getElement", begin + 2,
             [&](E** o) { return cstd_vector_cimg_window8_getElement(v, 2, o); });
    check<const E>("cstd_vector__getElementConst", begin + 1,
                   [&](const E** o) { return cstd_vector_cimg_window8_getElementConst(v, 1, o); });
    // The successor of the first element is begin + 1. The const variant below starts from begin +
    // 1 and expects begin + 2, so the position passed in must matter.
    check<E>("cstd_vector__getNextElement", begin + 1,
             [&](E** o) { return cstd_vector_cimg_window8_getNextElement(v, begin, o); });
    check<const E>("cstd_vector__getNextElementConst", begin + 2,
                   [&](const E** o) { return cstd_vector_cimg_window8_getNextElementConst(v, begin + 1, o); });
}

// The same check runs against the shareable engine operations. Their names have a single
// underscore after the type, and the failure must be armed under exactly that name.
TEST_F(ElementResults, ShareableVectorsWriteTheCallersPointer) {
    auto* s = &shareable_;
    const E* begin = shareableBegin_;
    ASSERT_NE(begin, nullptr);
    check<E>("cstd_vectorShareable_getBeginEnd", begin + 3, [&](E** o) {
        E* first = nullptr;
        return cstd_vector_cimg_window8Shareable_getBeginEnd(s, &first, o);
    });
    check<const E>("cstd_vectorShareable_getBeginEndConst", begin, [&](const E** o) {
        const E* end = nullptr;
        return cstd_vector_cimg_window8Shareable_getBeginEndConst(s, o, &end);
    });
    // The typed reader has no width in its name, yet it must reach the 32-bit engine operation, as
    // its int32_t count requires. The const reader below follows the same rule.
    check<E>("cstd_vectorShareable_getBeginSize32", begin, [&](E** o) {
        int32_t size = 0;
        return cstd_vector_cimg_window8Shareable_getBeginSize(s, o, &size);
    });
    check<const E>("cstd_vectorShareable_getBeginSize32Const", begin, [&](const E** o) {
        int32_t size = 0;
        return cstd_vector_cimg_window8Shareable_getBeginSizeConst(s, o, &size);
    });
}

}  // namespace
