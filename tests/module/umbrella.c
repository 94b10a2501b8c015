/* The umbrella header compiles as C99 with every warning an error. */
#include "typedimage/typedimage.h"

int main(void) {
    cimg_image8Const view;
    csImage image = csImageNull;
    (void)view;
    (void)image;
    return 0;
}
