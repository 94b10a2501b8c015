/* Must not compile: an 8-bit view handed to an operation of 16-bit views. */
#include "typedimage/typedimage.h"

int main(void) {
    cimg_image8Const view;
    cstd_rect32 rect;
    return (int)cimg_image16Const_getWindow(&view, &rect);
}
