// A program outside the project, built against the installed package: it
// windows an 8-bit view and reads it back through a legacy record, in C and
// through the C++ layer; it calls the image core directly, linked with the
// module's CMake target or pkg-config module alone.
#include <typedimage/typedimage.h>
#include <typedimage/typedimage.hpp>

#include <cstdio>

int main() {
    cimg_image8Const view;
    if (cimg_image_constructAlloc(reinterpret_cast<cimg_image*>(&view), 64, 32, 64, 1) != 0) return 1;
    int32_t clipped = -1;
    if (cimg_image8Const_window(&view, 60, 10, 10, 5, &clipped) != 0 || clipped != 1) return 2;
    cstd_rect32 rect;
    cimg_image8Const_getWindow(&view, &rect);
    if (rect.x != 60 || rect.width != 4 || rect.height != 5) return 3;
    csImage image;
    csClientData clientData;
    if (generate_csImage_from_cimg_image8Const(&view, &image, &clientData) != 0) return 4;
    if (csImageWidth(&image) != 4 || csVImageType(reinterpret_cast<csVImage*>(&image)) != 0) return 5;
    cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&view));
    ti::View<uint8_t> layered = ti::View<uint8_t>::alloc(64, 32);
    if (!layered.window(60, 10, 10, 5) || ti::toLegacy(layered).width() != 4) return 6;
    std::printf("outside program: window (%d, %d, %d, %d) read through csImage\n", rect.x, rect.y, rect.width,
                rect.height);
    return 0;
}
