// cxImage95: the empty object, init and initEntireWithRegion from 8-bit,
// 16-bit and untyped views, re-initialisation, the failures of the calls it
// makes, and the client-data invariant.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "bridge_test_support.hpp"
#include "support/fixture.hpp"

namespace {

using bridges_test::expectCoords;
using bridges_test::expectRegion;
using bridges_test::UnboundView;
using bridges_test::WrappedView;

// Runs cxImage95 over WrappedView and UnboundView objects and checks which record pointer it
// exposes, what region() reports and where the client data lies. A view is moved, windowed and
// given a transform first, then init or initEntireWithRegion reads it, and the conversions to the
// record types show the outcome. expectEmpty and expectOwnClientData hold the conditions that
// several tests share. The failure tests fill the object before arming a named call with
// csys_test_failCall, so that a kept record, an emptied object and a newly filled one can be told
// apart.
constexpr ti_status kFault = -777;

// Callers allocate the object: three pointers, two 48-byte records, a
// region and 28 bytes of client data, padded to 8; no base, no virtual
// functions.
static_assert(std::is_standard_layout_v<cxImage95> && sizeof(cxImage95) == 168, "cxImage95 layout");
static_assert(!std::is_copy_constructible_v<cxImage95> && !std::is_copy_assignable_v<cxImage95> &&
                  !std::is_move_constructible_v<cxImage95> && !std::is_move_assignable_v<cxImage95>,
              "cxImage95 points into itself and must not be copied or moved");

class CxImage95 : public ti_test::StandInTest {
protected:
    // Empty means that the three conversions give null and the region is all zeros. The records
    // inside the object are not looked at, so stale contents there do not count.
    static void expectEmpty(const cxImage95& object) {
        EXPECT_EQ(static_cast<const csImage*>(object), nullptr);
        EXPECT_EQ(static_cast<const csUSImage*>(object), nullptr);
        EXPECT_EQ(static_cast<const csVImage*>(object), nullptr);
        expectRegion(*object.region(), 0, 0, 0, 0);
    }
    // The client data lies inside the object.
    static void expectOwnClientData(const cxImage95& object, const csClientData* clientData) {
        // Compared as byte addresses with the end included: for 28 bytes of client data in a
        // 168-byte object, the last accepted start is offset 140.
        const auto* begin = reinterpret_cast<const uint8_t*>(&object);
        const auto* at = reinterpret_cast<const uint8_t*>(clientData);
        EXPECT_TRUE(at >= begin && at + sizeof(csClientData) <= begin + sizeof(cxImage95));
    }
    // 8-bit view: root 64 × 70, stride 100, image = root + (5, 7), window
    // (10, 20, 30, 40), transform translation (5, -3) with matrix 2 0.5 / -0.25 3.
    static void prepare(WrappedView& view) {
        // An ASSERT in a helper returns from the helper only; the calling test carries on after a
        // failure here.
        ASSERT_GE(view.status(), 0);
        // Must come before window, which takes image coordinates: with the offset in place (10,
        // 20) is root pixel (5, 13), without it root pixel (10, 20).
        view.offsetImage(5, 7);
        view.window(10, 20, 30, 40);
        view.setImageFromClient({{5, -3, 2, 0.5, -0.25, 3}});
    }
    // Translation first, then the matrix row by row. These values are exact in binary, so plain
    // equality holds after conversion to float.
    static constexpr float kCoords[6] = {5, -3, 2, 0.5f, -0.25f, 3};
};

TEST_F(CxImage95, NewObjectIsEmpty) {
    // Constructed over garbage, so that every field it must set shows.
    alignas(cxImage95) unsigned char storage[sizeof(cxImage95)];
    std::memset(storage, 0xA5, sizeof storage);
    // Written without parentheses on purpose of the test: value-initialisation could zero the
    // storage first and hide a field that the constructor does not set.
    cxImage95& object = *new (storage) cxImage95;
    expectEmpty(object);
    // expectEmpty takes a const reference and so covers the const conversions; these lines cover
    // the non-const ones.
    EXPECT_EQ(static_cast<csImage*>(object), nullptr);
    EXPECT_EQ(static_cast<csUSImage*>(object), nullptr);
    EXPECT_EQ(static_cast<csVImage*>(object), nullptr);
}

TEST_F(CxImage95, InitFrom8BitViewHoldsTheWindow) {
    WrappedView view(64, 70, 100, 1);
    prepare(view);
    cxImage95 object;

    EXPECT_EQ(object.init(*view.as<cimg_image8Const>()), 0);

    csImage* image = object;
    ASSERT_NE(image, nullptr);
    // Both conversions must give the same address, so the generic pointer is another view of the
    // held record and not a second one.
    EXPECT_EQ(static_cast<csVImage*>(object), reinterpret_cast<csVImage*>(image));
    EXPECT_EQ(static_cast<csUSImage*>(object), nullptr);
    EXPECT_EQ(static_cast<const csImage*>(std::as_const(object)), image);
    // After a plain init the object's region and the record's region agree; they differ only after
    // initEntireWithRegion.
    expectRegion(*object.region(), 10, 20, 30, 40);
    expectRegion(image->region, 10, 20, 30, 40);
    EXPECT_EQ(image->pitch, 100);
    // Image (10, 20) less the offset (5, 7) is root pixel (5, 13), which is byte 13 * 100 + 5 =
    // 1305 of the buffer.
    EXPECT_EQ(csImagePixAddr(image, 10, 20), view.pixels() + 13 * 100 + 5);
    // Image (12, 21) is root pixel (7, 14), byte 1407. It is read through the implicit conversion
    // to a generic record.
    EXPECT_EQ(csVImageCGet(object, 12, 21), view.pixels()[14 * 100 + 7]);
    expectCoords(*csImageClientCoords(image), kCoords);
    EXPECT_EQ(csImageClientZScale(image), 1.0f);
    expectOwnClientData(object, image->clientData);
}

TEST_F(CxImage95, InitFrom16BitViewHoldsAnUnsigned16BitRecord) {
    WrappedView view(300, 8, 512, 2);
    ASSERT_GE(view.status(), 0);
    cxImage95 object;

    EXPECT_EQ(object.init(*view.as<cimg_image16Const>()), 0);

    csUSImage* image = object;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(static_cast<csImage*>(object), nullptr);
    EXPECT_EQ(static_cast<const csVImage*>(std::as_const(object)), reinterpret_cast<const csVImage*>(image));
    EXPECT_EQ(static_cast<const csUSImage*>(std::as_const(object)), image);
    // The pitch is in bytes: 512 pixels of stride times 2.
    EXPECT_EQ(image->pitch, 1024);
    // No window was set, so the region is the whole root, starting at (0, 0).
    expectRegion(*object.region(), 0, 0, 300, 8);
    EXPECT_EQ(csUSImageLowAddr(image), reinterpret_cast<uint16_t*>(view.pixels()));
    expectCoords(*csUSImageClientCoords(image), {0, 0, 1, 0, 0, 1});
    expectOwnClientData(object, image->clientData);
}

// Every pixel size but 1 is held as unsigned 16 bits with twice the stride
// in pixels as its pitch.
TEST_F(CxImage95, OtherPixelSizesAreHeldAsUnsigned16Bits) {
    // The stride of 12 pixels gives a pitch of 2 * 12 = 24. The real pixel size of 4 would give
    // 48, so the expected value shows which factor was used.
    WrappedView view(10, 4, 12, 4);
    ASSERT_GE(view.status(), 0);
    cxImage95 object;
    EXPECT_EQ(object.init(*view.untyped()), 0);
    ASSERT_NE(static_cast<csUSImage*>(object), nullptr);
    EXPECT_EQ(static_cast<csUSImage*>(object)->pitch, 24);
}

// The sequence 16-bit, 8-bit, 16-bit makes each kind of record replace the other once.
TEST_F(CxImage95, ReinitReplacesTheHeldRecordAndKeepsOneClientData) {
    WrappedView view8(64, 70, 100, 1);
    prepare(view8);
    WrappedView view16(20, 10, 32, 2);
    ASSERT_GE(view16.status(), 0);
    cxImage95 object;

    ASSERT_EQ(object.init(*view16.as<cimg_image16Const>()), 0);
    // Taken from the 16-bit record and compared after each later init, which shows that both kinds
    // of record point to one client data block.
    const csClientData* shared = static_cast<csUSImage*>(object)->clientData;
    ASSERT_EQ(object.init(*view8.as<cimg_image8Const>()), 0);

    EXPECT_EQ(static_cast<csUSImage*>(object), nullptr);
    ASSERT_NE(static_cast<csImage*>(object), nullptr);
    EXPECT_EQ(static_cast<csImage*>(object)->clientData, shared);
    // Read through the pointer obtained before the second init: the block was overwritten in place
    // with the transform of the 8-bit view.
    expectCoords(shared->coords, kCoords);

    ASSERT_EQ(object.init(*view16.as<cimg_image16Const>()), 0);
    EXPECT_EQ(static_cast<csImage*>(object), nullptr);
    EXPECT_EQ(static_cast<csUSImage*>(object)->clientData, shared);
    expectOwnClientData(object, shared);
}

TEST_F(CxImage95, InitFromUnboundViewEmptiesTheObject) {
    WrappedView bound(8, 8, 8, 1);
    ASSERT_GE(bound.status(), 0);
    UnboundView unbound;
    ASSERT_GE(unbound.status(), 0);
    // Both entry points are called through plain function pointers, so one loop body can check
    // them alike.
    const struct {
        const char* name;
        ti_status (*run)(cxImage95&, const cimg_imageConst&);
    } inits[] = {
        {"init", +[](cxImage95& o, const cimg_imageConst& v) { return o.init(v); }},
        {"initEntireWithRegion",
         +[](cxImage95& o, const cimg_imageConst& v) { return o.initEntireWithRegion(v); }},
    };
    for (const auto& i : inits) {
        SCOPED_TRACE(i.name);
        cxImage95 object;
        // Fills the object first; a new one is empty already and would pass expectEmpty even if
        // the call did nothing.
        ASSERT_EQ(object.init(*bound.untyped()), 0);
        EXPECT_EQ(i.run(object, *unbound.untyped()), 0);
        expectEmpty(object);
    }
}

TEST_F(CxImage95, InitEntireWithRegionHoldsTheWholeImage) {
    WrappedView view(640, 480, 640, 1);
    ASSERT_GE(view.status(), 0);
    view.window(10, 20, 30, 40);
    // A plain copy of the struct, kept for the byte comparison only. It is not destructed and must
    // not be passed on as a view of its own.
    const cimg_imageConst before = *view.untyped();
    cxImage95 object;

    EXPECT_EQ(object.initEntireWithRegion(*view.as<cimg_image8Const>()), 0);

    csImage* image = object;
    ASSERT_NE(image, nullptr);
    expectRegion(image->region, 0, 0, 640, 480);
    // The record covers the whole image, while region() keeps the window of the view that was
    // passed in.
    expectRegion(*object.region(), 10, 20, 30, 40);
    EXPECT_EQ(csImageLowAddr(image), view.pixels());
    // The widening to the whole image must not show in the caller's view.
    EXPECT_TRUE(bridges_test::sameBytes(*view.untyped(), before));
    expectOwnClientData(object, image->clientData);

    WrappedView view16(50, 30, 64, 2);
    ASSERT_GE(view16.status(), 0);
    // A negative offset puts root pixel (0, 0) at image (-10, 4), so the whole-image region has to
    // start there and not at zero.
    view16.offsetImage(-10, 4);
    view16.window(0, 10, 5, 6);
    EXPECT_EQ(object.initEntireWithRegion(*view16.as<cimg_image16Const>()), 0);
    ASSERT_NE(static_cast<csUSImage*>(object), nullptr);
    expectRegion(static_cast<csUSImage*>(object)->region, -10, 4, 50, 30);
    expectRegion(*object.region(), 0, 10, 5, 6);
}

// Even a failed transform query, which comes after the window has been read, must end in an empty
// object and not in a half-filled one.
TEST_F(CxImage95, InitFailuresLeaveTheObjectEmpty) {
    const char* const faults[] = {"cimg_imageConst_getIsBound", "cimg_windowConst_init",
                                  "cmath_xformPtrhConst_getLinear"};
    WrappedView view(64, 70, 100, 1);
    prepare(view);
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        cxImage95 object;
        ASSERT_EQ(object.init(*view.untyped()), 0);
        // Armed after the first init, which would otherwise take the failure itself.
        csys_test_failCall(fault, 1, kFault);
        EXPECT_EQ(object.init(*view.as<cimg_image8Const>()), kFault);
        expectEmpty(object);
    }
}

TEST_F(CxImage95, InitEntireWithRegionFailures) {
    // The first three operations fail before the inner init starts, so the old record survives;
    // the last two fail inside it.
    const struct {
        const char* operation;
        bool unchanged;  // else empty, as the inner init left it
    } faults[] = {
        {"cimg_imageConst_getIsBound", true},      {"cimg_imageConst_constructCopy", true},
        {"cimg_imageConst_setEntire", true},       {"cimg_windowConst_init", false},
        {"cmath_xformPtrhConst_getLinear", false},
    };
    // The held view is 16-bit and the new one 8-bit, with different regions, so a record that was
    // kept cannot be mistaken for a new one.
    WrappedView held(20, 10, 32, 2);
    ASSERT_GE(held.status(), 0);
    WrappedView view(64, 70, 100, 1);
    prepare(view);
    for (const auto& f : faults) {
        SCOPED_TRACE(f.operation);
        cxImage95 object;
        ASSERT_EQ(object.init(*held.as<cimg_image16Const>()), 0);
        csUSImage* before = object;
        const int64_t shared = csys_test_liveShared();

        csys_test_failCall(f.operation, 1, kFault);
        EXPECT_EQ(object.initEntireWithRegion(*view.untyped()), kFault);

        // The working copy of the view must be released on each of these paths, whether or not the
        // object changed.
        EXPECT_EQ(csys_test_liveShared(), shared);
        if (f.unchanged) {
            EXPECT_EQ(static_cast<csUSImage*>(object), before);
            EXPECT_EQ(static_cast<csVImage*>(object), reinterpret_cast<csVImage*>(before));
            expectRegion(*object.region(), 0, 0, 20, 10);
            expectRegion(before->region, 0, 0, 20, 10);
        } else {
            expectEmpty(object);
        }
    }
}

// The status of the clean-up run is the result; the object then holds the
// whole image with the view's window as its region.
TEST_F(CxImage95, InitEntireWithRegionReturnsTheStatusOfTheCleanUpRun) {
    WrappedView view(64, 70, 100, 1);
    prepare(view);
    cxImage95 object;
    const int64_t runsBefore = csys_test_callCount("csys_cleanupExecute_");
    ASSERT_EQ(object.initEntireWithRegion(*view.untyped()), 0);
    // Ours is the last run of the call.
    const int64_t runs = csys_test_callCount("csys_cleanupExecute_") - runsBefore;
    // Makes sure that there is a run to fail before its number is used below.
    ASSERT_GE(runs, 1);
    const int64_t shared = csys_test_liveShared();

    // The number counts from this call on, so the count from one complete run picks out the last
    // clean-up of the next, identical one.
    csys_test_failCall("csys_cleanupExecute_", static_cast<int32_t>(runs), kFault);
    EXPECT_EQ(object.initEntireWithRegion(*view.untyped()), kFault);

    EXPECT_EQ(csys_test_liveShared(), shared);
    csImage* image = object;
    // The error status does not mean an empty object here: the record was complete before the
    // clean-up ran.
    ASSERT_NE(image, nullptr);
    expectRegion(image->region, 5, 7, 64, 70);
    expectRegion(*object.region(), 10, 20, 30, 40);
    expectCoords(*csImageClientCoords(image), kCoords);
}

}  // namespace
