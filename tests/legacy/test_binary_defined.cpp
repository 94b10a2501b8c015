// Binary pixels that a program wrote read back as written, on records whose
// other pixels were never written: a new record's rows, and rows in a
// buffer of the caller's that nobody initialised. Every read branches on the
// value, so under valgrind's memcheck (the `memcheck` tests run this binary)
// a result that depends on a never-written bit fails as well as a wrong one.
#include <memory>
#include <string>
#include <vector>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

class BinaryDefined : public ti_test::StandInTest {};

// The widths of a row that ends anywhere in its first three bytes, and a few
// that take the whole-word paths of the fill and the copy.
std::vector<int> widths(bool longRows) {
    std::vector<int> all;
    for (int width = 1; width <= 17; ++width) {
        all.push_back(width);
    }
    if (longRows) {
        for (const int width : {57, 64, 65, 71, 130, 200}) {
            all.push_back(width);
        }
    }
    return all;
}

// A window of `width` by kRows pixels whose first pixel is bit `bit` of its
// byte, over never-written bytes: a window of a new record (rows of whole
// bytes, no gap), or of a record over a buffer of the caller's with 3 bytes
// between rows.
class Canvas {
public:
    static constexpr int kRows = 3;

    Canvas(int width, int bit, bool callersBuffer) {
        const csIRegion part = region(bit, 0, width, kRows);
        if (callersBuffer) {
            const int pitch = (bit + width + 7) / 8 + 3;
            // new[] leaves the bytes uninitialised.
            buffer_.reset(new uint8_t[static_cast<size_t>(pitch) * kRows]);
            csBImageMake(bit + width, kRows, pitch, csBitAddr{buffer_.get(), 0}, &whole_);
        } else {
            record_ = csBImageCreate(bit + width, kRows);
            whole_ = *record_;
        }
        csBImageWindow(&whole_, &window_, &part);
        csBImageMoveTo(&window_, 0, 0);
    }
    ~Canvas() {
        if (record_ != nullptr) {
            csBImageFree(record_);
        }
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    csBImage* window() { return &window_; }

private:
    std::unique_ptr<uint8_t[]> buffer_;
    csBImage* record_ = nullptr;
    csBImage whole_ = csBImageNull;
    csBImage window_ = csBImageNull;
};

std::string where(int width, int bit, bool callersBuffer) {
    return "width " + std::to_string(width) + " start bit " + std::to_string(bit) +
           (callersBuffer ? " (caller's buffer)" : " (new record)");
}

// Every reading operation gives `want` at every pixel (x, y) of the window.
template <class Want>
void expectPixels(const csBImage* window, Want want) {
    const auto* generic = reinterpret_cast<const csVImage*>(window);
    for (int y = 0; y < window->region.height; ++y) {
        for (int x = 0; x < window->region.width; ++x) {
            const int w = want(x, y);
            ASSERT_EQ(csBImageCGet(window, x, y), w) << "CGet " << x << "," << y;
            ASSERT_EQ(csBImageFGet(window, x, y), w) << "FGet " << x << "," << y;
            ASSERT_EQ(csBImageZGet(window, x, y), w) << "ZGet " << x << "," << y;
            ASSERT_EQ(csVImageCGet(generic, x, y), w) << "csVImageCGet " << x << "," << y;
        }
    }
}

// The case of the report, as it stands.
TEST_F(BinaryDefined, SetOfANewRecordWhoseWidthIsNoMultipleOf8) {
    csBImage* m = csBImageCreate(57, 1);
    ASSERT_NE(m, nullptr);
    csBImageSet(m, 0);
    EXPECT_EQ(csBImageCGet(m, 56, 0), 0);
    csBImageSet(m, 1);
    EXPECT_EQ(csBImageCGet(m, 56, 0), 1);
    csBImageFree(m);
}

TEST_F(BinaryDefined, SetPixels) {
    for (const bool callersBuffer : {false, true}) {
        for (const int width : widths(true)) {
            for (int bit = 0; bit < 8; ++bit) {
                SCOPED_TRACE(where(width, bit, callersBuffer));
                Canvas canvas(width, bit, callersBuffer);
                for (const int value : {0, 1}) {
                    csBImageSet(canvas.window(), value);
                    expectPixels(canvas.window(), [=](int, int) { return value; });
                }
            }
        }
    }
}

// Each pixel by itself, with CPut, FPut and ZPut.
TEST_F(BinaryDefined, PutPixels) {
    using Put = int (*)(csBImage*, int, int, int);
    for (const Put put : {Put{csBImageCPut}, Put{csBImageFPut}, Put{csBImageZPut}}) {
        for (const bool callersBuffer : {false, true}) {
            for (const int width : widths(false)) {
                for (int bit = 0; bit < 8; ++bit) {
                    SCOPED_TRACE(where(width, bit, callersBuffer));
                    Canvas canvas(width, bit, callersBuffer);
                    for (int y = 0; y < Canvas::kRows; ++y) {
                        for (int x = 0; x < width; ++x) {
                            put(canvas.window(), x, y, patternAt<csBImage>(x, y));
                        }
                    }
                    expectPixels(canvas.window(), patternAt<csBImage>);
                }
            }
        }
    }
}

// From a window whose pixels were all put to one at any other start bit,
// never written before: every copied pixel reads as the source's.
TEST_F(BinaryDefined, CopiedPixels) {
    for (const int width : widths(true)) {
        for (int sourceBit = 0; sourceBit < 8; ++sourceBit) {
            Canvas source(width, sourceBit, true);
            for (int y = 0; y < Canvas::kRows; ++y) {
                for (int x = 0; x < width; ++x) {
                    csBImageCPut(source.window(), x, y, patternAt<csBImage>(x, y));
                }
            }
            for (int targetBit = 0; targetBit < 8; ++targetBit) {
                SCOPED_TRACE(where(width, sourceBit, true) + " to start bit " + std::to_string(targetBit));
                Canvas target(width, targetBit, false);
                EXPECT_EQ(csBImageCopy(source.window(), target.window()), target.window());
                expectPixels(target.window(), patternAt<csBImage>);
            }
        }
    }
}

}  // namespace
}  // namespace legacy_test
