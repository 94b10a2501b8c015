// Legacy records generated from image views: every view bridge on its main
// paths, the unbound view, the failures of the calls it makes, and the
// whole-image variant.
#include <gtest/gtest.h>

#include "bridge_test_support.hpp"
#include "support/fixture.hpp"

namespace {

using bridges_test::expectCoords;
using bridges_test::expectRegion;
using bridges_test::filledWith;
using bridges_test::legacyPixelAddress;
using bridges_test::sameBytes;
using bridges_test::UnboundView;
using bridges_test::windowPixelAddress;
using bridges_test::WrappedView;

// Checks the generated bridges that turn an image view into a legacy record plus optional client
// data. ViewBridge runs one set of tests over the kViewBridges table, where each row calls its
// bridge through a common signature on generic records. EntireBridge covers the variant that works
// on a widened copy of the view, and so also checks that the copy is released. Records and storage
// are often filled with a byte pattern beforehand, which shows both what a bridge wrote and what
// it left alone. Failures are armed by name with csys_test_failCall after the view has been set
// up.
constexpr ti_status kFault = -777;
// Translation (0, 0) followed by the unit matrix, in the element order of csFXform::d.
constexpr float kIdentity[6] = {0, 0, 1, 0, 0, 1};

// Widens one stored pixel to int so that it can be compared with csVImageCGet. The type decides
// the sign: bytes FF FF give -1 as int16_t and 65535 as uint16_t.
template <class T>
int readAs(const uint8_t* p) {
    // Copied with memcpy because a byte pointer into the buffer may not be dereferenced as another
    // type.
    T value;
    std::memcpy(&value, p, sizeof value);
    return static_cast<int>(value);
}

struct ViewBridgeCase {
    const char* name;
    // Bytes per pixel of the view's buffer, used by the tests to work out expected addresses.
    int32_t pixelSize;
    // What the bridge multiplies the stride in pixels by to get the record's pitch. It belongs to
    // the bridge and does not follow the pixel size of the view.
    int32_t pitchFactor;
    // The value csVImageType must report for the record.
    int32_t typeCode;
    // Takes the generic record and view types, so that bridges with different parameter types fit
    // in one table.
    ti_status (*generate)(const cimg_imageConst* view, csVImage* record, csClientData* clientData);
    int (*read)(const uint8_t* pixel);  // the pixel as csVImageCGet gives it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ViewBridgeCase. Without it, the parameter would be printed as raw bytes.
void PrintTo(const ViewBridgeCase& c, std::ostream* os) { *os << c.name; }

// Pastes both type names into the function name: BRIDGE_CALL(csImage, cimg_image8Const) calls
// generate_csImage_from_cimg_image8Const. The casts restore the real parameter types, and the plus
// turns the lambda into a function pointer.
#define BRIDGE_CALL(L, V)                                                                              \
    +[](const cimg_imageConst* view, csVImage* record, csClientData* clientData) {                     \
        return generate_##L##_from_##V(reinterpret_cast<const V*>(view), reinterpret_cast<L*>(record), \
                                       clientData);                                                    \
    }

// A row added here is run through all the ViewBridge tests. The 32-bit row reads int32_t because
// csVImageCGet is compared as int.
const ViewBridgeCase kViewBridges[] = {
    {"csImage_from_8", 1, 1, 0, BRIDGE_CALL(csImage, cimg_image8Const), readAs<uint8_t>},
    {"csSImage_from_16s", 2, 2, 1, BRIDGE_CALL(csSImage, cimg_image16sConst), readAs<int16_t>},
    {"csUSImage_from_16", 2, 2, 8, BRIDGE_CALL(csUSImage, cimg_image16Const), readAs<uint16_t>},
    {"csULImage_from_32", 4, 4, 9, BRIDGE_CALL(csULImage, cimg_image32Const), readAs<int32_t>},
};

// The parameter comes from WithParamInterface because StandInTest already supplies the test base
// class; TestWithParam would bring in a second one.
class ViewBridge : public ti_test::StandInTest, public ::testing::WithParamInterface<ViewBridgeCase> {
protected:
    // Root 64 × 70 pixels with a row stride of 100; root pixel (rx, ry) has
    // image coordinates (rx + 5, ry + 7); window (10, 20, 30, 40) in image
    // coordinates, that is root pixels from (5, 13).
    void prepare(WrappedView& view) {
        ASSERT_GE(view.status(), 0);
        // The offset has to precede the window, whose coordinates are image coordinates.
        view.offsetImage(5, 7);
        view.window(10, 20, 30, 40);
    }
};

TEST_P(ViewBridge, ShowsTheViewWindowInImageCoordinates) {
    const ViewBridgeCase& c = GetParam();
    WrappedView view(64, 70, 100, c.pixelSize);
    prepare(view);
    // Filled with a pattern, so a field that the bridge forgets to write cannot pass as zero.
    csVImage record = filledWith<csVImage>(0xA5);
    csClientData storage = filledWith<csClientData>(0x5A);

    EXPECT_EQ(c.generate(view.untyped(), &record, &storage), 0);

    EXPECT_EQ(csVImageType(&record), c.typeCode);
    expectRegion(record.region, 10, 20, 30, 40);
    EXPECT_EQ(record.pitch, c.pitchFactor * 100);
    // The legacy rule counts from image (0, 0), which need not lie in the buffer. With one-byte
    // pixels originAddr is pixels() - 705, and adding 20 * 100 + 10 gives byte 1305, root pixel
    // (5, 13).
    EXPECT_EQ(legacyPixelAddress(record, 10, 20, c.pixelSize), view.pixels() + (13 * 100 + 5) * c.pixelSize);
    // The record refers to the caller's storage and does not copy it, so the storage must live as
    // long as the record is used.
    EXPECT_EQ(record.clientData, &storage);
    expectCoords(storage.coords, kIdentity);
    EXPECT_EQ(storage.zScale, 1.0f);
}

TEST_P(ViewBridge, ReadsThePixelsOfTheViewWindowRecord) {
    const ViewBridgeCase& c = GetParam();
    WrappedView view(64, 70, 100, c.pixelSize);
    prepare(view);
    cimg_windowConst window{};
    // The window record supplies a second way to compute each address, independent of the legacy
    // record.
    ASSERT_GE(cimg_windowConst_init(&window, view.untyped()), 0);
    csVImage record{};
    csClientData storage{};
    ASSERT_EQ(c.generate(view.untyped(), &record, &storage), 0);

    for (int32_t y = window.y0; y < window.y0 + window.height; ++y) {
        for (int32_t x = window.x0; x < window.x0 + window.width; ++x) {
            const uint8_t* pixel = windowPixelAddress(window, x, y);
            // ASSERT ends the test at the first mismatch; otherwise one wrong pitch could report
            // up to 30 * 40 = 1200 pixels.
            ASSERT_EQ(legacyPixelAddress(record, x, y, c.pixelSize), pixel) << x << ", " << y;
            ASSERT_EQ(csVImageCGet(&record, x, y), c.read(pixel)) << x << ", " << y;
        }
    }
}

TEST_P(ViewBridge, StoresTheImageFromClientTransformInFloat) {
    const ViewBridgeCase& c = GetParam();
    // The second transform has 0.1, which is not exact in binary; the stored value must be exactly
    // 0.1f.
    const struct {
        cmath_xformLinear linear;
        float coords[6];
    } transforms[] = {
        {{{5, -3, 1, 0, 0, 1}}, {5, -3, 1, 0, 0, 1}},
        {{{0.1, 2.5, 2, 0.5, -0.25, 3}}, {0.1f, 2.5f, 2, 0.5f, -0.25f, 3}},
    };
    for (const auto& t : transforms) {
        WrappedView view(64, 70, 100, c.pixelSize);
        prepare(view);
        view.setImageFromClient(t.linear);
        csVImage record{};
        csClientData storage = filledWith<csClientData>(0x5A);
        ASSERT_EQ(c.generate(view.untyped(), &record, &storage), 0);
        expectCoords(storage.coords, t.coords);
        EXPECT_EQ(storage.zScale, 1.0f);
        // The accessor must lead to the same coordinates as the storage that was passed in.
        expectCoords(*csVImageClientCoords(&record), t.coords);
    }
}

TEST_P(ViewBridge, WithoutClientDataStorageReportsTheDefaultCoordinates) {
    const ViewBridgeCase& c = GetParam();
    WrappedView view(64, 70, 100, c.pixelSize);
    prepare(view);
    // A transform other than the identity, so the identity expected below cannot have come from
    // the view.
    view.setImageFromClient({{5, -3, 1, 0, 0, 1}});
    csVImage record = filledWith<csVImage>(0xA5);

    EXPECT_EQ(c.generate(view.untyped(), &record, nullptr), 0);

    expectRegion(record.region, 10, 20, 30, 40);
    // The pattern in this field must be replaced by null; the accessors then report the defaults.
    EXPECT_EQ(record.clientData, nullptr);
    expectCoords(*csVImageClientCoords(&record), kIdentity);
    EXPECT_EQ(csVImageClientZScale(&record), 1.0f);
}

TEST_P(ViewBridge, ScalesThePitchByItsOwnFactorWhateverThePixelSize) {
    const ViewBridgeCase& c = GetParam();
    // One-byte pixels for each bridge: a stride of 40 gives pitches of 40, 80, 80 and 160 in table
    // order. The test looks at the record only and reads no pixels through it.
    WrappedView view(16, 4, 40, 1);
    ASSERT_GE(view.status(), 0);
    csVImage record{};
    ASSERT_EQ(c.generate(view.untyped(), &record, nullptr), 0);
    EXPECT_EQ(record.pitch, c.pitchFactor * 40);
    EXPECT_EQ(record.originAddr, view.pixels());
}

TEST_P(ViewBridge, UnboundViewEmptiesOnlyTheRegion) {
    const ViewBridgeCase& c = GetParam();
    UnboundView view;
    ASSERT_GE(view.status(), 0);
    const csVImage before = filledWith<csVImage>(0xA5);
    csVImage record = before;
    const csClientData untouched = filledWith<csClientData>(0x5A);
    csClientData storage = untouched;

    EXPECT_EQ(c.generate(view.untyped(), &record, &storage), 0);

    expectRegion(record.region, 0, 0, 0, 0);
    // Puts the old region back, so that one comparison of the whole record shows that no other
    // field was written.
    record.region = before.region;
    EXPECT_TRUE(sameBytes(record, before));
    EXPECT_TRUE(sameBytes(storage, untouched));
    // There is no baseline count, so nothing earlier in this test may call this function.
    EXPECT_EQ(csys_test_callCount("cimg_windowConst_init"), 0);
}

TEST_P(ViewBridge, FailuresArePassedOnWithTheRecordLeftAsIs) {
    const ViewBridgeCase& c = GetParam();
    const struct {
        const char* operation;
        // True for the transform query alone: it comes after the record is filled, so its failure
        // leaves a complete record behind.
        bool recordMade;
    } faults[] = {
        {"cimg_imageConst_getIsBound", false},
        {"cimg_windowConst_init", false},
        {"cmath_xformPtrhConst_getLinear", true},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.operation);
        WrappedView view(64, 70, 100, c.pixelSize);
        prepare(view);
        const csVImage before = filledWith<csVImage>(0xA5);
        csVImage record = before;
        const csClientData untouched = filledWith<csClientData>(0x5A);
        csClientData storage = untouched;

        csys_test_failCall(f.operation, 1, kFault);
        EXPECT_EQ(c.generate(view.untyped(), &record, &storage), kFault);

        // The client data is written only once the transform is known, so it stays untouched in
        // all three cases.
        EXPECT_TRUE(sameBytes(storage, untouched));
        if (f.recordMade) {
            expectRegion(record.region, 10, 20, 30, 40);
            EXPECT_EQ(record.pitch, c.pitchFactor * 100);
            EXPECT_EQ(legacyPixelAddress(record, 10, 20, c.pixelSize),
                      view.pixels() + (13 * 100 + 5) * c.pixelSize);
            // The record already points to the storage although the storage was never filled, so
            // after an error its coordinates must not be used.
            EXPECT_EQ(record.clientData, &storage);
        } else {
            EXPECT_TRUE(sameBytes(record, before));
        }
    }
}

// The row name becomes part of the test name, so it must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Families, ViewBridge, ::testing::ValuesIn(kViewBridges),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole image behind an 8-bit view: root 64 × 48 with a row stride of
// 80, root pixel (rx, ry) at image (rx + 100, ry + 50), window
// (110, 60, 8, 6) and a transform of its own.
class EntireBridge : public ti_test::StandInTest {
protected:
    void prepare(WrappedView& view) {
        ASSERT_GE(view.status(), 0);
        // Puts the window at root pixel (10, 10), away from the root's corner, so that window and
        // whole image differ in both position and size.
        view.offsetImage(100, 50);
        view.window(110, 60, 8, 6);
        view.setImageFromClient({{5, -3, 1, 0, 0, 1}});
    }
    static ti_status entire(WrappedView& view, csImage* record, csClientData* clientData) {
        return generate_csImage_from_cimg_image8ConstEntire(view.as<cimg_image8Const>(), record, clientData);
    }
};

TEST_F(EntireBridge, CoversTheWholeImageAndLeavesTheViewAlone) {
    WrappedView view(64, 48, 80, 1);
    prepare(view);
    const cimg_image8Const viewBefore = *view.as<cimg_image8Const>();
    csImage windowRecord{};
    csClientData windowData{};
    // The window bridge gives the reference: both records must agree on shared pixels and on the
    // transform.
    ASSERT_EQ(generate_csImage_from_cimg_image8Const(view.as<cimg_image8Const>(), &windowRecord, &windowData), 0);
    csImage record{};
    csClientData storage{};
    const int64_t destroyed = csys_test_callCount("cimg_imageConst_destruct");

    EXPECT_EQ(entire(view, &record, &storage), 0);

    expectRegion(record.region, 100, 50, 64, 48);
    EXPECT_EQ(record.pitch, 80);
    EXPECT_EQ(csImageLowAddr(&record), view.pixels());
    // Different regions, same addressing: image (110, 60) is byte 10 * 80 + 10 = 810 in both
    // records.
    EXPECT_EQ(csImagePixAddr(&record, 110, 60), csImagePixAddr(&windowRecord, 110, 60));
    // Image (163, 97) is root pixel (63, 47), the last one of the 64 × 48 root.
    EXPECT_EQ(csImagePixAddr(&record, 163, 97), view.pixels() + 47 * 80 + 63);
    EXPECT_EQ(record.clientData, &storage);
    expectCoords(storage.coords, windowData.coords.d);
    EXPECT_EQ(storage.zScale, 1.0f);
    EXPECT_TRUE(sameBytes(*view.as<cimg_image8Const>(), viewBefore));
    // The one destruction is that of the internal copy; the test's own view is destroyed only when
    // the scope ends.
    EXPECT_EQ(csys_test_callCount("cimg_imageConst_destruct") - destroyed, 1);
}

TEST_F(EntireBridge, UnboundViewEmptiesOnlyTheRegion) {
    UnboundView view;
    ASSERT_GE(view.status(), 0);
    const csImage before = filledWith<csImage>(0xA5);
    csImage record = before;
    const csClientData untouched = filledWith<csClientData>(0x5A);
    csClientData storage = untouched;

    EXPECT_EQ(generate_csImage_from_cimg_image8ConstEntire(view.as<cimg_image8Const>(), &record, &storage), 0);

    expectRegion(record.region, 0, 0, 0, 0);
    record.region = before.region;
    EXPECT_TRUE(sameBytes(record, before));
    EXPECT_TRUE(sameBytes(storage, untouched));
    // An unbound view is recognised before a copy is made, so there is nothing to release.
    EXPECT_EQ(csys_test_callCount("cimg_image8Const_constructCopy"), 0);
}

TEST_F(EntireBridge, FailuresArePassedOnAndTheCopyIsReleased) {
    const struct {
        const char* operation;
        bool recordMade;
        // Zero while no copy exists, which includes a failed construction of the copy, and one for
        // each failure after that.
        int64_t copiesDestroyed;
    } faults[] = {
        {"cimg_imageConst_getIsBound", false, 0},    {"cimg_image8Const_constructCopy", false, 0},
        {"cimg_imageConst_setEntire", false, 1},     {"cimg_windowConst_init", false, 1},
        {"cmath_xformPtrhConst_getLinear", true, 1},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.operation);
        WrappedView view(64, 48, 80, 1);
        prepare(view);
        const csImage before = filledWith<csImage>(0xA5);
        csImage record = before;
        const csClientData untouched = filledWith<csClientData>(0x5A);
        csClientData storage = untouched;
        // Taken inside the loop, because the view of each earlier pass has added a destruction of
        // its own.
        const int64_t destroyed = csys_test_callCount("cimg_imageConst_destruct");
        const int64_t shared = csys_test_liveShared();

        csys_test_failCall(f.operation, 1, kFault);
        EXPECT_EQ(entire(view, &record, &storage), kFault);

        EXPECT_EQ(csys_test_callCount("cimg_imageConst_destruct") - destroyed, f.copiesDestroyed);
        EXPECT_EQ(csys_test_liveShared(), shared);
        EXPECT_TRUE(sameBytes(storage, untouched));
        if (f.recordMade) {
            // As with the window bridges, a failed transform query leaves the record filled, here
            // with the whole image.
            expectRegion(record.region, 100, 50, 64, 48);
            EXPECT_EQ(record.clientData, &storage);
        } else {
            EXPECT_TRUE(sameBytes(record, before));
        }
    }
}

// The status of the clean-up run is the result, even after a success.
TEST_F(EntireBridge, ReturnsTheStatusOfTheCleanUpRun) {
    WrappedView view(64, 48, 80, 1);
    prepare(view);
    csImage record{};
    csClientData storage{};
    const int64_t runsBefore = csys_test_callCount("csys_cleanupExecute_");
    ASSERT_EQ(entire(view, &record, &storage), 0);
    // Ours is the last run of the call.
    const int64_t runs = csys_test_callCount("csys_cleanupExecute_") - runsBefore;
    ASSERT_GE(runs, 1);
    // Wipes the result of the first call, so the record checks below can pass only through the
    // second one.
    record = filledWith<csImage>(0xA5);
    const int64_t shared = csys_test_liveShared();

    // Counted from here on, so the number of runs in one complete call selects the last run of the
    // next.
    csys_test_failCall("csys_cleanupExecute_", static_cast<int32_t>(runs), kFault);
    EXPECT_EQ(entire(view, &record, &storage), kFault);

    EXPECT_EQ(csys_test_liveShared(), shared);
    expectRegion(record.region, 100, 50, 64, 48);
    EXPECT_EQ(record.clientData, &storage);
    expectCoords(storage.coords, {5, -3, 1, 0, 0, 1});
}

}  // namespace
