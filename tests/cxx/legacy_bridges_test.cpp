// The C++ legacy owners and references of every record type of the table,
// the generic handle and the bridges, against the C calls they wrap.
#include <cstdint>
#include <vector>

#include "tests/cxx/cxx_support.hpp"

namespace cxx_test {
namespace {

// LegacyRecords compares pixAddr results through these two overloads, because a record type may
// return a plain pointer or a csBitAddr. Pixels of one byte share byteAddr, so the bit has to
// agree as well.
template <class P>
bool sameAddr(P* a, P* b) {
    return a == b;
}
inline bool sameAddr(const csBitAddr& a, const csBitAddr& b) { return a.byteAddr == b.byteAddr && a.bit == b.bit; }

template <class R>
class LegacyRecords : public LayerTest {};
TYPED_TEST_SUITE(LegacyRecords, LegacyTypes);

// Kept apart from LegacyRecords because its test stores the pixels in a std::vector and indexes
// them, which needs pixels that are whole array elements.
template <class R>
class ByteRecords : public LayerTest {};
TYPED_TEST_SUITE(ByteRecords, ByteLegacyTypes);

// Runs the same steps on a C++ owner and on a record made by the C calls, so a step added to one
// side has to be added to the other. After the move the region covers x 7 to 17 and y 8 to 12,
// which puts (8, 9) inside.
TYPED_TEST(LegacyRecords, OwnerAsTheCCalls) {
    using R = TypeParam;
    using Ops = ti::tables::Legacy<R>;
    const csIRegion region{3, -2, 11, 5};
    ti::Image<R> image = ti::Image<R>::createReg(region);
    R* c = Ops::CreateReg(&region);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(image.width(), Ops::Width(c));
    EXPECT_EQ(image.pitch(), Ops::Pitch(c));
    EXPECT_EQ(image.x0(), 3);
    image.set(1);
    Ops::Set(c, 1);
    image.moveTo(7, 8);
    Ops::MoveTo(c, 7, 8);
    EXPECT_EQ(image.region().x0, Ops::Region(c)->x0);
    EXPECT_EQ(image.cGet(8, 9), Ops::CGet(c, 8, 9));
    EXPECT_EQ(image.zGet(0, 0), Ops::ZGet(c, 0, 0));
    EXPECT_EQ(image.within(7, 8), Ops::Within(c, 7, 8) != 0);
    const ti::VImage handle = image;
    EXPECT_EQ(handle.type(), Ops::kCode);
    EXPECT_EQ(handle.cGet(8, 9), csVImageCGet(reinterpret_cast<csVImage*>(c), 8, 9));
    ti::Image<R> like = handle.createReg<R>(csIRegion{-2, 5, 3, 4});
    EXPECT_EQ(ti::VImage(like).type(), Ops::kCode);
    EXPECT_EQ(like.region().x0, -2);
    EXPECT_EQ(like.region().y0, 5);
    EXPECT_EQ(like.width(), 3);
    EXPECT_EQ(like.height(), 4);
    ti::Image<R> copy = ti::Image<R>::copyOf(image);
    EXPECT_EQ(copy.cGet(8, 9), image.cGet(8, 9));
    // No C++ object owns c, so it is released by hand; the ti::Image objects release their own
    // records.
    Ops::Free(c);
}

TYPED_TEST(LegacyRecords, ReferencesBorrowAndCopyTheirClientData) {
    using R = TypeParam;
    ti::Image<R> owner = ti::Image<R>::create(8, 6);
    owner.set(0);
    owner.setClientZScale(2.5f);
    ti::ImageRef<R> clone = ti::ImageRef<R>::clone(owner);
    EXPECT_TRUE(sameAddr(clone.pixAddr(2, 3), owner.pixAddr(2, 3))) << "the pixels are borrowed";
    EXPECT_EQ(clone.clientZScale(), 2.5f);
    const ti::ImageRef<R> copy = clone;
    EXPECT_NE(&copy.clientData(), &clone.clientData()) << "a copy points at its own client data";
    EXPECT_EQ(copy.clientZScale(), 2.5f);
    // The copy was made earlier and must not see this change: the clone now holds 4.0 and the copy
    // still reads 2.5.
    clone.setClientZScale(4.0f);
    EXPECT_EQ(copy.clientZScale(), 2.5f);
    // The window covers x 1 to 3 and y 1 to 2. Filling it with 1 must reach its opposite corners
    // (1, 1) and (3, 2) in the owner, while (0, 0) keeps its 0.
    ti::ImageRef<R> window = ti::ImageRef<R>::window(owner, csIRegion{1, 1, 3, 2});
    EXPECT_EQ(window.width(), 3);
    EXPECT_EQ(&window.clientData(), &owner.clientData()) << "a window shares its source's client data";
    window.set(1);
    EXPECT_EQ(owner.cGet(1, 1), owner.cGet(3, 2));
    EXPECT_NE(owner.cGet(0, 0), owner.cGet(1, 1));
}

// copyOf makes a record of its own rows: the pitch of Create for the
// source's width, not the source's pitch; region, pixels and client data
// copied.
TYPED_TEST(LegacyRecords, CopiesHaveThePitchOfCreate) {
    using R = TypeParam;
    using P = typename ti::detail::Legacy<R>::Pixel;
    ti::Image<R> owner = ti::Image<R>::create(40, 6);
    owner.set(P(0));
    for (int y = 0; y < 6; ++y) {
        // The values 0 and 1 fit a one-bit pixel too, and a copy shifted by one row or column
        // would read the opposite value.
        for (int x = 0; x < 40; ++x) owner.cPut(x, y, P((x + y) & 1));
    }
    owner.setClientZScale(3.5f);
    const ti::ImageRef<R> window = ti::ImageRef<R>::window(owner, csIRegion{3, 1, 11, 4});
    const ti::Image<R> copy = ti::Image<R>::copyOf(window);
    EXPECT_EQ(copy.pitch(), ti::Image<R>::create(11, 4).pitch());
    EXPECT_NE(copy.pitch(), window.pitch());
    EXPECT_TRUE(sameBytes(copy.region(), window.region()));
    EXPECT_EQ(copy.clientZScale(), 3.5f);
    // The copy keeps the window's coordinates, so the loop covers x 3 to 13 and y 1 to 4 instead
    // of starting at 0.
    for (int y = 1; y < 5; ++y) {
        for (int x = 3; x < 14; ++x) EXPECT_EQ(copy.cGet(x, y), window.cGet(x, y)) << x << ", " << y;
    }
}

TYPED_TEST(ByteRecords, MadeOverTheCallersPixels) {
    using R = TypeParam;
    using P = typename ti::tables::Legacy<R>::Pixel;
    // Rows have five elements for a record four pixels wide, and the vector starts as zeros, so
    // the fifth element shows a write past the width. The pitch is given in bytes: 10 for a
    // two-byte pixel.
    std::vector<P> pixels(5 * 4);
    ti::ImageRef<R> ref = ti::ImageRef<R>::make(4, 4, int(5 * sizeof(P)), pixels.data());
    ref.set(P(3));
    // Pixels in x 1 to 2, y 1 to 2 keep 3 and the rest of the record becomes 9. Element 1 * 5 + 1
    // = 6 is pixel (1, 1).
    ref.setOutsideReg(csIRegion{1, 1, 2, 2}, P(9));
    EXPECT_EQ(pixels[1 * 5 + 1], P(3));
    EXPECT_EQ(pixels[0], P(9));
    EXPECT_EQ(pixels[4], P(0)) << "past the width: no pixel of the record";
    EXPECT_EQ(ref.cGet(2, 2), P(3));
}

// Masks packed into and unpacked from binary windows at every start bit and
// widths across the 8- and 16-pixel steps, against the exported pixel calls:
// the region's bits follow the mask (any non-zero byte is 1), the bits
// around the region keep theirs.
TEST_F(LayerTest, BinaryMasksPackAndUnpackAsThePixelCalls) {
    ti::Image<csBImage> whole = ti::Image<csBImage>::create(70, 3);
    for (int x0 = 0; x0 < 9; ++x0) {
        // Width 0 checks the empty region; 61 - x0 makes the region end at x 60 for every start,
        // inside the 70 pixels.
        for (int width : {0, 1, 7, 8, 9, 15, 16, 17, 23, 24, 40, 61 - x0}) {
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 70; ++x) whole.cPut(x, y, static_cast<uint8_t>((x * 7 + y) % 3 == 0));
            }
            const csIRegion region{x0, 1, width, 2};
            ti::ImageRef<csBImage> part = ti::ImageRef<csBImage>::window(whole, region);
            // Counts the bytes a row touches, not its bits: x0 7 with width 2 uses pixels 7 and 8,
            // which lie in two bytes. An empty row has no last pixel to take the address of, so
            // its span is set to 0.
            const std::ptrdiff_t span =
                width > 0 ? part.pixAddr(x0 + width - 1, 1).byteAddr - part.pixAddr(x0, 1).byteAddr + 1 : 0;
            ASSERT_EQ(part.rowBytes(), span) << "x0 " << x0 << ", width " << width;
            ASSERT_EQ(ti::Image<csBImage>::rowBytes(x0 % 8, width), span) << "x0 " << x0 << ", width " << width;
            // Three spare bytes per row make the pitch differ from the width, so code that steps
            // by the width reads the wrong bytes.
            const std::ptrdiff_t maskPitch = width + 3;
            std::vector<uint8_t> mask(static_cast<std::size_t>(2 * maskPitch));
            // The bytes run 60, 180, 0, 120, 240 and repeat, so non-zero values other than 1 are
            // packed too.
            for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = static_cast<uint8_t>((i * 37 + 11) % 5 * 60);
            std::vector<int> before;
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 70; ++x) before.push_back(whole.cGet(x, y));
            }
            part.packMask(mask.data(), maskPitch);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 70; ++x) {
                    const bool inside = y >= 1 && x >= x0 && x < x0 + width;
                    // With x0 3 and width 7 the mask pitch is 10, so pixel (5, 2) reads mask byte
                    // 1 * 10 + 2 = 12, which is 0. Pixels outside the region are looked up in the
                    // snapshot taken before packing.
                    const int want = inside ? int(mask[std::size_t((y - 1) * maskPitch + x - x0)] != 0)
                                            : before[std::size_t(y * 70 + x)];
                    ASSERT_EQ(whole.cGet(x, y), want)
                        << "x0 " << x0 << ", width " << width << ", (" << x << ", " << y << ")";
                }
            }
            // Unpacking yields 0 or 1, so a 9 marks a byte that was not written; the three spare
            // bytes of each row must keep it.
            std::vector<uint8_t> out(static_cast<std::size_t>(2 * maskPitch), 9);
            part.unpackMask(out.data(), maskPitch);
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < maskPitch; ++x) {
                    const uint8_t want = x < width ? uint8_t(whole.cGet(x0 + x, 1 + y)) : uint8_t(9);
                    ASSERT_EQ(out[std::size_t(y * maskPitch + x)], want) << "x0 " << x0 << ", width " << width;
                }
            }
        }
    }
}

TEST_F(LayerTest, ViewBridgesAsTheCCalls) {
    ti::View<std::uint8_t> view = ti::View<std::uint8_t>::alloc(12, 6, 16);
    // Narrows the view to 5 by 3 pixels, so that toLegacy, which follows the window, differs from
    // toLegacyEntire, which must still report the width 12.
    EXPECT_FALSE(view.window(2, 1, 5, 3));
    view.setLinearImageFromClientXform(ti::Linear(cmath_xformLinear{{1, 2, 1, 0, 0, 1}}));
    const ti::ImageRef<csImage> ref = ti::toLegacy(view);
    csImage c{};
    csClientData cData{};
    // The C call needs separate storage for the client data, here cData; the C++ bridge keeps that
    // storage in the reference it returns.
    ASSERT_EQ(
        generate_csImage_from_cimg_image8Const(reinterpret_cast<const cimg_image8Const*>(view.c()), &c, &cData),
        0);
    EXPECT_EQ(ref.pixAddr(3, 2), csImagePixAddr(&c, 3, 2));
    EXPECT_TRUE(sameBytes(ref.region(), c.region));
    EXPECT_TRUE(sameBytes(ref.clientData(), cData));
    EXPECT_EQ(ref.get()->clientData, &ref.clientData()) << "the client data is held in the reference";
    const ti::ImageRef<csImage> entire = ti::toLegacyEntire(view);
    EXPECT_EQ(entire.width(), 12);
    const ti::View<std::uint16_t> wideView = ti::View<std::uint16_t>::alloc(3, 3);
    const ti::ImageRef<csUSImage> wide = ti::toLegacy(wideView);
    // The pitch is in bytes: three pixels of two bytes each.
    EXPECT_EQ(wide.pitch(), 6);
}

// A window of a bridged reference points at the client data held in that
// reference, so the reference must outlive it; a clone holds a copy of its
// own and needs only the view.
TEST_F(LayerTest, WindowsOfABridgedReferenceShareItsClientData) {
    const ti::View<std::uint16_t> view = ti::View<std::uint16_t>::alloc(10, 7, 13);
    const ti::ImageRef<csUSImage> ref = ti::toLegacy(view);
    const ti::ImageRef<csUSImage> window = ti::ImageRef<csUSImage>::window(ref, csIRegion{1, 1, 3, 1});
    EXPECT_EQ(&window.clientData(), &ref.clientData());
    EXPECT_EQ(window.get()->clientData, ref.get()->clientData);
    const ti::ImageRef<csUSImage> clone = ti::ImageRef<csUSImage>::clone(ref);
    EXPECT_NE(&clone.clientData(), &ref.clientData());
    EXPECT_EQ(clone.get()->clientData, &clone.clientData());
    EXPECT_TRUE(sameBytes(clone.clientData(), ref.clientData()));
}

TEST_F(LayerTest, WindowBridgesAsTheCCalls) {
    ti::View<std::uint8_t> view = ti::View<std::uint8_t>::alloc(12, 6);
    const ti::Window<std::uint8_t> window = view.pixels();
    // The record type is named explicitly here, and the matching C call takes no client data,
    // unlike the bridge from a view.
    const ti::ImageRef<csImage> ref = ti::toLegacy<csImage>(window);
    csImage c{};
    ASSERT_EQ(generate_csImage_from_cimg_windowConst(reinterpret_cast<const cimg_windowConst*>(window.c()), &c),
              0);
    EXPECT_TRUE(sameBytes(ref.region(), c.region));
    EXPECT_EQ(ref.pixAddr(0, 0), csImagePixAddr(&c, 0, 0));
    const ti::ConstWindow<std::uint8_t> back = ti::toWindow(ref);
    cimg_window8Const cBack{};
    ASSERT_EQ(cimg_window8Const_from_csImage(&c, &cBack), 0);
    EXPECT_TRUE(sameWindow(*back.c(), cBack));
    const ti::Image<csULImage> owner = ti::Image<csULImage>::create(4, 2);
    // The window points at the owner's own rows, as the address check shows, so the owner has to
    // outlive it.
    const ti::ConstWindow<std::uint32_t> wide = ti::toWindow(owner);
    EXPECT_EQ(wide.row(1).data(), owner.pixAddr(0, 1));
}

}  // namespace
}  // namespace cxx_test
