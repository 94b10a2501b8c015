/**
 * @file
 * @brief cxImage95 (C++ only): an object holding a legacy 8-bit or unsigned
 * 16-bit record made from an image view, handed out as csImage, csUSImage or
 * csVImage.
 */
#ifndef TYPEDIMAGE_CXIMAGE95_H
#define TYPEDIMAGE_CXIMAGE95_H

#ifdef __cplusplus

#include "typedimage/legacy.h"
#include "typedimage/status.h"
#include "typedimage/views.h"

/**
 * @brief Holds a legacy record that shows the pixels of an 8-bit or 16-bit
 * image view, with its client data, inside the object.
 *
 * The object owns no heap memory: the records and the client data are
 * members, and the pixels stay the view's, borrowed without a reference, so
 * the view (or another holder of the pixels) must outlive every use of the
 * records handed out. Nothing handed out is ever freed (no Free, no
 * csVImageFree). Members point into the object itself, so it can be neither
 * copied nor moved. An object is empty after construction and after a failed
 * or unbound init: all three conversions give null and region() is
 * (0, 0, 0, 0).
 */
class TI_API cxImage95 {
public:
    /** @brief An empty object. */
    cxImage95();
    cxImage95(const cxImage95&) = delete;
    cxImage95& operator=(const cxImage95&) = delete;

    /**
     * @brief Holds a record showing the view's window in its image coordinates,
     * with the view's linear image-from-client transform as client coordinates.
     *
     * A view of pixel size 1 gives a csImage record (pitch pitchPixels bytes),
     * any other a csUSImage record (pitch 2 x pitchPixels bytes); the pixel type
     * is not otherwise checked. The object is emptied first.
     * @param view the view; only read.
     * @return 0 on success (an unbound view leaves the object empty); a failure
     * of the image core or the math library, passed on, with the object empty.
     */
    ti_status init(const cimg_imageConst& view);
    /**
     * @brief init for an 8-bit view, as the untyped view.
     * @param view the view; only read.
     * @return as init(const cimg_imageConst&).
     */
    ti_status init(const cimg_image8Const& view);
    /**
     * @brief init for a 16-bit view, as the untyped view.
     * @param view the view; only read.
     * @return as init(const cimg_imageConst&).
     */
    ti_status init(const cimg_image16Const& view);
    /**
     * @brief Holds a record of the whole image behind the view; region()
     * reports the view's window, the region of interest within it.
     * @param view the view; only read.
     * @return 0 on success (an unbound view empties the object); a failure of
     * the image core or the math library, passed on (the object unchanged when
     * it comes before the record is made).
     */
    ti_status initEntireWithRegion(const cimg_imageConst& view);
    /**
     * @brief initEntireWithRegion for an 8-bit view, as the untyped view.
     * @param view the view; only read.
     * @return as initEntireWithRegion(const cimg_imageConst&).
     */
    ti_status initEntireWithRegion(const cimg_image8Const& view);
    /**
     * @brief initEntireWithRegion for a 16-bit view, as the untyped view.
     * @param view the view; only read.
     * @return as initEntireWithRegion(const cimg_imageConst&).
     */
    ti_status initEntireWithRegion(const cimg_image16Const& view);

    /** @brief The 8-bit record held, or null (empty, or a 16-bit record held); never freed. */
    operator csImage*();
    /** @brief The 8-bit record held, or null; never freed. */
    operator const csImage*() const;
    /** @brief The 16-bit record held, or null (empty, or an 8-bit record held); never freed. */
    operator csUSImage*();
    /** @brief The 16-bit record held, or null; never freed. */
    operator const csUSImage*() const;
    /** @brief The record held, whichever it is, or null when empty; never freed. */
    operator csVImage*();
    /** @brief The record held, whichever it is, or null when empty; never freed. */
    operator const csVImage*() const;

    /**
     * @brief The region of the record held: the view's window ((0, 0, 0, 0) when empty).
     * @return a pointer into the object.
     */
    const csIRegion* region() const;

private:
    void setup_();

    csVImage* vimage_;
    csImage* image_;
    csUSImage* usimage_;
    csImage imageRecord_;
    csUSImage usimageRecord_;
    csIRegion region_;
    csClientData clientData_;
};

#endif

#endif
