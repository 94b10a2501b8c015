/*
** typedimage: cxImage95, an object holding a legacy 8-bit or unsigned 16-bit
** record made from an image view, handed out as csImage, csUSImage or
** csVImage. The object carries the record and its client data; the pixels
** stay the view's. Members point into the object itself, so it can be
** neither copied nor moved.
*/
#ifndef TYPEDIMAGE_CXIMAGE95_H
#define TYPEDIMAGE_CXIMAGE95_H

#ifdef __cplusplus

#include "typedimage/legacy.h"
#include "typedimage/status.h"
#include "typedimage/views.h"

class TI_API cxImage95 {
public:
    cxImage95();
    cxImage95(const cxImage95&) = delete;
    cxImage95& operator=(const cxImage95&) = delete;

    ti_status init(const cimg_imageConst& view);
    ti_status init(const cimg_image8Const& view);
    ti_status init(const cimg_image16Const& view);
    /* Holds the whole image behind the view; region() reports the view's window. */
    ti_status initEntireWithRegion(const cimg_imageConst& view);
    ti_status initEntireWithRegion(const cimg_image8Const& view);
    ti_status initEntireWithRegion(const cimg_image16Const& view);

    operator csImage*();
    operator const csImage*() const;
    operator csUSImage*();
    operator const csUSImage*() const;
    operator csVImage*();
    operator const csVImage*() const;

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
