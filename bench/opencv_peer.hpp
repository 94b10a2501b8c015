// OpenCV as a peer: the window of a byte surface as a cv::Mat over the same
// bytes with the same step, and the OpenCV type of each pixel type.
#pragma once

#if defined(TI_BENCH_HAVE_OPENCV)

#include <opencv2/core.hpp>

#include <cstdint>

#include "surfaces.hpp"

namespace bench {

template <class P>
struct CvType;
template <>
struct CvType<uint8_t> {
    static constexpr int value = CV_8UC1;
};
template <>
struct CvType<uint16_t> {
    static constexpr int value = CV_16UC1;
};
template <>
struct CvType<int32_t> {
    static constexpr int value = CV_32SC1;
};
template <>
struct CvType<float> {
    static constexpr int value = CV_32FC1;
};

// The rectangle r of the window (window coordinates) as a ROI of a matrix
// over the whole surface.
template <class P>
cv::Mat cvWindow(const Surface& s, Rect r) {
    cv::Mat whole(s.rows, s.width, CvType<P>::value, s.base, static_cast<size_t>(s.pitch));
    return whole(cv::Rect(kWindowX + r.x, kWindowY + r.y, r.width, r.height));
}

}  // namespace bench

#endif
