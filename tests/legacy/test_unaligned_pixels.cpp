// Single pixels of records whose pitch and first pixel put wider pixels at
// odd addresses: every read and write lands on exactly the pixel's bytes.
#include <vector>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

template <class R>
class UnalignedPixels : public ti_test::StandInTest {};
TYPED_TEST_SUITE(UnalignedPixels, ByteTypes, TypeNames);

TYPED_TEST(UnalignedPixels, PutAndGetAtAnyByte) {
    using A = Api<TypeParam>;
    using P = typename A::Pixel;
    constexpr int kWidth = 5, kRows = 3, kPitch = 5 * int{sizeof(P)} + 3;
    std::vector<uint8_t> bytes(kRows * kPitch + 8, 0xEE);
    TypeParam image{};
    A::Make(kWidth, kRows, kPitch, reinterpret_cast<P*>(bytes.data() + 1), &image);
    std::vector<uint8_t> model = bytes;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const P value = patternAt<TypeParam>(x, y);
            EXPECT_EQ(A::CPut(&image, x, y, value), value);
            std::memcpy(model.data() + 1 + y * kPitch + x * int{sizeof(P)}, &value, sizeof(P));
        }
    }
    EXPECT_TRUE(bytes == model);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_EQ(A::CGet(&image, x, y), patternAt<TypeParam>(x, y)) << x << "," << y;
            EXPECT_EQ(A::FGet(&image, x, y), patternAt<TypeParam>(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace legacy_test
