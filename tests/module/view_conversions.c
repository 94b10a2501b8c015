/* Records reached through the other record types of their layout, as a C
** program does it: the untyped view the image core builds becomes a signed
** 16-bit view, its read-only twin and a window record; a bridged legacy
** record is read as the generic handle; the view is destroyed as the untyped
** read-only view. Built with strict aliasing and its warnings as errors. */
#include <stdint.h>
#include <stdio.h>

#include "typedimage/typedimage.h"

static int failures = 0;

static void check(int ok, const char* what) {
    if (!ok) {
        printf("FAILED: %s\n", what);
        ++failures;
    }
}

int main(void) {
    int16_t pixels[7 * 5]; /* 6 x 5 pixels, pitch 7 */
    cimg_image view;
    cimg_image16s* typed;
    const cimg_image16sConst* readOnly;
    cimg_window16sConst window;
    cstd_rect32 rect = {2, 1, 3, 2};
    cstd_rect32 seen;
    csSImage legacy;
    csClientData clientData;
    int32_t clipped = -1;
    int i;

    for (i = 0; i < 7 * 5; ++i) {
        pixels[i] = (int16_t)(i - 10);
    }
    if (cimg_image_constructWrap(&view, pixels, 6, 5, 7, 2) != 0) {
        printf("FAILED: constructWrap\n");
        return 1;
    }
    typed = (cimg_image16s*)&view;
    check(cimg_image16s_window(typed, 1, 1, 10, 2, &clipped) == 0, "window of the typed view");
    check(clipped == 1 && typed->width == 5 && view.width == 5 && view.x0 == 1, "window seen through both types");

    readOnly = (const cimg_image16sConst*)typed;
    check(cimg_window16sConst_initWindow(&window, readOnly, &rect, &clipped) == 0 && clipped == 0,
          "window record of the read-only view");
    check(*(const int16_t*)window.firstPixel == pixels[1 * 7 + 2], "first pixel of the window record");
    check(
        cimg_windowConst_getWindow((const cimg_windowConst*)&window, &seen) == 0 && seen.x == 2 && seen.width == 3,
        "window record read as untyped");

    check(generate_csSImage_from_cimg_image16sConst(readOnly, &legacy, &clientData) == 0, "bridge");
    check(csSImageCGet(&legacy, 2, 1) == pixels[1 * 7 + 2], "bridged pixel");
    check(csVImageType((const csVImage*)&legacy) == 1 &&
              csVImageCGet((const csVImage*)&legacy, 3, 2) == pixels[2 * 7 + 3],
          "bridged record as the generic handle");

    check(cimg_imageConst_destruct((cimg_imageConst*)&view) == 0, "destroyed as the untyped read-only view");
    return failures == 0 ? 0 : 1;
}
