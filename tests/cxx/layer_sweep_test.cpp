// The layer's error contract under the stand-ins' fault injection: every
// operation of the layer, in its throwing and its std::error_code form, is
// run once to record the sibling calls it makes, then once for each of them
// with that call failed. The throwing form must throw ti::Error with the
// injected status and the std::error_code form set exactly that code (a
// legacy operation, which reports no status, gives CSYS_STATUS_NO_MEMORY
// when its allocation fails); afterwards every object of the scene still
// works and, once the scene is gone, the live blocks and shared objects are
// back where they were. The module's own sweep counts the same two kinds of
// call apart: releases (a stand-in's failed release keeps its object by
// design) are not failed, and a failure no C call reports (a rectangle or
// float-transform helper, a legacy operation's calls but its allocation) is
// checked only for leaks and usability.
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/cxx/cxx_support.hpp"

namespace cxx_test {
namespace {

using P8 = std::uint8_t;
// Differs from the -1 that each std::error_code starts with, so a code left untouched can't pass
// for the injected failure.
constexpr int32_t kInjected = -12345;

// Where an operation's calls end: the fault is disarmed there, before the
// operation's results go (their destruction reports nothing).
int64_t g_callsAtStop = -1;
// Called twice in a run that doesn't throw, by both() and again by runWith. The first call records
// the count, the second finds it no longer negative and leaves it, so calls made while the result
// is destroyed stay out of the sweep. When the operation throws, runWith's call is the first one.
void stop() {
    if (g_callsAtStop < 0) g_callsAtStop = csys_test_totalCalls();
    csys_test_failNthCall(0, 0);
}

// The objects the operations work on, made before any fault is armed.
struct Scene {
    // Runs after the member initializers, so window was taken from the full 8 by 6 view before
    // this narrows it. The window 1, 1, 5, 4 ends at 6 and 5 and fits, hence the unclipped result.
    Scene() {
        EXPECT_FALSE(view.window(1, 1, 5, 4));
        view.setLinearImageFromClientXform(ti::Linear(cmath_xformLinear{{1, 2, 1, 0, 0, 1}}));
        wide = ti::View<std::uint16_t>::alloc(6, 4);
        views.push_back(view);
        views.push_back(readOnly);
        windows.push_back(window);
        windows.push_back(window);
        shared.push_back(window);
        inner.push_back(views);
        spare.resize(2);
        // Points into the storage of spare and stays good only while spare doesn't grow. Read here
        // so that the insert range operation needs no call to find its source.
        spareFirst = spare.data();
        noViews.resize(2);
    }
    // Every object still works: its calls succeed (what a failed operation
    // left in it is the C call's rule, checked by the module's own sweeps).
    void expectUsable() {
        // Runs after the operation, whether it failed or not, so the checks must hold in both
        // states. Fixed numbers are used for what no operation changes, such as the width 6 of
        // owner and the entire width 8 of readOnly; other checks compare an object with itself or
        // with its size a moment before, since view may by now be a copy of small and views may
        // have been resized.
        EXPECT_NO_THROW({
            ti::View<P8> copy = view;
            EXPECT_FALSE(copy.window(0, 0, 1, 1));
            EXPECT_EQ(view.pixels().width(), view.width());
            EXPECT_TRUE(view.getIsLinearXform());
            EXPECT_EQ(readOnly.getWindowEntire().width, 8);
            EXPECT_EQ(readOnly.getImageFromClientXform().linear()[2], 1.0);
            EXPECT_EQ(untyped.reinterpretAs<std::uint16_t>().width(), 4);
            EXPECT_TRUE(xform.isLinear());
            EXPECT_EQ(window.getWindow().width, window.width());
            EXPECT_EQ(owner.width(), 6);
            EXPECT_EQ(ti::toLegacy(view).width(), view.width());
            const std::size_t size = views.size();
            views.push_back(copy);
            EXPECT_EQ(views.size(), size + 1);
            views.pop_back();
            windows.push_back(window);
            EXPECT_EQ(windows.at(windows.size() - 1).width, window.width());
            shared.push_back(window);
            EXPECT_GT(shared.size(), 0U);
            inner.push_back(views);
            EXPECT_GT(inner.size(), 0U);
            EXPECT_EQ(small.getWindow().width, small.width());
            EXPECT_EQ(wide.reinterpretAs<std::int16_t>().width(), 6);
            EXPECT_TRUE(identity.isLinear());
            noViews.resize(1);
            EXPECT_EQ(noViews.size(), 1U);
            spare.push_back(window);
            EXPECT_GT(spare.size(), 0U);
        });
    }

    // The order of declaration is the order of construction: window is taken from view and ref is
    // cloned from owner, so each must stand after its source.
    ti::View<P8> view = ti::View<P8>::alloc(8, 6);
    ti::ConstView<P8> readOnly = ti::View<P8>::alloc(8, 6);
    ti::View<void> untyped = ti::View<void>::alloc(4, 4, -1, 2);
    ti::View<std::uint16_t> wide;
    ti::Window<P8> window = ti::Window<P8>::of(view);
    // The matrix part is that of the identity and only the offsets 3 and 4 differ. expectUsable
    // expects element 2 of readOnly's transform to be 1.0, and this keeps it so after an operation
    // has set xform on readOnly in either direction.
    ti::Xform xform{ti::Linear(cmath_xformLinear{{3, 4, 1, 0, 0, 1}})};
    ti::Image<csImage> owner = ti::Image<csImage>::create(6, 3);
    ti::ImageRef<csImage> ref = ti::ImageRef<csImage>::clone(owner);
    ti::Vector<cimg_image8Const> views;
    ti::Vector<cimg_window8> windows;
    ti::ShareableVector<cimg_window8> shared;
    ti::Vector<cstd_vector_cimg_image8Const> inner;
    // The parentheses matter: braces would make a vector of the two bytes 64 and 7 instead of 64
    // bytes of value 7.
    std::vector<P8> pixels = std::vector<P8>(64, 7);
    ti::View<P8> small = ti::View<P8>::alloc(2, 2);
    ti::Xform identity;
    ti::Vector<cimg_image8Const> noViews;
    ti::Vector<cimg_window8> spare;
    const cimg_window8* spareFirst = nullptr;
};

// One operation through either form: Throwing() or Coded(ec), its result
// held until the calls stop.
template <class Throwing, class Coded>
void both(std::error_code* ec, Throwing throwing, Coded coded) {
    // A null code selects the throwing form. If that throws, the stop() here is not reached and
    // runWith disarms the fault.
    if (ec == nullptr) {
        // A void result can't be kept in a variable, so the branch is picked at compile time by
        // the type of the call.
        if constexpr (std::is_void_v<decltype(throwing())>) {
            throwing();
            stop();
        } else {
            // Held across stop(), so its destructor runs with the fault disarmed and its calls
            // uncounted. Destroyed earlier, those calls would be listed and failed as if the
            // operation could report them.
            [[maybe_unused]] const auto result = throwing();
            stop();
        }
    } else {
        if constexpr (std::is_void_v<decltype(coded(*ec))>) {
            coded(*ec);
            stop();
        } else {
            [[maybe_unused]] const auto result = coded(*ec);
            stop();
        }
    }
}

// A layer operation: the C call (or calls) it reports on, and how it runs.
struct Operation {
    const char* name;
    std::function<void(Scene&, std::error_code*)> run;
    // Changes two things in the sweep: failures of calls other than allocations go unchecked for a
    // status, and a failed allocation is expected as CSYS_STATUS_NO_MEMORY instead of the injected
    // number.
    bool legacy = false;  // reports no status: allocation failures only
};

// Relies on a parameter called ec where it is used, and the second expression must call its code
// e. The lambdas name no return type, so a reference would be returned as a copy; at() is
// therefore written with its address taken, which also matches the pointer of the other form.
// Commas between braces must stay inside parentheses, or the macro would split the argument there.
#define BOTH(throwing, coded) \
    both(                     \
        ec, [&] { return throwing; }, [&](std::error_code& e) { return coded; })

// Each run gets its own Scene, so an operation may change or empty what it finds there without
// affecting the next one. An operation must succeed on the untouched scene, as the sweep begins
// with a run without faults.
const Operation kOperations[] = {
    // views
    {"View()", [](Scene&, std::error_code* ec) { BOTH(ti::View<P8>(), ti::View<P8>(e)); }},
    {"alloc", [](Scene&, std::error_code* ec) { BOTH(ti::View<P8>::alloc(4, 3), ti::View<P8>::alloc(4, 3, e)); }},
    {"wrap",
     [](Scene& s, std::error_code* ec) {
         // Rows of 4 pixels at a stride of 8 reach index 3 * 8 + 3 = 27, inside the 64 bytes. The
         // 1 is spelled out in the second form because the code follows it.
         BOTH(ti::View<P8>::wrap(s.pixels.data(), 4, 4, 8), ti::View<P8>::wrap(s.pixels.data(), 4, 4, 8, 1, e));
     }},
    {"copy", [](Scene& s, std::error_code* ec) { BOTH(ti::View<P8>(s.view), ti::View<P8>(s.view, e)); }},
    {"read-only copy",
     [](Scene& s, std::error_code* ec) { BOTH(ti::ConstView<P8>(s.view), ti::ConstView<P8>(s.view, e)); }},
    {"assign", [](Scene& s, std::error_code* ec) { BOTH(s.view = s.small, s.view.assign(s.small, e)); }},
    {"reinterpretAs",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.wide.reinterpretAs<std::int16_t>(), s.wide.reinterpretAs<std::int16_t>(e));
     }},
    {"reinterpretAs from untyped",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.untyped.reinterpretAs<std::uint16_t>(), s.untyped.reinterpretAs<std::uint16_t>(e));
     }},
    {"window", [](Scene& s, std::error_code* ec) { BOTH(s.view.window(0, 0, 3, 3), s.view.window(0, 0, 3, 3, e)); }},
    {"windowRootPixels",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.view.windowRootPixels(0, 0, 3, 3), s.view.windowRootPixels(0, 0, 3, 3, e));
     }},
    {"setWindowRect",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.view.setWindowRect({0, 0, 3, 3}), s.view.setWindowRect({0, 0, 3, 3}, e));
     }},
    {"subWindow",
     [](Scene& s, std::error_code* ec) { BOTH(s.view.subWindow(1, 1, 2, 2), s.view.subWindow(1, 1, 2, 2, e)); }},
    {"getWindow", [](Scene& s, std::error_code* ec) { BOTH(s.view.getWindow(), s.view.getWindow(e)); }},
    {"getWindowEntire",
     [](Scene& s, std::error_code* ec) { BOTH(s.view.getWindowEntire(), s.view.getWindowEntire(e)); }},
    {"getIsLinearXform",
     [](Scene& s, std::error_code* ec) { BOTH(s.view.getIsLinearXform(), s.view.getIsLinearXform(e)); }},
    {"getLinearImageFromClientXform",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.view.getLinearImageFromClientXform(), s.view.getLinearImageFromClientXform(e));
     }},
    {"getLinearClientFromImageXform",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.view.getLinearClientFromImageXform(), s.view.getLinearClientFromImageXform(e));
     }},
    {"setLinearImageFromClientXform",
     [](Scene& s, std::error_code* ec) {
         const ti::Linear m(cmath_xformLinear{{1, 1, 2, 0, 0, 2}});
         BOTH(s.view.setLinearImageFromClientXform(m), s.view.setLinearImageFromClientXform(m, e));
     }},
    {"setLinearClientFromImageXform",
     [](Scene& s, std::error_code* ec) {
         // Invertible, as the matrix part 2, 0, 0, 2 has determinant 4; a singular one could make
         // the run without faults fail.
         const ti::Linear m(cmath_xformLinear{{1, 1, 2, 0, 0, 2}});
         BOTH(s.view.setLinearClientFromImageXform(m), s.view.setLinearClientFromImageXform(m, e));
     }},
    {"setImageFromClientXformIdentity",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.readOnly.setImageFromClientXformIdentity(), s.readOnly.setImageFromClientXformIdentity(e));
     }},
    {"setClientFromImageXformIdentity",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.readOnly.setClientFromImageXformIdentity(), s.readOnly.setClientFromImageXformIdentity(e));
     }},
    {"getImageFromClientXform",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.view.getImageFromClientXform(), s.view.getImageFromClientXform(e));
     }},
    {"getClientFromImageXform",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.view.getClientFromImageXform(), s.view.getClientFromImageXform(e));
     }},
    {"setImageFromClientXform",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.readOnly.setImageFromClientXform(s.xform), s.readOnly.setImageFromClientXform(s.xform, e));
     }},
    {"setClientFromImageXform",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.readOnly.setClientFromImageXform(s.xform), s.readOnly.setClientFromImageXform(s.xform, e));
     }},
    {"copyXforms", [](Scene& s, std::error_code* ec) { BOTH(s.view.copyXforms(s.small), s.view.copyXforms(s.small, e)); }},
    {"pixels", [](Scene& s, std::error_code* ec) { BOTH(s.view.pixels(), s.view.pixels(e)); }},
    {"gcr of views", [](Scene& s, std::error_code* ec) { BOTH(ti::gcr(s.view, s.readOnly), ti::gcr(s.view, s.readOnly, e)); }},
    // window records
    {"Window::of rect",
     [](Scene& s, std::error_code* ec) {
         BOTH(ti::Window<P8>::of(s.view, {0, 0, 2, 2}), ti::Window<P8>::of(s.view, {0, 0, 2, 2}, nullptr, e));
     }},
    {"Window::of", [](Scene& s, std::error_code* ec) { BOTH(ti::Window<P8>::of(s.view), ti::Window<P8>::of(s.view, e)); }},
    {"window of a record",
     [](Scene& s, std::error_code* ec) { BOTH(s.window.window(0, 0, 2, 2), s.window.window(0, 0, 2, 2, e)); }},
    {"windowRect",
     [](Scene& s, std::error_code* ec) { BOTH(s.window.windowRect({0, 0, 2, 2}), s.window.windowRect({0, 0, 2, 2}, e)); }},
    {"getWindow of a record",
     [](Scene& s, std::error_code* ec) { BOTH(s.window.getWindow(), s.window.getWindow(e)); }},
    {"gcr of records",
     [](Scene& s, std::error_code* ec) { BOTH(ti::gcr(s.window, s.window), ti::gcr(s.window, s.window, e)); }},
    // transforms
    {"Xform()", [](Scene&, std::error_code* ec) { BOTH(ti::Xform(), ti::Xform(e)); }},
    {"Xform(linear)",
     [](Scene&, std::error_code* ec) {
         const ti::Linear m;
         BOTH(ti::Xform(m), ti::Xform(m, e));
     }},
    {"Xform copy", [](Scene& s, std::error_code* ec) { BOTH(ti::Xform(s.xform), ti::Xform(s.xform, e)); }},
    {"Xform assign", [](Scene& s, std::error_code* ec) { BOTH(s.identity = s.xform, s.identity.assign(s.xform, e)); }},
    {"isLinear", [](Scene& s, std::error_code* ec) { BOTH(s.xform.isLinear(), s.xform.isLinear(e)); }},
    {"linear", [](Scene& s, std::error_code* ec) { BOTH(s.xform.linear(), s.xform.linear(e)); }},
    {"inverse",
     [](Scene&, std::error_code* ec) {
         const ti::Linear m;
         BOTH(m.inverse(), m.inverse(e));
     }},
    // legacy records
    {"create",
     [](Scene&, std::error_code* ec) {
         BOTH(ti::Image<csImage>::create(5, 2), ti::Image<csImage>::create(5, 2, e));
     },
     true},
    {"createReg",
     [](Scene&, std::error_code* ec) {
         const csIRegion region{1, 1, 3, 3};
         BOTH(ti::Image<csImage>::createReg(region), ti::Image<csImage>::createReg(region, e));
     },
     true},
    {"copyOf",
     [](Scene& s, std::error_code* ec) {
         BOTH(ti::Image<csImage>::copyOf(s.owner), ti::Image<csImage>::copyOf(s.owner, e));
     },
     true},
    {"setSize",
     [](Scene&, std::error_code* ec) {
         // Made inside the operation, so its construction is swept as well and owner keeps the
         // width 6 that expectUsable checks.
         ti::Image<csImage> image;
         BOTH(image.setSize(3, 3), image.setSize(3, 3, e));
     },
     true},
    {"clone",
     [](Scene& s, std::error_code* ec) {
         BOTH(ti::ImageRef<csImage>::clone(s.owner), ti::ImageRef<csImage>::clone(s.owner, e));
     },
     true},
    {"window of a legacy record",
     [](Scene& s, std::error_code* ec) {
         const csIRegion region{1, 1, 2, 2};
         BOTH(ti::ImageRef<csImage>::window(s.ref, region), ti::ImageRef<csImage>::window(s.ref, region, e));
     },
     true},
    // bridges
    {"toLegacy", [](Scene& s, std::error_code* ec) { BOTH(ti::toLegacy(s.view), ti::toLegacy(s.view, e)); }},
    {"toLegacyEntire",
     [](Scene& s, std::error_code* ec) { BOTH(ti::toLegacyEntire(s.view), ti::toLegacyEntire(s.view, e)); }},
    {"toLegacy of a record",
     [](Scene& s, std::error_code* ec) {
         BOTH(ti::toLegacy<csImage>(s.window), ti::toLegacy<csImage>(s.window, e));
     }},
    {"toWindow", [](Scene& s, std::error_code* ec) { BOTH(ti::toWindow(s.owner), ti::toWindow(s.owner, e)); }},
    // vectors
    {"Vector(count)",
     [](Scene&, std::error_code* ec) {
         BOTH(ti::Vector<cimg_image8Const>(3), ti::Vector<cimg_image8Const>(3, e));
     }},
    {"Vector copy",
     [](Scene& s, std::error_code* ec) {
         BOTH(ti::Vector<cimg_image8Const>(s.views), ti::Vector<cimg_image8Const>(s.views, e));
     }},
    {"Vector of a C vector",
     [](Scene& s, std::error_code* ec) {
         BOTH(ti::Vector<cimg_window8>(*s.windows.c()), ti::Vector<cimg_window8>(*s.windows.c(), e));
     }},
    {"Vector assign",
     [](Scene& s, std::error_code* ec) { BOTH(s.noViews.assign(s.views), s.noViews.assign(s.views, e)); }},
    {"Vector assign elements",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.views.assign(s.readOnly.c(), 1), s.views.assign(s.readOnly.c(), 1, e));
     }},
    {"reset", [](Scene& s, std::error_code* ec) { BOTH(s.noViews.reset(), s.noViews.reset(e)); }},
    {"size", [](Scene& s, std::error_code* ec) { BOTH(s.views.size(), s.views.size(e)); }},
    {"capacity", [](Scene& s, std::error_code* ec) { BOTH(s.views.capacity(), s.views.capacity(e)); }},
    {"begin", [](Scene& s, std::error_code* ec) { BOTH(s.windows.begin(), s.windows.begin(e)); }},
    {"end", [](Scene& s, std::error_code* ec) { BOTH(s.views.end(), s.views.end(e)); }},
    {"data", [](Scene& s, std::error_code* ec) { BOTH(s.windows.data(), s.windows.data(e)); }},
    {"at", [](Scene& s, std::error_code* ec) { BOTH(&s.views.at(1), s.views.at(1, e)); }},
    {"at of a shareable vector",
     [](Scene& s, std::error_code* ec) { BOTH(&s.shared.at(0), s.shared.at(0, e)); }},
    {"element", [](Scene& s, std::error_code* ec) { BOTH(s.views.element(0), s.views.element(0, e)); }},
    {"push_back",
     [](Scene& s, std::error_code* ec) { BOTH(s.views.push_back(*s.readOnly.c()), s.views.push_back(*s.readOnly.c(), e)); }},
    {"push_back of a view",
     [](Scene& s, std::error_code* ec) { BOTH(s.views.push_back(s.view), s.views.push_back(s.view, e)); }},
    {"push_back of an empty inner vector",
     [](Scene& s, std::error_code* ec) {
         const ti::Vector<cimg_image8Const> empty;
         BOTH(s.inner.push_back(empty), s.inner.push_back(empty, e));
     }},
    {"push_back into a shareable vector",
     [](Scene& s, std::error_code* ec) { BOTH(s.shared.push_back(s.window), s.shared.push_back(s.window, e)); }},
    {"reserve", [](Scene& s, std::error_code* ec) { BOTH(s.views.reserve(40), s.views.reserve(40, e)); }},
    {"resize", [](Scene& s, std::error_code* ec) { BOTH(s.views.resize(5), s.views.resize(5, e)); }},
    {"set", [](Scene& s, std::error_code* ec) { BOTH(s.views.set(1, *s.readOnly.c()), s.views.set(1, *s.readOnly.c(), e)); }},
    {"set of a view", [](Scene& s, std::error_code* ec) { BOTH(s.views.set(0, s.view), s.views.set(0, s.view, e)); }},
    {"c", [](Scene&, std::error_code* ec) {
         // A default vector creates its C vector on first use, so it must be new here for c() to
         // have that creation to report.
         ti::Vector<cimg_window8> fresh;
         BOTH(fresh.c(), fresh.c(e));
     }},
    {"insert",
     [](Scene& s, std::error_code* ec) {
         // Calling cbegin() without a code in the second form could throw out of the form that
         // must not throw, so that one reads the position with begin(e).
         BOTH(s.views.insert(s.views.cbegin(), *s.readOnly.c()),
              [&] {
                  const cimg_image8Const* pos = std::as_const(s.views).begin(e);
                  // Stops at a failed read: going on would hand insert a position that isn't one
                  // and could overwrite the code that reports the failure.
                  return e ? nullptr : s.views.insert(pos, *s.readOnly.c(), e);
              }());
     }},
    {"insert range",
     [](Scene& s, std::error_code* ec) {
         // The range comes from spare, a different vector, so growth of windows can't move the
         // elements being copied.
         const cimg_window8* first = s.spareFirst;
         BOTH(s.windows.insert(s.windows.cend(), first, first + 2), [&] {
             const cimg_window8* pos = std::as_const(s.windows).end(e);
             return e ? nullptr : s.windows.insert(pos, first, first + 2, e);
         }());
     }},
    {"erase",
     [](Scene& s, std::error_code* ec) {
         BOTH(s.windows.erase(s.windows.cbegin()), [&] {
             const cimg_window8* pos = std::as_const(s.windows).begin(e);
             return e ? nullptr : s.windows.erase(pos, e);
         }());
     }},
    {"erase range",
     [](Scene& s, std::error_code* ec) {
         // cbegin() is called twice here and begin(e) once below, so the two forms need not make
         // the same number of calls, and the sweep needs a list for each form.
         BOTH(s.views.erase(s.views.cbegin(), s.views.cbegin() + 1), [&] {
             const cimg_image8Const* pos = std::as_const(s.views).begin(e);
             return e ? nullptr : s.views.erase(pos, pos + 1, e);
         }());
     }},
    {"pop_back", [](Scene& s, std::error_code* ec) { BOTH(s.windows.pop_back(), s.windows.pop_back(e)); }},
    {"clear", [](Scene& s, std::error_code* ec) { BOTH(s.windows.clear(), s.windows.clear(e)); }},
    {"append", [](Scene& s, std::error_code* ec) { BOTH(s.views.append(s.views), s.views.append(s.views, e)); }},
    {"ShareableVector of a plain one",
     [](Scene& s, std::error_code* ec) {
         BOTH(ti::ShareableVector<cimg_window8>(s.windows), ti::ShareableVector<cimg_window8>(s.windows, e));
     }},
    {"shareable assign of a plain one",
     [](Scene& s, std::error_code* ec) { BOTH(s.shared.assign(s.windows), s.shared.assign(s.windows, e)); }},
    {"shareable clear", [](Scene& s, std::error_code* ec) { BOTH(s.shared.clear(), s.shared.clear(e)); }},
};

#undef BOTH

bool endsWith(const std::string& s, const char* tail) {
    const std::string t = tail;
    // The length test comes first: with a shorter s the unsigned difference would wrap to a huge
    // position and compare would throw std::out_of_range.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
bool isRelease(const std::string& call) {
    return endsWith(call, "_destruct") || call == "csys_memory_free_internal";
}
bool reportsNoStatus(const std::string& call) {
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the prefix.
    return call.rfind("csIRegion", 0) == 0 || call.rfind("csFXform", 0) == 0;
}
// The prefix takes in both csys_memory_alloc_internal and
// csys_memory_allocCacheAligned64_internal.
bool isAllocation(const std::string& call) { return call.rfind("csys_memory_alloc", 0) == 0; }

// Brings both forms to one shape, so the sweep can check them alike: an exception caught or a code
// set becomes failed and status. The text stays empty for the std::error_code form.
struct Outcome {
    bool failed = false;
    int32_t status = 0;
    std::string what;
};

// Runs the operation on a fresh scene with the nth call failed (0: none).
Outcome runWith(const Operation& op, std::error_code* ec, int64_t nth, const std::function<void(Scene&)>& after) {
    // Built before the reset, so its own calls are neither counted nor failed. It is destroyed on
    // return, after the callback has used it and before the caller compares the live counts.
    Scene scene;
    csys_test_reset();
    // Marks that no stop has happened yet; without it stop() would keep the count of the previous
    // run.
    g_callsAtStop = -1;
    // The position counts from the reset, as the recorded list does, so call 3 of the clean run is
    // the call that fails when nth is 3.
    if (nth > 0) {
        csys_test_failNthCall(nth, kInjected);
    } else {
        csys_test_traceCalls(1);
    }
    Outcome out;
    try {
        op.run(scene, ec);
    } catch (const ti::Error& e) {
        out = Outcome{true, e.status(), e.what()};
    }
    // Disarms the fault when the operation threw past its own stop(). It must come before
    // after(scene), whose checks make calls that are meant to succeed.
    stop();
    if (ec != nullptr && *ec) out = Outcome{true, ec->value(), ""};
    after(scene);
    return out;
}

// For an operation that made three calls, the second of them a release, a form is run three times:
// once clean, then with call 1 and with call 3 failed. The live counts are compared after each
// failed run, also where the status itself goes unchecked.
TEST_F(LayerTest, EveryOperationUnderEveryFailedCallInBothForms) {
    for (const Operation& op : kOperations) {
        for (const bool coded : {false, true}) {
            SCOPED_TRACE(std::string(op.name) + (coded ? " (std::error_code)" : " (throwing)"));
            // A failing start value: an operation that succeeds must clear it, or the clean run
            // counts as failed.
            std::error_code code = ti::make_error_code(-1);
            std::error_code* ec = coded ? &code : nullptr;
            std::vector<std::string> calls;
            const Outcome clean = runWith(op, ec, 0, [&](Scene&) {
                // The names are copied before tracing is switched off and the next run resets the
                // counts. The bound leaves out calls made while the result was destroyed, which
                // the operation can't report.
                for (int64_t n = 1; n <= g_callsAtStop; ++n) calls.emplace_back(csys_test_tracedCall(n));
                csys_test_traceCalls(0);
            });
            // Ends the test at once, since a list from a failed run could be cut short and the
            // sweep over it would miss calls.
            ASSERT_FALSE(clean.failed) << clean.status;
            EXPECT_FALSE(coded && code) << "success clears the code";
            for (int64_t nth = 1; nth <= static_cast<int64_t>(calls.size()); ++nth) {
                const std::string& call = calls[static_cast<std::size_t>(nth - 1)];
                SCOPED_TRACE("call " + std::to_string(nth) + ": " + call);
                if (isRelease(call)) continue;

                const bool silent = reportsNoStatus(call) || (op.legacy && !isAllocation(call));
                const int64_t blocks = csys_test_liveBlocks();
                const int64_t shared = csys_test_liveShared();
                // The previous round left its failure in the code. Without a new start value, an
                // operation that didn't set it would seem to report kInjected.
                code = ti::make_error_code(-1);
                const Outcome out = runWith(op, ec, nth, [&](Scene& scene) { scene.expectUsable(); });
                if (!silent) {
                    EXPECT_TRUE(out.failed);
                    EXPECT_EQ(out.status, op.legacy ? CSYS_STATUS_NO_MEMORY : kInjected)
                        << "the status passes through unchanged";
                }
                if (!coded && out.failed) {
                    EXPECT_NE(out.what.find(ti_statusText(out.status)), std::string::npos) << out.what;
                }
                EXPECT_EQ(csys_test_liveBlocks(), blocks) << "blocks leaked";
                EXPECT_EQ(csys_test_liveShared(), shared) << "shared objects leaked";
            }
        }
    }
}

}  // namespace
}  // namespace cxx_test
