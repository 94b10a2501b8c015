// A small job with the C++ layer: threshold an 8-bit image, find its bright
// blobs (4-connected), keep each blob's bounding box as a window record in
// a ti::Vector, sort them by size, and measure every blob through the
// legacy API on a record bridged from its window record (an owned copy,
// counted pixel by pixel). The program checks its results against the
// scene it drew and returns 0 only when everything matches.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "typedimage/typedimage.hpp"

namespace {

constexpr int32_t kWidth = 96;
constexpr int32_t kHeight = 64;
constexpr uint8_t kThreshold = 128;

struct Box {
    int32_t x, y, width, height;
};

// The scene: a dim background and bright blobs, each the union of the
// rectangles of one entry (the L shape has two), with its pixel count.
struct Blob {
    Box parts[2];
    int32_t pixels;
    Box bounds;
};
const Blob kBlobs[] = {
    {{{5, 4, 10, 6}, {0, 0, 0, 0}}, 60, {5, 4, 10, 6}},
    {{{40, 10, 20, 3}, {40, 13, 3, 12}}, 96, {40, 10, 20, 15}},
    {{{70, 40, 15, 15}, {0, 0, 0, 0}}, 225, {70, 40, 15, 15}},
    {{{10, 50, 2, 2}, {0, 0, 0, 0}}, 4, {10, 50, 2, 2}},
};

void draw(const ti::View<uint8_t>& view) {
    const ti::Window<uint8_t> pixels = view.pixels();  // one call, then plain loops
    for (int32_t y = 0; y < kHeight; ++y) {
        for (uint8_t& p : pixels.row(y)) {
            p = 40;
        }
    }
    for (const Blob& blob : kBlobs) {
        for (const Box& part : blob.parts) {
            for (int32_t y = part.y; y < part.y + part.height; ++y) {
                for (int32_t x = part.x; x < part.x + part.width; ++x) {
                    pixels(x, y) = static_cast<uint8_t>(200 + (x + y) % 50);
                }
            }
        }
    }
}

// The bounding boxes of the 4-connected regions at or above the threshold,
// as window records of the view, in scan order.
ti::Vector<cimg_window8Const> findBlobs(const ti::ConstView<uint8_t>& view) {
    const ti::ConstWindow<uint8_t> pixels = view.pixels();
    std::vector<uint8_t> seen(static_cast<size_t>(kWidth) * kHeight, 0);
    const auto index = [](int32_t x, int32_t y) {
        return static_cast<size_t>(y) * kWidth + static_cast<size_t>(x);
    };
    ti::Vector<cimg_window8Const> boxes;
    std::vector<std::pair<int32_t, int32_t>> stack;
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            if (seen[index(x, y)] || pixels(x, y) < kThreshold) {
                continue;
            }
            Box box{x, y, 1, 1};
            int32_t right = x;
            int32_t bottom = y;
            stack.assign(1, {x, y});
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                box.x = std::min(box.x, px);
                box.y = std::min(box.y, py);
                right = std::max(right, px);
                bottom = std::max(bottom, py);
                const std::pair<int32_t, int32_t> next[] = {
                    {px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight && !seen[index(nx, ny)] &&
                        pixels(nx, ny) >= kThreshold) {
                        seen[index(nx, ny)] = 1;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            box.width = right - box.x + 1;
            box.height = bottom - box.y + 1;
            boxes.push_back(ti::ConstWindow<uint8_t>::of(view, ti::Rect{box.x, box.y, box.width, box.height}));
        }
    }
    return boxes;
}

// Pixels of the record at or above the threshold, read with the legacy API.
int32_t countBright(const ti::Image<csImage>& image) {
    int32_t count = 0;
    for (int y = image.y0(); y < image.y0() + image.height(); ++y) {
        for (int x = image.x0(); x < image.x0() + image.width(); ++x) {
            count += image.cGet(x, y) >= kThreshold ? 1 : 0;
        }
    }
    return count;
}

int run() {
    auto image = ti::View<uint8_t>::alloc(kWidth, kHeight);
    draw(image);
    const ti::ConstView<uint8_t> view = image;

    auto boxes = findBlobs(view);
    std::printf("%zu blobs\n", boxes.size());
    // Window records are plain values: the vector sorts them in place.
    std::sort(boxes.begin(), boxes.end(), [](const cimg_window8Const& a, const cimg_window8Const& b) {
        return a.width * a.height < b.width * b.height;
    });

    std::vector<Blob> expected(std::begin(kBlobs), std::end(kBlobs));
    std::sort(expected.begin(), expected.end(), [](const Blob& a, const Blob& b) {
        return a.bounds.width * a.bounds.height < b.bounds.width * b.bounds.height;
    });
    int failures = boxes.size() == expected.size() ? 0 : 1;
    for (size_t i = 0; i < boxes.size() && i < expected.size(); ++i) {
        // The legacy API on the blob: a record over its window, then an
        // owned copy of it (freed with the object), counted pixel by pixel.
        const auto blob = ti::toLegacy<csImage>(ti::ConstWindow<uint8_t>(boxes[i]));
        const auto copy = ti::Image<csImage>::copyOf(blob);
        const int32_t bright = countBright(copy);
        const Box& want = expected[i].bounds;
        const bool ok = blob.x0() == want.x && blob.y0() == want.y && blob.width() == want.width &&
                        blob.height() == want.height && bright == expected[i].pixels;
        std::printf("  blob %zu: (%d, %d, %d, %d), %d bright pixels%s\n", i, blob.x0(), blob.y0(), blob.width(),
                    blob.height(), static_cast<int>(bright), ok ? "" : "  <- expected otherwise");
        failures += ok ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main() {
    try {
        return run();
    } catch (const ti::Error& e) {
        std::printf("failed: %s (%s)\n", e.what(), e.code().message().c_str());
        return 1;
    }
}
