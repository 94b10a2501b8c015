/*
** A C99 program over the view and legacy APIs: thresholds a window of an
** 8-bit image into a bit mask and writes both as Netpbm files.
**
**   threshold            runs and checks every step, writes nothing
**   threshold PREFIX     also writes PREFIX.pgm (8-bit) and PREFIX.pbm (mask)
**                        and reads the mask back from PREFIX.pbm
**   threshold -          writes both images to stdout, one after the other
**
** The steps: wrap a 641 x 479 pixel buffer with an odd row stride in a view
** (image core stand-in), take a window that the image clips, bridge it to a
** csImage record, read its pixels, threshold them into a csBImage whose rows
** start at bit 5 of a buffer of our own, copy between records with different
** origins, fill outside a rectangle, and handle both records through the
** generic csVImage. Every result is checked against plain loops over the
** buffers; the exit status is 0 only when all of them matched.
*/
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "typedimage/typedimage.h"

/* ---- record conversions --------------------------------------------------
** The typed and untyped view records share one layout and may alias each
** other; convert a pointer with a plain cast. Every legacy record starts
** with the fields of csVImage, which the generic operations read; a legacy
** record is passed as a csVImage the same way. These are the program's only
** conversions between record types. */
static cimg_image8Const* viewAs8Const(cimg_image* view) { return (cimg_image8Const*)view; }
static cimg_imageConst* viewAsConst(cimg_image* view) { return (cimg_imageConst*)view; }
static csVImage* imageAsV(csImage* image) { return (csVImage*)image; }
static csVImage* maskAsV(csBImage* mask) { return (csVImage*)mask; }
static const csBImage* vAsMask(const csVImage* image) { return (const csBImage*)image; }

/* ---- the scene ------------------------------------------------------------ */

enum {
    kWidth = 641,
    kHeight = 479,
    kPitch = 643,    /* bytes (= pixels) per row: two bytes of padding */
    kLevel = 128,    /* threshold: a pixel at or above it is set in the mask */
    kMaskBit = 5,    /* the mask's first pixel of a row is bit 5 of a byte */
    kPadding = 0xEE, /* row padding and unused mask bits, checked at the end */
    kUnusedBits = 0xA5
};

/* The window asked for, partly outside the image, and what the image keeps. */
static const cstd_rect32 kAsked = {597, 400, 100, 100};
static const cstd_rect32 kKept = {597, 400, kWidth - 597, kHeight - 400};

typedef struct Checks {
    FILE* log;
    int failures;
} Checks;

static void expect(Checks* checks, int ok, const char* what) {
    if (!ok) {
        fprintf(checks->log, "   MISMATCH: %s\n", what);
        ++checks->failures;
    }
}

/* Logs a call's status in words; true on success. */
static int succeeded(Checks* checks, const char* call, ti_status status) {
    fprintf(checks->log, "   %s -> %s\n", call, ti_statusName(status));
    if (status < 0) {
        fprintf(checks->log, "   (%ld: %s)\n", (long)status, ti_statusText(status));
        ++checks->failures;
        return 0;
    }
    return 1;
}

/* Concentric rings: a pattern whose threshold is easy to see. */
static uint8_t ring(int x, int y) {
    const long dx = x - 320;
    const long dy = y - 240;
    return (uint8_t)((dx * dx + dy * dy) / 48 % 256);
}

/* The byte and bit of mask pixel (x, y) in our own bit buffer. */
static int maskBit(const uint8_t* bits, int maskPitch, int x, int y) {
    const int bit = kMaskBit + (x - kKept.x);
    return (bits[(size_t)(y - kKept.y) * (size_t)maskPitch + (size_t)(bit / 8)] >> (bit % 8)) & 1;
}

/* ---- Netpbm output through the generic handle ------------------------------
** csVImageType tells the record's pixel type; csVImageCGet reads a pixel of
** any type as an int. An 8-bit record becomes a PGM, a binary one a PBM
** (set pixels black). PBM packs eight pixels to a byte with the leftmost in
** the most significant bit, the other way round from csBImage. */
static int writeNetpbm(FILE* out, const csVImage* image) {
    const int x0 = csVImageX0(image);
    const int y0 = csVImageY0(image);
    const int width = csVImageWidth(image);
    const int height = csVImageHeight(image);
    const int type = csVImageType(image);
    int x;
    int y;
    if (type != 0 && type != 4) {
        return 0;
    }
    fprintf(out, type == 0 ? "P5\n%d %d\n255\n" : "P4\n%d %d\n", width, height);
    for (y = y0; y < y0 + height; ++y) {
        int packed = 0;
        for (x = x0; x < x0 + width; ++x) {
            if (type == 0) {
                fputc(csVImageCGet(image, x, y), out);
                continue;
            }
            packed |= csVImageCGet(image, x, y) << (7 - (x - x0) % 8);
            if ((x - x0) % 8 == 7 || x == x0 + width - 1) {
                fputc(packed, out);
                packed = 0;
            }
        }
    }
    return !ferror(out);
}

static int writeFile(const char* prefix, const char* suffix, const csVImage* image) {
    char path[4096];
    FILE* out;
    int ok;
    if (snprintf(path, sizeof path, "%s%s", prefix, suffix) >= (int)sizeof path) {
        return 0;
    }
    out = fopen(path, "wb");
    if (out == NULL) {
        return 0;
    }
    ok = writeNetpbm(out, image);
    return fclose(out) == 0 && ok;
}

/* Reads PREFIX.pbm back and holds every pixel against the threshold of the
** original buffer. */
static void checkWrittenMask(Checks* checks, const char* prefix, const uint8_t* pixels) {
    char path[4096];
    char header[3] = {0};
    int width = 0;
    int height = 0;
    int rowBytes;
    uint8_t* rows;
    FILE* in;
    int x;
    int y;
    snprintf(path, sizeof path, "%s.pbm", prefix);
    in = fopen(path, "rb");
    if (in == NULL || fscanf(in, "%2s %d %d", header, &width, &height) != 3 || fgetc(in) != '\n') {
        expect(checks, 0, "PREFIX.pbm can be read back");
        if (in != NULL) {
            fclose(in);
        }
        return;
    }
    expect(checks, strcmp(header, "P4") == 0 && width == kKept.width && height == kKept.height,
           "PREFIX.pbm: a P4 image of the window's size");
    rowBytes = (width + 7) / 8;
    rows = malloc((size_t)rowBytes * (size_t)height);
    if (rows != NULL && fread(rows, (size_t)rowBytes, (size_t)height, in) == (size_t)height) {
        int same = 1;
        for (y = 0; y < height; ++y) {
            for (x = 0; x < width; ++x) {
                const int bit = (rows[y * rowBytes + x / 8] >> (7 - x % 8)) & 1;
                same &= bit == (pixels[(size_t)(kKept.y + y) * kPitch + (size_t)(kKept.x + x)] >= kLevel);
            }
        }
        expect(checks, same, "PREFIX.pbm holds the threshold of every window pixel");
    } else {
        expect(checks, 0, "PREFIX.pbm holds all its rows");
    }
    free(rows);
    fclose(in);
}

/* ---- the steps -------------------------------------------------------------- */

int main(int argc, char** argv) {
    const char* prefix = argc > 1 ? argv[1] : NULL;
    const int toStdout = prefix != NULL && strcmp(prefix, "-") == 0;
    Checks checks;
    uint8_t* pixels = malloc((size_t)kPitch * kHeight);
    const int maskPitch = (kMaskBit + kKept.width + 7) / 8;
    uint8_t* bits = malloc((size_t)maskPitch * (size_t)kKept.height);
    cimg_image image;
    cimg_image8Const* view;
    ti_status status;
    int32_t clipped = -1;
    cstd_rect32 window;
    csImage record;
    csClientData recordData;
    csBImage mask;
    csBitAddr first;
    csImage* work = NULL;
    csBImage copy;
    csVImage* maskCopy = NULL;
    const int copyPitch = (3 + kKept.width + 7) / 8;
    uint8_t* copyBits = NULL;
    int x;
    int y;

    checks.log = toStdout ? stderr : stdout;
    checks.failures = 0;
    if (pixels == NULL || bits == NULL) {
        fprintf(stderr, "out of memory\n");
        return 1;
    }
    for (y = 0; y < kHeight; ++y) {
        for (x = 0; x < kPitch; ++x) {
            pixels[(size_t)y * kPitch + (size_t)x] = x < kWidth ? ring(x, y) : (uint8_t)kPadding;
        }
    }
    memset(bits, kUnusedBits, (size_t)maskPitch * (size_t)kKept.height);

    /* 1. A view over our buffer: 641 pixels of 1 byte per row, 643 apart. */
    fprintf(checks.log, "1. wrap a %d x %d buffer, rows %d bytes apart, in a view\n", kWidth, kHeight, kPitch);
    status = cimg_image_constructWrap(&image, pixels, kWidth, kHeight, kPitch - 3, 1);
    fprintf(checks.log, "   with a row stride below the width: %s (%ld: %s)\n", ti_statusName(status),
            (long)status, ti_statusText(status));
    expect(&checks, status == CIMG_STATUS_BAD_ARGUMENT, "a stride below the width is refused by the image core");
    if (!succeeded(&checks, "cimg_image_constructWrap",
                   cimg_image_constructWrap(&image, pixels, kWidth, kHeight, kPitch, 1))) {
        return 1;
    }
    view = viewAs8Const(&image);

    /* 2. Client coordinates with their origin at the window's first pixel. */
    {
        const cmath_xformLinear imageFromClient = {{597, 400, 1, 0, 0, 1}};
        succeeded(&checks, "cimg_image8Const_setLinearImageFromClientXform",
                  cimg_image8Const_setLinearImageFromClientXform(view, &imageFromClient));
    }

    /* 3. A window that sticks out of the image on the right and at the bottom. */
    fprintf(checks.log, "2. window (%d, %d, %d, %d)\n", (int)kAsked.x, (int)kAsked.y, (int)kAsked.width,
            (int)kAsked.height);
    status = cimg_image8Const_window(view, kAsked.x, kAsked.y, -1, kAsked.height, &clipped);
    fprintf(checks.log, "   with width -1: %s (%ld)\n", ti_statusName(status), (long)status);
    expect(&checks, status == STATUS_BAD_ARGUMENT && clipped == -1,
           "a negative width is refused, clipped untouched");
    succeeded(&checks, "cimg_image8Const_setWindowRect", cimg_image8Const_setWindowRect(view, &kAsked, &clipped));
    cimg_image8Const_getWindow(view, &window);
    fprintf(checks.log, "   clipped %d, window (%d, %d, %d, %d)\n", (int)clipped, (int)window.x, (int)window.y,
            (int)window.width, (int)window.height);
    expect(&checks, clipped == 1 && memcmp(&window, &kKept, sizeof window) == 0,
           "the window is clipped to the image");

    /* 4. A legacy record over the window's pixels, with client data of ours. */
    fprintf(checks.log, "3. bridge the view to a csImage record\n");
    if (!succeeded(&checks, "generate_csImage_from_cimg_image8Const",
                   generate_csImage_from_cimg_image8Const(view, &record, &recordData))) {
        cimg_imageConst_destruct(viewAsConst(&image));
        return 1;
    }
    {
        const csFXform* coords = csImageClientCoords(&record);
        const csFXform expected = {{597, 400, 1, 0, 0, 1}};
        fprintf(checks.log, "   region (%d, %d, %d, %d), pitch %d, client coords {%g, %g, %g, %g, %g, %g}\n",
                csImageX0(&record), csImageY0(&record), csImageWidth(&record), csImageHeight(&record),
                csImagePitch(&record), coords->d[0], coords->d[1], coords->d[2], coords->d[3], coords->d[4],
                coords->d[5]);
        expect(&checks,
               csImageX0(&record) == kKept.x && csImageY0(&record) == kKept.y &&
                   csImageWidth(&record) == kKept.width && csImageHeight(&record) == kKept.height,
               "the record's region is the view's window");
        expect(&checks, csImagePitch(&record) == kPitch, "the record's pitch is the buffer's row stride");
        expect(&checks, csImageLowAddr(&record) == pixels + kKept.y * kPitch + kKept.x,
               "the record's first pixel is the window's first pixel in our buffer");
        expect(&checks,
               memcmp(coords, &expected, sizeof expected) == 0 && csImageClientZScale(&record) == 1.0f &&
                   csImageClientData(&record) == &recordData,
               "the record carries the view's client coordinates in our client data");
    }

    /* 5. Pixels: CGet reads where it is told; only ZGet checks the region. */
    {
        int same = 1;
        for (y = kKept.y; y < kKept.y + kKept.height; ++y) {
            for (x = kKept.x; x < kKept.x + kKept.width; ++x) {
                same &= csImageCGet(&record, x, y) == pixels[(size_t)y * kPitch + (size_t)x];
            }
        }
        expect(&checks, same, "csImageCGet reads every window pixel of our buffer");
        expect(&checks, csImageZGet(&record, kKept.x - 1, kKept.y) == 0 && ring(kKept.x - 1, kKept.y) != 0,
               "csImageZGet gives 0 left of the region");
        expect(&checks, csImageCGet(&record, kKept.x - 1, kKept.y) == ring(kKept.x - 1, kKept.y),
               "csImageCGet left of the region reads the buffer unchecked");
    }

    /* 6. Threshold into a binary record over bits of ours, starting at bit 5. */
    fprintf(checks.log, "4. threshold at %d into a csBImage whose rows start at bit %d\n", kLevel, kMaskBit);
    first.byteAddr = bits;
    first.bit = kMaskBit;
    csBImageMake(kKept.width, kKept.height, maskPitch, first, &mask);
    csBImageMoveTo(&mask, kKept.x, kKept.y);
    {
        const csBitAddr low = csBImageLowAddr(&mask);
        int same = 1;
        expect(&checks, low.byteAddr == bits && low.bit == kMaskBit && mask.originBit >= 0 && mask.originBit < 8,
               "moving the mask keeps its first pixel at bit 5 of our first byte");
        for (y = kKept.y; y < kKept.y + kKept.height; ++y) {
            for (x = kKept.x; x < kKept.x + kKept.width; ++x) {
                csBImageCPut(&mask, x, y, csImageCGet(&record, x, y) >= kLevel);
            }
        }
        for (y = kKept.y; y < kKept.y + kKept.height; ++y) {
            const uint8_t* row = bits + (size_t)(y - kKept.y) * (size_t)maskPitch;
            const int lastBit = kMaskBit + kKept.width - 1;
            for (x = kKept.x; x < kKept.x + kKept.width; ++x) {
                same &= maskBit(bits, maskPitch, x, y) == (pixels[(size_t)y * kPitch + (size_t)x] >= kLevel);
            }
            /* Bits 0 to 4 of the first byte and those after the last pixel. */
            same &= (row[0] & 0x1F) == (kUnusedBits & 0x1F);
            same &= (row[lastBit / 8] >> (lastBit % 8 + 1)) == (kUnusedBits >> (lastBit % 8 + 1));
        }
        expect(&checks, same, "every mask bit is the threshold of its pixel; no other bit changed");
    }

    /* 7. Copy by coordinates into a record of our own at another origin, then
    **    fill everything outside a rectangle. */
    fprintf(checks.log, "5. copy into a 60 x 60 record at (580, 380), fill outside (600, 410, 20, 20)\n");
    work = csImageCreate(60, 60);
    if (work == NULL) {
        fprintf(stderr, "out of memory\n");
        cimg_imageConst_destruct(viewAsConst(&image));
        return 1;
    }
    csImageMoveTo(work, 580, 380);
    csImageSet(work, 0);
    csImageCopy(&record, work);
    {
        const csIRegion inside = {600, 410, 20, 20};
        int copied = 1;
        int filled = 1;
        for (y = 380; y < 440; ++y) {
            for (x = 580; x < 640; ++x) {
                const int common = x >= kKept.x && y >= kKept.y;
                copied &= csImageCGet(work, x, y) == (common ? pixels[(size_t)y * kPitch + (size_t)x] : 0);
            }
        }
        expect(&checks, copied, "the copy moved exactly the common pixels, each to its own coordinates");
        expect(&checks, csImageClientCoords(work)->d[0] == 597.0f,
               "the copy took the source's client coordinates");
        csImageSetOutsideReg(work, &inside, 255);
        for (y = 380; y < 440; ++y) {
            for (x = 580; x < 640; ++x) {
                const int in = x >= 600 && x < 620 && y >= 410 && y < 430;
                filled &= csImageCGet(work, x, y) == (in ? pixels[(size_t)y * kPitch + (size_t)x] : 255);
            }
        }
        expect(&checks, filled, "SetOutsideReg filled the outside and kept the inside");
    }

    /* 8. The generic handle: copy the mask into a second binary record over
    **    bits of ours whose rows start at bit 3, so that every pixel lands at
    **    another bit position. Then the output. */
    fprintf(checks.log, "6. copy the mask through csVImage into rows that start at bit 3\n");
    copyBits = calloc((size_t)copyPitch * (size_t)kKept.height, 1);
    if (copyBits == NULL) {
        fprintf(stderr, "out of memory\n");
        csVImageFree(imageAsV(work));
        cimg_imageConst_destruct(viewAsConst(&image));
        return 1;
    }
    first.byteAddr = copyBits;
    first.bit = 3;
    maskCopy = maskAsV(csBImageMake(kKept.width, kKept.height, copyPitch, first, &copy));
    csVImageMoveTo(maskCopy, kKept.x, kKept.y);
    csVImageCopy(maskAsV(&mask), maskCopy);
    {
        int same = 1;
        fprintf(checks.log, "   csVImageType %d, originBit %d (the mask's: %d)\n", csVImageType(maskCopy),
                (int)vAsMask(maskCopy)->originBit, (int)mask.originBit);
        expect(&checks, csVImageType(maskCopy) == 4 && vAsMask(maskCopy)->originBit != mask.originBit,
               "the copy is a binary record with another bit origin");
        for (y = kKept.y; y < kKept.y + kKept.height; ++y) {
            for (x = kKept.x; x < kKept.x + kKept.width; ++x) {
                const int bit = 3 + (x - kKept.x);
                const int copied =
                    (copyBits[(size_t)(y - kKept.y) * (size_t)copyPitch + (size_t)(bit / 8)] >> (bit % 8)) & 1;
                same &= copied == maskBit(bits, maskPitch, x, y) && csVImageCGet(maskCopy, x, y) == copied;
            }
        }
        expect(&checks, same, "the copy holds the mask's pixels at their new bit positions");
    }
    if (toStdout) {
        expect(&checks, writeNetpbm(stdout, imageAsV(work)), "the PGM is written to stdout");
        expect(&checks, writeNetpbm(stdout, maskCopy), "the PBM is written to stdout");
    } else if (prefix != NULL) {
        expect(&checks, writeFile(prefix, ".pgm", imageAsV(work)), "PREFIX.pgm is written");
        expect(&checks, writeFile(prefix, ".pbm", maskCopy), "PREFIX.pbm is written");
        checkWrittenMask(&checks, prefix, pixels);
        fprintf(checks.log, "   wrote %s.pgm and %s.pbm\n", prefix, prefix);
    }

    /* 9. Release what the module allocated: the record made by csImageCreate
    **    (csVImageFree releases a record of any type). The bridged record and
    **    the two masks live in our storage and are not freed; the view goes
    **    last, then our buffers. */
    csVImageFree(imageAsV(work));
    succeeded(&checks, "cimg_imageConst_destruct", cimg_imageConst_destruct(viewAsConst(&image)));
    {
        int padding = 1;
        for (y = 0; y < kHeight; ++y) {
            padding &= pixels[(size_t)y * kPitch + kWidth] == kPadding &&
                       pixels[(size_t)y * kPitch + kWidth + 1] == kPadding;
        }
        expect(&checks, padding, "the buffer's row padding is untouched");
    }
    free(copyBits);
    free(bits);
    free(pixels);

    fprintf(checks.log, checks.failures == 0 ? "all results match\n" : "%d results do not match\n",
            checks.failures);
    return checks.failures == 0 ? 0 : 1;
}
