// The example tour: walks the usual path through the library on real
// pixels and prints what each step did.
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

#include "typedimage/typedimage.h"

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

bool check(const char* what, ti_status status) {
    std::printf("   %s -> status %d\n", what, static_cast<int>(status));
    return status >= 0;
}

// Ends the tour after a failed step; the view goes first.
int stop(cimg_image& image) {
    cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&image));
    std::printf("\nstopped: a step failed\n");
    return 1;
}

}  // namespace

int main() {
    std::printf("typedimage tour\n\n");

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
    cimg_image image{};
    if (!check("cimg_image_constructWrap",
               cimg_image_constructWrap(&image, pixels.data(), kWidth, kHeight, kPitch, 1))) {
        return 1;
    }
    auto* view = reinterpret_cast<cimg_image8Const*>(&image);
    // Client coordinates: image = 2 * client + (1, 0).
    const cmath_xformLinear imageFromClient{{1, 0, 2, 0, 0, 2}};
    if (!check("cimg_image8Const_setLinearImageFromClientXform",
               cimg_image8Const_setLinearImageFromClientXform(view, &imageFromClient))) {
        return stop(image);
    }

    // 2. A window that sticks out on the right is clipped to the image.
    std::printf("\n2. window the view to (20, 3, 20, 6) in image coordinates\n");
    int32_t clipped = -1;
    if (!check("cimg_image8Const_window", cimg_image8Const_window(view, 20, 3, 20, 6, &clipped))) {
        return stop(image);
    }
    cstd_rect32 window{};
    cimg_image8Const_getWindow(view, &window);
    std::printf("   clipped = %d, window now (%d, %d, %d, %d)\n", static_cast<int>(clipped),
                static_cast<int>(window.x), static_cast<int>(window.y), static_cast<int>(window.width),
                static_cast<int>(window.height));

    // 3. A legacy record over the same pixels, with our client-data storage.
    std::printf("\n3. generate a csImage record from the view\n");
    csImage record{};
    csClientData clientData{};
    if (!check("generate_csImage_from_cimg_image8Const",
               generate_csImage_from_cimg_image8Const(view, &record, &clientData))) {
        return stop(image);
    }
    const csFXform* coords = csImageClientCoords(&record);
    std::printf("   pitch %d bytes, first pixel at offset %td of our buffer\n", csImagePitch(&record),
                csImageLowAddr(&record) - pixels.data());
    std::printf("   client coords {%g, %g, %g, %g, %g, %g}, z scale %g\n", coords->d[0], coords->d[1],
                coords->d[2], coords->d[3], coords->d[4], coords->d[5], csImageClientZScale(&record));

    // 4. Code written against the legacy API reads it as a csVImage.
    std::printf("\n4. read the record's pixels with csVImageCGet\n");
    auto* generic = reinterpret_cast<csVImage*>(&record);
    std::printf("   csVImageType = %d, csVImageCGet(24, 5) = %d (our buffer holds %d there)\n",
                csVImageType(generic), csVImageCGet(generic, 24, 5), pixels[5 * kPitch + 24]);
    printRecord("the window", generic);
    cimg_window8Const back{};
    cimg_window8Const_from_csImage(&record, &back);
    std::printf("   and back to a window record: (%d, %d, %d, %d), pitchPixels %d, pixelSize %d\n",
                static_cast<int>(back.x0), static_cast<int>(back.y0), static_cast<int>(back.width),
                static_cast<int>(back.height), static_cast<int>(back.pitchPixels),
                static_cast<int>(back.pixelSize));

    // 5. A cxImage95 holds the whole image, and remembers the window.
    std::printf("\n5. hold the view in a cxImage95 (initEntireWithRegion)\n");
    cxImage95 held;
    if (!check("cxImage95::initEntireWithRegion", held.initEntireWithRegion(*view))) {
        return stop(image);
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

    check("cimg_imageConst_destruct", cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&image)));
    std::printf("\ndone\n");
    return 0;
}
