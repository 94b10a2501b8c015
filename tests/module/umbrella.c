/* The umbrella header and the test-support header compile as C99 with
** every warning an error. */
#include "typedimage/typedimage.h"
#include "csys/test.h"

int main(void) {
    cimg_image8Const view;
    cimg_image16Const view16;
    cstd_rect32 rect;
    csImage image = csImageNull;
    (void)view;
    (void)image;
    /* The call that mixed_types.c makes with an 8-bit view compiles with a
    ** 16-bit one, so that file is rejected for the mismatched type alone. */
    return (int)cimg_image16Const_getWindow(&view16, &rect);
}
