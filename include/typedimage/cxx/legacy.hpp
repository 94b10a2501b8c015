/**
 * @file
 * @brief typedimage from C++: legacy records of the seven record types as
 * an owner (ti::Image: made by Create, CreateReg, Copy or SetSize, released
 * by Free) and as a non-owning reference (ti::ImageRef: made by Make, Clone,
 * Window or a bridge into storage the object holds, never freed), and the
 * generic handle ti::VImage.
 *
 * Legacy operations report no status; an operation that returns null when
 * memory can't be had reports CSYS_STATUS_NO_MEMORY in the layer's two
 * forms (ti::Error, or a std::error_code), named by the call
 * (csImageCreate). A negative size is refused before any call with
 * STATUS_BAD_ARGUMENT, named by the layer's function (ti::Image::create).
 */
#ifndef TYPEDIMAGE_CXX_LEGACY_HPP
#define TYPEDIMAGE_CXX_LEGACY_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "typedimage/cxx/status.hpp"
#include "typedimage/legacy.h"
#include "typedimage/tables.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ti {

template <class R>
class Image;
template <class R>
class ImageRef;

namespace detail {

// The exported operations of record type R under their short names
// (Legacy<csImage>::Set is csImageSet), its null record (null()), pixel and
// address types, type code and name, from the legacy table.
template <class R>
using Legacy = tables::Legacy<R>;

/// Every legacy record begins with the generic handle's fields, and the
/// records are may_alias: the one conversion the layer makes for the user.
template <class R>
inline csVImage* handleOf(R* record) noexcept {
    return reinterpret_cast<csVImage*>(record);
}
template <class R>
inline const csVImage* handleOf(const R* record) noexcept {
    return reinterpret_cast<const csVImage*>(record);
}

/// A record made by the module, or null when memory could not be had
/// (CSYS_STATUS_NO_MEMORY, blamed on the exported call prefix + operation,
/// csImage + Create): throws when ec is null, else sets *ec.
template <class R>
inline R* made(R* record, const char* prefix, const char* operation, std::error_code* ec) {
    if (record != nullptr) {
        if (ec != nullptr) ec->clear();
        return record;
    }
    if (ec != nullptr) {
        (void)check(CSYS_STATUS_NO_MEMORY, *ec);
        return nullptr;
    }
    throw Error(CSYS_STATUS_NO_MEMORY, std::string(prefix) + operation);
}

/// The layer's one rule for the sizes of a new or wrapped record: width and
/// height not negative. A negative one is refused before any call, with
/// STATUS_BAD_ARGUMENT blamed on the layer's function (what); a size whose
/// block cannot be had is the call's failure (null: CSYS_STATUS_NO_MEMORY).
inline bool sizeAccepted(int width, int height, const char* what, std::error_code* ec) {
    return report(width < 0 || height < 0 ? STATUS_BAD_ARGUMENT : 0, ec, what);
}

/// The rows of a binary record as bits, least significant first: one row
/// of n pixels from bit `bit` of the byte at `row`, to and from one byte a
/// pixel. packRow sets the row's bits (a byte of mask that is non-zero is
/// 1) and keeps the other bits of its first and last byte; unpackRow
/// writes 0 or 1 a pixel. Whole bytes go eight or sixteen pixels at a time.
/// setRowBit sets or clears one bit of a byte.
inline void setRowBit(uint8_t* byte, unsigned bit, bool on) noexcept {
    const unsigned mask = 1u << bit;
    *byte = static_cast<uint8_t>(on ? (*byte | mask) : (*byte & ~mask));
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define TI_CXX_LITTLE_ENDIAN 1
#else
#define TI_CXX_LITTLE_ENDIAN 0
#endif

/// Packs n bytes of mask into the row's bits from bit `bit` of row[0].
inline void packRow(const uint8_t* mask, std::size_t n, uint8_t* row, unsigned bit) noexcept {
    std::size_t i = 0;
    for (; bit != 0 && i < n; ++i) {
        setRowBit(row, bit, mask[i] != 0);
        if (++bit == 8) {
            bit = 0;
            ++row;
        }
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // A zero byte of mask is a 1 in its lane's movemask; four of them make
    // 64 pixels, stored as one little-endian word.
    const auto zeros = [&](std::size_t at) noexcept {
        return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + at)), zero))));
    };
#if TI_CXX_LITTLE_ENDIAN
    for (; i + 64 <= n; i += 64, row += 8) {
        const uint64_t bits = ~(zeros(i) | (zeros(i + 16) << 16) | (zeros(i + 32) << 32) | (zeros(i + 48) << 48));
        std::memcpy(row, &bits, sizeof bits);
    }
#endif
    for (; i + 16 <= n; i += 16, row += 2) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i));
        const unsigned bits = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
        row[0] = static_cast<uint8_t>(bits);
        row[1] = static_cast<uint8_t>(bits >> 8);
    }
#endif
#if TI_CXX_LITTLE_ENDIAN
    for (; i + 8 <= n; i += 8, ++row) {
        uint64_t v = 0;
        std::memcpy(&v, mask + i, sizeof v);
        // The top bit of each byte that is non-zero, gathered into the top byte.
        v = (((v & 0x7F7F7F7F7F7F7F7Fu) + 0x7F7F7F7F7F7F7F7Fu) | v) & 0x8080808080808080u;
        *row = static_cast<uint8_t>(((v >> 7) * 0x0102040810204080u) >> 56);
    }
#endif
    for (; i < n; ++i) {
        setRowBit(row, bit, mask[i] != 0);
        if (++bit == 8) {
            bit = 0;
            ++row;
        }
    }
}

/// Eight pixels of one byte as eight bytes of 0 or 1, in memory order.
struct ByteBits {
    /// The eight bytes of byte value b, in memory order of a little-endian load.
    uint64_t of[256];
};
/// The table of ByteBits, made at compile time.
constexpr ByteBits makeByteBits() noexcept {
    ByteBits t{};
    for (unsigned b = 0; b < 256; ++b) {
        uint64_t x = 0;
        for (unsigned i = 0; i < 8; ++i) {
            if (((b >> i) & 1u) != 0) x |= uint64_t{1} << (8 * i);
        }
        t.of[b] = x;
    }
    return t;
}
/// ByteBits of every byte value.
inline constexpr ByteBits kByteBits = makeByteBits();

/// Unpacks n pixels of the row from bit `bit` of row[0] into n bytes of out.
inline void unpackRow(const uint8_t* row, unsigned bit, std::size_t n, uint8_t* out) noexcept {
    std::size_t i = 0;
    for (; bit != 0 && i < n; ++i) {
        out[i] = static_cast<uint8_t>((*row >> bit) & 1u);
        if (++bit == 8) {
            bit = 0;
            ++row;
        }
    }
#if TI_CXX_LITTLE_ENDIAN
    for (; i + 8 <= n; i += 8, ++row) std::memcpy(out + i, &kByteBits.of[*row], 8);
#endif
    for (; i < n; ++i) {
        out[i] = static_cast<uint8_t>((*row >> bit) & 1u);
        if (++bit == 8) {
            bit = 0;
            ++row;
        }
    }
}
#undef TI_CXX_LITTLE_ENDIAN

/// Whether S (as deduced from a forwarding reference) is a temporary owner
/// or reference of record type R, whose pixels or client data would go with
/// it.
template <class S, class R>
inline constexpr bool kTemporaryRecord =
    !std::is_lvalue_reference_v<S> && (std::is_same_v<std::remove_cv_t<std::remove_reference_t<S>>, Image<R>> ||
                                       std::is_same_v<std::remove_cv_t<std::remove_reference_t<S>>, ImageRef<R>>);

struct RefAccess;

/// The operations an owner and a reference share, over Derived::get().
template <class Derived, class R>
class LegacyAccess {
    using Ops = Legacy<R>;

public:
    /// The C record type.
    using record_type = R;
    /// The pixel value type of cGet, cPut, set.
    using pixel_type = typename Ops::Pixel;
    /// The type of a pixel address (a pointer; csBitAddr for csBImage).
    using address_type = typename Ops::Addr;
    /// The type code (0 csImage, 1 csSImage, 2 csLImage, 3 csFImage, 4 csBImage,
    /// 8 csUSImage, 9 csULImage).
    static constexpr int kTypeCode = Ops::kCode;

    /// The width of the region in pixels (Width).
    int width() const noexcept { return Ops::Width(record()); }
    /// The height of the region in pixels (Height).
    int height() const noexcept { return Ops::Height(record()); }
    /// The first x of the region (X0).
    int x0() const noexcept { return Ops::X0(record()); }
    /// The first y of the region (Y0).
    int y0() const noexcept { return Ops::Y0(record()); }
    /// The distance between two row starts, in bytes (Pitch).
    int pitch() const noexcept { return Ops::Pitch(record()); }
    /// The x of the region's centre (GetCenterX).
    int getCenterX() const noexcept { return Ops::GetCenterX(record()); }
    /// The y of the region's centre (GetCenterY).
    int getCenterY() const noexcept { return Ops::GetCenterY(record()); }
    /// The region: the valid coordinates (Region).
    csIRegion region() const noexcept { return *Ops::Region(const_cast<R*>(record())); }
    /// Whether (x, y) lies in the region (Within).
    bool within(int x, int y) const noexcept { return Ops::Within(record(), x, y) != 0; }

    /// Pixel (x, y), unchecked (CGet). Pixel access as the C operations:
    /// cGet/cPut unchecked, zGet/zPut checked against the region.
    pixel_type cGet(int x, int y) const noexcept { return Ops::CGet(record(), x, y); }
    /// Writes pixel (x, y), unchecked (CPut).
    void cPut(int x, int y, pixel_type value) noexcept { Ops::CPut(record(), x, y, value); }
    /// Pixel (x, y), or 0 outside the region (ZGet).
    pixel_type zGet(int x, int y) const noexcept { return Ops::ZGet(record(), x, y); }
    /// Writes pixel (x, y) when it lies in the region (ZPut).
    void zPut(int x, int y, pixel_type value) noexcept { Ops::ZPut(record(), x, y, value); }
    /// The address of pixel (x, y), unchecked (PixAddr).
    address_type pixAddr(int x, int y) const noexcept { return Ops::PixAddr(record(), x, y); }
    /// Fills the region (Set).
    void set(pixel_type value) noexcept { Ops::Set(record(), value); }
    /// Fills the region outside inside (SetOutsideReg; not for csBImage).
    template <class Q = R, class = std::enable_if_t<!Legacy<Q>::kBinary>>
    void setOutsideReg(const csIRegion& inside, pixel_type value) noexcept {
        Ops::SetOutsideReg(record(), &inside, value);
    }
    /// Copies the pixels the two regions share, by coordinates, from source
    /// into this record (Copy into a target).
    void copyFrom(const R* source) noexcept { Ops::Copy(source, record()); }

    /// Binary records: the bytes one row of width pixels spans when its
    /// first pixel is bit firstBit (0 to 7) of its first byte, least
    /// significant first; 0 for width <= 0. In 64 bits: int32 edges don't
    /// overflow.
    template <class Q = R, class = std::enable_if_t<Legacy<Q>::kBinary>>
    static constexpr int64_t rowBytes(int firstBit, int width) noexcept {
        return width > 0 ? (static_cast<int64_t>(firstBit) + width + 7) / 8 : 0;
    }
    /// Binary records: the bytes one row of the region spans from the byte
    /// of its first pixel.
    template <class Q = R, class = std::enable_if_t<Legacy<Q>::kBinary>>
    int64_t rowBytes() const noexcept {
        return width() > 0 ? rowBytes(pixAddr(x0(), y0()).bit, width()) : 0;
    }

    /// Binary records: the region's pixels from a mask of one byte a pixel
    /// (non-zero is 1), region row y at mask + y * maskPitch bytes; the
    /// bits outside the region keep their values. An empty region writes
    /// nothing.
    template <class Q = R, class = std::enable_if_t<Legacy<Q>::kBinary>>
    void packMask(const uint8_t* mask, std::ptrdiff_t maskPitch) noexcept {
        if (width() <= 0) return;
        const csBitAddr first = pixAddr(x0(), y0());
        const std::ptrdiff_t rowPitch = pitch();
        for (int y = 0; y < height(); ++y) {
            packRow(mask + y * maskPitch, static_cast<std::size_t>(width()), first.byteAddr + y * rowPitch,
                    static_cast<unsigned>(first.bit));
        }
    }
    /// Binary records: the region's pixels into out, one byte a pixel (0 or
    /// 1), region row y at out + y * outPitch bytes.
    template <class Q = R, class = std::enable_if_t<Legacy<Q>::kBinary>>
    void unpackMask(uint8_t* out, std::ptrdiff_t outPitch) const noexcept {
        if (width() <= 0) return;
        const csBitAddr first = pixAddr(x0(), y0());
        const std::ptrdiff_t rowPitch = pitch();
        for (int y = 0; y < height(); ++y) {
            unpackRow(first.byteAddr + y * rowPitch, static_cast<unsigned>(first.bit),
                      static_cast<std::size_t>(width()), out + y * outPitch);
        }
    }

    // placement
    /// Gives the region its first pixel at (x, y); every pixel keeps its address (MoveTo).
    void moveTo(int x, int y) noexcept { Ops::MoveTo(record(), x, y); }
    /// Moves the region by (dx, dy); every pixel keeps its address (MoveBy).
    void moveBy(int dx, int dy) noexcept { Ops::MoveBy(record(), dx, dy); }
    /// Moves the region's centre to (cx, cy) (MoveToCenter).
    void moveToCenter(int cx, int cy) noexcept { Ops::MoveToCenter(record(), cx, cy); }
    /// Moves the first pixel to the centre of roi (MoveToRoi).
    void moveToRoi(const csIRegion& roi) noexcept { Ops::MoveToRoi(record(), &roi); }
    /// Moves the first pixel to (x, y), the client coordinates along (SetOrigin).
    void setOrigin(int x, int y) noexcept { Ops::SetOrigin(record(), x, y); }
    /// Moves the region's centre to (0, 0), the client coordinates along (SetOriginCenter).
    void setOriginCenter() noexcept { Ops::SetOriginCenter(record()); }

    // client data
    /// The client data (the defaults for a record without) (ClientData).
    const csClientData& clientData() const noexcept { return *Ops::ClientData(record()); }
    /// The client coordinates, a transform (ClientCoords).
    const csFXform& clientCoords() const noexcept { return *Ops::ClientCoords(record()); }
    /// The client z scale (ClientZScale).
    float clientZScale() const noexcept { return Ops::ClientZScale(record()); }
    /// Sets the client data (SetClientData).
    void setClientData(const csClientData& data) noexcept { Ops::SetClientData(record(), &data); }
    /// Sets the client coordinates (SetClientCoords).
    void setClientCoords(const csFXform& coords) noexcept { Ops::SetClientCoords(record(), &coords); }
    /// Sets the client z scale (SetClientZScale).
    void setClientZScale(float z) noexcept { Ops::SetClientZScale(record(), z); }
    /// Composes the client coordinates with xform (ComposeClientCoords).
    void composeClientCoords(const csFXform& xform) noexcept { Ops::ComposeClientCoords(record(), &xform); }
    /// Multiplies the client z scale by z (ComposeClientZScale).
    void composeClientZScale(float z) noexcept { Ops::ComposeClientZScale(record(), z); }

    /// The record, for the C calls: as its own type and as the generic
    /// handle, without a cast.
    operator R*() noexcept { return record(); }  // NOLINT: implicit on purpose
    /// The record, read-only.
    operator const R*() const noexcept { return record(); }  // NOLINT: implicit on purpose
    /// The record as the generic handle.
    operator csVImage*() noexcept { return handleOf(record()); }  // NOLINT: implicit on purpose
    /// The record as the generic handle, read-only.
    operator const csVImage*() const noexcept { return handleOf(record()); }  // NOLINT: implicit on purpose

private:
    R* record() noexcept { return static_cast<Derived*>(this)->get(); }
    const R* record() const noexcept { return static_cast<const Derived*>(this)->get(); }
};

}  // namespace detail

/// A legacy record of type R that this object owns (unique ownership): made
/// by create, createReg, copy or setSize, released with Free when the
/// object goes, moved but never copied. A default owner holds no record.
template <class R>
class Image : public detail::LegacyAccess<Image<R>, R> {
    using Ops = detail::Legacy<R>;

public:
    Image() noexcept = default;
    /// Takes ownership of a record the module made (Create, CreateReg,
    /// Copy, SetSize) that the caller would otherwise free; never one made
    /// by Make, Clone, Window or a bridge, nor a reference's.
    [[nodiscard]] static Image adopt(R* owned) noexcept { return Image(owned); }
    /// A reference's record is never the module's to free: no owner of it.
    Image(const ImageRef<R>&) = delete;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    /// Takes other's record; other is left holding none.
    Image(Image&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    /// Releases the record held (Assign: Free of the old one).
    Image& operator=(Image&& other) noexcept {
        if (this != &other) Ops::Assign(&record_, std::exchange(other.record_, nullptr));
        return *this;
    }
    /// Free; its status is not reported.
    ~Image() {
        if (record_ != nullptr) Ops::Free(record_);
    }

    /// A new record of width x height uninitialised pixels (Create); a
    /// negative size is refused (STATUS_BAD_ARGUMENT, ti::Image::create).
    static Image create(int width, int height) { return createIn(width, height, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    static Image create(int width, int height, std::error_code& ec) noexcept {
        return createIn(width, height, &ec);
    }
    /// A new record of the region (CreateReg); a negative size is refused
    /// (STATUS_BAD_ARGUMENT, ti::Image::createReg).
    static Image createReg(const csIRegion& region) { return createRegIn(region, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    static Image createReg(const csIRegion& region, std::error_code& ec) noexcept {
        return createRegIn(region, &ec);
    }
    /// A new record with source's region and a copy of its pixels (Copy
    /// with a null target).
    static Image copyOf(const R* source) {
        return Image(detail::made(Ops::Copy(source, nullptr), Ops::kName, "Copy", nullptr));
    }
    /// The same, reporting a failure through ec instead of throwing.
    static Image copyOf(const R* source, std::error_code& ec) noexcept {
        return Image(detail::made(Ops::Copy(source, nullptr), Ops::kName, "Copy", &ec));
    }
    /// Replaces the record by one of width x height pixels (SetSize: the old
    /// one is released first; after a failure the owner holds none). A
    /// negative size is refused before the call (STATUS_BAD_ARGUMENT,
    /// ti::Image::setSize) and changes nothing.
    void setSize(int width, int height) { setSizeIn(width, height, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void setSize(int width, int height, std::error_code& ec) noexcept { setSizeIn(width, height, &ec); }

    /// Hands the record to the caller, who frees it.
    R* release() noexcept { return std::exchange(record_, nullptr); }
    /// Whether the owner holds a record.
    bool holds() const noexcept { return record_ != nullptr; }
    /// The record; the owner keeps it.
    R* get() noexcept { return record_; }
    /// The record, read-only.
    const R* get() const noexcept { return record_; }

private:
    explicit Image(R* owned) noexcept : record_(owned) {}

    static Image createIn(int width, int height, std::error_code* ec) {
        if (!detail::sizeAccepted(width, height, "ti::Image::create", ec)) return Image();
        return Image(detail::made(Ops::Create(width, height), Ops::kName, "Create", ec));
    }
    static Image createRegIn(const csIRegion& region, std::error_code* ec) {
        if (!detail::sizeAccepted(region.width, region.height, "ti::Image::createReg", ec)) return Image();
        return Image(detail::made(Ops::CreateReg(&region), Ops::kName, "CreateReg", ec));
    }
    void setSizeIn(int width, int height, std::error_code* ec) {
        if (!detail::sizeAccepted(width, height, "ti::Image::setSize", ec)) return;
        detail::made(Ops::SetSize(&record_, width, height), Ops::kName, "SetSize", ec);
    }

    R* record_ = nullptr;
};

/// A legacy record of type R in storage this object holds, with client-data
/// storage of its own: it borrows pixels (from a view, an owner or the
/// caller), which must outlive it, and is never freed. Copies are new
/// records of the same pixels (their client data copied along).
template <class R>
class ImageRef : public detail::LegacyAccess<ImageRef<R>, R> {
    using Ops = detail::Legacy<R>;

public:
    /// The type of a pixel address.
    using address_type = typename Ops::Addr;

    /// The record of a null record constant (no pixels).
    ImageRef() noexcept : record_(Ops::null()) {}
    /// A second record of other's pixels; its client data copied into this
    /// object where other's was other's own, else shared as other shares it.
    ImageRef(const ImageRef& other) noexcept : record_(other.record_), clientData_(other.clientData_) {
        adopt(other);
    }
    /// The same for assignment.
    ImageRef& operator=(const ImageRef& other) noexcept {
        record_ = other.record_;
        clientData_ = other.clientData_;
        adopt(other);
        return *this;
    }

    /// A record over the caller's pixels, region (0, 0, width, height), pitch
    /// in bytes as given, no client data (Make into this object); a negative
    /// size is refused (STATUS_BAD_ARGUMENT, ti::ImageRef::make).
    static ImageRef make(int width, int height, int pitch, address_type pixels) {
        return makeIn(width, height, pitch, pixels, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    static ImageRef make(int width, int height, int pitch, address_type pixels, std::error_code& ec) noexcept {
        return makeIn(width, height, pitch, pixels, &ec);
    }
    /// A second record of source's pixels with a copy of its client data in
    /// this object (Clone into this object). The pixels' owner must outlive
    /// it: a temporary owner is refused.
    static ImageRef clone(const R* source) { return cloneIn(source, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    static ImageRef clone(const R* source, std::error_code& ec) noexcept { return cloneIn(source, &ec); }
    /// The part of source inside region, sharing source's pixels and client
    /// data (Window into this object). Source must outlive it: a temporary
    /// owner or reference is refused.
    static ImageRef window(const R* source, const csIRegion& region) { return windowIn(source, region, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    static ImageRef window(const R* source, const csIRegion& region, std::error_code& ec) noexcept {
        return windowIn(source, region, &ec);
    }
    /// Refused: the record would share a temporary's client data (and, for
    /// an owner, its pixels).
    template <class S, class... Rest, class = std::enable_if_t<detail::kTemporaryRecord<S, R>>>
    static ImageRef window(S&&, Rest&&...) {
        static_assert(detail::kRefused<S, Rest...>,
                      "ti::ImageRef::window: the window would outlive the temporary record it shares; "
                      "name the record");
        return ImageRef();
    }
    /// Refused: the record would borrow a temporary owner's pixels.
    template <class S, class... Rest,
              class = std::enable_if_t<detail::kTemporaryRecord<S, R> &&
                                       std::is_same_v<std::remove_cv_t<std::remove_reference_t<S>>, Image<R>>>>
    static ImageRef clone(S&&, Rest&&...) {
        static_assert(detail::kRefused<S, Rest...>,
                      "ti::ImageRef::clone: the record would outlive the temporary owner of its pixels; "
                      "name the owner");
        return ImageRef();
    }

    /// The record; it lives in this object.
    R* get() noexcept { return &record_; }
    /// The record, read-only.
    const R* get() const noexcept { return &record_; }

private:
    friend struct detail::RefAccess;
    static ImageRef makeIn(int width, int height, int pitch, address_type pixels, std::error_code* ec) {
        ImageRef ref;
        if (detail::sizeAccepted(width, height, "ti::ImageRef::make", ec)) {
            detail::made(Ops::Make(width, height, pitch, pixels, &ref.record_), Ops::kName, "Make", ec);
        }
        return ref;
    }
    static ImageRef cloneIn(const R* source, std::error_code* ec) {
        ImageRef ref;
        detail::made(Ops::Clone(source, &ref.record_, &ref.clientData_), Ops::kName, "Clone", ec);
        return ref;
    }
    static ImageRef windowIn(const R* source, const csIRegion& region, std::error_code* ec) {
        ImageRef ref;
        detail::made(Ops::Window(source, &ref.record_, &region), Ops::kName, "Window", ec);
        return ref;
    }
    // A copy's record points at this object's client data where the
    // source's pointed at the source's.
    void adopt(const ImageRef& other) noexcept {
        if (other.record_.clientData == &other.clientData_) record_.clientData = &clientData_;
    }

    R record_;
    csClientData clientData_{};
};

/// The generic handle of a legacy record of any type, with its type code;
/// it owns nothing. Owners and references convert to it.
class VImage {
public:
    /// The generic handle of a record.
    constexpr VImage(csVImage* image) noexcept : image_(image) {}  // NOLINT: implicit on purpose
    template <class R>
    /// The generic handle of a record.
    VImage(Image<R>& image) noexcept : image_(image) {}  // NOLINT: implicit on purpose
    template <class R>
    /// The generic handle of a record.
    VImage(ImageRef<R>& image) noexcept : image_(image) {}  // NOLINT: implicit on purpose

    /// The type code of the record (csVImageType).
    int type() const noexcept { return csVImageType(image_); }
    /// The width in pixels.
    int width() const noexcept { return csVImageWidth(image_); }
    /// The height in pixels.
    int height() const noexcept { return csVImageHeight(image_); }
    /// The first x of the region.
    int x0() const noexcept { return csVImageX0(image_); }
    /// The first y of the region.
    int y0() const noexcept { return csVImageY0(image_); }
    /// The distance between two row starts, in bytes.
    int pitch() const noexcept { return csVImagePitch(image_); }
    /// The region: the valid coordinates.
    csIRegion region() const noexcept { return *csVImageRegion(image_); }
    /// Whether (x, y) lies in the region.
    bool within(int x, int y) const noexcept { return csVImageWithin(image_, x, y) != 0; }
    /// Pixel (x, y) as an int (csVImageCGet), unchecked.
    int cGet(int x, int y) const noexcept { return csVImageCGet(image_, x, y); }
    /// Fills the region with the value (csVImageSet).
    void set(int value) noexcept { csVImageSet(image_, value); }
    /// Gives the record other coordinates; every pixel keeps its address.
    void moveTo(int x, int y) noexcept { csVImageMoveTo(image_, x, y); }
    /// The client data (the defaults for a record without).
    const csClientData& clientData() const noexcept { return *csVImageClientData(image_); }
    /// A new record of this record's type with its own pixels over region
    /// (csVImageCreateReg, through the type's descriptor), owned by the
    /// returned ti::Image; R is the record's type. The pixels are not
    /// initialised; CSYS_STATUS_NO_MEMORY when the record can't be had.
    template <class R>
    [[nodiscard]] Image<R> createReg(const csIRegion& region) const {
        return Image<R>::adopt(reinterpret_cast<R*>(
            detail::made(csVImageCreateReg(image_, &region), "csVImage", "CreateReg", nullptr)));
    }

    /// The C handle.
    csVImage* get() const noexcept { return image_; }
    /// The C handle.
    operator csVImage*() const noexcept { return image_; }  // NOLINT: implicit on purpose

private:
    csVImage* image_;
};

}  // namespace ti

#endif
