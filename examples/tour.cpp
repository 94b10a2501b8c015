// The example tour: walks the usual path through the library on real
// pixels with the C++ layer (typedimage/typedimage.hpp) and prints what each
// step did. Views and records release themselves; a failing step throws
// ti::Error, which ends the tour.
//
//   1. draw an image and wrap it in an 8-bit view
//   2. window the view, with clipping
//   3. generate a legacy csImage record from the view
//   4. read its pixels through the generic handle csVImage
//   5. hold the whole image in a cxImage95, with the window as its region
//   6. fill everything outside that region through the legacy API
#include <cstdint>
#include <cstdio>
#include <vector>

#include "typedimage/typedimage.hpp"

namespace {

constexpr int32_t kWidth = 32;
constexpr int32_t kHeight = 12;
constexpr int32_t kPitch = 40;  // pixels per row, wider than the image

// Pixel values 0..255 shown as ten shades.
char shade(int value) {
    static const char kShades[] = " .:-=+*#%@";
    return kShades[(value * 10) / 256];
}

// Prints the record's pixels, read through the generic handle, with the
// image x of every fourth column above them.
void printRecord(const char* title, const csVImage* image) {
    const int x0 = csVImageX0(image);
    const int y0 = csVImageY0(image);
    const int width = csVImageWidth(image);
    const int height = csVImageHeight(image);
    std::printf("   %s: region (%d, %d, %d, %d)\n", title, x0, y0, width, height);
    std::printf("        ");
    for (int x = x0; x < x0 + width; ++x) {
        std::putchar(x % 4 == 0 ? '|' : ' ');
    }
    std::putchar('\n');
    for (int y = y0; y < y0 + height; ++y) {
        std::printf("   %3d  ", y);
        for (int x = x0; x < x0 + width; ++x) {
            std::putchar(shade(csVImageCGet(image, x, y)));
        }
        std::putchar('\n');
    }
}

void tour() {
    // 1. An image of our own: a radial gradient, rows of kPitch pixels.
    std::vector<uint8_t> pixels(static_cast<size_t>(kPitch) * kHeight, 0);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            const int dx = 2 * x - kWidth;
            const int dy = 4 * y - 2 * kHeight;
            const int d2 = dx * dx + dy * dy;
            pixels[static_cast<size_t>(y) * kPitch + x] =
                static_cast<uint8_t>(d2 >= 1600 ? 20 : 255 - d2 * 235 / 1600);
        }
    }
    std::printf("1. wrap a %d x %d image (row stride %d pixels) in a view\n", kWidth, kHeight, kPitch);
    auto view = ti::ConstView<uint8_t>::wrap(pixels.data(), kWidth, kHeight, kPitch);
    // Client coordinates: image = 2 * client + (1, 0).
    view.setLinearImageFromClientXform(cmath_xformLinear{{1, 0, 2, 0, 0, 2}});

    // 2. A window that sticks out on the right is clipped to the image.
    std::printf("\n2. window the view to (20, 3, 20, 6) in image coordinates\n");
    const bool clipped = view.window(20, 3, 20, 6);
    const ti::Rect window = view.getWindow();
    std::printf("   clipped = %d, window now (%d, %d, %d, %d)\n", clipped ? 1 : 0, static_cast<int>(window.x),
                static_cast<int>(window.y), static_cast<int>(window.width), static_cast<int>(window.height));

    // 3. A legacy record over the same pixels; it holds its client data.
    std::printf("\n3. generate a csImage record from the view\n");
    auto record = ti::toLegacy(view);
    const csFXform& coords = record.clientCoords();
    std::printf("   pitch %d bytes, first pixel at offset %td of our buffer\n", record.pitch(),
                csImageLowAddr(record) - pixels.data());
    std::printf("   client coords {%g, %g, %g, %g, %g, %g}, z scale %g\n", coords.d[0], coords.d[1], coords.d[2],
                coords.d[3], coords.d[4], coords.d[5], record.clientZScale());

    // 4. Code written against the legacy API reads it as a csVImage.
    std::printf("\n4. read the record's pixels with csVImageCGet\n");
    const csVImage* generic = record;
    std::printf("   csVImageType = %d, csVImageCGet(24, 5) = %d (our buffer holds %d there)\n",
                csVImageType(generic), csVImageCGet(generic, 24, 5), pixels[5 * kPitch + 24]);
    printRecord("the window", generic);
    const auto back = ti::toWindow(record);
    std::printf("   and back to a window record: (%d, %d, %d, %d), pitchPixels %d, pixelSize %d\n",
                static_cast<int>(back.c()->x0), static_cast<int>(back.c()->y0), static_cast<int>(back.c()->width),
                static_cast<int>(back.c()->height), static_cast<int>(back.c()->pitchPixels),
                static_cast<int>(back.c()->pixelSize));

    // 5. A cxImage95 holds the whole image, and remembers the window.
    std::printf("\n5. hold the view in a cxImage95 (initEntireWithRegion)\n");
    cxImage95 held;
    if (const ti_status status = held.initEntireWithRegion(*view.c()); status < 0) {
        throw ti::Error(status, "cxImage95::initEntireWithRegion");
    }
    const csIRegion* roi = held.region();
    std::printf("   region() = (%d, %d, %d, %d)\n", static_cast<int>(roi->x0), static_cast<int>(roi->y0),
                static_cast<int>(roi->width), static_cast<int>(roi->height));
    printRecord("the whole image", held);

    // 6. Blank everything outside the region of interest.
    std::printf("\n6. csImageSetOutsideReg(whole image, region(), 0)\n");
    csImageSetOutsideReg(held, roi, 0);
    printRecord("the whole image", held);
    std::printf("   the window's view sees the same pixels: csVImageCGet(24, 5) = %d, (0, 0) = %d\n",
                csVImageCGet(generic, 24, 5), pixels[0]);
}

}  // namespace

int main() {
    std::printf("typedimage tour\n\n");
    try {
        tour();
    } catch (const ti::Error& e) {
        std::printf("\nstopped: %s (%s)\n", e.what(), e.code().message().c_str());
        return 1;
    }
    std::printf("\ndone\n");
    return 0;
}
